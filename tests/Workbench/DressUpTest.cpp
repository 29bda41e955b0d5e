// Fillets, chamfers, holes and the boolean of two bodies, each holding its edges and faces by reference,
// with volumes from geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
constexpr double kPi = std::numbers::pi;
/// What a fillet of radius r takes off an edge of length l between two faces at right angles.
double FilletLoss(double r, double l) { return (1 - kPi / 4) * r * r * l; }
/// The sketch of a 100 x 50 rectangle, padded 20 high, the part built.
Workbench::Sketch PaddedRectangle(Part& part) {
  auto sketch = part.NewSketch(Rectangle(100, 50));
  part.Pad(sketch, 20);
  // Callers pick edges by point on the last shape straight away, so the pad has to be built here.
  part.Update();
  return sketch;
}
/// A hole 10 wide and 8 deep drilled at (x, 25) into the top of a 100 x 50 pad 20 high, the part built.
Workbench::Feature HoleInTheTopOf(Part& part, const Workbench::Feature& pad, double x) {
  // The face is picked at z 20, so the pad must still be 20 high when this is called. The floor of
  // the hole then lies at z 12.
  auto hole = part.Hole(pad.FaceAt({50, 25, 20}), x, 25, 10, 8);
  part.Update();
  return hole;
}
}  // namespace

TEST(EdgeFillet, StaysOnItsEdgeWhenTheSketchGainsAnUnrelatedCircle) {
  Part part;
  auto sketch = part.NewSketch(Rectangle(100, 50));
  auto pad = part.Pad(sketch, 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
  part.Update();
  // The round takes off (1 - pi/4) * 25 * 100, about 536.5, which leaves about 99463.5 of the
  // block's 100000.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - FilletLoss(5, 100), 1e-3);
  // The middle of the arc: the axis lies at y 5, z 15, so the point is near y 1.46, z 18.54. A
  // point on a border would also touch the neighbouring face.
  const QORMathPoint onRound(50, 5 - 5 * std::cos(kPi / 4), 15 + 5 * std::sin(kPi / 4));
  EXPECT_TRUE(fillet.FaceAt(onRound));

  // The circle spans y 20 to 30 and the round reaches only y 5, or y 8 once resized. The two never
  // meet, so their volumes can be subtracted separately.
  sketch.AddCircle(20, 25, 5);
  part.Update();
  EXPECT_NEAR(part.Volume(), (100 * 50 - kPi * 25) * 20 - FilletLoss(5, 100), 1e-3);
  EXPECT_TRUE(fillet.FaceAt(onRound)) << "the round is still on the front top edge";

  fillet.SetSize(8);
  part.Update();
  EXPECT_NEAR(part.Volume(), (100 * 50 - kPi * 25) * 20 - FilletLoss(8, 100), 1e-3);
}

TEST(EdgeFillet, WhoseEdgeIsNamedNoLongerRoundsItWhereItStandsNowOnlyWhenItsReferenceMayBeRerouted) {
  for (const bool rerouted : {true, false}) {
    SCOPED_TRACE(rerouted ? "rerouted" : "not rerouted");
    Part part;
    auto sketch = PaddedRectangle(part);
    auto fillet = part.Fillet({part.LastShape().EdgeAt({50, 0, 20})}, 5);
    part.Update();
    const auto access = Workbench::WbFeatureServices::Access(fillet.Spec());
    // List positions count from 1, and this fillet holds a single edge. Permission to reroute is
    // set on that edge's own reference, before the sketch changes.
    QORMfBRep* edge =
        Workbench::WbReferenceServices::BRepOf(access->GetSpecObject(access->GetAttrKey(Workbench::kEdges), 1));
    ASSERT_NE(edge, nullptr);
    if (rerouted) edge->AuthorizeGeomReroute();
    // Every line of the sketch replaced by those of the rectangle moved 1 along y: the front top edge's
    // naming finds nothing, and only its geometry leads to the edge that now stands at y 1.
    for (const std::string& name : sketch.Names()) sketch.Remove(name);
    sketch.Add(Rectangle(0, 1, 100, 51));
    // Without permission the fillet's only edge is lost, so the update fails, and the geometry
    // checks below do not apply.
    if (!rerouted) {
      EXPECT_THROW(part.Update(), QORThrown);
      EXPECT_TRUE(fillet.Error());
      continue;
    }
    part.Update();
    EXPECT_FALSE(fillet.Error());
    // An edge found again by its geometry does not count as lost, so there is no warning.
    EXPECT_EQ(fillet.Warning(), "");
    EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - FilletLoss(5, 100), 1e-3);
    // The whole block moved by 1, so the volume is unchanged and only this point, near y 2.46,
    // tells where the round went.
    EXPECT_TRUE(fillet.FaceAt({50, 1 + 5 - 5 * std::cos(kPi / 4), 15 + 5 * std::sin(kPi / 4)}))
        << "the round lies along the front top edge where it stands now";
  }
}

