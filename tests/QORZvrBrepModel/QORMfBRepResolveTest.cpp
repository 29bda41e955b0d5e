// Resolution of selectors on a real plate: a selector made in one scope resolves in a later one to the
// element's descendants, a gone element throws, label texts give their selectors back, card groups slice the
// support nodes, and the queries answer by selector kind.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include <functional>
#include <set>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportFedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportRsur.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "tests/Naming/NamingPart.h"

namespace {

using Resolve = QORMfBRepResolve;

// A 100 x 50 plate, 20 thick, from a rectangle sketch (feature 1) padded (feature 2).
struct Plate : NamingPart {
  // Members are initialised in the order they are declared, so the sketch must stay above the pad
  // that is built from it.
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};

using QORTestSupport::Raised;
using QORTestSupport::RaisedBy;

// Lists count from 1. Comparing raw pointers in order checks the identity of the elements and
// their sequence, not just their number.
std::vector<QORBaseUnknown*> Pointers(const QORListValQORBaseUnknown_var& list) {
  std::vector<QORBaseUnknown*> pointers;
  for (int i = 1; i <= list.Size(); ++i) pointers.push_back(list[i].Get());
  return pointers;
}

QORTopology_var Topology(QORCell* cell) { return As<QORTopology>(QORBaseUnknown_var(cell)); }

}  // namespace

TEST(BRepResolve, AFaceSelectorOfAnEarlierScopeResolvesToTheFacesDescendants) {
  Plate part;
  // The selector is made in the pad before any cut exists; the later scopes are searched for what
  // became of this face.
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  // The pocket spans x 40 to 60 and y 20 to 30, inside the 100 x 50 top. The face gets a hole but
  // stays one piece, and the point (10, 10) still lies on it.
  QORBrpScope* pocket = part.Cut(3, part.pad, 40, 20, 10, 60, 30, 30);
  QORListValQORBaseUnknown_var cells;
  Resolve::Resolve(top.Get(), pocket, MfResolveMode_Default, cells);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1].Get(), part.CellAt(pocket, 2, 10, 10, 20));
  // Results are appended: a second resolution into the same list gives the cell twice.
  Resolve::Resolve(top.Get(), pocket, MfResolveMode_Default, cells);
  EXPECT_EQ(Pointers(cells), (std::vector<QORBaseUnknown*>{cells[1].Get(), cells[1].Get()}));
  EXPECT_EQ(Resolve::IsSolvable(top.Get(), pocket, 0), 1);
  EXPECT_EQ(Resolve::GetConnexity(top.Get(), pocket), MfConnex);

  // The slot spans y -1 to 51 and so crosses the whole width. It leaves the top in two pieces, x 0
  // to 45 and x 55 to 100, hence two cells and a selector that is not connex. It is cut from the
  // pad, not from the pocket.
  QORBrpScope* slot = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  QORListValQORBaseUnknown_var pieces;
  Resolve::Resolve(top.Get(), slot, MfResolveMode_Default, pieces);
  EXPECT_EQ(pieces.Size(), 2);
  EXPECT_EQ(Resolve::GetConnexity(top.Get(), slot), MfNotConnex);
}

TEST(BRepResolve, AGoneFaceThrowsAConnexityErrorAndTheQueriesSayNotFound) {
  Plate part;
  auto right = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 100, 25, 10);
  // The box takes everything from x 90 on and sticks out by 1 on the other sides, so the face at x
  // 100 leaves no descendant.
  QORBrpScope* trimmed = part.Cut(3, part.pad, 90, -1, -1, 101, 51, 21);
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(RaisedBy([&] { Resolve::Resolve(right.Get(), trimmed, MfResolveMode_Default, cells); }).errorClass,
            "QORReportConnexityError");
  // The throw leaves the caller's list as it was, with no partial result in it.
  EXPECT_TRUE(cells.IsEmpty());
  // The queries report the gone face by a value instead of throwing: 0, not found, undetermined,
  // and 4 as the B-rep type.
  EXPECT_EQ(Resolve::IsSolvable(right.Get(), trimmed, 0), 0);
  EXPECT_EQ(Resolve::GetConnexity(right.Get(), trimmed), MfConnexityNotFound);
  EXPECT_EQ(Resolve::GetBRepAccessElementType(right.Get(), trimmed), MfUndeterminedElement);
  EXPECT_EQ(Resolve::GetBRepType(right.Get(), trimmed), 4);
}

