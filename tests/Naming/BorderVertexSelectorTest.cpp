// A corner of a sketch's face, which the face alone does not tell from the other corners, is named by the
// two lines it joins, each by its own node: its selector finds that corner alone and follows the lines when
// they are rerouted onto another sketch. A corner named by the face alone, as stored before, reads as before.

#include <gtest/gtest.h>

#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportVertex.h"
#include "tests/Naming/NamingPart.h"

namespace {

/// Two rectangle sketches with the same line names, the second twice as large.
struct TwoSketches {
  NamingPart part;
  QORBrpScope* small = part.Sketch(11, 0, 0, 10, 10);
  QORBrpScope* large = part.Sketch(12, 0, 0, 20, 20);
};

}  // namespace

TEST(BorderVertexSelector, EachCornerOfASketchsFaceIsNamedByItsTwoLinesAndFindsThatCornerAlone) {
  TwoSketches parts;
  const struct { double x, y; } corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const auto& corner : corners) {
    const auto vertex = NamingPart::Select(parts.small, QORReportSelect::Vertex, 0, corner.x, corner.y, 0);
    ASSERT_TRUE(vertex);
    const QORGNLabel& label = vertex->GetLabelTree();
    ASSERT_EQ(label.GetType(), QORReportVertex::kLabelType);
    ASSERT_EQ(label.GetChildren().size(), 2u) << label.Write();
    for (const QORGNLabel& line : label.GetChildren()) EXPECT_TRUE(QORReportBRedge::OwnItem(line)) << label.Write();
    const auto centres = NamingPart::Centres(vertex.Get(), parts.small);
    ASSERT_EQ(centres.size(), 1u) << "one corner of the four";
    EXPECT_LT(centres[0].DistanceTo({corner.x, corner.y, 0}), 1e-6);
    EXPECT_EQ(vertex->GetNecessarySpec(), (QORRawCollint{11, 11}));
  }
}

TEST(BorderVertexSelector, ACornerNamedByTheFaceAloneStillFindsEveryCorner) {
  TwoSketches parts;
  const auto face = NamingPart::Select(parts.small, QORReportSelect::RelimitedFace, 2, 5, 5, 0);
  ASSERT_TRUE(face);
  QORGNLabel byFace(QORReportVertex::kLabelType, "");
  byFace.Add(face->GetLabelTree());
  const auto stored = QORReportSelect::FromLabel(byFace);
  ASSERT_TRUE(stored);
  EXPECT_EQ(NamingPart::Centres(stored.Get(), parts.small).size(), 4u);
}

TEST(BorderVertexSelector, ACornerFollowsItsTwoLinesOntoTheOtherSketch) {
  TwoSketches parts;
  const auto corner = NamingPart::Select(parts.small, QORReportSelect::Vertex, 0, 10, 0, 0);
  const auto bottom = NamingPart::Select(parts.small, QORReportSelect::Border, 1, 5, 0, 0);
  const auto right = NamingPart::Select(parts.small, QORReportSelect::Border, 1, 10, 5, 0);
  const auto newBottom = NamingPart::Select(parts.large, QORReportSelect::Border, 1, 10, 0, 0);
  const auto newRight = NamingPart::Select(parts.large, QORReportSelect::Border, 1, 20, 10, 0);
  ASSERT_TRUE(corner && bottom && right && newBottom && newRight);
  EXPECT_EQ(bottom->IsSelectorImpacted(*corner), 1);
  EXPECT_EQ(newBottom->IsSelectorImpacted(*corner), 0);

  const auto halfway = corner->Reroute(*bottom, *newBottom);
  ASSERT_TRUE(halfway);
  EXPECT_ANY_THROW(NamingPart::Centres(halfway.Get(), parts.large)) << "the small sketch's right line is not there";
  const auto moved = halfway->Reroute(*right, *newRight);
  ASSERT_TRUE(moved);
  const auto centres = NamingPart::Centres(moved.Get(), parts.large);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_LT(centres[0].DistanceTo({20, 0, 0}), 1e-6);
}
