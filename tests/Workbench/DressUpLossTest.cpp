// A fillet or a chamfer on the four edges of a block's top rim, one of which a chamfer inserted upstream
// replaces by its bevel: it dresses the edges still there, warns of the lost one by its reference's name
// without stopping the part's update, and dresses all four again once the chamfer goes. One whose every edge
// is gone fails, naming them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Runtime/QORSession.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

enum class DressUp { Fillet, Chamfer };
const char* NameOf(DressUp kind) { return kind == DressUp::Fillet ? "fillet" : "chamfer"; }

constexpr double kLength = 100, kWidth = 50, kHeight = 20;
/// The size of the dress-up on the rim, and the distance of the chamfer inserted before it.
constexpr double kSize = 3, kUpstream = 4;

/// An edge of the block's top rim: its middle, its length and the way out of the block across it.
struct RimEdge {
  const char* name;
  QORMathPoint middle;
  double length;
  QORMathVector out;
};
const RimEdge kFront{"front", {50, 0, 20}, kLength, {0, -1, 0}};
const RimEdge kRight{"right", {100, 25, 20}, kWidth, {1, 0, 0}};
const RimEdge kBack{"back", {50, 50, 20}, kLength, {0, 1, 0}};
const RimEdge kLeft{"left", {0, 25, 20}, kWidth, {-1, 0, 0}};
/// Round the rim, each edge beside the next.
const RimEdge kRim[] = {kFront, kRight, kBack, kLeft};
const QORMathVector kUp{0, 0, 1};

/// How far in from the side a dressing of the size reaches at a depth below the top: the round, or the bevel.
double WidthAt(DressUp kind, double size, double depth) {
  if (depth >= size) return 0;
  if (kind == DressUp::Chamfer) return size - depth;
  const double rise = size - depth;
  return size - std::sqrt(size * size - rise * rise);
}

/// The integral over the depth below the top, down to `deepest`, of a function of the depth: by Simpson's rule
/// over an angle whose cosine gives the depth, which smooths the round's steep start at the top.
template <typename Function>
double OverDepth(double deepest, Function function) {
  constexpr int steps = 4000;
  const double step = std::numbers::pi / 2 / steps;
  const auto integrand = [&](double angle) {
    return function(deepest * (1 - std::cos(angle))) * deepest * std::sin(angle);
  };
  double sum = integrand(0) + integrand(std::numbers::pi / 2);
  for (int index = 1; index < steps; ++index) sum += (index % 2 ? 4 : 2) * integrand(index * step);
  return sum * step / 3;
}

/// How each edge of the rim is dressed, in the order of kRim.
struct Dressing {
  DressUp kind;
  double size;
};

/// The block's volume with its rim dressed so: each dressing takes off its section along its edge, and at a
/// corner the two dressings take off the same wedge twice, of a section at each depth the product of their
/// widths.
double VolumeOf(const Dressing (&rim)[4]) {
  double volume = kLength * kWidth * kHeight;
  for (int side = 0; side < 4; ++side) {
    const Dressing& one = rim[side];
    const Dressing& next = rim[(side + 1) % 4];
    volume -= kRim[side].length * OverDepth(one.size, [&](double depth) { return WidthAt(one.kind, one.size, depth); });
    volume += OverDepth(std::max(one.size, next.size), [&](double depth) {
      return WidthAt(one.kind, one.size, depth) * WidthAt(next.kind, next.size, depth);
    });
  }
  return volume;
}

/// A point on the dressing of the edge, away from its borders.
QORMathPoint OnDressing(const RimEdge& edge, const Dressing& dressing) {
  const double depth = dressing.kind == DressUp::Fillet ? dressing.size * (1 - std::sqrt(0.5)) : 0.5 * dressing.size;
  return edge.middle - depth * edge.out - depth * kUp;
}

