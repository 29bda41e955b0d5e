// How two selectors of one element run relative to each other: an edge named from its faces in the other
// order runs backwards; selectors of another element do not compare.

#include <gtest/gtest.h>

#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORReportSelect.h"

namespace {

QORGNLabel Face(const char* feature, const char* key) {
  QORGNLabel face('S', feature);
  face.Add(QORGNLabel::Atom(key));
  return face;
}

QORReportSelect_var Edge(const QORGNLabel& first, const QORGNLabel& second) {
  QORGNLabel edge('E', "0");
  edge.Add(first);
  edge.Add(second);
  return QORReportSelect::FromLabel(edge);
}

}  // namespace

TEST(SelectorOrientation, AnEdgeNamedFromItsFacesTheOtherWayRunsBackwards) {
  const QORGNLabel top = Face("3", "Top"), side = Face("3", "Side"), bottom = Face("3", "Bottom");
  const auto edge = Edge(top, side);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->CompareOrientation(*Edge(top, side), 1), 1);
  EXPECT_EQ(edge->CompareOrientation(*Edge(side, top), 1), -1);
  EXPECT_EQ(edge->CompareOrientation(*Edge(top, bottom), 1), 0) << "another edge";
  const auto face = QORReportSelect::FromLabel(top);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->CompareOrientation(*QORReportSelect::FromLabel(Face("3", "Top")), 1), 1);
  EXPECT_EQ(face->CompareOrientation(*edge, 1), 0);
}
