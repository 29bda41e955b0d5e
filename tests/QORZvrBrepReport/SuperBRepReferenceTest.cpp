// References of super B-reps and their "Inits" and "Secours" lists.

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

using SuperBRepReference = ReferenceFixture;

TEST_F(SuperBRepReference, FourPartsGoAndComeBack) {
  const auto initial = FaceReference();
  const auto propagation = JN::GetPropagationNamingReference(strMfTangencyPropagation);
  // Held in a variable because the pointer list below does not keep its members alive; a temporary
  // atom would be gone before the inits are built.
  const auto noneAtom = JN::GetNoneNamingReference();
  QORListPtrQORNamingReference none{noneAtom.Get()};
  const auto inits = JN::GetSuperBRepInitsNamingReference(none);
  const auto secours = JN::GetSuperBRepSecoursNamingReference(MfSBWithAutomaticSecoursInits);
  const auto reference =
      JN::GetSuperBRepFeatureNamingReference(initial.Get(), propagation.Get(), inits.Get(), secours.Get());
  // The printed order is the order of the parameters: initial B-rep, propagation, inits, secours.
  // Decoding relies on these positions.
  EXPECT_EQ(Text(reference.Get()), L"SuperBRep(" + Text(initial.Get()) +
                                       L",MfPropagation(MfTangencyPropagation),Inits(None),Secours(Automatic))");
  QORNamingReference *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  EXPECT_EQ(JN::DecodeSuperBRepNamingReference(reference.Get(), a, b, c, d), 1);
  // Decoding hands back the very references that were put in, not copies, so addresses are
  // compared.
  EXPECT_EQ(a, initial.Get());
  EXPECT_EQ(b, propagation.Get());
  EXPECT_EQ(c, inits.Get());
  EXPECT_EQ(d, secours.Get());
}

TEST_F(SuperBRepReference, AMissingPartIsSkippedAndThenRefused) {
  const auto initial = FaceReference();
  // The null propagation leaves no gap, so the remaining three arguments move up. Writing succeeds
  // and only decoding, which wants four, refuses the result.
  const auto reference =
      JN::GetSuperBRepFeatureNamingReference(initial.Get(), nullptr, Atom(L"i").Get(), Atom(L"s").Get());
  EXPECT_EQ(ArgumentTexts(reference.Get()).size(), 3u);
  QORNamingReference *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  EXPECT_EQ(RaisedBy([&] { JN::DecodeSuperBRepNamingReference(reference.Get(), a, b, c, d); }).text,
            L"invalid nb of argument for SuperBRep Jorunaling Structure");
  // This list has the wrong label and also the wrong number of arguments; the text shows that the
  // label is checked first.
  EXPECT_EQ(RaisedBy([&] { JN::DecodeSuperBRepNamingReference(List(L"Inits", {}).Get(), a, b, c, d); }).text,
            L"not a Super brep");
  EXPECT_EQ(RaisedBy([&] { JN::DecodeSuperBRepNamingReference(nullptr, a, b, c, d); }).text,
            L"SuperBRepNamingReference");
  // The initial B-rep is the part that cannot be left out: with all four null, it is the one
  // named.
  EXPECT_EQ(RaisedBy([&] { JN::GetSuperBRepFeatureNamingReference(nullptr, nullptr, nullptr, nullptr); }).text,
            L"initialBrepNamingReference");
}

