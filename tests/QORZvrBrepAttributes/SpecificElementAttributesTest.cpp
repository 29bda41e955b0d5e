// Attributes that reach a copy through a specific element: an extrusion of a surface along a line uses the
// line under a role of its own without building on it, so the line is no ancestor of the extrusion's result;
// its attributes still count for what the extrusion gives.

#include <gtest/gtest.h>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportDataOnCCP.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A planar surface at z = 0 extruded 3 along an upward line.
struct Extrusion {
  Workbench::Part part;
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature up = part.Line({0, 0, 0}, {0, 0, 1});
  Workbench::Feature extrusion;
  Extrusion() {
    part.Update();
    extrusion = part.Extrusion(surface, up, 3);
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
