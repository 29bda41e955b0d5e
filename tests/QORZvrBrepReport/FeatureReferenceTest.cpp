// Features written as atoms and found again in their container, lists of them, and selectors.

#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

using FeatureReference = ReferenceFixture;

// A feature's atom carries its journaling name when it has one, here Journal.2 instead of Pad.2,
// and FindFeature leads back from either form to the same feature. An atom that names nothing
// gives null, while a missing argument raises an error whose text is the argument's name.
TEST_F(FeatureReference, AFeatureIsWrittenByItsJournalingNameElseItsName) {
  const auto pad = Make("Pad", "Pad.1");
  const auto journaled = Make("JournaledPad", "Pad.2");
  SetJournalingName(journaled, L"Journal.2");
  EXPECT_EQ(Text(JN::GetSpecNamingReference(pad).Get()), L"Pad.1");
  EXPECT_EQ(Text(JN::GetSpecNamingReference(journaled).Get()), L"Journal.2");
  EXPECT_EQ(JN::FindFeature(JN::GetSpecNamingReference(journaled).Get(), Context()), journaled);
  EXPECT_EQ(JN::FindFeature(JN::GetSpecNamingReference(pad).Get(), Context()), pad);
  EXPECT_FALSE(JN::FindFeature(Atom(L"Nothing").Get(), Context()));
  EXPECT_EQ(RaisedBy([] { JN::GetSpecNamingReference({}); }).text, L"shape");
  EXPECT_EQ(RaisedBy([&] { JN::FindFeature(nullptr, Context()); }).text, L"namingAtomFeature");
  EXPECT_EQ(RaisedBy([] { JN::FindFeature(Atom(L"Pad.1").Get(), {}); }).text, L"namingContext");
}

TEST_F(FeatureReference, TheLastOfTwoJournalingNamesWins) {
  const auto first = Make("JournaledPad", "A");
  const auto second = Make("JournaledPad", "B");
  SetJournalingName(first, L"Same");
  SetJournalingName(second, L"Same");
  // The recorder starts after the features are named, so what it holds comes from the search
  // alone.
  QORBreadcrumbRecorder recorder;
  // Both features match. The search does not fail on the duplicate: it keeps the second and leaves
  // a crumb.
  EXPECT_EQ(JN::FindFeature(Atom(L"Same").Get(), Context()), second);
  EXPECT_TRUE(recorder.Has(-2, "QORMfJNServices::FindFeature too much by GetJournalingName"));
}

TEST_F(FeatureReference, AnAliasCountsLikeANameOnce) {
  const auto named = Make("Pad", "Edge");
  const auto aliased = Make("AliasedPad", "Other");
  SetAlias(aliased, L"Edge");
  QORBreadcrumbRecorder recorder;
  // One feature matches by name and the other by alias. They count as two matches of one sort, so
  // the later one wins with the crumb for names; a single alias is no duplicate alias.
  EXPECT_EQ(JN::FindFeature(Atom(L"Edge").Get(), Context()), aliased);
  EXPECT_TRUE(recorder.Has(-2, "QORMfJNServices::FindFeature too much by GetName/get_Name"));
  EXPECT_FALSE(recorder.Has(-2, "QORMfJNServices::FindFeature too much doublonAlias"));
}

TEST_F(FeatureReference, TwoAliasesAndNoNameGiveNothing) {
  const auto first = Make("AliasedPad", "One");
  const auto second = Make("AliasedPad", "Two");
  SetAlias(first, L"Alias");
  SetAlias(second, L"Alias");
  QORBreadcrumbRecorder recorder;
  // When the only matches are two aliases, neither is preferred and the result is null, unlike two
  // equal journaling names, where the last wins.
  EXPECT_FALSE(JN::FindFeature(Atom(L"Alias").Get(), Context()));
  EXPECT_FALSE(recorder.Has(-2, "QORMfJNServices::FindFeature too much by GetName/get_Name"));
  EXPECT_TRUE(recorder.Has(-2, "QORMfJNServices::FindFeature too much doublonAlias"));
}

TEST_F(FeatureReference, ListsOfFeaturesGoAndComeBack) {
  const auto a = Make("Pad", "A");
  const auto b = Make("Pad", "B");
  const auto list = JN::GetListOfSpecNamingReference(QORUnicodeString(L"Operands"), {a, b});
  EXPECT_EQ(Text(list.Get()), L"Operands(A,B)");
  QORListValQORISpecObject_var found;
  // Only the arguments are read back; the label Operands plays no part in finding the features.
  const auto arguments = dynamic_cast<QORNamingEtiquette*>(list.Get())->GetArgument();
  EXPECT_EQ(JN::GetListOfSpecFromNamingReferenceSpec(*arguments, Context(), found), 1);
  // The order of the operands survives the round trip.
  EXPECT_EQ(found, (QORListValQORISpecObject_var{a, b}));

  QORBreadcrumbRecorder recorder;
  // One null feature voids the whole list; it is not written as a shorter one.
  EXPECT_FALSE(JN::GetListOfSpecNamingReference(QORUnicodeString(L"Operands"), {a, {}}));
  EXPECT_TRUE(recorder.Has(91402, "QORMfJNServices::GetListOfSpecNamingReference"));
}