TEST_F(SuperBRepReference, KeywordListsSayNoneOrAutomatic) {
  // Automatic secondary inits do not concern the secours, so this mode writes "None" just like the
  // mode without any; the automatic secours mode writes "Automatic".
  EXPECT_EQ(Text(JN::GetSuperBRepSecoursNamingReference(MfSBWithAutomaticSecondaryInits).Get()), L"Secours(None)");
  EXPECT_EQ(Text(JN::GetSuperBRepSecoursNamingReference(MfSBWithoutSecoursInit).Get()), L"Secours(None)");
  const struct {
    const wchar_t* label;
    const wchar_t* keyword;
    int result;
  } cases[] = {
      {L"Inits", L"None", 0}, {L"Inits", L"AutoSecInits", 1}, {L"Secours", L"None", 0}, {L"Secours", L"Automatic", 1}};
  // The result tells the keywords apart: 0 for "None", 1 for an automatic mode. Neither adds a
  // feature.
  for (const auto& entry : cases) {
    const auto reference = List(entry.label, {Atom(entry.keyword).Get()});
    QORListValQORISpecObject_var features;
    // The label also picks the decoder, as each of the two refuses the other's lists.
    const int result = std::wstring(entry.label) == L"Inits"
                           ? JN::DecodeSuperBRepInitsNamingReference(reference.Get(), Context(), features, 0)
                           : JN::DecodeSuperBRepSecoursNamingReference(reference.Get(), Context(), features, 0);
    EXPECT_EQ(result, entry.result) << entry.label << " " << entry.keyword;
    EXPECT_TRUE(features.IsEmpty());
  }
}

TEST_F(SuperBRepReference, ListsOfBRepsAreReadThroughTheirSelectors) {
  const auto first = FaceReference(1);
  const auto second = FaceReference(2);
  QORListPtrQORNamingReference members{first.Get(), second.Get()};
  const auto secours = JN::GetSuperBRepSecoursNamingReference(members);
  QORListValQORISpecObject_var features;
  // The result is 1 as for the keyword "Automatic"; it is the filled feature list that shows
  // B-reps were named.
  EXPECT_EQ(JN::DecodeSuperBRepSecoursNamingReference(secours.Get(), Context(), features, 0), 1);
  // One entry per member, found or not: the spec labels of the part are looked up for each.
  EXPECT_EQ(features.Size(), 2);
  // "AutoSecInits" is no keyword of "Secours": it is read as a reference, which names no selector.
  const auto automatic = List(L"Secours", {Atom(L"AutoSecInits").Get()});
  EXPECT_FALSE(RaisedBy([&] {
                 JN::DecodeSuperBRepSecoursNamingReference(automatic.Get(), Context(), features, 0);
               }).errorClass.empty());
}

TEST_F(SuperBRepReference, DamagedListsAreRefused) {
  QORListValQORISpecObject_var features;
  // Both helpers return just the text of what was raised, so the checks below compare the exact
  // wording, double spaces included.
  const auto inits = [&](QORNamingReference* reference) {
    return RaisedBy([&] { JN::DecodeSuperBRepInitsNamingReference(reference, Context(), features, 0); }).text;
  };
  const auto secours = [&](QORNamingReference* reference) {
    return RaisedBy([&] { JN::DecodeSuperBRepSecoursNamingReference(reference, Context(), features, 0); }).text;
  };
  EXPECT_EQ(inits(nullptr), L"InitsNamingReference");
  EXPECT_EQ(inits(Atom(L"Inits").Get()), L"Journaling String not a QORINamingReference");
  // Each decoder gets a list that would be valid for the other, so the label alone causes the
  // refusal; both use the same text for it.
  EXPECT_EQ(inits(List(L"Secours", {Atom(L"None").Get()}).Get()), L"not a Init of superBRep Feature");
  EXPECT_EQ(inits(List(L"Inits", {}).Get()), L"invalid nb of argument for SuperBReps Inits  Journaling Structure");
  // The count of one is right here, so the null argument is what gets refused, under a name that
  // differs between the two decoders.
  EXPECT_EQ(inits(List(L"Inits", {nullptr}).Get()), L"firstNamingReference");
  EXPECT_EQ(secours(nullptr), L"SecoursNamingReference");
  EXPECT_EQ(secours(List(L"Inits", {Atom(L"None").Get()}).Get()), L"not a Init of superBRep Feature");
  EXPECT_EQ(secours(List(L"Secours", {}).Get()),
            L"invalid nb of argument for SuperBReps Secours  Journaling Structure");
  EXPECT_EQ(secours(List(L"Secours", {nullptr}).Get()), L"NamingReferenceI");
}