TEST(Chamfer, BevelsItsEdgesAndFollowsThemWhenThePadGrows) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto chamfer = part.Chamfer({pad.EdgeAt({50, 0, 20}), pad.EdgeAt({50, 50, 20})}, 4);
  part.Update();
  // Each bevel takes a triangle of area 8 along 100, so the two take 1600 and leave 98400.
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 2 * (4 * 4 / 2.0) * 100, 1e-3);

  pad.SetLength(30);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30 - 2 * (4 * 4 / 2.0) * 100, 1e-3);
  // At height 30 the bevel runs from y 0, z 26 to y 4, z 30, and this is its middle.
  EXPECT_TRUE(chamfer.FaceAt({50, 2, 28})) << "the bevel lies along the top edge, at its new height";
}

TEST(Chamfer, WhoseEdgeIsGoneFailsItsUpdate) {
  Part part;
  auto sketch = PaddedRectangle(part);
  auto chamfer = part.Chamfer({part.LastShape().EdgeAt({50, 0, 20})}, 4);
  part.Update();
  // The front line becomes an arc: the edge it swept is gone.
  sketch.Remove("Line.1");
  // The arc closes the gap the line left, so the pad can still be built and the failure belongs to
  // the chamfer.
  sketch.AddArc(0, 0, 50, -10, 100, 0);
  EXPECT_THROW(part.Update(), QORThrown);
  ASSERT_TRUE(chamfer.Error());
  const std::string diagnostic = chamfer.Error()->GetDiagnostic().ConvertToChar();
  // A search from the end limited to position 0 matches only at the start, so the message must
  // open with the chamfer's own name.
  EXPECT_EQ(diagnostic.rfind(chamfer.Name() + ": its edge ", 0), 0u) << diagnostic;
  EXPECT_NE(diagnostic.find(" is gone."), std::string::npos) << diagnostic;
  // When no edge is left the error alone tells the loss; a warning would repeat it.
  EXPECT_EQ(chamfer.Warning(), "");
}

TEST(Hole, IsDrilledIntoItsFaceAndFollowsIt) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto hole = HoleInTheTopOf(part, pad, 30);
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - kPi * 25 * 8, 1e-3);
  EXPECT_TRUE(hole.FaceAt({30, 25, 12})) << "the floor, 8 below the top";

  // The height and the position change in one update. The depth is measured from the face, so the
  // floor moves to 30 - 8 = 22.
  pad.SetLength(30);
  hole.MoveTo(70, 25);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30 - kPi * 25 * 8, 1e-3);
  EXPECT_TRUE(hole.FaceAt({70, 25, 22}));

  // The block ends at x 100 and the hole has radius 5, so at x 200 it meets no material. The
  // update must still succeed.
  hole.MoveTo(200, 25);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30, 1e-3) << "a hole off the part takes nothing away";
}