TEST_F(FeatureReference, AListStopsAtTheFirstAtomThatNamesNothing) {
  const auto a = Make("Pad", "A");
  const auto known = Atom(L"A");
  const auto unknown = Atom(L"Nobody");
  // A list is a naming reference too, but no atom, which gives the third case its own code.
  const auto list = List(L"L", {});
  // Each case holds the arguments, the expected code and the number of features kept. With A and
  // then Nobody, A is found and appended, Nobody stops the reading with 8104, and one feature
  // stays in the output although 0 is returned.
  const struct {
    QORListPtrQORNamingReference arguments;
    int code;
    int kept;
  } cases[] = {{{known.Get(), unknown.Get()}, 8104, 1}, {{known.Get(), nullptr}, 8102, 1}, {{list.Get()}, 8103, 0}};
  for (const auto& entry : cases) {
    // A fresh recorder and output list for each case keep one case's code and features out of the
    // next.
    QORBreadcrumbRecorder recorder;
    QORListValQORISpecObject_var found;
    EXPECT_EQ(JN::GetListOfSpecFromNamingReferenceSpec(entry.arguments, Context(), found), 0);
    EXPECT_EQ(found.Size(), entry.kept);
    EXPECT_TRUE(recorder.Has(entry.code, "QORMfJNServices::GetListOfSpecFromNamingReferenceSpec"));
  }
  QORBreadcrumbRecorder recorder;
  QORListValQORISpecObject_var found;
  // A null context is reported here by 0 and a crumb, whereas FindFeature raises an error for it.
  EXPECT_EQ(JN::GetListOfSpecFromNamingReferenceSpec({known.Get()}, {}, found), 0);
  EXPECT_TRUE(recorder.Has(8101));
}

TEST_F(FeatureReference, ASelectorComesBackFromItsReference) {
  const QORReportSelect_var face = QORReportSelect::GetSelect(padScope_, cells_[1], QORReportSelect::RelimitedFace);
  const auto reference = JN::GetNamingReference(face.Get(), Context());
  const QORReportSelect_var back = JN::GetSelector(reference.Get(), Context());
  ASSERT_TRUE(back);
  // The selector that comes back is compared by content, then through the cell it selects in the
  // pad's scope.
  EXPECT_EQ(back->IsEqual(face.Get()), 1);
  const auto cells = back->GetBrep(padScope_);
  ASSERT_EQ(cells->Size(), 1);
  EXPECT_EQ((*cells)[1], cells_[1]);

  EXPECT_EQ(RaisedBy([&] { JN::GetNamingReference(nullptr, Context()); }).text, L"Selector");
  EXPECT_EQ(RaisedBy([&] { JN::GetSelector(nullptr, Context()); }).text, L"GNNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::GetSelector(reference.Get(), {}); }).text, L"namingContext");
  // An atom that describes no selector raises an error instead of giving null; the test leaves
  // open which class it has.
  EXPECT_FALSE(RaisedBy([&] { JN::GetSelector(Atom(L"garbage").Get(), Context()); }).errorClass.empty());
}

TEST_F(FeatureReference, ALabelTextAndASpecLabelGoThroughTheSelectorsReference) {
  const QORReportSelect_var face = QORReportSelect::GetSelect(padScope_, cells_[1], QORReportSelect::RelimitedFace);
  const QORUnicodeString label(face->GetExtendedLabel());
  // This overload starts from the label's text. The reference has to read the same as the one made
  // from the selector itself, so both routes can be used interchangeably.
  const auto reference = JN::GetNamingReference(label, Context());
  ASSERT_TRUE(reference);
  EXPECT_EQ(Text(reference.Get()), Text(JN::GetNamingReference(face.Get(), Context()).Get()));
  // The naming library's refusal of a text that is no label passes on.
  EXPECT_EQ(RaisedBy([&] { JN::GetNamingReference(QORUnicodeString(L"not a label"), Context()); }).errorClass,
            "QORReportInputError");

  const QORISpecObject_var specLabel = JN::GetSpecLabel(reference.Get(), Context());
  ASSERT_TRUE(specLabel);
  // The spec label is checked by reading the selector back out of it, which must equal the face
  // that the reference was made from.
  const QORReportSelect_var held = QORReportSelect::GetSelect(specLabel);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->IsEqual(face.Get()), 1);
  EXPECT_EQ(RaisedBy([&] { JN::GetSpecLabel(nullptr, Context()); }).text, L"GNNamingReference");
}
