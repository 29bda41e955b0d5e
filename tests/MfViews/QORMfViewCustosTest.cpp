// The customizations of the default 3D and the unfolded views: their labels from the catalog and the
// visualization interface each view's representations answer.

#include <gtest/gtest.h>

#include "Host/Modeler/Visualization/QORIMfViewCusto.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Kivaform/MfViews/QORIUnfoldedGeoVisu.h"

namespace {

/// An object of a view's late type, as the visualization makes one to ask for the view's customization.
class ViewObject : public virtual QORBaseUnknown {
  QOR_CLASS(ViewObject);

 public:
  ViewObject() = default;
  explicit ViewObject(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
};

}  // namespace

QOR_DECLARE_LATE_TYPES(ViewTypes, {"MfDefault3DView", "ViewObject"}, {"MfUnfoldedView", "ViewObject"},
                       {"OtherView", "ViewObject"});
QOR_REGISTER(ViewObject).Creatable();

namespace {

TEST(ViewCustos, EachViewHasItsLabelAndItsVisualizationInterface) {
  const auto defaultView = As<QORIMfViewCusto>(QORMake<ViewObject>("MfDefault3DView"));
  const auto unfolded = As<QORIMfViewCusto>(QORMake<ViewObject>("MfUnfoldedView"));
  ASSERT_TRUE(defaultView && unfolded);
  EXPECT_EQ(defaultView->GetViewLabel(), QORUnicodeString(L"3D View"));
  EXPECT_EQ(unfolded->GetViewLabel(), QORUnicodeString(L"Unfolded View"));
  EXPECT_EQ(defaultView->GetVisuInterfaceId(), QORI3DGeoVisu::IID());
  EXPECT_EQ(unfolded->GetVisuInterfaceId(), QORIUnfoldedGeoVisu::IID());
  EXPECT_FALSE(unfolded->GetVisuInterfaceId() == QORI3DGeoVisu::IID());
  EXPECT_FALSE(As<QORIMfViewCusto>(QORMake<ViewObject>("OtherView"))) << "only the two views are customized";
}

}  // namespace
