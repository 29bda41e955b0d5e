// A bracket, edited, whose references hold: a plate with a hole, a round on one edge and a boss sketched
// on its top, and references to the top face, the hole's upper edge and a corner. The plate grows thicker,
// a slot splits the top face, the part goes to a file and back, the hole moves off the part, and a round
// put on the boss is made wider than the boss, so that the update fails at it, then made to fit again. After
// each step the program prints the volume and what each reference resolves to, and it exits with 1 when
// an outcome is not the one the geometry dictates.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORError.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

using Workbench::Part;
using Workbench::Reference;

namespace {
constexpr double kPi = std::numbers::pi;
int failures = 0;

/// What the reference should resolve to: the points its cells pass through, one per cell, or none when its
/// element should be gone.
struct Expected {
  const char* what;
  const Reference& reference;
  short dimension;
  std::vector<QORMathPoint> through;
};

void Check(bool holds, const std::string& what) {
  if (holds) return;
  std::printf("    NOT AS EXPECTED: %s\n", what.c_str());
  ++failures;
}

void Show(const Expected& expected) {
  std::printf("  %-6s %s\n", expected.what, expected.reference.Label().c_str());
  if (const auto error = expected.reference.Error()) {
    const QORUnicodeString words = error->GetDiagnostic().IsEmpty() ? error->GetMessageText() : error->GetDiagnostic();
    std::printf("         %s: %s\n", error->IsA(), words.ConvertToChar().c_str());
    Check(expected.through.empty(), std::string(expected.what) + " should resolve");
    return;
  }
  const QORListValQORBaseUnknown_var cells = expected.reference.Cells();
  int matched = 0;
  for (const auto& object : cells) {
    const auto* cell = dynamic_cast<QORCell*>(object.Get());
    const QORMathPoint centre = cell->EstimateCenter();
    std::printf("         a cell of dimension %d about (%.1f, %.1f, %.1f)\n", cell->GetDimension(), centre.GetX(),
                centre.GetY(), centre.GetZ());
    for (const QORMathPoint& point : expected.through)
      if (cell->GetDimension() == expected.dimension && Workbench::WbFeatureServices::IsOn(cell, point)) ++matched;
  }
  Check(cells.Size() == static_cast<int>(expected.through.size()) && matched == cells.Size(),
        std::string(expected.what) + " should resolve to " + std::to_string(expected.through.size()) +
            " cell(s) through the expected points");
}

void Step(const char* title, Part& part, double volume, std::initializer_list<Expected> references,
          bool fails = false) {
  std::printf("%s\n", title);
  try {
    part.Update();
    Check(!fails, "the update should fail");
  } catch (const std::exception& error) {
    // The part then holds what the update built before the feature that failed.
    std::printf("  the update failed: %s\n", error.what());
    Check(fails, "the update should not fail");
  }
  std::printf("  volume %.3f (geometry says %.3f)\n", part.Volume(), volume);
  Check(std::abs(part.Volume() - volume) < 1e-3, "the volume");
  for (const Expected& expected : references) Show(expected);
}
}  // namespace

