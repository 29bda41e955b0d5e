// Face selectors: named by the feature that made the face, its key and what it was made from; resolved in
// the scope they were made in or any later one, through modifications, splits and merges; an element that is
// gone throws a connexity error.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORGNLabelBuilders.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {
/// A small history: a sketch of two lines (feature 1), a pad of it (feature 2) whose side faces are
/// generated from the lines, and a pocket (feature 3) that splits one side face and leaves the other alone.
struct History {
  // The scope and node pointers below come from this graph and own nothing. A test that deletes a
  // scope has to go on with the pointers it gets for the new one, as the fields are not updated.
  QORBrpGraph graph;
  // One plain object for each node stands for its face, in the order in which the nodes are made.
  // The save test relies on that order, as it uses the place in this list as the code of a cell.
  std::vector<QORBaseUnknown_var> cells;
  QORBrpScope* sketch = nullptr;
  QORBrpScope* pad = nullptr;
  QORBrpScope* pocket = nullptr;
  QORBrpObject *line1 = nullptr, *line2 = nullptr, *side1 = nullptr, *side2 = nullptr, *top = nullptr;
  QORBrpObject *pieceA = nullptr, *pieceB = nullptr;

  // Makes a node with a cell of its own, so CellOf has an answer for each node made here. A null
  // label leaves the node without a key, as for the pieces of a split, and a null father makes it
  // come from nothing.
  QORBrpObject* Node(QORBrpScope* scope, const char* label, QORBrpObject* father = nullptr,
                     QORReportNodeType type = QORReportNodeType::Generation) {
    QORBrpObject* node = scope->CreateNode();
    if (label) node->SetLabel(label);
    if (father) node->AddFather(father);
    node->SetReportNodeType(type);
    cells.push_back(QORMake<QORBaseUnknown>());
    // Associates the cell pushed just before, so the push has to come first.
    scope->AssociateNode(node, cells.back());
    return node;
  }

  // Features are built in their order, because a line must exist before a side can name it as its
  // father. The cells end up as two lines, two sides, the top and two pieces, seven in all.
  History() {
    sketch = graph.CreateScope(1u);
    line1 = Node(sketch, "11");
    line2 = Node(sketch, "12");
    pad = graph.CreateScope(2u);
    side1 = Node(pad, "0", line1);
    side2 = Node(pad, "0", line2);
    top = Node(pad, "2");
    pocket = graph.CreateScope(3u);
    // Faces that the pocket leaves alone are shared: it lists the pad's own nodes. side1 is not
    // listed, since its two pieces carry it on from here.
    pocket->AddToScope(side2);
    pocket->AddToScope(top);
    pieceA = Node(pocket, nullptr, side1, QORReportNodeType::Modification);
    pieceB = Node(pocket, nullptr, side1, QORReportNodeType::Modification);
  }
  // Associated objects are counted from 1, and Node gives each node exactly one.
  QORBaseUnknown_var CellOf(QORBrpObject* node) { return node->GetAssociatedObject(1); }
};

// The cell must be one that the scope has named; for any other, GetSelect throws instead of
// returning an empty handle.
QORReportSelect_var FaceOf(QORBrpScope* scope, const QORBaseUnknown_var& cell) {
  return QORReportSelect::GetSelect(scope, cell, QORReportSelect::RelimitedFace);
}
}  // namespace

