// The modeler's visualization services on workbench parts: removing the graphic properties of an object, the
// process-wide propagation mode, and the records that pair a geometry with its graphic properties.

#include <gtest/gtest.h>

#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0STARTUP/QORZVGeometryWithProperties.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

QORVisPropertiesValues Colour(unsigned red, unsigned green, unsigned blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

void Set(const QORIVisProperties_var& properties, QORVisGeomType geometry, QORVisPropertiesValues values) {
  ASSERT_EQ(properties->SetPropertiesAtt(values, QORVPAllPropertyType, geometry, 0, 0), S_OK);
}

}  // namespace

TEST(VisuServices, DeletingTheGraphicPropertiesResetsTheGeometryTypesTheObjectCarries) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  const auto properties = As<QORIVisProperties>(pad.Spec());
  ASSERT_TRUE(properties);
  QORVisPropertiesValues mesh = Colour(10, 20, 30);
  mesh.SetOpacity(128);
  mesh.SetLayer(4);
  Set(properties, QORVPMesh, mesh);
  QORVisPropertiesValues edge = Colour(1, 2, 3);
  edge.SetWidth(3);
  edge.SetLineType(2);
  Set(properties, QORVPEdge, edge);
  QORVisPropertiesValues point = Colour(4, 5, 6);
  point.SetSymbolType(5);
  Set(properties, QORVPPoint, point);

  EXPECT_EQ(QORZVServicesForVisu::FindAndDeleteVisProperties(pad.Spec()), S_OK);

  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPEdge), S_FALSE);
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPPoint), S_FALSE);
  QORVisPropertiesValues left;
  EXPECT_EQ(properties->GetPropertiesAtt(left, QORVPAllPropertyType, QORVPMesh), S_OK)
      << "only the colour and opacity of the faces go";
  int layer = 0;
  EXPECT_EQ(left.GetLayer(layer), 0);
  EXPECT_EQ(layer, 4);
  EXPECT_EQ(left.IsValuated(QORVPColor), 0);
  EXPECT_EQ(left.IsValuated(QORVPOpacity), 0);
}

TEST(VisuServices, AnObjectWithoutGraphicPropertiesRefusesTheDeletion) {
  EXPECT_EQ(QORZVServicesForVisu::FindAndDeleteVisProperties({}), E_FAIL);
  Workbench::Part part;
  QORBaseUnknown_var container(part.Document()->Container("QORPrtCont").Get());
  EXPECT_EQ(QORZVServicesForVisu::FindAndDeleteVisProperties(container), E_FAIL);
}

TEST(VisuServices, ThePropagationFromTheRootBodyIsOffUntilItIsSet) {
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVNoPropagationFromRootBody);
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVPropagateFromRootBody);
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVPropagateFromRootBody);
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVNoPropagationFromRootBody);
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVNoPropagationFromRootBody);
}

TEST(GeometryWithProperties, SlotsRunFromOneToTheirCountAndAStoreReplacesTheValue) {
  Workbench::Part part;
  const QORBaseUnknown_var geometry(part.Point({1, 2, 3}).Spec().Get());
  QORZVGeometryWithProperties record(geometry, 2);
  QORVisPropertiesValues values = Colour(1, 2, 3);
  EXPECT_EQ(record.SetProperty(0, values), E_FAIL);
  EXPECT_EQ(record.SetProperty(3, values), E_FAIL);
  EXPECT_EQ(record.SetProperty(1, static_cast<const void*>(nullptr)), E_FAIL);
  void* held = &values;
  EXPECT_EQ(record.GetProperty(1, held), E_FAIL);
  EXPECT_EQ(held, nullptr);

  ASSERT_EQ(record.SetProperty(2, values), S_OK);
  ASSERT_EQ(record.SetProperty(2, Colour(7, 8, 9)), S_OK);
  QORVisPropertiesValues read;
  ASSERT_EQ(record.GetProperty(2, read), S_OK);
  unsigned red = 0, green = 0, blue = 0;
  read.GetColor(red, green, blue);
  EXPECT_EQ(red + green + blue, 24u);
  EXPECT_EQ(record.GetProperty(1, read), E_FAIL);
  EXPECT_EQ(record.GetPropertyTampon(2, held), E_FAIL) << "the buffered values are apart";

  EXPECT_TRUE(record == &record);
  QORZVGeometryWithProperties other(part.Point({0, 0, 0}).Spec(), 2);
  EXPECT_FALSE(record == &other);
  EXPECT_FALSE(record == static_cast<const QORZVGeometryWithProperties*>(nullptr));
}

TEST(GeometryWithProperties, AValueInBothArraysIsDeletedOnceAndACopyOwnsItsOwnValues) {
  auto* shared = new QORVisPropertiesPrivateValues(Colour(50, 60, 70));
  auto copy = [&] {
    QORZVGeometryWithProperties record(QORBaseUnknown_var(), 3);
    EXPECT_EQ(record.SetProperty(1, static_cast<const void*>(shared)), S_OK);
    EXPECT_EQ(record.SetPropertyTampon(1, static_cast<const void*>(shared)), S_OK);
    EXPECT_EQ(record.SetPropertyTampon(3, static_cast<const void*>(shared)), S_OK);
    // Replacing the value in one array keeps it alive for the other.
    EXPECT_EQ(record.SetPropertyTampon(1, Colour(1, 1, 1)), S_OK);
    void* buffered = nullptr;
    EXPECT_EQ(record.GetPropertyTampon(3, buffered), S_OK);
    EXPECT_EQ(buffered, shared);
    record.SetPriority(-4);
    return QORZVGeometryWithProperties(record);
  }();
  void* own = nullptr;
  ASSERT_EQ(copy.GetProperty(1, own), S_OK);
  EXPECT_NE(own, shared);
  void* buffered = nullptr;
  ASSERT_EQ(copy.GetPropertyTampon(3, buffered), S_OK);
  EXPECT_NE(buffered, own);
  QORVisPropertiesValues read;
  ASSERT_EQ(copy.GetProperty(1, read), S_OK);
  EXPECT_EQ(read, Colour(50, 60, 70));
  EXPECT_EQ(copy.GetPriority(), -4);
}

TEST(GeometryWithProperties, ACopyKeepsTheGlobalOctetsOfEachValue) {
  QORZVGeometryWithProperties record(QORBaseUnknown_var(), 1);
  auto* own = new QORVisPropertiesPrivateValues(Colour(1, 2, 3));
  own->SetGlobalOctet(1, 0x04);
  auto* buffered = new QORVisPropertiesPrivateValues(Colour(4, 5, 6));
  buffered->SetGlobalOctet(1, 0x04);
  ASSERT_EQ(record.SetProperty(1, static_cast<const void*>(own)), S_OK);
  ASSERT_EQ(record.SetPropertyTampon(1, static_cast<const void*>(buffered)), S_OK);

  const QORZVGeometryWithProperties copy(record);
  void* value = nullptr;
  ASSERT_EQ(copy.GetProperty(1, value), S_OK);
  EXPECT_TRUE(static_cast<QORVisPropertiesPrivateValues*>(value)->HasWideLayer());
  ASSERT_EQ(copy.GetPropertyTampon(1, value), S_OK);
  EXPECT_TRUE(static_cast<QORVisPropertiesPrivateValues*>(value)->HasWideLayer());
}
