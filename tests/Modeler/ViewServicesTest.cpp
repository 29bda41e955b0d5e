// The public view services: a feature is shown in the view current in the process.

#include <gtest/gtest.h>

#include "Host/Modeler/Visualization/QORIZviViewServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORViews.h"

namespace {

/// A feature of a part, as far as the view services look at it.
class ViewTestFeature : public QORIZviMechanicalFeature {
  QOR_CLASS(ViewTestFeature);

 public:
  HRESULT GetMechanicalPart(QORIZviMechanicalFeature_var&) override { return E_FAIL; }
  HRESULT GetMechanicalFather(QORIZviMechanicalFeature_var&) override { return E_FAIL; }
  HRESULT ChangeMechanicalFather(QORIZviMechanicalFeature_var) override { return E_FAIL; }
  HRESULT GetPrtContainer(QORIZviPrtContainer_var&) override { return E_FAIL; }
};

}  // namespace

QOR_REGISTER(ViewTestFeature).Answers<QORIZviMechanicalFeature>();

TEST(ViewServices, AFeatureIsShownInTheCurrentView) {
  QORIZviViewServices_var services;
  ASSERT_EQ(QORZviUseServicesFactory::CreateZviViewServices(services), S_OK);
  ASSERT_TRUE(services);
  const auto feature = As<QORIZviMechanicalFeature>(QORMake<ViewTestFeature>());
  ASSERT_TRUE(feature);
  QORUnicodeString view;
  EXPECT_EQ(services->GetCurrentView(feature, view), S_OK);
  EXPECT_EQ(view, MfDefault3DView);
  QORSetCurrentViewName(MfUnfoldedView);
  EXPECT_EQ(services->GetCurrentView(feature, view), S_OK);
  EXPECT_EQ(view, MfUnfoldedView);
  EXPECT_EQ(services->GetCurrentView(QORIZviMechanicalFeature_var(), view), E_FAIL);
  QORSetCurrentViewName(L"");
}