TEST(FaceSelector, IsNamedByItsFeatureKeyAndProfileElement) {
  History history;
  auto selector = FaceOf(history.pad, history.CellOf(history.side1));
  auto* face = dynamic_cast<QORReportRsur*>(selector.Get());
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(selector->IsA(), QORReportRsur::GetSelectType());
  EXPECT_EQ(face->GetIDScope(), 2u);
  EXPECT_EQ(face->GetName(), QORString("0"));
  ASSERT_EQ(face->GetSupportLabel().Size(), 1);
  auto fathers = face->GetFathers();
  ASSERT_EQ(fathers.Size(), 1);
  // The father is a selector in its own right, for the line in the sketch, and the list that holds
  // it is counted from 1.
  EXPECT_EQ(dynamic_cast<QORReportRsur*>(fathers[1].Get())->GetIDScope(), 1u);
  // The feature that made the face comes first, then the one that its profile line came from.
  EXPECT_EQ(selector->GetNecessarySpec(), (QORRawCollint{2, 1}));
  EXPECT_EQ(selector->IsImpactedBy(1), 1);
  // Feature 3 splits this very face, yet the answer is 0: the name is built from features 2 and 1,
  // and a later change to the face does not enter it.
  EXPECT_EQ(selector->IsImpactedBy(3), 0);
  // Both sides share feature and key: only the profile element tells them apart.
  auto other = FaceOf(history.pad, history.CellOf(history.side2));
  EXPECT_EQ(selector->IsEqual(other.Get()), 0);
  auto cells = other->GetBrep(history.pad);
  ASSERT_EQ(cells->Size(), 1);
  EXPECT_EQ((*cells)[1], history.CellOf(history.side2));
}

TEST(FaceSelector, ResolvesInLaterScopesThroughSharingAndSplits) {
  History history;
  auto untouched = FaceOf(history.pad, history.CellOf(history.side2));
  auto split = FaceOf(history.pad, history.CellOf(history.side1));

  // The pocket lists the pad's own node for this side, so the cell found is the very one the
  // selector was made on.
  auto kept = untouched->GetBrep(history.pocket);
  ASSERT_EQ(kept->Size(), 1);
  EXPECT_EQ((*kept)[1], history.CellOf(history.side2));
  EXPECT_EQ(untouched->GetConnexity(), 1);

  auto pieces = split->GetBrep(history.pocket);
  // side1 itself is not in the pocket, so the answer is the two modifications of it, in the order
  // they were made.
  EXPECT_EQ(*pieces, (QORListValQORBaseUnknown_var{history.CellOf(history.pieceA), history.CellOf(history.pieceB)}));
  // The connexity goes with the last resolution: 1 above, where one cell was found, and 0 here for
  // the two pieces.
  EXPECT_EQ(split->GetConnexity(), 0);
  std::unique_ptr<QORRawCollint> card;
  auto nodes = split->GetRsurNodes(history.pocket, card);
  // The card has one entry for the one face asked about, and its value, 2, is the number of nodes
  // found for it.
  EXPECT_EQ(*card, (QORRawCollint{2}));
  EXPECT_EQ(*nodes, (QORListPtrQORBrpObject{history.pieceA, history.pieceB}));

  // A piece is named by the face it came from: it finds its face again, whichever piece it was made on.
  auto fromPiece = FaceOf(history.pocket, history.CellOf(history.pieceB));
  EXPECT_EQ(fromPiece->IsEqual(split.Get()), 1);
}

TEST(FaceSelector, FollowsAMergeFromEitherFace) {
  History history;
  QORBrpScope* join = history.graph.CreateScope(4u);
  // The helper takes one father, so the top is added by hand below. With both as fathers, the
  // merged face carries on side2 and top alike, and either selector ends at its cell.
  QORBrpObject* merged = history.Node(join, nullptr, history.side2, QORReportNodeType::Modification);
  merged->AddFather(history.top);
  auto fromSide = FaceOf(history.pad, history.CellOf(history.side2));
  auto fromTop = FaceOf(history.pad, history.CellOf(history.top));
  EXPECT_EQ(*fromSide->GetBrep(join), (QORListValQORBaseUnknown_var{history.CellOf(merged)}));
  EXPECT_EQ(*fromTop->GetBrep(join), (QORListValQORBaseUnknown_var{history.CellOf(merged)}));
}

