// Handles held from before a part was reopened, closed or moved: a feature, a sketch, a reference and an
// element find their objects again, by name, in the part reopened since, follow the part to where it moved,
// and refuse every use once the part they belonged to is closed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;
using ::testing::HasSubstr;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
constexpr double kPi = std::numbers::pi;

/// What a test holds of a part: a block padded from its sketch, a reference to its top face and its right
/// side as picked.
struct Held {
  Workbench::Sketch sketch;
  Workbench::Feature pad;
  Workbench::Reference top;
  Workbench::Element side;

  explicit Held(Part& part) : sketch(part.NewSketch(Rectangle(100, 50))), pad(part.Pad(sketch, 20)) {
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    side = pad.FaceAt({100, 25, 10});
  }
};

std::string Saved(const char* name) { return (QORTestSupport::TempDir("Handles") / name).string(); }
}  // namespace

TEST(HandlesAfterReopen, AnEditThroughAPadHeldFromBeforeReachesTheReopenedPart) {
  Part part;
  Held held(part);
  part.Reopen(Saved("pad.part"));

  held.pad.SetLength(30);
  part.Update();
  EXPECT_NEAR(part.Volume(), 100 * 50 * 30, 1e-6) << "the edit went to the reopened part";
  EXPECT_NEAR(held.pad.Length(), 30, 1e-12);
  EXPECT_NEAR(held.pad.Volume(), 100 * 50 * 30, 1e-6);
  EXPECT_EQ(held.pad.Spec(), part.Find("Pad.1").Spec());
}

TEST(HandlesAfterReopen, ASketchAReferenceAndAnElementHeldFromBeforeAreFoundAgain) {
  Part part;
  Held held(part);
  auto circle = part.NewSketch(held.pad.FaceAt({50, 25, 20}), Workbench::Circle(50, 25, 5));
  auto boss = part.Pad(circle, 10);
  part.Update();
  part.Reopen(Saved("held.part"));

  ASSERT_TRUE(circle.Resize(circle.Names().front(), 2)) << "the sketch of the reopened part has its circle";
  held.pad.SetLength(30);
  part.Update();
  EXPECT_NEAR(boss.Volume(), 100 * 50 * 30 + kPi * 10 * 10 * 10, 1e-3);
  EXPECT_THAT(held.top, IsFaceThrough({10, 10, 30})) << "the reference resolves in the reopened part";
  EXPECT_FALSE(held.top.Error());

  // The element is picked again at its point on the pad of the reopened part.
  const Workbench::Reference side = part.Reference(held.side);
  held.pad.SetLength(40);
  part.Update();
  EXPECT_THAT(side, IsFaceThrough({100, 25, 35}));
}

TEST(HandlesAfterAMove, FollowTheirPartToWhereItMoved) {
  Part part;
  Held held(part);
  Part moved = std::move(part);

  held.pad.SetLength(30);
  moved.Update();
  EXPECT_NEAR(moved.Volume(), 100 * 50 * 30, 1e-6);
  EXPECT_THAT(held.top, IsFaceThrough({50, 25, 30}));
  try {
    part.Find("Pad.1");  // NOLINT(bugprone-use-after-move): what a part moved from answers
    ADD_FAILURE() << "the part moved from still answers";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(), "Workbench: the part is closed");
  }
}

namespace {
/// Every use of what was held, each of which is refused once the part is closed.
std::vector<std::pair<const char*, std::function<void()>>> Uses(Held& held) {
  return {
      {"SetLength", [&] { held.pad.SetLength(30); }},
      {"Length", [&] { held.pad.Length(); }},
      {"Name", [&] { held.pad.Name(); }},
      {"Spec", [&] { held.pad.Spec(); }},
      {"test", [&] { static_cast<void>(static_cast<bool>(held.pad)); }},
      {"Result", [&] { held.pad.Result(); }},
      {"Error", [&] { held.pad.Error(); }},
      {"FaceAt",
       [&] {
         held.pad.FaceAt({50, 25, 20});
       }},
      {"Deactivate", [&] { held.pad.Deactivate(); }},
      {"sketch Move", [&] { held.sketch.Move("Line.1", 0, 5); }},
      {"sketch Names", [&] { held.sketch.Names(); }},
      {"reference Cells", [&] { held.top.Cells(); }},
      {"reference Name", [&] { held.top.Name(); }},
      {"reference Error", [&] { held.top.Error(); }},
      {"element test", [&] { static_cast<void>(static_cast<bool>(held.side)); }},
      {"element referred to", [&] { Part().Reference(held.side); }},
      {"element drilled", [&] { Part().Hole(held.side, 25, 10, 5, 5); }},
  };
}

void ExpectEveryUseRefused(Held& held) {
  for (const auto& [use, call] : Uses(held)) {
    try {
      call();
      ADD_FAILURE() << use << " is not refused";
    } catch (const std::invalid_argument& refused) {
      EXPECT_THAT(refused.what(), HasSubstr("belonged to is closed")) << use;
    }
  }
}
}  // namespace

TEST(HandlesOfAClosedPart, RefuseEveryUseOnceThePartIsDestroyed) {
  std::unique_ptr<Part> part = std::make_unique<Part>();
  Held held(*part);
  part.reset();
  ExpectEveryUseRefused(held);
}

TEST(HandlesOfAClosedPart, RefuseEveryUseOnceAnotherPartTakesTheirPartsPlace) {
  Part part;
  Held held(part);
  part = Part();
  ExpectEveryUseRefused(held);
  EXPECT_NO_THROW(part.Pad(Rectangle(10, 10), 10)) << "the part that took the place is whole";
}

TEST(HandlesOfAClosedPart, SayWhichObjectTheyHeld) {
  std::unique_ptr<Part> part = std::make_unique<Part>();
  Held held(*part);
  part.reset();
  try {
    held.pad.SetLength(30);
    ADD_FAILURE() << "the edit is not refused";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(), "Workbench: the part that Pad.1 belonged to is closed");
  }
}