TEST(BRepResolve, ALabelTextGivesBackASelectorOfTheSameCells) {
  Plate part;
  auto edge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  const QORUnicodeString label = Resolve::GetExtendedLabel(edge.Get());
  ASSERT_FALSE(label.IsEmpty());
  const QORReportSelect_var back = Resolve::GetSelector(label);
  ASSERT_TRUE(back);
  // The selector read back is a new way to the same element, so equality is asked of the selector
  // itself and then confirmed by resolving both.
  EXPECT_EQ(back->IsEqual(edge.Get()), 1);
  QORBrpScope* slot = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  QORListValQORBaseUnknown_var original, again;
  Resolve::Resolve(edge.Get(), slot, MfResolveMode_Default, original);
  Resolve::Resolve(back.Get(), slot, MfResolveMode_Default, again);
  // The front top edge runs from x 0 to 100 and the slot removes 45 to 55, which leaves two cells.
  EXPECT_EQ(original.Size(), 2);
  EXPECT_EQ(Pointers(original), Pointers(again));
  // Asking for the label with the later scope gives the same text as asking without a scope.
  EXPECT_EQ(Resolve::GetExtendedLabel(back.Get(), slot), label);
}

TEST(BRepResolve, ATruncatedLabelTextGivesNoSelectorAndAMalformedOneThrows) {
  // The two kinds of bad text differ: a label that breaks off gives an empty selector, while text
  // that is not a label throws. A caller has to handle both.
  EXPECT_FALSE(Resolve::GetSelector(QORUnicodeString(L"abV.12.x")));
  EXPECT_FALSE(RaisedBy([] { Resolve::GetSelector(QORUnicodeString(L"not a label")); }).errorClass.empty());
}

TEST(BRepResolve, CardGroupsSliceTheSupportNodes) {
  Plate part;
  auto front = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  QORBrpScope* slot = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  std::unique_ptr<QORRawCollint> cards;
  const auto all = front->GetFollowedNodes(slot, cards);
  // The cards hold the size of each group, in the order of the nodes. With {2, 2}, nodes 1 and 2
  // are group 1 and nodes 3 and 4 are group 2.
  ASSERT_EQ(*cards, (QORRawCollint{2, 2}));
  const auto slice = [&](int card) {
    QORListPtrQORBrpObject nodes;
    Resolve::ResolveBrpObjects(front.Get(), slot, card, nodes);
    return nodes;
  };
  // Card 0 stands for the whole list, and the groups count from 1.
  EXPECT_EQ(slice(0), *all);
  EXPECT_EQ(slice(1), (QORListPtrQORBrpObject{(*all)[1], (*all)[2]}));
  EXPECT_EQ(slice(2), (QORListPtrQORBrpObject{(*all)[3], (*all)[4]}));
  // There are two groups, so card 3 is past the end and throws instead of giving an empty slice.
  const Raised outside = RaisedBy([&] { slice(3); });
  EXPECT_EQ(outside.errorClass, "QORMfErrOutOfRange");

  // The list already holds one of the nodes to come. The unique form counts it as present, so the
  // final size is the number of distinct nodes.
  QORListPtrQORBrpObject unique{(*all)[2]};
  Resolve::ResolveUniqueBrpObjects(front.Get(), slot, unique);
  std::set<QORBrpObject*> distinct;
  for (int i = 1; i <= all->Size(); ++i) distinct.insert((*all)[i]);
  EXPECT_EQ(unique.Size(), static_cast<int>(distinct.size()));
  // The plain form appends without looking: one node already there plus the four resolved gives
  // five.
  QORListPtrQORBrpObject repeated{(*all)[2]};
  Resolve::ResolveBrpObjects(front.Get(), slot, repeated);
  EXPECT_EQ(repeated.Size(), all->Size() + 1);
}

TEST(BRepResolve, EdgeOrientationsComeOnePerCellWithTheirDomains) {
  Plate part;
  auto front = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  QORListValQORBaseUnknown_var cells, domains;
  QORRawCollint orientations;
  // The three lists run in parallel, so entry i of the orientations and of the domains belongs to
  // cell i.
  Resolve::ResolveEdgeOrientations(front.Get(), part.pad, MfResolveMode_Default, cells, orientations, domains);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(orientations.Size(), 1);
  EXPECT_EQ(domains.Size(), 1);
  QORRawCollint own;
  QORListValQORBaseUnknown_var ownDomains;
  front->GetOrientations(part.pad, own, ownDomains);
  // Orientations and domains must agree with what the selector reports for the same scope when
  // asked directly.
  EXPECT_EQ(orientations, own);
  EXPECT_EQ(domains[1].Get(), ownDomains[1].Get());
}

