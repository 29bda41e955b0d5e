// References of intersection edges and intersection B-reps: their layout by type and mode, the round trip,
// and the code of each refusal.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Support/QORTestOwnProcess.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;
using Edge = QORIMfIntersectionEdge;

namespace {

// Holds every output of one decoding. The numbers start at -1, so a value that the decoder did not
// write can be told from a 0 or 1 that it did.
struct Decoded {
  int result = -1;
  int type = -1, mode = -1, version = -1, tangent = -1;
  double brepVersion = -1;
  QORListValQORISpecObject_var first, second;
  QORISpecObject_var applicative;
  QORListPtrQORNamingReference initialEdges;
};

// Gives each test three features, A, B and C, which references name by their text, and a face
// reference that serves as the initial edge.
class IntersectionReference : public ReferenceFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first because Make and FaceReference, used just below, come from
    // it.
    ReferenceFixture::SetUp();
    a_ = Make("Pad", "A");
    b_ = Make("Pad", "B");
    c_ = Make("Pad", "C");
    init_ = FaceReference();
  }
  // Passes the same full set of operands whatever the type and mode: A against B and C, C as the
  // operator, and init_ as initial edge. The tests rely on the writer keeping only the parts that
  // the type and mode call for.
  QORNamingReference_var Write(int type, int mode, int version = MfIE_R25SP4, int tangent = 1) {
    QORListPtrQORNamingReference initialEdges{init_.Get()};
    return JN::GetIntersectionEdgeNamingReference(type, mode, version, tangent, {a_}, {b_, c_}, initialEdges, c_);
  }
  // Each call fills a new Decoded, so nothing is carried over from an earlier decoding. The B-rep
  // version comes before the edge version in the argument list.
  Decoded Decode(QORNamingReference* reference) {
    Decoded d;
    d.result = JN::DecodeIntersectionEdgeNamingReference(reference, Context(), d.type, d.mode, d.brepVersion, d.version,
                                                         d.tangent, d.first, d.second, d.applicative, d.initialEdges);
    return d;
  }
  QORISpecObject_var a_, b_, c_;
  QORNamingReference_var init_;
};

}  // namespace

TEST_F(IntersectionReference, AStandardEdgeHasFourParts) {
  // The tangent value and the initial edge are passed here as well, but the text has neither: a
  // standard edge is mode, version and the two operand lists.
  const auto generated = Write(Edge::IntersectionEdge, Edge::GeneratedEdges);
  EXPECT_EQ(Text(generated.Get()),
            L"IntersectionEdge(GeneratedEdges,MfIE_R25SP4,FirstOperands(A),SecondOperands(B,C))");
  // The applicative mode adds a fifth part, the operator, after the same four.
  const auto applicative = Write(Edge::IntersectionEdge, Edge::Application);
  EXPECT_EQ(Text(applicative.Get()),
            L"IntersectionEdge(Applicative,MfIE_R25SP4,FirstOperands(A),SecondOperands(B,C),"
            L"AppliResolveOperator(C))");
}

TEST_F(IntersectionReference, ATangentEdgeCarriesItsPropagationAndInitialEdges) {
  // In a tangent edge the propagation takes the third place, ahead of the operands, and the
  // initial edges come last.
  const auto reference =
      Write(Edge::TgtEdge, Edge::ListAgainstList, MfIE_R22SP4HFJJ, Edge::MfTangentPropagationMode_Fillet);
  const std::vector<std::wstring> expected{L"ListAgainstList",      L"MfIE_R22SP4HFJJ",
                                           L"TgtPropagationFillet", L"FirstOperands(A)",
                                           L"SecondOperands(B,C)",  L"InitEdges(" + Text(init_.Get()) + L")"};
  EXPECT_EQ(ArgumentTexts(reference.Get()), expected);

  const Decoded d = Decode(reference.Get());
  EXPECT_EQ(d.result, 1);
  EXPECT_EQ(d.type, Edge::TgtEdge);
  EXPECT_EQ(d.mode, Edge::ListAgainstList);
  EXPECT_EQ(d.version, MfIE_R22SP4HFJJ);
  EXPECT_EQ(d.tangent, Edge::MfTangentPropagationMode_Fillet);
  // No part of the reference holds this value and Write was not given it: the decoder derives it
  // from the edge version, here KVL15 for MfIE_R22SP4HFJJ.
  EXPECT_EQ(d.brepVersion, MFBRepVersion_KVL15);
  EXPECT_EQ(d.first, (QORListValQORISpecObject_var{a_}));
  EXPECT_EQ(d.second, (QORListValQORISpecObject_var{b_, c_}));
  // Write did pass C as operator, but this mode does not write it, so it must come back empty.
  EXPECT_FALSE(d.applicative);
  EXPECT_EQ(d.initialEdges, (QORListPtrQORNamingReference{init_.Get()}));
}

