// Twin elements: two edges that lie between the same two faces, or two vertices with the same faces around
// them, whose neighbours are alike too. A strip cut across a round pad leaves its floor meeting the pad's side
// in two separate arcs; a slot across a round boss leaves each of its walls meeting the boss in two lines.
// A reference made on one twin designates that one, from its creation, through edits that keep the twins
// and through save and open; where nothing tells the twins apart any more it reports so.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORError.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

namespace {

/// A round pad of radius 20 and height `top`, with a strip cut across its top face along y, from x = -5 to
/// `wall` (5 unless told), down to `floor`. The floor meets the pad's side in two arcs, at y = 20 and y = -20; the
/// strip's wall at x = `wall` meets it in two lines and two vertices on the floor, one on either side. (The pad's side
/// has its seam at y = 0, x = 20, away from the strip.)
struct StripCutCylinder {
  static constexpr double kRadius = 20;
  Part part;
  Workbench::Sketch circle = part.NewSketch(Workbench::Circle(0, 0, kRadius));
  Workbench::Feature pad = part.Pad(circle, 30);
  Workbench::Sketch strip;
  Workbench::Feature pocket;
  std::vector<std::string> lines;
  double top = 30, floor = 20, wall;

  explicit StripCutCylinder(double wallAt = 5) : wall(wallAt) {
    part.Update();
    strip = part.NewSketch(pad.FaceAt({0, 0, 30}), Rectangle(-5, -30, wall, 30));
    lines = strip.Names();
    pocket = part.Pocket(strip, 10);
    part.Update();
  }

  /// Where the arc of that side (1 at +y, -1 at -y) crosses x = 0.
  QORMathPoint Arc(int side) const { return {0, side * kRadius, floor}; }
  /// The middle of the wall's line on that side.
  QORMathPoint WallLine(int side) const {
    return {wall, side * std::sqrt(kRadius * kRadius - wall * wall), (top + floor) / 2};
  }
  /// The corner of the floor, the wall and the side on that side.
  QORMathPoint Corner(int side) const { return {wall, side * std::sqrt(kRadius * kRadius - wall * wall), floor}; }

  /// Moves the strip's wall by `dx`, the two end lines stretched to follow it.
  void Widen(double dx) {
    const double width = wall + 5;
    strip.Move(lines[1], dx, 0);
    for (const std::size_t end : {std::size_t{0}, std::size_t{2}}) {
      strip.Move(lines[end], dx / 2, 0);
      strip.Resize(lines[end], (width + dx) / width);
    }
    wall += dx;
  }
};

/// A twin and the point on it, as the part now stands.
struct Twin {
  const char* name;
  short dimension;
  std::function<QORMathPoint(const StripCutCylinder&)> at;
};

const Twin kTwins[] = {
    {"arc at +y", 1, [](const StripCutCylinder& s) { return s.Arc(1); }},
    {"arc at -y", 1, [](const StripCutCylinder& s) { return s.Arc(-1); }},
    {"wall line at +y", 1, [](const StripCutCylinder& s) { return s.WallLine(1); }},
    {"wall line at -y", 1, [](const StripCutCylinder& s) { return s.WallLine(-1); }},
    {"corner at +y", 0, [](const StripCutCylinder& s) { return s.Corner(1); }},
    {"corner at -y", 0, [](const StripCutCylinder& s) { return s.Corner(-1); }},
};

Workbench::Element Pick(const Workbench::Feature& feature, short dimension, const QORMathPoint& point) {
  return dimension == 1 ? feature.EdgeAt(point) : feature.VertexAt(point);
}

/// The message the reference's update error gives, or its resolution's error; empty when it resolves.
std::string ErrorText(const Workbench::Reference& reference) {
  if (const auto error = reference.Error()) return error->GetDiagnostic().ConvertToChar();
  try {
    reference.Cells();
  } catch (const QORThrown& thrown) {
    std::string text = thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
    return text;
  }
  return {};
}

/// Saves, closes and opens the part again, and finds its features and the references by their names.
void Reopen(StripCutCylinder& cut, std::vector<Workbench::Reference>& references, const std::string& path) {
  std::vector<std::string> names;
  for (const auto& reference : references) names.push_back(reference.Name());
  const std::string pad = cut.pad.Name(), pocket = cut.pocket.Name(), strip = cut.strip.Name();
  cut.part.Reopen(path);
  for (std::size_t index = 0; index < references.size(); ++index)
    references[index] = cut.part.FindReference(names[index]);
  cut.pad = cut.part.Find(pad);
  cut.pocket = cut.part.Find(pocket);
  cut.strip = Workbench::Sketch(cut.part.Find(strip).Spec());
}

}  // namespace

