// The live modeler's internal bodies: bodies made of the cells of another body, which they share.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"

namespace {
// A plate of 10 by 5, 2 high. Each one has its own factory, so two plates of the same shape share
// no cell, which the tests use to get hold of foreign cells.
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
    // The upper face has its centre at 2 and the lower one at 0. The four sides have theirs at 1,
    // so that height would only give the first side listed. A height without a face gives an empty
    // handle.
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
  // The code starts at -5 so that the 0 checked below has to come from the call.
  int code = -5, mark = 0;
  const QORBody_var body = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {top, bottom},
                                                                  {1, -1}, {}, code, mark, 1.0, nullptr);
  ASSERT_TRUE(body);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(mark, 0);
  EXPECT_EQ(body->GetNbDomains(), 2) << "opposite faces share no edge";
  EXPECT_TRUE(body->ContainsCell(static_cast<QORCell*>(top.Get())));
  // The domains follow the order of the cell list: the upper face, listed first, is in domain 1,
  // and the lower one in domain 2 with the -1 given for it.
  EXPECT_EQ(body->GetDomain(2)->GetCellOrientation(static_cast<QORCell*>(bottom.Get())), -1);
  EXPECT_EQ(body->GetDomain(1)->GetCellOrientation(static_cast<QORCell*>(top.Get())), 1);
}

TEST(LiveInternalBody, LeavesOutCellsOfOtherBodiesAndUnorientsAShortList) {
  Plate plate, other;
  const QORBaseUnknown_var top = plate.FaceAt(2), foreign = other.FaceAt(2);
  int code = 0, mark = 0;
  // Two cells but only one orientation. The mark becomes 1 and the given -1 is dropped altogether,
  // so the upper face ends up with orientation 1. The foreign face is left out without failing the
  // call.
  const QORBody_var body = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {top, foreign}, {-1},
                                                                  {}, code, mark, 1.0, nullptr);
  ASSERT_TRUE(body);
  EXPECT_EQ(mark, 1) << "orientations were asked for but not given for every cell";
  EXPECT_EQ(body->GetNbCells(2), 1);
  EXPECT_EQ(body->GetDomain(1)->GetCellOrientation(static_cast<QORCell*>(top.Get())), 1);
  // When leaving out foreign cells empties the list there is nothing to build from, and no body
  // comes back.
  EXPECT_FALSE(QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, {foreign}, nullptr));
  EXPECT_FALSE(QORZvlTopoServices::CreateInternalBody(nullptr, plate.body, {top}, nullptr));
}

TEST(LiveInternalBody, JoinsTheEdgesOfAFaceIntoOneWire) {
  Plate plate;
  QORListValQORBaseUnknown_var edges;
  // The four edges of the upper face close into a loop, so they make one domain, and with no face
  // in the body its highest dimension is 1.
  for (QOREdge* edge : plate.body->GetFaceEdges(static_cast<QORFace*>(plate.FaceAt(2).Get())))
    edges.Append(QORBaseUnknown_var(edge));
  const QORBody_var wire = QORZvlTopoServices::CreateInternalBody(plate.factory.Get(), plate.body, edges, nullptr);
  ASSERT_TRUE(wire);
  EXPECT_EQ(wire->GetNbDomains(), 1);
  EXPECT_EQ(wire->GetNbCells(1), 4);
  EXPECT_EQ(wire->GetHighDimension(), 1);
}

