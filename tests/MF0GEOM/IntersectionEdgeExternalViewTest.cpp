// The external view of intersection edges for templates, on a real filleted pad: what the edge publishes of
// its parents, and whether a fillet is one of the core-cavity kind whose edge keeps its support private.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORIEdgeFillet.h"
#include "Host/Modeler/QORMfAttributeNames.h"
#include "Host/Modeler/QORMfStartUpNames.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfIntersEdgeUdfExternalViewExt.h"
#include "Workbench/Builder/Part.h"

namespace {

class FilletedPad : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
  }
  QORISpecObject_var NewIntersectionEdge() {
    const QORIContainer_var container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    const QORISpecObject_var startUp =
        FindStartUp(QORISpecObject::InterfaceName(), MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge = startUp->Instanciate(QORUnicodeString(), container, 0);
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetSpecObject(access->GetAttrKey(MaSupport), pad.Spec().Get());
    access->SetSpecObject(access->GetAttrKey(MaIEFirstOperand), pad.Spec().Get(), 1);
    return edge;
  }

  Workbench::Part part;
  Workbench::Feature pad, fillet;
};

}  // namespace

TEST_F(FilletedPad, AFilletGivesTheEdgesItRoundsAndIsNoCoreCavityFilletOfPlainEdges) {
  QORListValQORBaseUnknown_var edges;
  ASSERT_EQ(As<QORIEdgeFillet>(fillet.Spec())->GetObjectsToFillet(edges), S_OK);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_TRUE(As<QORISpecObject>(edges[1])->IsSubTypeOf(MfBrep));

  bool coreCavity = true;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(fillet.Spec(), coreCavity), S_OK);
  EXPECT_FALSE(coreCavity);
  coreCavity = true;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(pad.Spec(), coreCavity), S_OK);
  EXPECT_FALSE(coreCavity);

  // The switch says no before anything is looked at.
  setenv("Fillet_CCV_Templacopy_No", "", 1);
  QORBreadcrumbRecorder crumbs;
  coreCavity = true;
  EXPECT_EQ(QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(fillet.Spec(), coreCavity), S_OK);
  unsetenv("Fillet_CCV_Templacopy_No");
  EXPECT_FALSE(coreCavity);
  EXPECT_TRUE(crumbs.Has(-1515));
}

TEST_F(FilletedPad, AnIntersectionEdgeOutsideAFilletPublishesWhatTheModelersViewPublishes) {
  const QORISpecObject_var edge = NewIntersectionEdge();
  const auto view = As<QORIUdfExternalView>(edge);
  auto* own = dynamic_cast<QORMfIntersEdgeUdfExternalViewExt*>(view.Get());
  ASSERT_TRUE(own);
  QORBreadcrumbRecorder crumbs;
  const auto published = view->GetParentsAttributes(0);
  const auto modelers = own->QORZvrUdfExternalViewAdapter::GetParentsAttributes(0);
  ASSERT_TRUE(published);
  ASSERT_TRUE(modelers);
  EXPECT_EQ(published->Size(), modelers->Size());
  EXPECT_FALSE(crumbs.Has(-1989));
  EXPECT_FALSE(crumbs.Has(-1991));
}