TEST(FaceSelector, AGoneFaceThrowsAConnexityErrorAndNeverAnotherFace) {
  History history;
  // A later feature removes the top face: its scope lists the sides only.
  QORBrpScope* trim = history.graph.CreateScope(5u);
  // With side2 as the one node listed, any cell returned for the top would belong to another face.
  trim->AddToScope(history.side2);
  auto top = FaceOf(history.pad, history.CellOf(history.top));
  // Must be in place before the resolution, or the raise would go unrecorded.
  QORBreadcrumbRecorder recorder;
  try {
    top->GetBrep(trim);
    FAIL() << "the top face was found in a scope that does not hold it";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORReportConnexityError"));
    auto* error = dynamic_cast<QORReportConnexityError*>(thrown.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetList().Size(), 1);
    // The id is a plain number, so it can still be used once the error has been flushed.
    const std::uint32_t id = error->GetConnexityId();
    thrown.Flush();
    EXPECT_THROW(QORReportConnexityError::Rethrow_ConnexityError(id), QORThrown);
  }
  // The rethrow above ran under the same recorder, and still there is one entry: throwing a kept
  // error again does not count as a new raise.
  ASSERT_EQ(recorder.Raises().size(), 1u);
  EXPECT_EQ(recorder.Raises()[0].code, 13002);
  QORReportConnexityError::Rethrow_ConnexityError(0);  // an unknown id throws nothing

  // A face that the scope never named has no selector.
  EXPECT_THROW(FaceOf(history.pad, QORMake<QORBaseUnknown>()), QORThrown);
}