int main() {
  try {
    Part part;
    // A 100 x 60 plate 10 thick; a hole of diameter 10 through it; a round of radius 5 on the front right
    // edge; a boss of radius 8 and height 12 on the top.
    auto plate = part.Pad(Workbench::Rectangle(100, 60), 10);
    part.Update();
    auto hole = part.Hole(plate.FaceAt({50, 30, 10}), 25, 30, 10, 40);
    part.Fillet({plate.EdgeAt({100, 0, 5})}, 5);
    auto boss = part.Pad(part.NewSketch(plate.FaceAt({50, 30, 10}), Workbench::Circle(70, 30, 8)), 12);
    part.Update();
    const Reference top = part.Reference(plate.FaceAt({10, 50, 10}));
    const Reference rim = part.Reference(hole.EdgeAt({25, 35, 10}));
    const Reference corner = part.Reference(plate.VertexAt({0, 60, 10}));

    const auto volume = [](double thickness) {
      return (100 * 60 - kPi * 25 - (1 - kPi / 4) * 25) * thickness + kPi * 64 * 12;
    };
    Step("The bracket", part, volume(10),
         {{"face", top, 2, {{10, 50, 10}}}, {"edge", rim, 1, {{25, 35, 10}}}, {"vertex", corner, 0, {{0, 60, 10}}}});

    plate.SetLength(15);
    Step("The plate 15 thick", part, volume(15),
         {{"face", top, 2, {{10, 50, 15}}}, {"edge", rim, 1, {{25, 35, 15}}}, {"vertex", corner, 0, {{0, 60, 15}}}});

    part.Pocket(part.NewSketch(plate.FaceAt({10, 50, 15}), Workbench::Rectangle(40, -10, 50, 70)), 5);
    const double slotted = volume(15) - 10 * 60 * 5;
    Step("A slot across the top", part, slotted,
         {{"face", top, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"edge", rim, 1, {{25, 35, 15}}},
          {"vertex", corner, 0, {{0, 60, 15}}}});

    const auto file = std::filesystem::temp_directory_path() / "kivaform-demo" / "bracket.part";
    std::filesystem::create_directories(file.parent_path());
    const std::string names[] = {top.Name(), rim.Name(), corner.Name(), hole.Name()};
    part.Reopen(file.string());
    const Reference openedTop = part.FindReference(names[0]);
    const Reference openedRim = part.FindReference(names[1]);
    const Reference openedCorner = part.FindReference(names[2]);
    Step("Saved and opened again", part, slotted,
         {{"face", openedTop, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"edge", openedRim, 1, {{25, 35, 15}}},
          {"vertex", openedCorner, 0, {{0, 60, 15}}}});

    part.Find(names[3]).MoveTo(200, 30);
    Step("The hole moved off the part", part, slotted + kPi * 25 * 15,
         {{"face", openedTop, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"edge", openedRim, 1, {}},
          {"vertex", openedCorner, 0, {{0, 60, 15}}}});

    // A round of radius r on the boss's top rim, the boss found again in the opened part by its name, takes
    // away the section between the rim's corner and the round, turned about the boss's axis at the distance of
    // that section's centroid.
    const double unrounded = slotted + kPi * 25 * 15;
    const auto rounded = [&](double radius) {
      const double inward = radius * (10 - 3 * kPi) / (12 - 3 * kPi);
      return unrounded - radius * radius * (1 - kPi / 4) * 2 * kPi * (8 - inward);
    };
    const double bossTop = 15 + 12;
    const QORMathPoint onTheRound(70, 30 + 6 + 2 * std::sqrt(0.5), bossTop - 2 + 2 * std::sqrt(0.5));
    auto round = part.Fillet({boss.EdgeAt({70, 38, bossTop})}, 2);
    part.Update();
    const Reference roundFace = part.Reference(round.FaceAt(onTheRound));
    Step("A round on the boss", part, rounded(2),
         {{"face", openedTop, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"round", roundFace, 2, {onTheRound}},
          {"vertex", openedCorner, 0, {{0, 60, 15}}}});

    round.SetSize(10);
    Step("The round wider than the boss", part, unrounded,
         {{"face", openedTop, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"round", roundFace, 2, {}},
          {"vertex", openedCorner, 0, {{0, 60, 15}}}},
         true);

    round.SetSize(2);
    Step("The round made to fit again", part, rounded(2),
         {{"face", openedTop, 2, {{10, 50, 15}, {90, 50, 15}}},
          {"round", roundFace, 2, {onTheRound}},
          {"vertex", openedCorner, 0, {{0, 60, 15}}}});
  } catch (const QORThrown& thrown) {
    std::printf("failed: %s\n", thrown->GetMessageText().ConvertToChar().c_str());
    return 1;
  } catch (const std::exception& exception) {
    std::printf("failed: %s\n", exception.what());
    return 1;
  }
  std::printf(failures ? "%d outcome(s) not as expected\n" : "every outcome as expected\n", failures);
  return failures ? 1 : 0;
}
