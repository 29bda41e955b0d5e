// Attributes that reach a copy through a specific element: an extrusion of a surface along a line uses the
// line under a role of its own without building on it, so the line is no ancestor of the extrusion's result;
// its attributes still count for what the extrusion gives. A colour given to a face of the extrusion stays on
// that face when the extrusion is rebuilt. A user feature that aggregates such an extrusion and gives it out
// stands for it.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace {

/// A planar surface at z = 0 extruded 3 along an upward line, by an extrusion of its own or by the one a user
/// feature aggregates and gives out.
struct Extrusion {
  Workbench::Part part;
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature up = part.Line({0, 0, 0}, {0, 0, 1});
  Workbench::Feature extrusion;
  explicit Extrusion(bool byUserFeature = false) {
    part.Update();
    extrusion = byUserFeature ? Workbench::Feature(Workbench::WbFeatureServices::GetObject(
                                    part.ExtrusionUserFeature(surface, up, 3).Spec(), MaResultOUT))
                              : part.Extrusion(surface, up, 3);
    part.Update();
  }
  QORBrpScope* Scope(const Workbench::Feature& feature) const {
    return QORMfGNServices::GetScope(feature.Spec(), nullptr, 0);
  }
  /// Puts an applicative attribute on the node of the feature's cell through the point.
  void PutAttribute(const Workbench::Feature& feature, short dimension, const QORMathPoint& point) const {
    QORListPtrQORBrpObject nodes;
    const Workbench::Element element = dimension == 1 ? feature.EdgeAt(point) : feature.FaceAt(point);
    ASSERT_EQ(Scope(feature)->FindNodesAssociatedToObject(element.cell, nodes), 1);
    _SEQUENCE_octet bytes;
    const QORIKnqParm_var value = QORParmDictionary::GetVolatileFactory()->CreateString(L"Material", L"Steel");
    ASSERT_EQ(QORMfGeomGPReportData::EncodeKnqParm(value, bytes), S_OK);
    ASSERT_EQ(nodes[1]->PutData(QORMfGeomGPReportData::KnqKey(value->GetName()), bytes), S_OK);
  }
  int AttributesNeeded(int mode) const {
    int colour = 0, attributes = 0;
    EXPECT_EQ(QORZvrBRepAttributeServices::IsSynchronizationNecessary(Scope(extrusion), mode, colour, attributes, 0,
                                                                      nullptr, nullptr),
              S_OK);
    return attributes;
  }
};

}  // namespace

TEST(SpecificElementAttributes, AttributesOfAnElementUsedUnderARoleReachTheSpecificElementsResult) {
  Extrusion part;
  ASSERT_NE(part.Scope(part.extrusion), nullptr);
  EXPECT_EQ(part.AttributesNeeded(2), 0) << "nothing held yet";
  part.PutAttribute(part.up, 1, {0, 0, 0.5});
  EXPECT_EQ(part.AttributesNeeded(2), 1) << "held by the line the extrusion runs along";
  EXPECT_EQ(part.AttributesNeeded(3), 1);
  EXPECT_EQ(part.AttributesNeeded(1), 0) << "colours only";
}

TEST(SpecificElementAttributes, AttributesOfAUserFeaturesInputReachTheResultItGivesOut) {
  Extrusion part(true);
  EXPECT_EQ(part.AttributesNeeded(2), 0);
  part.PutAttribute(part.up, 1, {0, 0, 0.5});
  EXPECT_EQ(part.AttributesNeeded(2), 1) << "the user feature takes the line under a role of its own";

  Extrusion own(true);
  own.PutAttribute(own.extrusion, 2, {2.5, 5, 3});
  EXPECT_EQ(own.AttributesNeeded(2), 1) << "held by the top of the result the user feature gives out";
}

namespace {

/// Whether a colour B-rep feature of the extrusion of that colour designates the extrusion's face through the
/// point.
bool ShowsColour(const Workbench::Feature& extrusion, const QORMathPoint& point, unsigned int red) {
  const QORBaseUnknown_var cell = extrusion.FaceAt(point).cell;
  const QORISpecObject_var result = QORMfProceduralServices::GetFeatResultOut(extrusion.Spec(), 0);
  for (const QORISpecObject_var& colour : As<QORIDescendants>(extrusion.Spec())->GetAllChildren("QORIMfBRep")) {
    QORVisPropertiesValues values;
    unsigned int shownRed = 0, green = 0, blue = 0;
    if (!As<QORIProperty>(colour)->HasProperty("FeatureForColor") ||
        As<QORIVisProperties>(colour)->GetPropertiesAtt(values, QORVPColor, QORVPMesh) != S_OK)
      continue;
    values.GetColor(shownRed, green, blue);
    if (shownRed != red) continue;
    for (const QORBaseUnknown_var& designated : As<QORIMfBRep>(colour)->GetCells(result))
      if (designated == cell) return true;
  }
  return false;
}

}  // namespace

TEST(SpecificElementColours, AColourOnTheTopOfAnExtrusionStaysOnItWhenTheExtrusionGrows) {
  Extrusion part;
  QORListPtrQORIBRepAccess faces;
  faces.Append(QORBRepDecode(As<QORCell>(part.extrusion.FaceAt({2.5, 5, 3}).cell), part.Scope(part.extrusion)));
  ASSERT_TRUE(faces[1]);
  QORRawCollint failed;
  ASSERT_EQ(QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(faces, nullptr, nullptr, {200}, {10}, {20}, {},
                                                                     QORZvrBRepAttributeServices::kColours, failed),
            S_OK);
  EXPECT_TRUE(ShowsColour(part.extrusion, {2.5, 5, 3}, 200));

  part.extrusion.SetLength(6);
  part.part.Update();
  EXPECT_TRUE(ShowsColour(part.extrusion, {2.5, 5, 6}, 200)) << "the top, 6 above the surface";
  EXPECT_FALSE(ShowsColour(part.extrusion, {2.5, 0, 3}, 200)) << "a side";
  EXPECT_FALSE(ShowsColour(part.extrusion, {2.5, 5, 0}, 200)) << "the bottom";
}
