// Intersection edges initialised on a real part, a block with a pocket cut into its side: the pocket's
// floor meets the block's side face along the edge centred at (0, 15, 15). The edge is made from the
// selected edge, built by the part's update, followed through an edit, saved and reopened; and made again
// from its naming reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/QORIMfBRepFactory.h"
#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Host/Modeler/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using Edge = QORIMfIntersectionEdge;

/// Each cell lies at one of the points, and each point has its cell.
bool LieAt(const QORListValQORBaseUnknown_var& cells, std::vector<QORMathPoint> points) {
  if (cells.Size() != static_cast<int>(points.size())) return false;
  for (const auto& cell : cells) {
    const QORMathPoint centre = dynamic_cast<QORCell*>(cell.Get())->EstimateCenter();
    const auto found = std::find_if(points.begin(), points.end(),
                                    [&](const QORMathPoint& point) { return point.DistanceTo(centre) < 1e-6; });
    if (found == points.end()) return false;
    points.erase(found);
  }
  return true;
}

/// Where the pocket of the given depth meets the block: its floor and two walls along the side face, its
/// three walls along the top face.
std::vector<QORMathPoint> PocketMeetsBlock(double depth) {
  const double floor = 20 - depth;
  return {{0, 15, floor}, {0, 10, floor + depth / 2}, {0, 20, floor + depth / 2}, {20, 15, 20}, {10, 10, 20},
          {10, 20, 20}};
}

class IntersectionEdgeInit : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    // The references' set, where the edges made here are placed so that the part's update builds them.
    part.Reference(pad.FaceAt({50, 25, 0}));
  }
  QORIBRepAccess_var AccessAt(const QORMathPoint& point) {
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  }
  /// An intersection edge made by the part's factory from the access, placed among the references.
  QORISpecObject_var MakeEdge(const QORIBRepAccess_var& access, std::uint32_t mode = MfFeaturizeIntersection) {
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, access, mode, QORBaseUnknown_var(pocket.Spec().Get()));
    const auto edge = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    if (!edge) return edge;
    edge->SetName(QORUnicodeString(L"Edge.1"));
    As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    return edge;
  }
  /// The cells of the accesses the edge resolves to in its own result.
  static QORListValQORBaseUnknown_var CellsOf(const QORISpecObject_var& edge) {
    QORListValQORBaseUnknown_var cells;
    for (const auto& access : As<QORIMfBRep>(edge)->GetBRep(QORBaseUnknown_var()))
      for (const auto& cell : As<QORIBRepAccess>(access)->GetBRepCells()) cells.Append(QORBaseUnknown_var(cell.Get()));
    return cells;
  }
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

TEST_F(IntersectionEdgeInit, AnEdgeOfTheFloorAndTheSideFollowsThePocketThroughAnEditSaveAndReopen) {
  const auto edge = MakeEdge(AccessAt({0, 15, 15}));
  ASSERT_TRUE(edge);
  auto& implementation = Implementation(edge);
  int type = -1, mode = -1, version = 0;
  QORISpecObject_var applicative;
  implementation.GetIntersectionEdgeType(type);
  implementation.GetIntersectionResolveMode(mode, applicative);
  implementation.GetIntersEdgeVersion(version);
  EXPECT_EQ(type, Edge::IntersectionEdge);
  EXPECT_EQ(mode, Edge::GeneratedEdges);
  EXPECT_EQ(version, MfIE_Current);
  QORListValQORISpecObject_var first;
  implementation.GetFirstOperands(first);
  ASSERT_EQ(first.Size(), 1);
  EXPECT_EQ(first[1], pocket.Spec());

  // A standard edge designates every edge along which the pocket meets the shape before it.
  part.Update();
  EXPECT_TRUE(LieAt(CellsOf(edge), PocketMeetsBlock(5)));

  pocket.SetLength(8);
  part.Update();
  EXPECT_TRUE(LieAt(CellsOf(edge), PocketMeetsBlock(8)));

  const std::string path = ::testing::TempDir() + "intersection-edge-init.part";
  const std::wstring name = edge->GetName().Str();
  part.Reopen(path);
  std::remove(path.c_str());
  const QORISpecObject_var reopened = part.Find(std::string(name.begin(), name.end())).Spec();
  ASSERT_TRUE(reopened);
  part.Update();
  EXPECT_TRUE(LieAt(CellsOf(reopened), PocketMeetsBlock(8)));
}

}  // namespace
