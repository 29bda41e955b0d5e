// The topology search of the interactive frame on workbench parts: the cells a feature, a set or a whole
// part produced, as B-rep accesses.

#include <gtest/gtest.h>

#include <set>

#include "Host/Frame/QORINupTopologySearch.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/MF0STARTUP/QORZvrTopologySearch.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

/// A box 100 x 50 x 20, and on request a geometrical set with a point and a surface swept from two lines.
class Box : public ::testing::Test {
 protected:
  // The ASSERT is fatal, so when the search object can't be made by its type name, or doesn't
  // answer the interface, the test body is skipped instead of running on a null pointer.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    part.Update();
    search = As<QORINupTopologySearch>(QORMake<QORObject>("QORTopologySearch"));
    ASSERT_TRUE(search);
  }
  // Called by the tests that need it, after SetUp, so that the others see the bare box. The two
  // lines meet at a right angle, and sweeping each by 5 gives one face per line.
  void AddSetWithPoint() {
    set = part.NewGeometricalSet();
    point = part.Point({5, 5, 5});
    surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 10)), 5);
    part.Update();
  }
  // The result is returned whatever the code was, which lets a caller check both the expected
  // failure and that the list stayed empty.
  QORListValQORBaseUnknown_var Search(std::initializer_list<QORBaseUnknown_var> objects, const char* type,
                                      HRESULT expected = S_OK) {
    QORListValQORBaseUnknown_var list, result;
    for (const auto& object : objects) list.Append(object);
    EXPECT_EQ(search->Search(list, type, result), expected) << type;
    return result;
  }

  Workbench::Part part;
  Workbench::Feature pad, set, point, surface;
  QORINupTopologySearch_var search;
};

}  // namespace

TEST_F(Box, APartGivesEveryCellOfItsBodyByType) {
  const QORBaseUnknown_var whole = part.PartFeature();
  EXPECT_EQ(Search({whole}, "RZLFace").Size(), 6);
  EXPECT_EQ(Search({whole}, "RZLEdge").Size(), 12);
  EXPECT_EQ(Search({whole}, "RZLVertex").Size(), 8);
  for (const QORBaseUnknown_var& found : Search({whole}, "RZLFace")) {
    const auto access = As<QORIBRepAccess>(found);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetDimension(), 2);
  }
  AddSetWithPoint();
  // The count stays at 6 although the set's surface has two faces of its own: neither the point,
  // the set nor the surface under it adds to the part's answer.
  EXPECT_EQ(Search({point.Spec(), set.Spec(), whole}, "RZLFace").Size(), 6)
      << "elements and sets before the part are ignored";
}

TEST_F(Box, ASetGivesTheCellsOfTheFeaturesUnderIt) {
  AddSetWithPoint();
  const auto faces = Search({set.Spec()}, "RZLFace");
  ASSERT_EQ(faces.Size(), 2) << "the two sides of the surface swept from two lines";
  for (const QORBaseUnknown_var& found : faces) EXPECT_EQ(As<QORIBRepAccess>(found)->GetFeature(), surface.Spec());
  EXPECT_EQ(Search({surface.Spec()}, "RZLFace").Size(), 2);
  // The set finds the surface's two faces and the surface finds the same two again, 2 + 2 = 4:
  // results of different objects are not merged.
  EXPECT_EQ(Search({set.Spec(), surface.Spec()}, "RZLFace").Size(), 4) << "once per object matched";
  EXPECT_EQ(Search({point.Spec()}, "RZLFace").Size(), 0);
}

TEST_F(Box, EveryCellIsCoveredByTheAccessesAndDecodedOnce) {
  AddSetWithPoint();
  const QORBody_var body = surface.Result();
  ASSERT_TRUE(body);
  // Cells are compared by address, so the accesses must lead back to the very edges of the
  // surface's result, not to equal copies.
  std::set<QORCell*> covered;
  for (const QORBaseUnknown_var& found : Search({surface.Spec()}, "RZLEdge"))
    for (const QORCell_var& cell : As<QORIBRepAccess>(found)->GetBRepCells()) covered.insert(cell.Get());
  std::set<QORCell*> edges;
  for (QORCell* edge : body->GetAllCells(1)) edges.insert(edge);
  EXPECT_EQ(covered, edges);
}

TEST_F(Box, OtherObjectsAndCellTypes) {
  const auto other = QORMake<QORObject>("QORTestThing");
  // The failure goes with an empty list even though the body comes first. An element without
  // faces, like the point above, succeeds with no results instead.
  EXPECT_EQ(Search({part.MainBody(), other}, "RZLFace", E_FAIL).Size(), 0);
  EXPECT_EQ(Search({QORBaseUnknown_var()}, "RZLFace", E_FAIL).Size(), 0);
  // A shape feature is no geometrical element here: only its body or a set above it finds its cells.
  EXPECT_EQ(Search({pad.Spec()}, "RZLFace", E_FAIL).Size(), 0);
  EXPECT_EQ(Search({part.PartFeature()}, "RZLSolid").Size(), 6 + 12 + 8)
      << "the kernel's cells of every dimension, volumes left out";
  // An empty list is a success, unlike a list that holds a null object.
  EXPECT_EQ(Search({}, "RZLFace").Size(), 0);
}

TEST(TopologySearch, CellsCompareByTheirTags) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 10, 10), 5);
  part.Update();
  const auto faces = pad.Result()->GetAllCells(2);
  // A void pointer carries no type and a cast to a base may move the address, so cells and the
  // feature below all pass through the same base pointer first.
  void* first = static_cast<QORBaseUnknown*>(faces[1]);
  void* second = static_cast<QORBaseUnknown*>(faces[2]);
  EXPECT_EQ(QORZvrTopologySearch::HashCell(first), faces[1]->GetTag());
  EXPECT_EQ(QORZvrTopologySearch::CompareCells(first, first), 0);
  EXPECT_EQ(QORZvrTopologySearch::CompareCells(first, second), faces[1]->GetTag() > faces[2]->GetTag() ? 1 : -1);
  // An object that is no cell compares equal to a cell and hashes to 0, so neither function may
  // fail on one.
  EXPECT_EQ(QORZvrTopologySearch::CompareCells(first, static_cast<QORBaseUnknown*>(pad.Spec().Get())), 0);
  EXPECT_EQ(QORZvrTopologySearch::HashCell(static_cast<QORBaseUnknown*>(pad.Spec().Get())), 0u);
}
