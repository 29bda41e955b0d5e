// A selector rerouted from one element to another: every part of its history that names the old element
// names the new one instead, and a selector that never went through the old element gives nothing.

#include <gtest/gtest.h>

#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORReportSelect.h"

namespace {

// An item with its key as the single child, the smallest name used here for a face, a line or a
// wire edge.
QORGNLabel Item(char type, const char* feature, const char* key) {
  QORGNLabel item(type, feature);
  item.Add(QORGNLabel::Atom(key));
  return item;
}

/// A face of feature 13 made from the profile element given.
QORGNLabel MadeFrom(const char* key, const QORGNLabel& profile) {
  // The key comes first and the profile after it, so a face of key 0 on Line.1 of feature 11 holds
  // the atom 0, then the whole item of that line.
  QORGNLabel face = Item('S', "13", key);
  face.Add(profile);
  return face;
}

}  // namespace

TEST(SelectorReroute, TheHistoryThroughTheOldElementNamesTheNewOne) {
  const QORGNLabel oldLine = Item('S', "11", "Line.1"), newLine = Item('S', "12", "Line.1");
  QORGNLabel edge('E', "0");
  edge.Add(MadeFrom("0", oldLine));
  // This face does not go through the line, so the reroute must carry it over as it is.
  edge.Add(Item('S', "13", "2"));
  const auto selector = QORReportSelect::FromLabel(edge);
  const auto from = QORReportSelect::FromLabel(oldLine), to = QORReportSelect::FromLabel(newLine);

  const auto rerouted = selector->Reroute(*from, *to);
  ASSERT_TRUE(rerouted);
  // Built afresh with the new line in place of the old one, so the comparison covers the whole
  // name and not just the changed part.
  QORGNLabel expected('E', "0");
  expected.Add(MadeFrom("0", newLine));
  expected.Add(Item('S', "13", "2"));
  EXPECT_EQ(rerouted->IsEqual(QORReportSelect::FromLabel(expected).Get()), 1);
  EXPECT_EQ(selector->IsEqual(QORReportSelect::FromLabel(edge).Get()), 1) << "the selector itself is unchanged";

  EXPECT_FALSE(selector->Reroute(*to, *from)) << "the selector does not go through the new line";
  const auto whole = from->Reroute(*from, *to);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->IsEqual(to.Get()), 1) << "a selector of the old element itself becomes the new one's";
}

// The selector given to Reroute is of type W, but the history holds the same feature and key as
// type S, so the match has to cross from one type to the other.
TEST(SelectorReroute, AWireEdgeIsFollowedThroughTheItemOfItsNodeInTheHistory) {
  // What was swept from a wire edge names the edge's node as a face item; the wire edge's own selector is W.
  const QORGNLabel oldNode = Item('S', "11", "Line.1"), newNode = Item('S', "12", "Line.1");
  const auto face = QORReportSelect::FromLabel(MadeFrom("0", oldNode));
  const auto from = QORReportSelect::FromLabel(Item('W', "11", "Line.1"));
  const auto to = QORReportSelect::FromLabel(Item('W', "12", "Line.1"));
  ASSERT_TRUE(face && from && to);
  EXPECT_EQ(from->IsSelectorImpacted(*face), 1);
  EXPECT_EQ(to->IsSelectorImpacted(*face), 0);

  const auto rerouted = face->Reroute(*from, *to);
  ASSERT_TRUE(rerouted);
  // The replacement is written as the S item of the new edge, not as its W item.
  EXPECT_EQ(rerouted->IsEqual(QORReportSelect::FromLabel(MadeFrom("0", newNode)).Get()), 1);
  const auto toFace = QORReportSelect::FromLabel(Item('S', "12", "1"));
  EXPECT_FALSE(face->Reroute(*from, *toFace)) << "a face has no node item of an edge to stand for";
  // Here the rerouted selector is the wire edge itself and not something made from it, so the
  // result is the W selector of the new edge.
  const auto whole = from->Reroute(*from, *to);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->IsEqual(to.Get()), 1);
}

// The question runs from source to result: a->IsSelectorImpacted(b) gives 1 when the history of b
// goes through what a names.
TEST(SelectorImpact, ASelectorIsImpactedByWhatItsHistoryGoesThrough) {
  const QORGNLabel line = Item('S', "11", "Line.1");
  const auto face = QORReportSelect::FromLabel(MadeFrom("0", line));
  const auto fromLine = QORReportSelect::FromLabel(line);
  // Same key, other feature: Line.1 of 12 is not Line.1 of 11.
  const auto otherLine = QORReportSelect::FromLabel(Item('S', "12", "Line.1"));
  EXPECT_EQ(fromLine->IsSelectorImpacted(*face), 1);
  EXPECT_EQ(fromLine->IsSelectorImpacted(*fromLine), 1) << "a selector names what it names";
  EXPECT_EQ(otherLine->IsSelectorImpacted(*face), 0);
  EXPECT_EQ(face->IsSelectorImpacted(*fromLine), 0) << "the profile is not made from the face";
}

// Inclusion goes one way. The key alone is found again in the face with its profile, but that face
// also names Line.1, which the key alone lacks.
TEST(SelectorInclusion, AFaceNamedByItsKeyAloneIsIncludedInEveryNameOfAFaceOfThatKey) {
  const QORGNLabel line = Item('S', "11", "Line.1");
  const auto byKey = QORReportSelect::FromLabel(Item('S', "13", "0"));
  const auto face = QORReportSelect::FromLabel(MadeFrom("0", line));
  QORGNLabel edge('E', "0");
  edge.Add(MadeFrom("0", line));
  edge.Add(Item('S', "13", "2"));
  EXPECT_EQ(byKey->IsIncludedIn(*face), 1);
  EXPECT_EQ(byKey->IsIncludedIn(*QORReportSelect::FromLabel(edge)), 1) << "an edge the face bounds";
  EXPECT_EQ(byKey->IsIncludedIn(*byKey), 1);
  EXPECT_EQ(face->IsIncludedIn(*byKey), 0) << "the face by its key is made from less";
  EXPECT_EQ(byKey->IsIncludedIn(*QORReportSelect::FromLabel(Item('S', "13", "2"))), 0) << "another key";
  EXPECT_EQ(byKey->IsIncludedIn(*QORReportSelect::FromLabel(Item('S', "14", "0"))), 0) << "another feature";
}

TEST(SelectorMatch, SelectorsMatchWhenOnlyTheirNeighboursDiffer) {
  const QORGNLabel line = Item('S', "11", "Line.1");
  QORGNLabel told = MadeFrom("0", line);
  // The N group lists neighbours, not what the face is made from. Both selectors name feature 13,
  // key 0 and the same line, so they match from either side.
  QORGNLabel neighbours('N', "");
  neighbours.Add(Item('S', "13", "2"));
  told.Add(neighbours);
  const auto face = QORReportSelect::FromLabel(MadeFrom("0", line));
  EXPECT_EQ(face->Match(*QORReportSelect::FromLabel(told)), 1);
  EXPECT_EQ(QORReportSelect::FromLabel(told)->Match(*face), 1);
  // Stricter than inclusion: the name by key alone is included in this face, yet does not match
  // it.
  EXPECT_EQ(face->Match(*QORReportSelect::FromLabel(Item('S', "13", "0"))), 0) << "made from less";
  // The profile differs only in its feature, 12 against 11, and that is enough to prevent a match.
  EXPECT_EQ(face->Match(*QORReportSelect::FromLabel(MadeFrom("0", Item('S', "12", "Line.1")))), 0);
}