TEST(BRepResolve, ElementAndBRepTypesFollowTheCellAndTheSelectorKind) {
  Plate part;
  QORCell* face = part.CellAt(part.pad, 2, 50, 25, 20);
  QORCell* edge = part.CellAt(part.pad, 1, 50, 0, 20);
  auto rsur = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  auto iredge = part.Select(part.pad, QORReportSelect::RelimitedEdge, 1, 50, 0, 20);
  ASSERT_STREQ(rsur->IsA(), QORReportRsur::GetSelectType());
  ASSERT_STREQ(iredge->IsA(), QORReportIRedge::GetSelectType());
  // The cell has the first say: a face is a surface element even when paired with an edge
  // selector.
  EXPECT_EQ(Resolve::GetBRepAccessElementType(Topology(face), iredge.Get(), part.pad), MfRSurElement);
  // For an edge cell the selector's kind decides: with a face selector it is a wire edge, with an
  // edge selector a plain relimited edge.
  EXPECT_EQ(Resolve::GetBRepAccessElementType(Topology(edge), rsur.Get(), part.pad), MfWireREdgeElement);
  EXPECT_EQ(Resolve::GetBRepAccessElementType(Topology(edge), iredge.Get(), part.pad), MfREdgeElement);
  // The B-rep type follows the same split, 3 for an edge under a face selector and 1 when cell and
  // selector match.
  EXPECT_EQ(Resolve::GetBRepType(Topology(edge), rsur.Get(), part.pad), 3);
  EXPECT_EQ(Resolve::GetBRepType(Topology(edge), iredge.Get(), part.pad), 1);
  EXPECT_EQ(Resolve::GetBRepType(Topology(face), rsur.Get(), part.pad), 1);
  EXPECT_EQ(Resolve::GetBRepAccessElementType(rsur.Get(), part.pad), MfRSurElement);
  EXPECT_EQ(Resolve::GetBRepType(iredge.Get(), part.pad), 1);
  // An empty topology is refused by a throw whose text names the argument.
  EXPECT_EQ(RaisedBy([&] { Resolve::GetBRepType(QORTopology_var(), rsur.Get(), part.pad); }).text, L"Topology");
}

TEST(BRepResolve, ASelectorForATopologyTakesTheKindOfItsBRepType) {
  Plate part;
  QORCell* face = part.CellAt(part.pad, 2, 50, 25, 20);
  QORCell* edge = part.CellAt(part.pad, 1, 50, 0, 20);
  // For an edge, type 0 asks for the functional kind and type 1 for the relimited one. A face with
  // type 1 gets the face kind.
  const auto functional = Resolve::GetSelector(part.pad, Topology(edge), 0);
  EXPECT_STREQ(functional->IsA(), QORReportFedge::GetSelectType());
  const auto relimited = Resolve::GetSelector(part.pad, Topology(edge), 1);
  EXPECT_STREQ(relimited->IsA(), QORReportIRedge::GetSelectType());
  const auto faceSelector = Resolve::GetSelector(part.pad, Topology(face), 1);
  EXPECT_STREQ(faceSelector->IsA(), QORReportRsur::GetSelectType());
  // Type 2 is not accepted for this face, and each refusal carries its own text, so the three can
  // be told apart.
  EXPECT_EQ(RaisedBy([&] { Resolve::GetSelector(part.pad, Topology(face), 2); }).text, L"invalid Brep Type");
  EXPECT_EQ(RaisedBy([&] { Resolve::GetSelector(nullptr, Topology(face), 1); }).text, L"scope");
  EXPECT_EQ(RaisedBy([&] { Resolve::GetSelector(part.pad, QORTopology_var(), 1); }).text, L"topo");

  // The overload that starts from a selector answers an unknown type with an empty selector, where
  // the one that starts from a scope throws.
  EXPECT_FALSE(Resolve::GetSelector(faceSelector.Get(), 7));
  // Asking for the type the selector already has gives an equal selector back.
  EXPECT_EQ(Resolve::GetSelector(faceSelector.Get(), 1)->IsEqual(faceSelector.Get()), 1);
  EXPECT_TRUE(Resolve::GetSelector(faceSelector.Get(), 0));
}

TEST(BRepResolve, MissingArgumentsAreRefused) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  QORListValQORBaseUnknown_var list;
  QORListPtrQORBrpObject nodes;
  struct Case {
    const char* name;
    std::function<void()> work;
    const wchar_t* text;
  };
  // Each case leaves out one argument and names the text expected. The comparison is exact, so
  // "Scope" and "scope" are different answers, as are "Selector" and "selector".
  const Case cases[] = {
      {"resolve without selector", [&] { Resolve::Resolve(nullptr, part.pad, 1, list); }, L"Selector"},
      {"resolve without scope", [&] { Resolve::Resolve(top.Get(), nullptr, 1, list); }, L"scope"},
      {"accesses without scope",
       [&] { Resolve::ResolveBRep(top.Get(), nullptr, 1, MfSelectInitReuseForDecode, 0, list); }, L"Scope"},
      {"nodes without selector", [&] { Resolve::ResolveBrpObjects(nullptr, part.pad, nodes); }, L"Selector"},
      {"solvable without scope", [&] { Resolve::IsSolvable(top.Get(), nullptr, 0); }, L"scope"},
      {"label without selector", [&] { Resolve::GetExtendedLabel(nullptr); }, L"selector"},
  };
  // The case's name is printed on failure, as the loop alone would not show which call went wrong.
  for (const Case& c : cases) EXPECT_EQ(RaisedBy(c.work).text, c.text) << c.name;
  // This query does not throw on a null selector; it answers 0.
  EXPECT_EQ(Resolve::IsImpactedBy(nullptr, QORISpecObject_var()), 0);
}

