// A selector asked several questions about one scope under a hold: the answers are those it gives without
// one, another selector or scope still answers for itself, and an element that is gone stays gone.

#include <memory>
#include <vector>

#include "Host/Naming/QORReportResolutionHold.h"
#include "Host/Runtime/QORError.h"
#include "Naming/NamingPart.h"

namespace {
// A 100 x 50 plate, 20 thick, from a rectangle sketch (feature 1) padded (feature 2).
struct Plate : NamingPart {
  // Declared before pad because members are initialised in the order of their declaration, and the
  // initialiser of pad already uses sketch.
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};

/// Everything a selector answers about a scope: its cells, orientations, domains and support nodes.
struct Answers {
  std::vector<QORBaseUnknown*> cells, domains;
  std::vector<int> orientations, cards;
  std::vector<QORBrpObject*> nodes;
  // The comparison is by address and by order: two answers are equal when they hold the same cell,
  // domain and node objects in the same sequence, not merely cells of the same shape. The pointers
  // own nothing, so the part must outlive the answers.
  bool operator==(const Answers&) const = default;
};

// Puts three separate questions to the selector, GetBrep, GetOrientations and GetRsurNodes, so
// under a hold one call already asks about the same scope several times.
Answers AnswersOf(QORReportSelect* selector, QORBrpScope* scope) {
  Answers answers;
  const auto cells = selector->GetBrep(scope);
  for (const auto& cell : *cells) answers.cells.push_back(cell.Get());
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
  // returns Answers does not allow.
  EXPECT_EQ(selector->GetOrientations(scope, orientations, domains), S_OK);
  answers.orientations.assign(orientations.begin(), orientations.end());
  for (const auto& domain : domains) answers.domains.push_back(domain.Get());
  std::unique_ptr<QORRawCollint> cards;
  const auto nodes = selector->GetRsurNodes(scope, cards);
  for (QORBrpObject* node : *nodes) answers.nodes.push_back(node);
  answers.cards.assign(cards->begin(), cards->end());
  return answers;
}

// True when GetBrep throws a QORReportConnexityError. Another thrown QOR error gives false, as
// does a resolution that succeeds, so a wrong kind of failure fails the test too.
bool IsGone(QORReportSelect* selector, QORBrpScope* scope) {
  try {
    selector->GetBrep(scope);
  } catch (const QORThrown& thrown) {
    // Read before the flush, so the result does not hang on what Flush leaves of the error.
    const bool gone = thrown->IsAKindOf("QORReportConnexityError");
    thrown.Flush();
    return gone;
  }
  return false;
}
}  // namespace

TEST(ResolutionHold, AHeldSelectorAnswersAsItDoesUnheldAndOthersAnswerForThemselves) {
  Plate part;
  // The points are middles or corners of the 100 x 50 x 20 plate: (50, 25, 20) is the centre of
  // the top, (50, 0, 20) the middle of a long top edge, (100, 50, 0) a bottom corner.
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  auto corner = part.Select(part.pad, QORReportSelect::Vertex, 0, 100, 50, 0);
  // The box runs from (40, 20, 10) to (60, 30, 30), so it breaks through the top at z = 20 and
  // stops 10 below it.
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  // Taken before a hold exists; these are the reference the held answers are compared with.
  const Answers topInPad = AnswersOf(top.Get(), part.pad), topInPocket = AnswersOf(top.Get(), pocket);
  const Answers edgeInPad = AnswersOf(edge.Get(), part.pad), cornerInPad = AnswersOf(corner.Get(), part.pad);
  ASSERT_EQ(topInPad.cells.size(), 1u);
  ASSERT_NE(topInPad.cells, topInPocket.cells) << "the pocket makes a new top face";

  // Named, so that it lasts to the end of the test; an unnamed temporary would be destroyed at the
  // end of this statement.
  const QORReportResolutionHold hold(top.Get(), part.pad);
  EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad);
  EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad) << "asked again from the held resolution";
  EXPECT_EQ(AnswersOf(top.Get(), pocket), topInPocket) << "another scope";
  EXPECT_EQ(AnswersOf(edge.Get(), part.pad), edgeInPad) << "another selector";
  const QORReportResolutionHold inner(corner.Get(), part.pad);
  EXPECT_EQ(AnswersOf(corner.Get(), part.pad), cornerInPad) << "a hold made under another holds nothing";
  EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad);
}

TEST(ResolutionHold, AnElementThatIsGoneStaysGoneUnderAHold) {
  Plate part;
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 100, 25, 20);
  // The cut takes the whole right end of the plate away.
  QORBrpScope* trimmed = part.Cut(3, part.pad, 90, -1, -1, 101, 51, 21);
  // The box cut above overshoots the plate by 1 on its outer sides and removes x from 90 to 100,
  // the edge at x = 100 with it.
  const QORReportResolutionHold hold(edge.Get(), trimmed);
  EXPECT_TRUE(IsGone(edge.Get(), trimmed));
  EXPECT_TRUE(IsGone(edge.Get(), trimmed)) << "a failed resolution is not kept";
  // The failure belongs to the trimmed scope alone: in the pad the same selector still finds its
  // one edge.
  EXPECT_EQ(AnswersOf(edge.Get(), part.pad).cells.size(), 1u);
}

TEST(ResolutionHold, AHoldForAScopeTakesTheFirstSelectorThatAsksAboutIt) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  const Answers topInPad = AnswersOf(top.Get(), part.pad), edgeInPad = AnswersOf(edge.Get(), part.pad);
  // Were the two answers alike, the checks below could not tell whether the edge had been given
  // the top's resolution.
  ASSERT_NE(topInPad.cells, edgeInPad.cells);
  {
    // Names no selector. The next line is the first question about the pad, so top is the one that
    // takes the hold.
    const QORReportResolutionHold hold(part.pad);
    EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad);
    EXPECT_EQ(AnswersOf(edge.Get(), part.pad), edgeInPad) << "a selector that asks later answers for itself";
    // The top face's node made to stand for the bottom face: a new resolution would give the bottom face.
    QORBrpObject* topNode = topInPad.nodes.front();
    // Keeps the real face at hand, so that the node can be given it back below.
    const QORBaseUnknown_var topFace = topNode->GetAssociatedObject(1);
    const auto bottom = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 0);
    const QORBaseUnknown_var bottomFace = (*bottom->GetBrep(part.pad))[1];
    topNode->RemoveAssociatedObjects();
    topNode->AddAssociatedObject(bottomFace);
    EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad) << "answered from the first resolution";
    // Put back before the hold ends: the pad is asked again further down without a hold on it, and
    // would then give the bottom face.
    topNode->RemoveAssociatedObjects();
    topNode->AddAssociatedObject(topFace);
    const QORReportResolutionHold inner(edge.Get(), part.pad);
    EXPECT_EQ(AnswersOf(edge.Get(), part.pad), edgeInPad) << "a hold made under another holds nothing";
  }
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  const Answers topInPocket = AnswersOf(top.Get(), pocket);
  {
    const QORReportResolutionHold hold(pocket);
    // Asked first on purpose: a question about the pad must not use up the hold meant for the
    // pocket.
    EXPECT_EQ(AnswersOf(top.Get(), part.pad), topInPad) << "another scope";
    EXPECT_EQ(AnswersOf(top.Get(), pocket), topInPocket);
  }
}