TEST(TwinElements, EachReferenceGivesItsOwnTwinThroughEditsAndReopening) {
  StripCutCylinder cut;
  std::vector<Workbench::Reference> references;
  for (const Twin& twin : kTwins) {
    const Workbench::Element element = Pick(cut.pocket, twin.dimension, twin.at(cut));
    ASSERT_TRUE(element) << twin.name;
    references.push_back(cut.part.Reference(element));
  }
  const std::string path = (QORTestSupport::TempDir("TwinElements") / "strip.kiva").string();
  const struct {
    const char* stage;
    std::function<void()> edit;
    bool update = true;
  } stages[] = {
      {"made", [] {}},
      {"pad grown", [&] { cut.pad.SetLength(35), cut.top = 35, cut.floor = 25; }},
      {"strip deepened", [&] { cut.pocket.SetLength(12), cut.floor = 23; }},
      {"strip widened", [&] { cut.Widen(2); }},
      {"reopened, before any update", [&] { Reopen(cut, references, path); }, false},
      {"pad shortened after opening", [&] { cut.pad.SetLength(32), cut.top = 32, cut.floor = 20; }},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.stage);
    stage.edit();
    if (stage.update) cut.part.Update();
    for (std::size_t index = 0; index < references.size(); ++index) {
      const Twin& twin = kTwins[index];
      EXPECT_THAT(references[index], ResolvesToCellThrough(twin.dimension, twin.at(cut))) << twin.name;
    }
  }
}

TEST(TwinElements, TwinsAreNamedApartAndEachNameGivesOneCell) {
  StripCutCylinder cut;
  for (std::size_t index = 0; index < std::size(kTwins); index += 2) {
    const Twin& one = kTwins[index];
    const Twin& other = kTwins[index + 1];
    const auto first = cut.part.Reference(Pick(cut.pocket, one.dimension, one.at(cut)));
    const auto second = cut.part.Reference(Pick(cut.pocket, other.dimension, other.at(cut)));
    EXPECT_NE(first.Label(), second.Label()) << one.name << " and " << other.name;
    EXPECT_EQ(first.Cells().Size(), 1) << one.name;
    EXPECT_EQ(second.Cells().Size(), 1) << other.name;
  }
}

TEST(TwinElements, AFilletOnOneArcRoundsThatArcAlone) {
  StripCutCylinder cut;
  auto other = cut.part.Reference(cut.pocket.EdgeAt(cut.Arc(-1)));
  const double before = cut.part.Volume();
  auto fillet = cut.part.Fillet({cut.pocket.EdgeAt(cut.Arc(1))}, 2);
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  EXPECT_EQ(fillet.EdgesThrough(cut.Arc(1)), 0) << "the arc at +y is rounded";
  EXPECT_TRUE(fillet.EdgeAt(cut.Arc(-1))) << "the arc at -y stays sharp";
  EXPECT_THAT(other, IsEdgeThrough(cut.Arc(-1)));
  // A round of radius 2 along an arc of about 10 long takes (1 - pi / 4) * 4 * 10 or so: one arc's worth.
  const double oneArc = (1 - std::numbers::pi / 4) * 4 * 10;
  const double loss = before - cut.part.Volume();
  EXPECT_GT(loss, 0.5 * oneArc);
  EXPECT_LT(loss, 1.5 * oneArc);

  cut.pad.SetLength(34);
  cut.floor = 24;
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  EXPECT_EQ(fillet.EdgesThrough(cut.Arc(1)), 0) << "after the pad grew, still the arc at +y is rounded";
  EXPECT_TRUE(fillet.EdgeAt(cut.Arc(-1)));
}

