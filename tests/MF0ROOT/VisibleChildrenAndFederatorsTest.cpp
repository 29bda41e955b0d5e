// What the part and its sets hide, which elements carry and federate colours, the graphic stamp of root
// sets, and the products of a part document.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Knowledge/QORIKweHideFeatures.h"
#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Modeler/QORIZviVisPropertiesFederator.h"
#include "Host/Modeler/QORKeySetKivo.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0ROOT/QORZvrGraphicPersistentServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORISpecObject_var PropertiesOf(const Workbench::Part& part) {
  const auto access = As<QORISpecAttrAccess>(part.PartFeature());
  return access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPart_PartProperties(access));
}

TEST(VisibleChildren, ThePartHidesItsPropertiesAndSetsHideNothing) {
  Workbench::Part part;
  const auto hide = As<QORIKweHideFeatures>(part.PartFeature());
  ASSERT_TRUE(hide);
  EXPECT_TRUE(hide->IsHidden(QORBaseUnknown_var(PropertiesOf(part).Get())));
  EXPECT_FALSE(hide->IsHidden(QORBaseUnknown_var(part.MainBody().Get())));
  EXPECT_FALSE(hide->IsHidden(QORBaseUnknown_var()));
  const auto body = As<QORIKweHideFeatures>(part.MainBody());
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->IsHidden(QORBaseUnknown_var(PropertiesOf(part).Get())));
}

TEST(VisPropertiesFederators, ASetFederatesItsGeometricElementsAndAnElementColoursItself) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  part.WorkIn(set);
  const auto point = part.Point({0, 0, 0});
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();

  const auto setFederator = As<QORIZviVisPropertiesFederator>(set.Spec());
  ASSERT_TRUE(setFederator);
  QORListValQORBaseUnknown_var federated;
  federated.Append(QORBaseUnknown_var(part.MainBody().Get()));
  ASSERT_EQ(setFederator->GetFederatedElements(federated), S_OK);
  ASSERT_EQ(federated.Size(), 2) << "the list is emptied first";
  EXPECT_TRUE(federated[1] == point.Spec());
  EXPECT_TRUE(federated[2] == line.Spec());

  const auto pointFederator = As<QORIZviVisPropertiesFederator>(point.Spec());
  ASSERT_TRUE(pointFederator);
  QORListValQORBaseUnknown_var coloured;
  ASSERT_EQ(pointFederator->GetGeometricalElementsToColor(coloured), S_OK);
  ASSERT_EQ(coloured.Size(), 1);
  EXPECT_TRUE(coloured[1] == point.Spec());
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(pointFederator->GetFederatedElements(none), S_FALSE);

  const auto empty = part.NewGeometricalSet();
  QORListValQORBaseUnknown_var nothing;
  EXPECT_EQ(As<QORIZviVisPropertiesFederator>(empty.Spec())->GetFederatedElements(nothing), S_FALSE);
}

TEST(GraphicTimeStamp, IsWrittenOnARootSetAndReadThroughItsFeatures) {
  Workbench::Part part;
  const auto set = part.NewGeometricalSet();
  part.WorkIn(set);
  const auto point = part.Point({1, 2, 3});
  int stamp = -1;
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), stamp), S_FALSE);
  EXPECT_EQ(stamp, 0);

  QORSpecClock::Set(123456);
  EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(set.Spec()), S_OK);
  QORSpecClock::Set(-1);
  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(point.Spec(), stamp), S_OK);
  EXPECT_EQ(stamp, 123456);

  EXPECT_EQ(QORZvrGraphicPersistentServices::GetGraphicTimeStamp(QORISpecObject_var(), stamp), E_FAIL);
  EXPECT_EQ(QORZvrGraphicPersistentServices::SetGraphicTimeStamp(QORISpecObject_var()), E_FAIL);
}

TEST(PartProducts, TheDocumentGivesItsRootProducts) {
  Workbench::Part part;
  const auto products = QORZvrGetProductsFromPart(part.Document().Get());
  ASSERT_TRUE(products);
  ASSERT_EQ(products->Size(), 1);
  EXPECT_TRUE((*products)[1] == QORZvrGetProductsFromPart(As<QORIPrtPart>(part.PartFeature())));
  EXPECT_FALSE(QORZvrGetProductsFromPart(static_cast<QORDocument*>(nullptr)));
}

}  // namespace
