// The simplest references: "None", propagations, the ratio carried in a label, labelled lists of references.

#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

// A reference without arguments prints as its bare text, with no parentheses.
TEST(SimpleReference, NoneIsOneAtom) {
  const auto none = JN::GetNoneNamingReference();
  EXPECT_TRUE(none->IsAKindOf("QORNamingAtom"));
  EXPECT_EQ(Text(none.Get()), L"None");
}

TEST(PropagationReference, ReadsBackTheNameItWasWrittenWith) {
  // The name becomes the single argument of a list labelled "MfPropagation", and decoding returns
  // that argument's text.
  const auto propagation = JN::GetPropagationNamingReference(strMfTangencyPropagation);
  EXPECT_EQ(Text(propagation.Get()), L"MfPropagation(MfTangencyPropagation)");
  QORUnicodeString name;
  EXPECT_EQ(JN::DecodePropagationNamingReference(propagation.Get(), name), 1);
  EXPECT_EQ(name, strMfTangencyPropagation);
  // The label is not examined: one argument under any label decodes.
  const auto other = List(L"Whatever", {Atom(L"MyOwnPropagation").Get()});
  EXPECT_EQ(JN::DecodePropagationNamingReference(other.Get(), name), 1);
  EXPECT_EQ(name, QORUnicodeString(L"MyOwnPropagation"));
}

TEST(PropagationReference, DamagedOnesAreRefused) {
  // These handles own the references; the table below holds plain pointers, so they must live
  // until the loop ends.
  const auto two = List(L"MfPropagation", {Atom(L"a").Get(), Atom(L"b").Get()});
  const auto none = List(L"MfPropagation", {});
  const auto nullArgument = List(L"MfPropagation", {nullptr});
  const auto atom = Atom(L"MfPropagation");
  const struct {
    QORNamingReference* reference;
    const char* errorClass;
    const wchar_t* text;
  } cases[] = {
      {nullptr, "QORMfErrNullPointerAccess", L"propagationNamingReference"},
      {atom.Get(), "QORMfErrInternalError", L"Journaling String not a QORINamingReference"},
      {two.Get(), "QORMfErrInternalError", L"invalid nb of argument for SuperBRep Propagation Journaling Structure"},
      {none.Get(), "QORMfErrInternalError", L"invalid nb of argument for SuperBRep Propagation Journaling Structure"},
      {nullArgument.Get(), "QORMfErrNullPointerAccess", L"PropagationNamingReference"},
  };
  // A null reference and a null argument raise the same class, and their texts differ only in the
  // case of the first letter. An atom fails as no list, before arguments are counted; two or zero
  // arguments fail on the count.
  for (const auto& entry : cases) {
    // One recorder per case, so that exactly one raise is counted each time.
    QORBreadcrumbRecorder recorder;
    QORUnicodeString name;
    const Raised raised = RaisedBy([&] { JN::DecodePropagationNamingReference(entry.reference, name); });
    EXPECT_EQ(raised.errorClass, entry.errorClass);
    EXPECT_EQ(raised.text, entry.text);
    // Stops before the first raise is read if none was recorded. Code and tag are the same for
    // every case; class and text tell them apart.
    ASSERT_EQ(recorder.Raises().size(), 1u);
    EXPECT_EQ(recorder.Raises()[0].code, 33339);
    EXPECT_EQ(recorder.Raises()[0].tag, "QORMfRaise");
  }
}

// Everything after the first underscore is taken as the number: "0.25" and "1e-1" read as such,
// while "abc" and "x_0.75" do not start with a number and fall back to 0.5.
TEST(RatioReference, ReadsTheNumberAfterTheFirstUnderscore) {
  const struct {
    const wchar_t* label;
    double ratio;
  } cases[] = {
      {L"PointOnEdge_0.25", 0.25},
      {L"PointOnEdge_abc", 0.5},
      {L"PointOnEdge_x_0.75", 0.5},
      {L"PointOnEdge_1e-1", 0.1},
  };
  for (const auto& entry : cases) {
    const auto reference = List(entry.label, {Atom(L"gn").Get()});
    EXPECT_DOUBLE_EQ(JN::GetRatioFromNamingReference(reference.Get()), entry.ratio) << entry.label;
  }
}

TEST(RatioReference, ALabelWithoutTailOrAReferenceWithoutLabelIsRefused) {
  // An empty tail is refused like a missing underscore, unlike an unreadable tail such as "abc",
  // which gives 0.5.
  const auto trailing = List(L"PointOnEdge_", {});
  const auto noUnderscore = List(L"PointOnEdge", {});
  const auto atom = Atom(L"PointOnEdge_0.25");
  EXPECT_EQ(RaisedBy([&] { JN::GetRatioFromNamingReference(trailing.Get()); }).text, L"Invalid Naming Syntax");
  EXPECT_EQ(RaisedBy([&] { JN::GetRatioFromNamingReference(noUnderscore.Get()); }).text, L"Invalid Naming Syntax");
  EXPECT_EQ(RaisedBy([&] { JN::GetRatioFromNamingReference(nullptr); }).text, L"namingReference");
  // An atom has no label: it is refused, not read as one.
  EXPECT_EQ(RaisedBy([&] { JN::GetRatioFromNamingReference(atom.Get()); }).text,
            L"Journaling String not a QORINamingReference");
}

TEST(ListOfReferences, HoldsItsMembersAfterTheirWriterLetGo) {
  QORListPtrQORNamingReference members;
  // Kept as a plain pointer so that it adds nothing to the reference count checked below.
  QORNamingReference* first = nullptr;
  QORNamingReference_var list;
  {
    const auto a = Atom(L"a");
    const auto b = Atom(L"b");
    first = a.Get();
    members.Append(a.Get());
    members.Append(b.Get());
    list = JN::GetListOfNamingRefNamingReference(QORUnicodeString(L"Pair"), members);
  }
  // The atoms' handles are gone by now, so reading the text depends on the list having taken its
  // own references.
  ASSERT_TRUE(list);
  EXPECT_EQ(Text(list.Get()), L"Pair(a,b)");
  // The one remaining holder is the labelled list. The pointer list "members" is still alive and
  // still has the address, so it does not count as a holder.
  EXPECT_EQ(first->GetReferenceCount(), 1);

  QORListPtrQORNamingReference empty;
  // An empty pointer list is valid input and gives a label without arguments.
  const auto none = JN::GetListOfNamingRefNamingReference(QORUnicodeString(L"Empty"), empty);
  EXPECT_TRUE(ArgumentTexts(none.Get()).empty());
}