TEST(TwinElements, TheLinesOfASlotAcrossARoundBossKeepTheirOwnReferences) {
  Part part;
  auto plate = part.Pad(Rectangle(-40, -40, 40, 40), 10);
  part.Update();
  auto boss = part.Pad(part.NewSketch(plate.FaceAt({30, 30, 10}), Workbench::Circle(0, 0, 15)), 10);
  part.Update();
  auto slot = part.Pocket(part.NewSketch(boss.FaceAt({0, 10, 20}), Rectangle(-30, -4, 30, 4)), 5);
  part.Update();
  const double x = std::sqrt(15.0 * 15 - 4 * 4);
  auto right = part.Reference(slot.EdgeAt({x, 4, 17.5}));
  auto left = part.Reference(slot.EdgeAt({-x, 4, 17.5}));
  EXPECT_THAT(right, IsEdgeThrough({x, 4, 17.5}));
  EXPECT_THAT(left, IsEdgeThrough({-x, 4, 17.5}));

  boss.SetLength(14);
  part.Update();
  EXPECT_THAT(right, IsEdgeThrough({x, 4, 21.5}));
  EXPECT_THAT(left, IsEdgeThrough({-x, 4, 21.5}));

  const std::string names[] = {right.Name(), left.Name()};
  part.Reopen((QORTestSupport::TempDir("TwinElementsBoss") / "boss.kiva").string());
  right = part.FindReference(names[0]);
  left = part.FindReference(names[1]);
  EXPECT_THAT(right, IsEdgeThrough({x, 4, 21.5}));
  EXPECT_THAT(left, IsEdgeThrough({-x, 4, 21.5}));

  auto fillet = part.Fillet({part.LastShape().EdgeAt({x, 4, 21.5})}, 1);
  part.Update();
  ASSERT_FALSE(fillet.Error());
  EXPECT_EQ(fillet.EdgesThrough({x, 4, 21.5}), 0);
  EXPECT_TRUE(fillet.EdgeAt({-x, 4, 21.5})) << "the twin line stays sharp";
}

TEST(TwinElements, TwinsThatNothingTellsApartAnyMoreReportIt) {
  StripCutCylinder cut;
  auto plus = cut.part.Reference(cut.pocket.EdgeAt(cut.Arc(1)));
  auto minus = cut.part.Reference(cut.pocket.EdgeAt(cut.Arc(-1)));
  // The strip turned a quarter turn, its end lines stretched into its sides and its sides shrunk into its
  // ends: it now runs along x, and its floor meets the side at x = 20 and x = -20, as far from one arc as
  // from the other.
  cut.strip.Move(cut.lines[0], 0, 25), cut.strip.Resize(cut.lines[0], 6);
  cut.strip.Move(cut.lines[1], 25, 0), cut.strip.Resize(cut.lines[1], 10.0 / 60);
  cut.strip.Move(cut.lines[2], 0, -25), cut.strip.Resize(cut.lines[2], 6);
  cut.strip.Move(cut.lines[3], -25, 0), cut.strip.Resize(cut.lines[3], 10.0 / 60);
  cut.part.Update();
  ASSERT_TRUE(cut.pocket.EdgeAt({-20, 0, 20})) << "the strip runs along x";
  for (const auto* reference : {&plus, &minus}) {
    EXPECT_THAT(*reference, CarriesABRepUpdateError()) << "never both arcs in silence";
    EXPECT_NE(ErrorText(*reference).find("cannot be told"), std::string::npos) << ErrorText(*reference);
  }
}