TEST(LiveInternalBody, DomainsAreBuiltInAGivenBodyOfTheFactory) {
  Plate plate;
  const QORBaseUnknown_var top = plate.FaceAt(2), bottom = plate.FaceAt(0);
  ASSERT_TRUE(top && bottom);
  QORListValQORBaseUnknown_var sides;
  for (QORCell* cell : plate.body->GetAllCells(2))
    if (cell != top.Get() && cell != bottom.Get()) sides.Append(QORBaseUnknown_var(cell));
  QORBody_var made = plate.factory->CreateBody();
  // Read after the target body is created, so the tag scan below covers only what the domain calls
  // add and does not meet that body itself.
  const std::int32_t before = plate.factory->GetLastTag();
  QORTopData data;
  QORListPtrQORDomain domains;
  EXPECT_EQ(QORZvlTopoServices::CreateTopCreateDomains(made, {top, bottom}, {1, -1}, domains, 1e-3, data), S_OK);
  ASSERT_EQ(domains.Size(), 2) << "opposite faces share no edge";
  EXPECT_EQ(made->GetNbDomains(), 2);
  EXPECT_EQ(made->GetDomain(2)->GetCellOrientation(static_cast<QORCell*>(bottom.Get())), -1);
  EXPECT_TRUE(made->ContainsCell(static_cast<QORCell*>(top.Get())));
  // The sides join the two faces into one more shell, added after the first two.
  EXPECT_EQ(QORZvlTopoServices::CreateTopCreateDomains(made, sides, {}, domains, 1e-3, data), S_OK);
  // The second call adds to the list it is given instead of starting it anew: the two domains from
  // the first call plus one new shell make 3.
  EXPECT_EQ(domains.Size(), 3);
  EXPECT_EQ(made->GetNbDomains(), 3);
  // The new shell holds the four sides only. The upper and lower faces stay in their own domains.
  EXPECT_EQ(made->GetDomain(3)->GetNbCells(2), 4);
  // Looks up every tag handed out since then. Tags of other geometry are allowed, and a tag that
  // finds nothing casts to null; only a body left behind fails the test.
  for (std::int32_t tag = before + 1; tag <= plate.factory->GetLastTag(); ++tag) {
    const QORHandle<QORGeometry> found = plate.factory->FindObjectFromTag(tag);
    EXPECT_FALSE(dynamic_cast<QORBody*>(found.Get())) << "the bodies that carried the domains leave the factory";
  }

  // The check answers 1 for cells that can be used and 0 for cells that cannot.
  EXPECT_EQ(QORZvlTopoServices::CheckForQORCreateTopCreateDomains(plate.body, {top, bottom}), 1);
  const QORBaseUnknown_var notACell = plate.body;
  Plate other;
  struct Refused {
    const char* why;
    QORListValQORBaseUnknown_var cells;
    bool elsewhereToo;  // refused also when no body is asked of the cells
  };
  // The first three lists are wrong whatever body is named. The face of the other plate is a
  // proper cell, so it is refused only when checked against this plate's body and passes with 1
  // when no body is given.
  const std::vector<Refused> refused = {{"no cell", {}, true},
                                        {"a cell twice", {top, top}, true},
                                        {"not a cell", {top, notACell}, true},
                                        {"another body's", {other.FaceAt(2)}, false}};
  for (const Refused& each : refused) {
    EXPECT_EQ(QORZvlTopoServices::CheckForQORCreateTopCreateDomains(plate.body, each.cells), 0) << each.why;
    EXPECT_EQ(QORZvlTopoServices::CheckForQORCreateTopCreateDomains(QORBody_var(), each.cells),
              each.elsewhereToo ? 0 : 1)
        << each.why;
    // Only the lists that are wrong without a body to compare with are handed to the call itself.
    if (each.elsewhereToo) {
      EXPECT_EQ(QORZvlTopoServices::CreateTopCreateDomains(made, each.cells, {}, domains, 1e-3, data), E_INVALIDARG)
          << each.why;
    }
  }
  EXPECT_EQ(QORZvlTopoServices::CreateTopCreateDomains(QORBody_var(), {top}, {}, domains, 1e-3, data), E_INVALIDARG);
  // None of the refused calls added a domain; the count is still the 3 from before.
  EXPECT_EQ(made->GetNbDomains(), 3);
}

TEST(LiveInternalBody, TwoFacesGiveTheEdgeTheyShare) {
  Plate plate;
  const QORFace_var top(dynamic_cast<QORFace*>(plate.FaceAt(2).Get()));
  const QORFace_var bottom(dynamic_cast<QORFace*>(plate.FaceAt(0).Get()));
  QORFace_var side;
  // Ends with the last side listed. Any side will do, since each meets the upper face in one edge.
  for (QORCell* cell : plate.body->GetAllCells(2))
    if (cell != top.Get() && cell != bottom.Get()) side = QORFace_var(dynamic_cast<QORFace*>(cell));
  const QOREdge_var edge = QORZvlTopoServices::GetCommonEdge(top, side, {});
  ASSERT_TRUE(edge);
  // The edge is looked up in the edge lists of both faces, so an edge belonging to only one of
  // them would not pass.
  EXPECT_TRUE(plate.body->GetFaceEdges(top.Get()).Locate(edge.Get()));
  EXPECT_TRUE(plate.body->GetFaceEdges(side.Get()).Locate(edge.Get()));
  EXPECT_FALSE(QORZvlTopoServices::GetCommonEdge(top, bottom, {}));
  // A face compared with itself gives no common edge, although all its edges coincide. Opposite
  // faces and a missing face give none either.
  EXPECT_FALSE(QORZvlTopoServices::GetCommonEdge(top, top, {}));
  EXPECT_FALSE(QORZvlTopoServices::GetCommonEdge(top, QORFace_var(), {}));
}