TEST(Hole, IsDrilledIntoItsFaceAsItStandsInTheShapeBeforeItThroughEveryEditOfThatShape) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto hole = HoleInTheTopOf(part, pad, 70);
  const double drilled = kPi * 25 * 8;
  const double pocketed = 20 * 20 * 5;
  // Takes the height of the top and the expected volume after each edit, and looks for the floor
  // at x 70. A hole still drilled from an earlier height would miss that point.
  auto drilledFrom = [&](double top, double volume, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(hole.Error());
    EXPECT_NEAR(part.Volume(), volume, 1e-3);
    EXPECT_TRUE(hole.FaceAt({70, 25, top - 8})) << "the floor, 8 below the top";
  };

  pad.SetLength(30);
  part.Update();
  drilledFrom(30, 100 * 50 * 30 - drilled, "the pad made higher");

  // A pocket in the top, away from the hole, put in before the hole: the hole rests on the pocket's result.
  part.InsertAfter(pad);
  // The face is picked at z 30, the height the pad has by now. The pocket covers x 10 to 30 and
  // the hole x 65 to 75, so 2000 and about 628.3 come off independently.
  auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 30}), Rectangle(10, 10, 30, 30)), 5);
  part.InsertAfter({});
  part.Update();
  drilledFrom(30, 100 * 50 * 30 - pocketed - drilled, "a pocket put in before the hole");

  // The pad now changes two features upstream of the hole: the top drops to 25 and the floor to
  // 17, with the pocket still 5 deep.
  pad.SetLength(25);
  part.Update();
  drilledFrom(25, 100 * 50 * 25 - pocketed - drilled, "the pad under the pocket made lower");

  part.Deactivate(pocket);
  part.Update();
  drilledFrom(25, 100 * 50 * 25 - drilled, "the pocket deactivated");
  part.Activate(pocket);
  part.Update();
  drilledFrom(25, 100 * 50 * 25 - pocketed - drilled, "the pocket active again");

  part.Remove(pocket);
  part.Update();
  drilledFrom(25, 100 * 50 * 25 - drilled, "the pocket deleted");
}

TEST(Boolean, JoinsCutsOrIntersectsTwoBodies) {
  // A 100 x 50 x 20 block and a 100 x 50 x 10 block that overlap over 50 x 50 x 10.
  const struct {
    Part::Operation operation;
    double volume;
  } cases[] = {{Part::Operation::Union, 100 * 50 * 20 + 50 * 50 * 10},
               {Part::Operation::Difference, 100 * 50 * 20 - 50 * 50 * 10},
               {Part::Operation::Intersection, 50 * 50 * 10}};
  // The expected volumes are 125000 for the union, 75000 for the difference and 25000 for the
  // intersection, far enough apart that a mixed-up operation shows.
  for (const auto& with : cases) {
    Part part;
    part.Pad(Rectangle(100, 50), 20);
    auto tool = part.NewBody();
    part.Pad(Rectangle(50, 0, 150, 50), 10);
    // A new body receives the features added after it, so the work has to return to the main body
    // before the boolean is added there.
    part.WorkIn(part.MainBody());
    part.Boolean(tool, with.operation);
    part.Update();
    EXPECT_NEAR(part.Volume(), with.volume, 1e-3) << static_cast<int>(with.operation);
  }
}

TEST(Boolean, FollowsTheBodyItTakesIn) {
  Part part;
  part.Pad(Rectangle(100, 50), 20);
  auto tool = part.NewBody();
  auto block = part.Pad(Rectangle(50, 0, 150, 50), 10);
  part.WorkIn(part.MainBody());
  auto boolean = part.Boolean(tool, Part::Operation::Difference);
  part.Update();
  // Only the tool is edited. The overlap shrinks to 50 x 50 x 5, so the cut takes 12500 instead of
  // 25000.
  block.SetLength(5);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 20 - 50 * 50 * 5, 1e-3);
  EXPECT_TRUE(boolean.FaceAt({75, 25, 5})) << "the floor of the cut";
}

TEST(EdgeFillet, ThatTheKernelCannotMakeCarriesTheKernelsWordsAndMendsWhenItCan) {
  Part part;
  part.Pad(Rectangle(100, 50), 20);
  part.Update();
  // A radius of 30 would need 30 of the front face, which is only 20 high.
  auto fillet = part.Fillet({part.LastShape().EdgeAt({50, 0, 20})}, 30);
  EXPECT_THROW(part.Update(), QORThrown);
  ASSERT_TRUE(fillet.Error()) << "a radius larger than the faces it joins";
  const std::string diagnostic = fillet.Error()->GetDiagnostic().ConvertToChar();
  EXPECT_EQ(diagnostic.rfind(fillet.Spec()->GetName().ConvertToChar() + ": ", 0), 0u) << diagnostic;
  // The message must be longer than the name and its separator, so some explanation follows them.
  EXPECT_GT(diagnostic.size(), fillet.Spec()->GetName().ConvertToChar().size() + 2) << "the kernel says what to change";

  // The same fillet is given a radius that fits, and its earlier error has to be cleared by the
  // update.
  fillet.SetSize(4);
  part.Update();
  EXPECT_FALSE(fillet.Error());
}