TEST(TwinElements, ARoundAtTheEndOfOneArcLeavesEachArcItsOwnReference) {
  StripCutCylinder cut;
  auto plus = cut.part.Reference(cut.pocket.EdgeAt(cut.Arc(1)));
  auto minus = cut.part.Reference(cut.pocket.EdgeAt(cut.Arc(-1)));
  // The wall's line at +y rounded: the arc at +y now ends on the round, no longer on the wall.
  auto fillet = cut.part.Fillet({cut.pocket.EdgeAt(cut.WallLine(1))}, 0.5);
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  EXPECT_THAT(minus, IsEdgeThrough(cut.Arc(-1)));
  // The arc at +y may come in pieces along its circle, next to the round; every one lies on its side, and
  // the reference gives them all.
  ASSERT_FALSE(plus.Error());
  const QORListValQORBaseUnknown_var cells = plus.Cells();
  ASSERT_GE(cells.Size(), 1);
  int pieces = 0;
  for (QORCell* edge : fillet.Result()->GetAllCells(1)) {
    const QORMathPoint centre = edge->EstimateCenter();
    const bool onTheArc = std::abs(std::hypot(centre.GetX(), centre.GetY()) - StripCutCylinder::kRadius) < 1e-3 &&
                          std::abs(centre.GetZ() - cut.floor) < 1e-3 && centre.GetY() > 0;
    pieces += onTheArc ? 1 : 0;
  }
  EXPECT_EQ(cells.Size(), pieces) << "every piece of the arc at +y";
  bool through = false;
  for (const auto& cell : cells) {
    const QORMathPoint centre = CellOf(cell)->EstimateCenter();
    EXPECT_NEAR(std::hypot(centre.GetX(), centre.GetY()), StripCutCylinder::kRadius, 1e-3);
    EXPECT_NEAR(centre.GetZ(), cut.floor, 1e-3);
    EXPECT_GT(centre.GetY(), 0) << "a piece of the arc at -y";
    through = through || Workbench::WbFeatureServices::IsOn(CellOf(cell), cut.Arc(1));
  }
  EXPECT_TRUE(through);
}

TEST(TwinElements, TwinsThatMoveTogetherFarBeyondTheirDistanceApartKeepTheirOwnReferences) {
  // The strip's wall close to the pad's side: its two lines and its two corners on the floor lie less than
  // 6 apart, and growing the pad by 70 lifts all of them alike.
  Part part;
  auto pad = part.Pad(Workbench::Circle(0, 0, 20), 30);
  part.Update();
  auto strip = part.Pocket(part.NewSketch(pad.FaceAt({0, 0, 30}), Rectangle(-5, -30, 19.8, 30)), 10);
  part.Update();
  const double y = std::sqrt(20 * 20 - 19.8 * 19.8);
  const auto line = [&](int side, double top) { return QORMathPoint(19.8, side * y, top - 5); };
  const auto corner = [&](int side, double top) { return QORMathPoint(19.8, side * y, top - 10); };
  std::vector<std::pair<Workbench::Reference, std::function<QORMathPoint(double)>>> references;
  for (const int side : {1, -1}) {
    references.emplace_back(part.Reference(strip.EdgeAt(line(side, 30))), [=](double top) { return line(side, top); });
    references.emplace_back(part.Reference(strip.VertexAt(corner(side, 30))),
                            [=](double top) { return corner(side, top); });
  }
  pad.SetLength(100);
  part.Update();
  for (std::size_t index = 0; index < references.size(); ++index) {
    const short dimension = index % 2 == 0 ? 1 : 0;
    EXPECT_THAT(references[index].first, ResolvesToCellThrough(dimension, references[index].second(100))) << index;
  }
}

TEST(TwinElements, TwinsThatMoveApartWhileAllMoveFarKeepTheirOwnReferences) {
  // The wall near the pad's side: its lines and corners lie about 9 apart. The pad grows by 70 while the
  // strip widens, so every twin rises by 70 and the two on each wall slide towards each other along the side.
  StripCutCylinder cut(19.5);
  std::vector<Workbench::Reference> references;
  for (const Twin& twin : kTwins) {
    if (twin.dimension == 1 && twin.at(cut).GetX() == 0) continue;  // the floor's arcs lie far apart
    references.push_back(cut.part.Reference(Pick(cut.pocket, twin.dimension, twin.at(cut))));
  }
  cut.pad.SetLength(100), cut.top = 100, cut.floor = 90;
  cut.Widen(0.3);
  cut.part.Update();
  std::size_t index = 0;
  for (const Twin& twin : kTwins) {
    if (twin.dimension == 1 && twin.at(cut).GetX() == 0) continue;
    EXPECT_THAT(references[index++], ResolvesToCellThrough(twin.dimension, twin.at(cut))) << twin.name;
  }
}

