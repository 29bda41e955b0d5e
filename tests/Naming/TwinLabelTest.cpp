// The twins of an edge or a vertex label: where each twin lay, the element's own first, after the faces and
// the neighbour group, in the label's canonical form as in its text; a selector takes only well-formed twins.

#include <gtest/gtest.h>

#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORReportSelect.h"

namespace {
QORGNLabel Face(const char* feature, const char* key) {
  QORGNLabel face('S', feature);
  face.Add(QORGNLabel::Atom(key));
  return face;
}

QORGNLabel Twins(std::initializer_list<const char*> points) {
  QORGNLabel twins('T', "");
  for (const char* point : points) twins.Add(QORGNLabel::Atom(point));
  return twins;
}

QORGNLabel Neighbours() {
  QORGNLabel group('N', "");
  group.Add(Face("9", "1")).Add(Face("8", "1"));
  return group;
}

/// An edge between two faces, then the children given, in that order.
QORGNLabel Edge(std::initializer_list<QORGNLabel> after) {
  QORGNLabel edge('E', "0");
  edge.Add(Face("7", "2")).Add(Face("3", "0"));
  for (const QORGNLabel& child : after) edge.Add(child);
  return edge;
}
}  // namespace

TEST(TwinLabel, TheCanonicalFormKeepsTheTwinsLastAndTheOwnOneFirst) {
  const QORGNLabel label = Edge({Twins({"0 20 20", "0 -20 20"}), Neighbours()});
  const QORGNLabel canonical = label.Canonical();
  const auto& children = canonical.GetChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0].GetContent(), "3") << "the faces in the order of their text";
  EXPECT_EQ(children[2].GetType(), 'N');
  EXPECT_EQ(children[3].GetType(), 'T');
  EXPECT_EQ(children[3].GetChildren()[0].GetContent(), "0 20 20") << "the own twin stays first";

  QORGNLabel read;
  ASSERT_TRUE(QORGNLabel::Read(canonical.Write(), read));
  EXPECT_EQ(read, canonical);
  EXPECT_NE(Edge({Twins({"0 -20 20", "0 20 20"})}).Canonical(), Edge({Twins({"0 20 20", "0 -20 20"})}).Canonical())
      << "the two twins are named apart";
}

TEST(TwinLabel, ASelectorTakesOnlyWellFormedTwins) {
  const struct {
    const char* what;
    QORGNLabel label;
    bool taken;
  } cases[] = {
      {"twins after the faces", Edge({Twins({"1 2 3", "4 5 6"})}), true},
      {"twins after the neighbours", Edge({Neighbours(), Twins({"1 2 3", "4 5 6", "-7 8e1 9.5"})}), true},
      {"a lone twin", Edge({Twins({"1 2 3"})}), false},
      {"a point of two numbers", Edge({Twins({"1 2", "4 5 6"})}), false},
      {"a point followed by text", Edge({Twins({"1 2 3 x", "4 5 6"})}), false},
      {"a point that is no number", Edge({Twins({"nan 2 3", "4 5 6"})}), false},
      {"twins before the neighbours", Edge({Twins({"1 2 3", "4 5 6"}), Neighbours()}), false},
      {"two groups of twins", Edge({Twins({"1 2 3", "4 5 6"}), Twins({"1 2 3", "4 5 6"})}), false},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(static_cast<bool>(QORReportSelect::FromLabel(entry.label)), entry.taken) << entry.what;
}