TEST_F(IntersectionReference, AnApplicativeEdgeReadsBackItsOperator) {
  const auto reference = Write(Edge::IntersectionEdge, Edge::Application);
  const Decoded d = Decode(reference.Get());
  EXPECT_EQ(d.result, 1);
  EXPECT_EQ(d.applicative, c_);
  // A standard edge has no tangent part, so the decoder fills in the standard propagation instead
  // of leaving the initial -1.
  EXPECT_EQ(d.tangent, Edge::MfTangentPropagationMode_Standard);
  EXPECT_TRUE(d.initialEdges.IsEmpty());
}

TEST_F(IntersectionReference, ANotPropagatedEdgeIsSingleByDefault) {
  const auto reference = Write(Edge::NotPropagEdge, Edge::FreeEdges);
  // The label with its bracket is 14 characters long. The old label in the next test has the same
  // length, so both tests cut at 14.
  EXPECT_EQ(Text(reference.Get()).substr(0, 14), L"SngIntersEdge(");
  EXPECT_EQ(Decode(reference.Get()).type, Edge::NotPropagEdge);
}

TEST_F(IntersectionReference, ANotPropagatedEdgeKeepsItsOldLabelWhenAskedTo) {
  // An environment variable belongs to the whole process, so the test moves to one of its own
  // before it sets the variable, and the other tests keep the default label.
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_NAMING_SINGLE", "0");
  const auto reference = Write(Edge::NotPropagEdge, Edge::FreeEdges);
  EXPECT_EQ(Text(reference.Get()).substr(0, 14), L"NotPropagEdge(");
  // The old label must decode to the same type as the new one, so references written under either
  // setting can be read.
  EXPECT_EQ(Decode(reference.Get()).type, Edge::NotPropagEdge);
}

TEST_F(IntersectionReference, WhatCannotBeWrittenLeavesItsCode) {
  // Each row spoils one argument: type 6, mode 5, version 0, then tangent 2 on a tangent type. The
  // codes are compared as a whole list, so an extra code or another order fails too.
  const struct {
    int type, mode, version, tangent;
    std::vector<int> codes;
  } cases[] = {
      {6, Edge::GeneratedEdges, MfIE_R25SP4, 0, {91010}},
      {Edge::IntersectionEdge, 5, MfIE_R25SP4, 0, {91101, 91001}},
      {Edge::IntersectionEdge, Edge::GeneratedEdges, 0, 0, {1793, 91301, 91002}},
      {Edge::TgtIntersEdge, Edge::GeneratedEdges, MfIE_R25SP4, 2, {91201, 91003}},
  };
  for (const auto& entry : cases) {
    // A new recorder for each row keeps the codes of one refusal out of the next row's list.
    QORBreadcrumbRecorder recorder;
    EXPECT_FALSE(Write(entry.type, entry.mode, entry.version, entry.tangent));
    EXPECT_EQ(recorder.Codes(), entry.codes);
  }
}