TEST(TwinElements, AfterOneTwinWasRoundedAwayAMoveFartherThanTheirDistanceKeepsEachItsOwn) {
  // The wall's two lines lie 24 apart, at y = 12 and y = -12; the line at -y is rounded away with its corner
  // on the top.
  StripCutCylinder cut(16);
  const auto elements = [&](int side, double dy) {
    const QORMathPoint line = cut.WallLine(side), corner(cut.wall, side * 12.0, cut.top);
    return std::vector<std::pair<short, QORMathPoint>>{{1, {line.GetX(), line.GetY() + dy, line.GetZ()}},
                                                       {0, {corner.GetX(), corner.GetY() + dy, corner.GetZ()}}};
  };
  std::vector<Workbench::Reference> kept, rounded;
  for (const auto& [dimension, point] : elements(1, 0))
    kept.push_back(cut.part.Reference(Pick(cut.pocket, dimension, point)));
  for (const auto& [dimension, point] : elements(-1, 0))
    rounded.push_back(cut.part.Reference(Pick(cut.pocket, dimension, point)));
  auto fillet = cut.part.Fillet({cut.pocket.EdgeAt(cut.WallLine(-1))}, 0.5);
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  // The pad and its strip move by 14 towards -y: the line at +y comes nearer to where the other lay than to
  // where it lay itself.
  for (Workbench::Sketch sketch : {cut.circle, cut.strip})
    for (const std::string& element : sketch.Names()) sketch.Move(element, 0, -14);
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  const auto now = elements(1, -14);
  for (std::size_t index = 0; index < kept.size(); ++index) {
    EXPECT_THAT(kept[index], ResolvesToCellThrough(now[index].first, now[index].second)) << "kept twin " << index;
    EXPECT_THAT(rounded[index], CarriesABRepUpdateError()) << "never the kept twin instead, " << index;
  }
}

TEST(TwinElements, ACornerRoundedAwayStaysGoneWhenAnotherCornerComesToWhereItLay) {
  StripCutCylinder cut;
  const auto topCorner = [&](int side) { return QORMathPoint(cut.wall, side * std::sqrt(400.0 - 25), cut.top); };
  auto rounded = cut.part.Reference(cut.pocket.VertexAt(topCorner(-1)));
  auto kept = cut.part.Reference(cut.pocket.VertexAt(topCorner(1)));
  auto fillet = cut.part.Fillet({cut.pocket.EdgeAt(cut.WallLine(-1))}, 0.5);
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  EXPECT_THAT(rounded, CarriesABRepUpdateError()) << "the round took the corner's place";
  // Grown by the strip's depth, the pad lifts the floor's corner to where the top corner lay.
  const QORMathPoint where = topCorner(-1);
  cut.pad.SetLength(40), cut.top = 40, cut.floor = 30;
  cut.part.Update();
  ASSERT_FALSE(fillet.Error());
  ASSERT_TRUE(cut.part.LastShape().VertexAt(where)) << "a vertex lies where the corner lay";
  EXPECT_THAT(rounded, CarriesABRepUpdateError()) << "never the floor's corner instead";
  EXPECT_THAT(kept, IsVertexAt(topCorner(1)));
}

// A wall that nearly touches the pad's side meets it at a very sharp edge, which no round of these sizes fits:
// the fillet fails its update with the kernel's words, and the part updates again once it is removed.
TEST(TwinElements, AFilletOnAWallNearlyTangentToThePadFailsItsUpdateAndLeavesThePartUsable) {
  for (const double wall : {19.5, 19.7, 19.9}) {
    for (const int side : {1, -1}) {
      for (const double radius : {0.3, 0.5, 1.0}) {
        SCOPED_TRACE("wall " + std::to_string(wall) + ", side " + std::to_string(side) + ", radius " +
                     std::to_string(radius));
        StripCutCylinder cut(wall);
        const double volume = cut.part.Volume();
        const auto edge = cut.pocket.EdgeAt(cut.WallLine(side));
        ASSERT_TRUE(edge);
        auto fillet = cut.part.Fillet({edge}, radius);
        bool failed = false;
        try {
          cut.part.Update();
        } catch (const QORThrown& thrown) {
          thrown.Flush();
          failed = true;
        }
        if (!failed) {
          EXPECT_FALSE(fillet.Error());
          continue;
        }
        ASSERT_TRUE(fillet.Error()) << "the update failed without the fillet in error";
        const std::string diagnostic = fillet.Error()->GetDiagnostic().ConvertToChar();
        EXPECT_EQ(diagnostic.rfind(fillet.Spec()->GetName().ConvertToChar() + ": ", 0), 0u) << diagnostic;
        cut.part.Remove(fillet);
        cut.part.Update();
        EXPECT_NEAR(cut.part.Volume(), volume, 1e-6 * volume);
      }
    }
  }
}
