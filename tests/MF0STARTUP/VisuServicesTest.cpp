// The modeler's visualization services on workbench parts: removing the graphic properties of an object and the
// process-wide propagation mode.

#include <gtest/gtest.h>

#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

// Exercises the removal of an object's graphic properties and the propagation mode shared by the
// whole process. Colour prepares a set of values, a test adds further attributes to it, and Set
// writes it on one geometry type of the object. The deletion then runs through the service, and
// the same properties interface is read again to see what went and what stayed.
QORVisPropertiesValues Colour(unsigned red, unsigned green, unsigned blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

// The assertion returns from this helper only, so a refused write marks the test as failed but
// does not stop it.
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
  // The layer is what should outlive the deletion on the faces, while the colour and the opacity
  // set with it should go.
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

  // Edges and points lose their definition altogether, width, line type and symbol included; the
  // faces are treated differently below.
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPEdge), S_FALSE);
  EXPECT_EQ(properties->IsGeomTypeDefined(QORVPPoint), S_FALSE);
  QORVisPropertiesValues left;
  EXPECT_EQ(properties->GetPropertiesAtt(left, QORVPAllPropertyType, QORVPMesh), S_OK)
      << "only the colour and opacity of the faces go";
  int layer = 0;
  // The 0 is the status of the read and the 4 is the layer itself, still as it was written before
  // the deletion.
  EXPECT_EQ(left.GetLayer(layer), 0);
  EXPECT_EQ(layer, 4);
  EXPECT_EQ(left.IsValuated(QORVPColor), 0);
  EXPECT_EQ(left.IsValuated(QORVPOpacity), 0);
}

TEST(VisuServices, AnObjectWithoutGraphicPropertiesRefusesTheDeletion) {
  // A null object is refused with the same E_FAIL as the part container below, which exists but
  // has no graphic properties to delete.
  EXPECT_EQ(QORZVServicesForVisu::FindAndDeleteVisProperties({}), E_FAIL);
  Workbench::Part part;
  QORBaseUnknown_var container = part.Document()->Container("QORPrtCont");
  EXPECT_EQ(QORZVServicesForVisu::FindAndDeleteVisProperties(container), E_FAIL);
}

TEST(VisuServices, ThePropagationFromTheRootBodyIsOffUntilItIsSet) {
  // This reads the starting value, so it holds only if nothing earlier in the same process has
  // changed the mode.
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVNoPropagationFromRootBody);
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVPropagateFromRootBody);
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVPropagateFromRootBody);
  // Setting the mode back checks the other direction and also leaves the process as it was found
  // for the tests that follow.
  QORZVServicesForVisu::SetPropagationFromRootBody(QORZVNoPropagationFromRootBody);
  EXPECT_EQ(QORZVServicesForVisu::GetPropagationFromRootBody(), QORZVNoPropagationFromRootBody);
}