TEST_F(IntersectionReference, EachDamageHasItsCode) {
  // The parts below are well formed except for those the rows misuse on purpose, so each row can
  // be right up to one point and fail there.
  const auto mode = Atom(L"GeneratedEdges");
  const auto version = Atom(L"MfIE_R25SP4");
  const auto tangent = Atom(L"TgtPropagationStandard");
  const auto first = List(L"FirstOperands", {Atom(L"A").Get()});
  const auto second = List(L"SecondOperands", {Atom(L"B").Get()});
  // No feature of the fixture is called Nobody, so this list has the right form but cannot be
  // resolved.
  const auto unknownFirst = List(L"FirstOperands", {Atom(L"Nobody").Get()});
  const auto noInits = List(L"InitEdges", {});
  const auto inits = List(L"InitEdges", {init_.Get()});
  const auto twoOperators = List(L"AppliResolveOperator", {Atom(L"A").Get(), Atom(L"B").Get()});
  // The rows follow the decoder through a reference: label, mode, version, propagation, first and
  // second operands, operator, initial edges. For example, a list with only mode and version
  // passes those two and stops at the missing first operands with 8040. The row in small letters,
  // 8023, shows that version names are matched by case.
  const struct {
    QORNamingReference_var reference;
    int code;
  } cases[] = {
      {Atom(L"IntersectionEdge"), 8002},
      {List(L"Edge6", {}), 8004},
      {List(L"IntersectionEdge", {}), 8010},
      {List(L"IntersectionEdge", {nullptr}), 8011},
      {List(L"IntersectionEdge", {first.Get()}), 8012},
      {List(L"IntersectionEdge", {Atom(L"Everywhere").Get()}), 8013},
      {List(L"IntersectionEdge", {mode.Get()}), 8020},
      {List(L"IntersectionEdge", {mode.Get(), Atom(L"mfie_r25sp4").Get()}), 8023},
      {List(L"TgtEdge", {mode.Get(), version.Get(), first.Get(), second.Get(), inits.Get()}), 8032},
      {List(L"TgtEdge", {mode.Get(), version.Get(), Atom(L"Sideways").Get()}), 8033},
      {List(L"IntersectionEdge", {mode.Get(), version.Get()}), 8040},
      {List(L"IntersectionEdge", {mode.Get(), version.Get(), second.Get()}), 8044},
      {List(L"IntersectionEdge", {mode.Get(), version.Get(), unknownFirst.Get(), second.Get()}), 8046},
      {List(L"IntersectionEdge", {mode.Get(), version.Get(), first.Get(), Atom(L"B").Get()}), 8052},
      {List(L"IntersectionEdge", {Atom(L"Applicative").Get(), version.Get(), first.Get(), second.Get()}), 8060},
      {List(L"IntersectionEdge",
            {Atom(L"Applicative").Get(), version.Get(), first.Get(), second.Get(), twoOperators.Get()}),
       8067},
      {List(L"SngEdge", {mode.Get(), version.Get(), first.Get(), second.Get()}), 8070},
      {List(L"SngEdge", {mode.Get(), version.Get(), first.Get(), second.Get(), noInits.Get()}), 8076},
      {List(L"SngEdge", {mode.Get(), version.Get(), first.Get(), second.Get(), List(L"InitEdges", {nullptr}).Get()}),
       8077},
  };
  for (const auto& entry : cases) {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Decode(entry.reference.Get()).result, 0) << Text(entry.reference.Get());
    // The code must come from the decoder itself, hence the second argument. Other codes may be
    // recorded beside it, unlike in the test of the writer.
    EXPECT_TRUE(recorder.Has(entry.code, "QORMfJNServices::DecodeIntersectionEdgeNamingReference"))
        << Text(entry.reference.Get()) << " expected " << entry.code;
  }
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Decode(nullptr).result, 0);
  EXPECT_TRUE(recorder.Has(8001));
  // Operands found before an unknown one stay in the output list.
  const auto partly = List(L"FirstOperands", {Atom(L"A").Get(), Atom(L"Nobody").Get()});
  // A is found and Nobody is not, so the decoding stops with A already in the list. A caller must
  // look at the result before it uses the lists.
  const Decoded d = Decode(List(L"IntersectionEdge", {mode.Get(), version.Get(), partly.Get(), second.Get()}).Get());
  EXPECT_EQ(d.first, (QORListValQORISpecObject_var{a_}));
}

TEST_F(IntersectionReference, AnIntersectionBRepNamesItsInitialAndItsShapes) {
  const auto reference = JN::GetIntersectionNamingReference(init_.Get(), a_, b_, Context());
  EXPECT_EQ(Text(reference.Get()), L"IntersectionBRep(" + Text(init_.Get()) + L",A,B)");
  // The decoder hands the initial reference back as a plain pointer, the same one that was
  // written, so init_ has to outlive its use.
  QORNamingReference* initial = nullptr;
  QORISpecObject_var shape1, shape2;
  EXPECT_EQ(JN::DecodeInterBRepNamingReference(reference.Get(), Context(), initial, shape1, shape2), 1);
  EXPECT_EQ(initial, init_.Get());
  EXPECT_EQ(shape1, a_);
  EXPECT_EQ(shape2, b_);

  // The shapes can also be given as references instead of features. Z names no feature of the
  // fixture, so the decoding answers 0.
  const auto unknown = JN::GetIntersectionNamingReference(init_.Get(), Atom(L"A").Get(), Atom(L"Z").Get(), Context());
  EXPECT_EQ(JN::DecodeInterBRepNamingReference(unknown.Get(), Context(), initial, shape1, shape2), 0);
  // Fewer than three parts do not decode.
  const auto shortList = List(L"IntersectionBRep", {init_.Get(), Atom(L"A").Get()});
  EXPECT_EQ(JN::DecodeInterBRepNamingReference(shortList.Get(), Context(), initial, shape1, shape2), 0);
  // A wrong label raises an error, whereas missing parts or an unknown shape only return 0. The
  // list is empty as well, so the label is judged before the parts are counted.
  EXPECT_EQ(RaisedBy([&] {
              JN::DecodeInterBRepNamingReference(List(L"SuperBRep", {}).Get(), Context(), initial, shape1, shape2);
            }).text,
            L"not a Intersection brep");
  // The text of the error is the name of the argument that was missing.
  EXPECT_EQ(RaisedBy([&] { JN::GetIntersectionNamingReference(init_.Get(), a_, {}, Context()); }).text, L"Shape2");
  EXPECT_EQ(RaisedBy([&] { JN::GetIntersectionNamingReference(nullptr, a_, b_, Context()); }).text,
            L"initialBrepNamingReference");
}
