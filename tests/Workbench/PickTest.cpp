// Picking a face, an edge or a vertex of a feature's result by a point: the one cell through the point, or
// a refusal that says whether the point finds no cell, several, or a feature that has no result yet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

using ::testing::HasSubstr;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
/// The refusal of a pick; empty when the pick gave an element.
std::string Refusal(const std::function<Workbench::Element()>& pick) {
  // Only std::invalid_argument counts as a refusal; an exception of another type passes through
  // and fails the test that made the pick.
  try {
    pick();
  } catch (const std::invalid_argument& refused) {
    return refused.what();
  }
  // A pick that succeeds gives an empty text, which matches none of the expected messages, so a
  // refusal that fails to happen is caught as well.
  return {};
}
}  // namespace

TEST(Pick, GivesTheOneCellThroughThePoint) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  // Dimension 2 is a face, 1 an edge and 0 a vertex. The points are the middle of the top face,
  // the middle of its front edge and a corner, so exactly one cell of the asked dimension passes
  // through each.
  const struct {
    short dimension;
    QORMathPoint point;
  } picks[] = {{2, {50, 25, 20}}, {1, {50, 0, 20}}, {0, {100, 50, 20}}};
  for (const auto& pick : picks) {
    const Workbench::Element element = pick.dimension == 2   ? pad.FaceAt(pick.point)
                                       : pick.dimension == 1 ? pad.EdgeAt(pick.point)
                                                             : pad.VertexAt(pick.point);
    ASSERT_TRUE(element) << pick.dimension;
    EXPECT_EQ(element.dimension, pick.dimension);
    EXPECT_EQ(element.feature, pad.Spec());
    // Checks the cell against the point by geometry, so an element of the right dimension but in
    // the wrong place would fail.
    EXPECT_TRUE(Workbench::WbFeatureServices::IsOn(CellOf(element.cell), pick.point));
  }
}

TEST(Pick, IsRefusedSayingWhetherItFoundNoCellSeveralOrNoResult) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  // The point would lie on the top face once built, so the refusal is due to the missing result
  // and not to the point.
  EXPECT_EQ(Refusal([&] {
              return pad.FaceAt({50, 25, 20});
            }),
            "Workbench: Pad.1 has no result to pick a face on before the part's first update");
  part.Update();
  const struct {
    const char* what;
    std::function<Workbench::Element()> pick;
    std::string refusal;
  } cases[] = {
      {"a face above the block",
       [&] {
         // The block's top is at z = 20, so a point 10 above it meets no face.
         return pad.FaceAt({50, 25, 30});
       },
       "Workbench: no face of Pad.1 goes through (50, 25, 30)"},
      {"a face at an edge",
       [&] {
         // The point lies on the edge y = 0, z = 20, which the top and the front face share, hence
         // 2.
         return pad.FaceAt({50, 0, 20});
       },
       "Workbench: 2 faces of Pad.1 go through (50, 0, 20), where a pick takes one"},
      {"an edge at a corner",
       [&] {
         // Three edges of a block meet at each corner, and the pick refuses to choose one of them.
         return pad.EdgeAt({100, 50, 20});
       },
       "Workbench: 3 edges of Pad.1 go through (100, 50, 20), where a pick takes one"},
      {"an edge inside a face",
       [&] {
         // A pick does not snap to the nearest edge: inside the top face there is none through the
         // point.
         return pad.EdgeAt({50, 25, 20});
       },
       "Workbench: no edge of Pad.1 goes through (50, 25, 20)"},
      {"a vertex inside an edge",
       [&] {
         // The edge's vertices are at x = 0 and x = 100, so its middle has none.
         return pad.VertexAt({50, 0, 20});
       },
       "Workbench: no vertex of Pad.1 goes through (50, 0, 20)"},
  };
  // The comparison does not stop at a mismatch, so every case is run and a failing one is named by
  // its description.
  for (const auto& item : cases) EXPECT_EQ(Refusal(item.pick), item.refusal) << item.what;
}

TEST(Pick, OfAFeatureWhoseUpdateFailedSaysSo) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  pad.SetLength(-5);
  // The exception is absorbed here so that the pick below can be made on the feature whose first
  // update failed.
  EXPECT_ANY_THROW(part.Update());
  // Only a part of the message is matched, so text around it is left free.
  EXPECT_THAT(Refusal([&] {
                return pad.EdgeAt({50, 0, 20});
              }),
              HasSubstr("Pad.1 has no result to pick an edge on: its update failed"));
}