/// Whether the part's result has the edge dressed: a round of the radius through the middle of its arc, or a
/// bevel through its middle and near both its borders.
::testing::AssertionResult IsDressed(const Part& part, const RimEdge& edge, const Dressing& dressing) {
  const QORBody_var result = part.LastShape().Result();
  const QORMathVector in = -1 * edge.out;
  const double size = dressing.size;
  if (dressing.kind == DressUp::Fillet) {
    auto* face =
        dynamic_cast<QORFace*>(Workbench::WbFeatureServices::CellThrough(result, 2, OnDressing(edge, dressing)));
    if (!face) return ::testing::AssertionFailure() << "no face through the middle of the " << edge.name << " round";
    const auto* round = dynamic_cast<const QORCylinder*>(face->GetSurface().Get());
    if (!round) return ::testing::AssertionFailure() << "the " << edge.name << " face there is no round";
    if (std::abs(round->GetRadius() - size) > 1e-6)
      return ::testing::AssertionFailure() << "the " << edge.name << " round has the radius " << round->GetRadius();
    return ::testing::AssertionSuccess();
  }
  const QORMathPoint points[] = {OnDressing(edge, dressing), edge.middle + 0.9 * size * in - 0.1 * size * kUp,
                                 edge.middle + 0.1 * size * in - 0.9 * size * kUp};
  auto* face = Workbench::WbFeatureServices::CellThrough(result, 2, points[0]);
  if (!face) return ::testing::AssertionFailure() << "no face through the middle of the " << edge.name << " bevel";
  for (const QORMathPoint& point : points)
    if (!Workbench::WbFeatureServices::IsOn(face, point))
      return ::testing::AssertionFailure() << "the " << edge.name << " bevel is not " << size << " wide";
  return ::testing::AssertionSuccess();
}

/// Chamfers edges of the pad right after it, and goes on adding features at the end of the body.
Workbench::Feature ChamferAfter(Part& part, const Workbench::Feature& pad,
                                std::initializer_list<Workbench::Element> edges) {
  part.InsertAfter(pad);
  auto chamfer = part.Chamfer(edges, kUpstream);
  part.InsertAfter({});
  return chamfer;
}

/// The names of the references a dress-up holds for its edges, in order.
std::vector<std::string> EdgeNamesOf(const Workbench::Feature& dressing) {
  const auto access = Workbench::WbFeatureServices::Access(dressing.Spec());
  const QORISpecAttrKey_var key = access->GetAttrKey(Workbench::kEdges);
  std::vector<std::string> names;
  for (int position = 1; position <= access->GetListSize(key); ++position)
    names.push_back(access->GetSpecObject(key, position)->GetName().ConvertToChar());
  return names;
}

/// The diagnostics of the warnings handed to the session's reporter since the last look, which forgets them.
std::vector<std::string> TakeWarnings() {
  std::vector<std::string> warnings;
  for (const QORError_var& report : QORSession::GetPtrSession()->GetReports()) {
    const auto* update = dynamic_cast<const QORMfErrUpdate*>(report.Get());
    if (update && report->GetInformationOnErrorType() == 3) warnings.push_back(update->GetDiagnostic().ConvertToChar());
  }
  QORSession::GetPtrSession()->ClearReports();
  return warnings;
}

bool Mentions(const std::string& text, const std::string& name) {
  // "REdge.1" is also the start of "REdge.12".
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end]))) return true;
  }
  return false;
}

/// The block with a dress-up of the kind on its four rim edges, and a hole drilled after it.
struct DressedBlock {
  DressUp kind;
  Part part;
  Workbench::Feature pad = part.Pad(Rectangle(kLength, kWidth), kHeight);
  Workbench::Feature dressing;
  Workbench::Feature hole;
  const Dressing dressed{kind, kSize};
  const Dressing all[4] = {dressed, dressed, dressed, dressed};
  const Dressing chamfered[4] = {{DressUp::Chamfer, kUpstream}, dressed, dressed, dressed};
  /// What the hole takes away.
  const double drilled = std::numbers::pi * 25 * 5;

  explicit DressedBlock(DressUp dressUp) : kind(dressUp) {
    part.Update();
    const std::initializer_list<Workbench::Element> edges = {pad.EdgeAt(kFront.middle), pad.EdgeAt(kRight.middle),
                                                             pad.EdgeAt(kBack.middle), pad.EdgeAt(kLeft.middle)};
    dressing = kind == DressUp::Fillet ? part.Fillet(edges, kSize) : part.Chamfer(edges, kSize);
    part.Update();
    hole = part.Hole(pad.FaceAt({50, 25, 20}), 50, 25, 10, 5);
    part.Update();
  }
};

}  // namespace