TEST(BRepResolve, RepeatedNumbersComeOutSortedOnceAndOthersKeepTheirOrder) {
  // The second 5 triggers the clean-up, which also sorts: {5, 3, 5, 1} becomes {1, 3, 5}. Without
  // a repeat the list is left alone, so callers cannot count on sorted output.
  QORRawCollint repeated{5, 3, 5, 1};
  Resolve::RemoveDuplicateNumbers(repeated);
  EXPECT_EQ(repeated, (QORRawCollint{1, 3, 5}));
  QORRawCollint distinct{5, 3, 1};
  Resolve::RemoveDuplicateNumbers(distinct);
  EXPECT_EQ(distinct, (QORRawCollint{5, 3, 1}));
}

TEST(BRepResolve, AnUnresolvedBRepEndsInAConnexityError) {
  const Raised fresh = RaisedBy([] { Resolve::ThrowErrorIfUnresolve(nullptr); });
  EXPECT_EQ(fresh.errorClass, "QORReportConnexityError");
  // RaisedBy has already shown that the call throws. The error is caught by hand here because its
  // message id is wanted, not just its class.
  try {
    Resolve::ThrowErrorIfUnresolve(nullptr);
  } catch (const QORThrown& thrown) {
    EXPECT_STREQ(thrown->GetMsgId(), "nlsReportConnexityError_ERR_1001");
    thrown.Flush();
  }
}

TEST(BRepResolve, AScopeWithoutNamingContextHasNoFactoryAndGivesNoAccess) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  EXPECT_EQ(QORMfBRepUtils::GetInternalBRepAccessFactory(static_cast<QORBrpScope*>(nullptr)), nullptr);
  EXPECT_EQ(QORMfBRepUtils::GetInternalBRepAccessFactory(static_cast<QORBrpObject*>(nullptr)), nullptr);
  // The plate is built without a document, so even its valid scope has no access factory, the same
  // answer as for a null scope or node.
  EXPECT_EQ(QORMfBRepUtils::GetInternalBRepAccessFactory(part.pad), nullptr);
  QORListValQORBaseUnknown_var accesses;
  // The selector resolves well in this scope; it is the missing factory that stops the making of
  // accesses, and the text says so.
  EXPECT_EQ(RaisedBy([&] {
              Resolve::ResolveBRep(top.Get(), part.pad, MfResolveMode_Default, MfSelectInitReuseForDecode, 0, accesses);
            }).text,
            L"factory");
  EXPECT_TRUE(accesses.IsEmpty());
  // ResolveNodes meets the same lack of a factory without throwing and just adds nothing, so an
  // empty list is the sign to look for.
  Resolve::ResolveNodes(top.Get(), part.pad, MfSelectInitReuseForDecode, 0, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
}

TEST(BRepResolve, TheTangencyClosureOfNoCellIsEmpty) {
  Plate part;
  QORListValQORBaseUnknown_var none, propagated;
  // With no starting cell there is nothing to propagate from, so the call returns 0 and adds no
  // cell.
  EXPECT_EQ(Resolve::ResolveTangencyPropagateCells(part.pad, none, propagated, part.configuration.Get()), 0);
  EXPECT_TRUE(propagated.IsEmpty());
  // The scope is checked even though the list of cells is empty, so a null one throws and does not
  // pass as an empty closure.
  EXPECT_EQ(RaisedBy([&] { Resolve::ResolveTangencyPropagateCells(nullptr, none, propagated, nullptr); }).text,
            L"scope");
}

TEST(BRepResolve, UnderTheMonoFondWordAFaceOnOneSurfaceIsSolvable) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  // The word goes in the third argument, where the earlier solvability checks pass 0. The pad's
  // top lies on one plane and passes.
  EXPECT_EQ(Resolve::IsSolvable(top.Get(), part.pad, MfMonoFond), 1);
  auto right = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 100, 25, 10);
  QORBrpScope* trimmed = part.Cut(3, part.pad, 90, -1, -1, 101, 51, 21);
  // A face with no descendant stays unsolvable under this word too, and the answer is again 0
  // without a throw.
  EXPECT_EQ(Resolve::IsSolvable(right.Get(), trimmed, MfMonoFond), 0);
}
