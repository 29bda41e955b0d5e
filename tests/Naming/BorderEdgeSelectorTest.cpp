// A border edge with a node of its own (a sketch's line) is named by that node, as the history of what was
// made from it names it: its selector finds that edge alone, and rerouting one such edge onto another
// rewrites the history of a face swept from it. A border edge named through its face reads as before.

#include <gtest/gtest.h>

#include "Host/Naming/QORReportBRedge.h"
#include "tests/Naming/NamingPart.h"

namespace {

/// Two sketches with the same line names, the second twice as large, and a pad of the first.
struct TwoSketchesAndAPad {
  NamingPart part;
  QORBrpScope* small = part.Sketch(11, 0, 0, 10, 10);
  QORBrpScope* large = part.Sketch(12, 0, 0, 20, 20);
  QORBrpScope* pad = part.Pad(13, small, 5);
};

}  // namespace

TEST(BorderEdgeSelector, ALineOfASketchIsNamedByItsOwnNodeAndFindsThatEdgeAlone) {
  TwoSketchesAndAPad parts;
  const struct { double x, y; } middles[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  for (const auto& middle : middles) {
    const auto line = NamingPart::Select(parts.small, QORReportSelect::Border, 1, middle.x, middle.y, 0);
    ASSERT_TRUE(line);
    EXPECT_TRUE(QORReportBRedge::OwnItem(line->GetLabelTree())) << line->GetLabelTree().Write();
    const auto centres = NamingPart::Centres(line.Get(), parts.small);
    ASSERT_EQ(centres.size(), 1u) << "one line of the four";
    EXPECT_LT(centres[0].DistanceTo({middle.x, middle.y, 0}), 1e-6);
    EXPECT_EQ(line->GetNecessarySpec(), QORRawCollint{11});
  }
}

TEST(BorderEdgeSelector, ABorderEdgeNamedThroughItsFaceStillFindsEveryBorderOfThatFace) {
  TwoSketchesAndAPad parts;
  // The form written before border edges were named by their nodes: the face, and no neighbours.
  const auto face = NamingPart::Select(parts.small, QORReportSelect::RelimitedFace, 2, 5, 5, 0);
  ASSERT_TRUE(face);
  QORGNLabel throughFace('B', "");
  throughFace.Add(face->GetLabelTree());
  const auto stored = QORReportSelect::FromLabel(throughFace);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(QORReportBRedge::OwnItem(stored->GetLabelTree()));
  EXPECT_EQ(NamingPart::Centres(stored.Get(), parts.small).size(), 4u);
}

TEST(BorderEdgeSelector, AFaceSweptFromALineFollowsTheLineRerouteOntoTheOtherSketch) {
  TwoSketchesAndAPad parts;
  const auto oldLine = NamingPart::Select(parts.small, QORReportSelect::Border, 1, 10, 5, 0);
  const auto newLine = NamingPart::Select(parts.large, QORReportSelect::Border, 1, 20, 10, 0);
  const auto side = NamingPart::Select(parts.pad, QORReportSelect::RelimitedFace, 2, 10, 5, 2.5);
  // The edge between the sides swept from the bottom line and the right line.
  const auto corner = NamingPart::Select(parts.pad, QORReportSelect::RelimitedEdge, 1, 10, 0, 2.5);
  ASSERT_TRUE(oldLine && newLine && side && corner);
  EXPECT_EQ(oldLine->IsSelectorImpacted(*side), 1);
  EXPECT_EQ(newLine->IsSelectorImpacted(*side), 0);

  const auto rerouted = side->Reroute(*oldLine, *newLine);
  ASSERT_TRUE(rerouted) << "the side's history names the right line's node";
  EXPECT_EQ(rerouted->GetNecessarySpec(), (QORRawCollint{13, 12}));
  const auto bottom = NamingPart::Select(parts.small, QORReportSelect::Border, 1, 5, 0, 0);
  const auto newBottom = NamingPart::Select(parts.large, QORReportSelect::Border, 1, 10, 0, 0);
  const auto halfway = corner->Reroute(*oldLine, *newLine);
  ASSERT_TRUE(halfway);
  const auto movedCorner = halfway->Reroute(*bottom, *newBottom);
  ASSERT_TRUE(movedCorner);

  // The pad rebuilt on the large sketch: what was rerouted finds the large pad's side and corner.
  QORBrpScope* largePad = parts.part.Pad(13, parts.large, 5);
  const auto sides = NamingPart::Centres(rerouted.Get(), largePad);
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_LT(sides[0].DistanceTo({20, 10, 2.5}), 1e-6);
  const auto corners = NamingPart::Centres(movedCorner.Get(), largePad);
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_LT(corners[0].DistanceTo({20, 0, 2.5}), 1e-6);
  EXPECT_ANY_THROW(NamingPart::Centres(side.Get(), largePad)) << "the old side is gone with the small sketch";
}