TEST(DressUpLoss, DressesTheEdgesLeftWarnsOfTheOneAChamferUpstreamConsumedAndDressesAllOnceItGoes) {
  enum class Mend { Remove, Deactivate };
  for (const DressUp kind : {DressUp::Fillet, DressUp::Chamfer})
    for (const Mend mend : {Mend::Remove, Mend::Deactivate}) {
      SCOPED_TRACE(std::string(NameOf(kind)) + (mend == Mend::Remove ? ", chamfer removed" : ", chamfer deactivated"));
      DressedBlock block(kind);
      Part& part = block.part;
      ASSERT_FALSE(block.dressing.Error());
      EXPECT_NEAR(part.Volume(), VolumeOf(block.all) - block.drilled, 1e-3);
      for (const RimEdge& edge : kRim) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
      auto back = part.Reference(block.dressing.FaceAt(OnDressing(kBack, block.dressed)));
      auto floor = part.Reference(block.hole.FaceAt({50, 25, 15}));
      part.Update();
      const std::vector<std::string> edges = EdgeNamesOf(block.dressing);
      ASSERT_EQ(edges.size(), 4u);
      TakeWarnings();

      auto chamfer = ChamferAfter(part, block.pad, {block.pad.EdgeAt(kFront.middle)});
      ASSERT_NO_THROW(part.Update()) << "the update goes on past the dress-up";
      EXPECT_FALSE(block.dressing.Error());
      const std::string warning = block.dressing.Warning();
      EXPECT_TRUE(Mentions(warning, edges[0])) << warning;
      for (std::size_t other = 1; other < edges.size(); ++other)
        EXPECT_FALSE(Mentions(warning, edges[other])) << warning;
      EXPECT_EQ(TakeWarnings(), std::vector<std::string>{warning}) << "the update reports the warning once";
      EXPECT_NEAR(part.Volume(), VolumeOf(block.chamfered) - block.drilled, 1e-3);
      EXPECT_TRUE(IsDressed(part, kFront, block.chamfered[0])) << "the chamfer upstream bevels the front edge";
      for (const RimEdge& edge : {kRight, kBack, kLeft}) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
      EXPECT_THAT(back, IsFaceThrough(OnDressing(kBack, block.dressed)));
      EXPECT_THAT(floor, IsFaceThrough({50, 25, 15})) << "the hole after the dress-up is drilled";

      if (mend == Mend::Remove)
        part.Remove(chamfer);
      else
        part.Deactivate(chamfer);
      ASSERT_NO_THROW(part.Update());
      EXPECT_FALSE(block.dressing.Error());
      EXPECT_EQ(block.dressing.Warning(), "");
      EXPECT_TRUE(TakeWarnings().empty());
      EXPECT_NEAR(part.Volume(), VolumeOf(block.all) - block.drilled, 1e-3);
      for (const RimEdge& edge : kRim) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
      EXPECT_THAT(back, IsFaceThrough(OnDressing(kBack, block.dressed)));
    }
}

TEST(DressUpLoss, DressesTheTwoEdgesLeftWhenAChamferUpstreamConsumedTwoAndNamesBothInItsWarning) {
  for (const DressUp kind : {DressUp::Fillet, DressUp::Chamfer}) {
    SCOPED_TRACE(NameOf(kind));
    DressedBlock block(kind);
    Part& part = block.part;
    const std::vector<std::string> edges = EdgeNamesOf(block.dressing);
    ASSERT_EQ(edges.size(), 4u);
    auto right = part.Reference(block.dressing.FaceAt(OnDressing(kRight, block.dressed)));
    TakeWarnings();

    // The front and back edges are bevelled upstream; the right and left ones are still there to dress.
    auto chamfer = ChamferAfter(part, block.pad, {block.pad.EdgeAt(kFront.middle), block.pad.EdgeAt(kBack.middle)});
    ASSERT_NO_THROW(part.Update());
    EXPECT_FALSE(block.dressing.Error());
    const std::string warning = block.dressing.Warning();
    EXPECT_TRUE(Mentions(warning, edges[0]) && Mentions(warning, edges[2])) << warning;
    EXPECT_FALSE(Mentions(warning, edges[1]) || Mentions(warning, edges[3])) << warning;
    EXPECT_NE(warning.find("are gone"), std::string::npos) << warning;
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{warning});
    const Dressing upstream{DressUp::Chamfer, kUpstream};
    const Dressing twoChamfered[4] = {upstream, block.dressed, upstream, block.dressed};
    EXPECT_NEAR(part.Volume(), VolumeOf(twoChamfered) - block.drilled, 1e-3);
    for (const RimEdge& edge : {kFront, kBack}) EXPECT_TRUE(IsDressed(part, edge, upstream));
    for (const RimEdge& edge : {kRight, kLeft}) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
    EXPECT_THAT(right, IsFaceThrough(OnDressing(kRight, block.dressed)));

    part.Remove(chamfer);
    ASSERT_NO_THROW(part.Update());
    EXPECT_EQ(block.dressing.Warning(), "");
    EXPECT_NEAR(part.Volume(), VolumeOf(block.all) - block.drilled, 1e-3);
    EXPECT_THAT(right, IsFaceThrough(OnDressing(kRight, block.dressed)));
  }
}