TEST(FaceSelector, ItsFlagTellsHowItsLastResolutionEnded) {
  History history;
  QORBrpScope* trim = history.graph.CreateScope(5u);
  trim->AddToScope(history.side2);
  auto top = FaceOf(history.pad, history.CellOf(history.top));
  EXPECT_EQ(top->GetFlag(), QORReportSelect::NotResolved);
  // In the scope it was made in, the top is found as one cell, which gives the flag a good ending
  // for the failure below to replace.
  top->GetBrep(history.pad);
  EXPECT_EQ(top->GetFlag(), QORReportSelect::OneElement);
  try {
    top->GetBrep(trim);
    ADD_FAILURE() << "the top face was found in a scope that does not hold it";
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  // The flag is set although GetBrep left by throwing, so whoever caught the error can still ask
  // the selector how it ended.
  EXPECT_EQ(top->GetFlag(), QORReportSelect::ElementGone);
  // A null scope is not a lost element: nothing is thrown, the result is an empty handle, and the
  // flag tells why.
  EXPECT_FALSE(top->GetBrep(nullptr));
  EXPECT_EQ(top->GetFlag(), QORReportSelect::NoGraph);
  // Dropping the result also takes the flag back to the state of a new selector.
  top->DeleteResult(0);
  EXPECT_EQ(top->GetFlag(), QORReportSelect::NotResolved);
}

TEST(FaceSelector, FindsTheRebuiltFaceAfterItsFeatureIsRebuilt) {
  History history;
  // Made on the pocket, but named by the pad, which made the face. This is why it can outlive both
  // scopes that are deleted below.
  auto side = FaceOf(history.pocket, history.CellOf(history.side2));
  // The pad is rebuilt: a new scope of the same number, new nodes with the same keys and profile elements;
  // the pocket is rebuilt on it and takes the new side over.
  history.graph.DeleteScope(history.pad);
  // From here the local pad and pocket stand for the rebuilt features. The sketch is not rebuilt,
  // so line1 and line2 still serve as fathers.
  QORBrpScope* pad = history.graph.CreateScope(2u);
  history.Node(pad, "0", history.line1);
  // The side built just before has the same feature and key, so it is line2 that makes this one
  // the match.
  QORBrpObject* newSide2 = history.Node(pad, "0", history.line2);
  history.graph.DeleteScope(history.pocket);
  QORBrpScope* pocket = history.graph.CreateScope(3u);
  pocket->AddToScope(newSide2);
  EXPECT_EQ(*side->GetBrep(pocket), (QORListValQORBaseUnknown_var{history.CellOf(newSide2)}));
}

TEST(FaceSelector, GoesToTextAndToANamingReferenceAndComesBackEqual) {
  History history;
  // Made on a piece, so the text has to carry the name of the pad's side, with its line, and not
  // the unlabelled piece.
  auto selector = FaceOf(history.pocket, history.CellOf(history.pieceA));
  const QORString text = selector->GetExtendedLabel();
  auto fromText = QORReportSelect::GetSelect(text.c_str());
  EXPECT_EQ(fromText->IsEqual(selector.Get()), 1);
  EXPECT_EQ(QORReportSelect::ExtendedLabelType(text), QORString("S"));
  EXPECT_EQ(QORReportRsur::CreateFromExtendedLabel(text, 0)->IsEqual(selector.Get()), 1);

  auto reference = selector->GetNamingReference();
  const std::string printable = reference->PrintableName()->GetPrintable().ConvertToChar();
  EXPECT_EQ(printable.find('$'), std::string::npos);
  EXPECT_EQ(printable.find(' '), std::string::npos);
  EXPECT_EQ(printable.find('\n'), std::string::npos);
  auto fromReference = QORReportSelect::GetSelect(reference.Get());
  EXPECT_EQ(fromReference->IsEqual(selector.Get()), 1);
  EXPECT_EQ(selector->Duplicate()->IsEqual(selector.Get()), 1);
  EXPECT_EQ(selector->GetSoftConfig(), GetLastConfig());
  // A selector read from text has the same configuration as one made on a cell.
  EXPECT_EQ(fromText->GetSoftConfig(), GetLastConfig());
  auto functional = selector->DuplicateF(1);
  EXPECT_STREQ(functional->IsA(), "QORReportFsur");
  // The functional kind is not equal to the face it was made from, even though both resolve to the
  // same cells.
  EXPECT_EQ(functional->IsEqual(selector.Get()), 0);
  EXPECT_EQ(*functional->GetBrep(history.pocket), *selector->GetBrep(history.pocket));
}

TEST(FaceSelector, MalformedTextAndForeignReferencesAreInputErrors) {
  // True only when the call throws and the error is an input error: a call that returns, or one
  // that throws an error of another class, gives false and fails the expectation.
  auto isInputError = [](auto&& make) {
    try {
      make();
    } catch (const QORThrown& thrown) {
      const bool input = thrown->IsAKindOf("QORReportInputError");
      thrown.Flush();
      return input;
    }
    return false;
  };
  EXPECT_TRUE(isInputError([] { QORReportSelect::GetSelect("V.12.garbage"); }));
  // This text is a well-formed label, unlike the one above, but an atom is not a selector.
  EXPECT_TRUE(isInputError([] { QORReportSelect::GetSelect(QORGNLabel::Atom("x").Write().c_str()); }));
  auto atom = QORMake<QORNamingAtom>(QORUnicodeString("None"));
  EXPECT_TRUE(isInputError([&] { QORReportSelect::GetSelect(atom.Get()); }));
  QORListPtrQORNamingReference arguments{atom.Get()};
  // Having an argument is not enough either: this reference holds just the atom refused above.
  auto other = QORMake<QORNamingEtiquette>(QORNamingPrintable(QORUnicodeString("GNSelector")), arguments);
  EXPECT_TRUE(isInputError([&] { QORReportSelect::GetSelect(other.Get()); }));
}

TEST(FaceSelector, ResolvesAfterTheGraphIsSavedAndReadBack) {
  History history;
  auto selector = FaceOf(history.pad, history.CellOf(history.side1));
  // Cells mean nothing to the graph's stream, so the codec writes each as its place in the list,
  // counted from 1. pieceA is the sixth cell made and gets code 6, which Decode turns back into
  // entry 5, the same object.
  struct Codec : QORBrpTopologyCodec {
    std::vector<QORBaseUnknown_var>* cells;
    bool Encode(const QORBaseUnknown_var& object, std::uint64_t& code) const override {
      for (std::size_t i = 0; i < cells->size(); ++i)
        if ((*cells)[i] == object) return code = i + 1, true;
      return false;
    }
    // Holds for codes that Encode gave out, 1 up to the size of the list; 0 has no entry.
    QORBaseUnknown_var Decode(std::uint64_t code) const override { return (*cells)[code - 1]; }
  } codec;
  codec.cells = &history.cells;
  QORBrpStream written;
  history.graph.Save(written, &codec);
  QORBrpGraph read;
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(read.Load(reader, &codec), S_OK);
  // Built from text alone, so it takes no node or scope from the first graph. The cells can still
  // be compared with those of the old history, because the codec hands back the same objects.
  auto again = QORReportSelect::GetSelect(selector->GetExtendedLabel().c_str());
  EXPECT_EQ(*again->GetBrep(read.FindScope(3u)),
            (QORListValQORBaseUnknown_var{history.CellOf(history.pieceA), history.CellOf(history.pieceB)}));
}

TEST(FaceSelector, ALabelBuiltByItsFeatureNamesTheSameFace) {
  History history;
  auto element = BuildFsurLabel(1, "12", {}, 1);
  // Built from the inside out: the line's label becomes the father of the side's, which then reads
  // as feature 2, key 0, made from key 12 of feature 1. No graph takes part until the label is
  // resolved.
  auto side = BuildFsurLabel(2, "0", {*element}, 1);
  auto built = QORReportSelect::GetSelect(side->c_str());
  EXPECT_EQ(built->IsEqual(FaceOf(history.pad, history.CellOf(history.side2)).Get()), 1);
  EXPECT_EQ(*built->GetBrep(history.pocket), (QORListValQORBaseUnknown_var{history.CellOf(history.side2)}));
  // Another element of the same sketch names the other side.
  auto otherSide = BuildFsurLabel(2, "0", {*BuildFsurLabel(1, "11", {}, 0)}, 0);
  EXPECT_EQ(QORReportSelect::GetSelect(otherSide->c_str())->IsEqual(built.Get()), 0);
  // A plain name is an atom that names a father by its key.
  auto byName = BuildFsurLabel(2, "0", {"12"}, 0);
  // The feature of the father is not given, but key 12 is enough to tell side2 from side1, whose
  // line has key 11.
  EXPECT_EQ(*QORReportSelect::GetSelect(byName->c_str())->GetBrep(history.pad),
            (QORListValQORBaseUnknown_var{history.CellOf(history.side2)}));
}

TEST(LabelBuilders, EdgesAndVerticesDoNotDependOnTheOrderOfTheirFaces) {
  auto top = BuildFsurLabel(2, "2", {}, 0), side = BuildFsurLabel(2, "0", {"12"}, 0);
  // The calls swap the two faces and differ in the last argument as well, and the edges read from
  // them are still equal.
  auto one = BuildIRedgeLabel(*top, *side, {}, {}, 0, 0), other = BuildIRedgeLabel(*side, *top, {}, {}, 0, 1);
  ASSERT_TRUE(one && other);
  auto first = QORReportSelect::GetSelect(one->c_str()), second = QORReportSelect::GetSelect(other->c_str());
  EXPECT_STREQ(first->IsA(), "QORReportIRedge");
  EXPECT_EQ(first->IsEqual(second.Get()), 1);
  EXPECT_EQ(QORReportSelect::ExtendedLabelType(*one), QORString("E"));
  // The father of a face may be a plain name, but a face of an edge has to be a label; otherwise
  // the builder answers null and does not throw.
  EXPECT_EQ(BuildIRedgeLabel(*top, "not a label", {}, {}, 0, 0), nullptr);

  auto vertex = BuildVertexLabel({*top, *side, *BuildFsurLabel(3, "1", {}, 0)});
  ASSERT_TRUE(vertex);
  EXPECT_STREQ(QORReportSelect::GetSelect(vertex->c_str())->IsA(), "QORReportVertex");
  EXPECT_EQ(BuildVertexLabel({}), nullptr);
  // One entry that is not a label is enough for no vertex to be built, however good the others
  // are.
  EXPECT_EQ(BuildVertexLabel({*top, "plain"}), nullptr);
  // An edge names exactly two faces.
  QORGNLabel threeFaces('E', "0");
  QORGNLabel face;
  ASSERT_TRUE(QORGNLabel::Read(top->Str(), face));
  threeFaces.Add(face).Add(face).Add(face);
  EXPECT_THROW(QORReportSelect::GetSelect(threeFaces.Write().c_str()), QORThrown);
}

TEST(BrpLocation, NamesANodeByItsHistoryAndFindsItAgain) {
  History history;
  auto location = QORBrpLocation::OfNode(history.pieceA);
  EXPECT_EQ(location->GetFeatureId(), 2u);  // the pad made the face the piece came from
  // Starts with the feature that made the face and goes back to the sketch; the pocket, which
  // split it, is not among them.
  EXPECT_EQ(location->GetCreatingFeatures(), (QORList<std::uint32_t>{2, 1}));
  auto parents = location->GetParents();
  ASSERT_EQ(parents.Size(), 1);
  EXPECT_EQ(parents[1]->GetFeatureId(), 1u);
  EXPECT_EQ(parents[1]->IsIncludedIn(*location), 1);
  // Inclusion goes one way: the line belongs to the history of the face, but the face is no part
  // of the line's.
  EXPECT_EQ(location->IsIncludedIn(*parents[1]), 0);
  // Designated as a functional face, the face has the same history.
  QORGNLabel functional('F', location->GetLabel().GetContent());
  // The children hold what the face was made from, so they are copied along with the content for
  // the two histories to match.
  for (const QORGNLabel& child : location->GetLabel().GetChildren()) functional.Add(child);
  const QORBrpLocation asFunctional(functional);
  EXPECT_EQ(location->IsIncludedIn(asFunctional), 1);
  EXPECT_EQ(parents[1]->IsIncludedIn(asFunctional), 1);
  QORList<QORBrpLocation_var> sketched;
  EXPECT_EQ(location->FindBasicLocations(1, sketched), 1);
  // The location was taken from pieceA but names the face before the split, so both pieces answer
  // to it.
  EXPECT_EQ(location->Locate(*history.pocket), (QORListPtrQORBrpObject{history.pieceA, history.pieceB}));
  // A location that finds nothing gives an empty list, where a selector's GetBrep throws for a
  // gone face.
  EXPECT_TRUE(QORBrpLocation::OfNode(history.top)->Locate(*history.sketch).IsEmpty());
}

TEST(NamingReference, KindsAreToldApartByClassAndArgumentsAreHeld) {
  auto atom = QORMake<QORNamingAtom>(QORUnicodeString("FSur"));
  QORListPtrQORNamingReference arguments{atom.Get()};
  auto list = QORMake<QORNamingEtiquette>(QORNamingPrintable(QORUnicodeString("MfPropagation")), arguments);
  EXPECT_TRUE(list->IsAKindOf("QORNamingEtiquette"));
  EXPECT_TRUE(list->IsAKindOf("QORNamingReference"));
  EXPECT_FALSE(list->IsAKindOf("QORNamingAtom"));
  EXPECT_TRUE(atom->IsAKindOf("QORNamingAtom"));
  QORNamingAtom* raw = atom.Get();
  // Drops the test's own handle, so that raw stays valid below through the list alone.
  atom = nullptr;  // the list still holds its argument
  auto copy = list->GetArgument();
  ASSERT_EQ(copy->Size(), 1);
  EXPECT_EQ((*copy)[1], raw);
  EXPECT_EQ(raw->PrintableName()->GetPrintable(), QORUnicodeString("FSur"));
  EXPECT_EQ(list->GetType()->GetText(), QORUnicodeString("MfPropagation"));
  // The type comes first and the argument follows in parentheses.
  EXPECT_EQ(list->PrintableName()->GetPrintable(), QORUnicodeString("MfPropagation(FSur)"));
}

TEST(FaceSelector, ZippingLeavesItsLabelWhole) {
  History history;
  auto selector = FaceOf(history.pad, history.CellOf(history.side1));
  // Taken before the call, to have something to compare the label with afterwards.
  const QORString before = selector->GetExtendedLabel();
  EXPECT_EQ(selector->ZipSelector(1), 0);
  EXPECT_EQ(selector->GetExtendedLabel(), before);
  // Resolved after the call as well, to see that the selector still finds its face and not just
  // that its text is unchanged.
  auto cells = selector->GetBrep(history.pad);
  ASSERT_EQ(cells->Size(), 1);
  EXPECT_EQ((*cells)[1], history.CellOf(history.side1));
}
