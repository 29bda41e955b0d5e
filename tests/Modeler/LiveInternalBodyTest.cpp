// The live modeler's internal bodies: bodies made of the cells of another body, which they share.

#include <gtest/gtest.h>

#include <cmath>

#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/QORZvlTopoServices.h"

namespace {
struct Plate {
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORBody_var body;
  Plate() {
    QORTopData data;
    auto face = QORPGMCreateTopFace(factory.Get(), &data, QORTopProfile::Rectangle(0, 0, 10, 5));
    face->Run();
    auto prism = QORPGMCreateTopPrism(factory.Get(), &data, face->GetResult().Get(), {0, 0, 1}, 0, 2);
    prism->Run();
    body = prism->GetResult();
  }
  /// The face whose centre lies at the height.
  QORBaseUnknown_var FaceAt(double height) const {
    for (QORCell* cell : body->GetAllCells(2))
      if (std::abs(cell->GetBoundingBox().GetCenter().GetZ() - height) < 1e-6) return QORBaseUnknown_var(cell);
    return {};
  }
};
}  // namespace

TEST(LiveInternalBody, IsMadeOfTheCellsThemselvesTurnedByTheirOrientations) {
  Plate plate;
  const QORBaseUnknown_var top = plate.FaceAt(2), bottom = plate.FaceAt(0);
  ASSERT_TRUE(top && bottom);
  int code = -5, mark = 0;
  const QORBody_var body = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {top, bottom},
                                                                  {1, -1}, {}, code, mark, 1.0, nullptr);
  ASSERT_TRUE(body);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(mark, 0);
  EXPECT_EQ(body->GetNbDomains(), 2) << "opposite faces share no edge";
  EXPECT_TRUE(body->ContainsCell(static_cast<QORCell*>(top.Get())));
  EXPECT_EQ(body->GetDomain(2)->GetCellOrientation(static_cast<QORCell*>(bottom.Get())), -1);
  EXPECT_EQ(body->GetDomain(1)->GetCellOrientation(static_cast<QORCell*>(top.Get())), 1);
}

TEST(LiveInternalBody, LeavesOutCellsOfOtherBodiesAndUnorientsAShortList) {
  Plate plate, other;
  const QORBaseUnknown_var top = plate.FaceAt(2), foreign = other.FaceAt(2);
  int code = 0, mark = 0;
  const QORBody_var body = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {top, foreign}, {-1},
                                                                  {}, code, mark, 1.0, nullptr);
  ASSERT_TRUE(body);
  EXPECT_EQ(mark, 1) << "orientations were asked for but not given for every cell";
  EXPECT_EQ(body->GetNbCells(2), 1);
  EXPECT_EQ(body->GetDomain(1)->GetCellOrientation(static_cast<QORCell*>(top.Get())), 1);
  EXPECT_FALSE(QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {foreign}, nullptr));
  EXPECT_FALSE(QORZvlTopoServices::CreateInternalBody(nullptr, plate.body, {top}, nullptr));
}

TEST(LiveInternalBody, JoinsTheEdgesOfAFaceIntoOneWire) {
  Plate plate;
  QORListValQORBaseUnknown_var edges;
  for (QOREdge* edge : plate.body->GetFaceEdges(static_cast<QORFace*>(plate.FaceAt(2).Get())))
    edges.Append(QORBaseUnknown_var(edge));
  const QORBody_var wire = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, edges, nullptr);
  ASSERT_TRUE(wire);
  EXPECT_EQ(wire->GetNbDomains(), 1);
  EXPECT_EQ(wire->GetNbCells(1), 4);
  EXPECT_EQ(wire->GetHighDimension(), 1);
}