TEST(DressUpLoss, ADressUpWhoseEveryEdgeIsGoneFailsNamingThemAndMendsWhenTheChamferGoes) {
  for (const DressUp kind : {DressUp::Fillet, DressUp::Chamfer}) {
    SCOPED_TRACE(NameOf(kind));
    Part part;
    auto pad = part.Pad(Rectangle(kLength, kWidth), kHeight);
    part.Update();
    const std::initializer_list<Workbench::Element> edges = {pad.EdgeAt(kFront.middle), pad.EdgeAt(kBack.middle)};
    auto dressing = kind == DressUp::Fillet ? part.Fillet(edges, kSize) : part.Chamfer(edges, kSize);
    part.Update();
    const double dressed = part.Volume();
    const std::vector<std::string> names = EdgeNamesOf(dressing);
    ASSERT_EQ(names.size(), 2u);
    TakeWarnings();

    auto chamfer = ChamferAfter(part, pad, {pad.EdgeAt(kFront.middle), pad.EdgeAt(kBack.middle)});
    EXPECT_THROW(part.Update(), QORThrown);
    ASSERT_TRUE(dressing.Error());
    const std::string diagnostic = dressing.Error()->GetDiagnostic().ConvertToChar();
    EXPECT_EQ(diagnostic.rfind(dressing.Name() + ": ", 0), 0u) << diagnostic;
    for (const std::string& name : names) EXPECT_TRUE(Mentions(diagnostic, name)) << diagnostic;
    EXPECT_EQ(dressing.Warning(), "") << "the error tells the loss";
    EXPECT_TRUE(TakeWarnings().empty());

    part.Deactivate(chamfer);
    ASSERT_NO_THROW(part.Update());
    EXPECT_FALSE(dressing.Error());
    EXPECT_NEAR(part.Volume(), dressed, 1e-6);
  }
}

TEST(DressUpLoss, APartialDressUpKeepsItsDressingsAndItsWarningThroughSaveAndOpen) {
  for (const DressUp kind : {DressUp::Fillet, DressUp::Chamfer}) {
    SCOPED_TRACE(NameOf(kind));
    DressedBlock block(kind);
    const std::string dressing = block.dressing.Name();
    const std::string back = block.part.Reference(block.dressing.FaceAt(OnDressing(kBack, block.dressed))).Name();
    const std::string chamfer = ChamferAfter(block.part, block.pad, {block.pad.EdgeAt(kFront.middle)}).Name();
    block.part.Update();
    const std::string warning = block.part.Find(dressing).Warning();
    ASSERT_NE(warning, "");

    Part& part = block.part;
    part.Reopen((QORTestSupport::TempDir("DressUpLoss") / "part.kiva").string());
    for (const char* step : {"as opened", "updated after opening"}) {
      SCOPED_TRACE(step);
      EXPECT_FALSE(part.Find(dressing).Error());
      EXPECT_EQ(part.Find(dressing).Warning(), warning);
      EXPECT_NEAR(part.Volume(), VolumeOf(block.chamfered) - block.drilled, 1e-3);
      for (const RimEdge& edge : {kRight, kBack, kLeft}) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
      EXPECT_THAT(part.FindReference(back), IsFaceThrough(OnDressing(kBack, block.dressed)));
      part.Update();
    }

    part.Deactivate(part.Find(chamfer));
    part.Update();
    EXPECT_EQ(part.Find(dressing).Warning(), "");
    EXPECT_NEAR(part.Volume(), VolumeOf(block.all) - block.drilled, 1e-3);
    for (const RimEdge& edge : kRim) EXPECT_TRUE(IsDressed(part, edge, block.dressed));
    EXPECT_THAT(part.FindReference(back), IsFaceThrough(OnDressing(kBack, block.dressed)));
  }
}
