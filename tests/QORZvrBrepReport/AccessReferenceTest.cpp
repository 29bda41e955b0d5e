// References of B-rep accesses: the writer's atoms, the reader's numbers and modes, and what it refuses.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;

namespace {

// The numbers start at -1 so that a field the reader never fills cannot pass for a real 0. Only
// mode starts at 0, so a mode of 0 does not prove that it was written. The two references are
// plain pointers and keep nothing alive.
struct Decoded {
  int result = -1;
  QORNamingReference* gn = nullptr;
  QORNamingReference* scope = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = -1, view = -1, level = -1;
  std::uint32_t mode = 0;
  double version = -1;
};

// Nothing is caught here, so an error raised by the reader reaches RaisedBy; a decode that merely
// fails comes back as result 0 instead.
Decoded Decode(QORNamingReference* reference) {
  Decoded d;
  d.result = JN::DecodeMfNamingReference(reference, d.gn, d.label, d.isSubElement, d.extension, d.scope, d.mode, d.view,
                                         d.version, d.level);
  return d;
}

class AccessReference : public ReferenceFixture {
 protected:
  void SetUp() override {
    ReferenceFixture::SetUp();
    gn_ = FaceReference();
    pad_ = Make("Pad", "Pad.1");
  }
  // The two leading arguments of an access are fixed here: gn_ as its support and pad_ as its
  // scope. A test varies the rest.
  QORNamingReference_var Write(QORMfBRepAccessElementType type, std::uint32_t mode, int view, double version,
                               int level) {
    return JN::GetBRepAccessNamingReference(gn_.Get(), type, pad_, mode, view, version, level);
  }
  QORNamingReference_var gn_;
  QORISpecObject_var pad_;
};

}  // namespace

TEST_F(AccessReference, APlainAccessHasFourArguments) {
  // Mode 0 and view 0 write no atom at all, so version 15.0 and level 3 follow the scope directly
  // as Z15 and G3.
  const auto reference = Write(MfRSurElement, 0, 0, 15.0, 3);
  const std::vector<std::wstring> expected{Text(gn_.Get()), L"Pad.1", L"Z15", L"G3"};
  EXPECT_EQ(ArgumentTexts(reference.Get()), expected);
  EXPECT_EQ(Text(reference.Get()).substr(0, 15), L"Selection_RSur(");
}

TEST_F(AccessReference, ModesAndViewComeInTheirOrderAndReadBack) {
  // Seven flags go in and four mode words come out. View 7 then stands between those words and the
  // version, as V7.
  const std::uint32_t mode = MfFunctionalFeaturization | MfInitialFeatureSupport | MfLastFeatureSupport |
                             MfDynamicFeatureSupport | MfInSameToolFeatureSupport | MfKoNoConnexResult | MfMonoFond;
  const auto reference = Write(MfWireREdgeElement, mode, 7, BRepAccessVersion_KVL15, 2);
  const std::vector<std::wstring> expected{Text(gn_.Get()), L"Pad.1", L"Functional", L"Initial", L"Dynamic",
                                           L"InSameTool",   L"V7",    L"Z15",        L"G2"};
  EXPECT_EQ(ArgumentTexts(reference.Get()), expected);

  // The recorder is in place before the decode because a successful read is also expected to leave
  // a breadcrumb, code 15.
  QORBreadcrumbRecorder recorder;
  const Decoded d = Decode(reference.Get());
  EXPECT_EQ(d.result, 1);
  EXPECT_EQ(d.gn, gn_.Get());
  EXPECT_EQ(Text(d.scope), L"Pad.1");
  EXPECT_EQ(d.label, strSelWireREdge);
  EXPECT_EQ(d.extension, MfLabelBRepExtension);
  // "Last" was not written beside "Initial", and the two words that the writer never writes stay unset.
  EXPECT_EQ(d.mode,
            MfFunctionalFeaturization | MfInitialFeatureSupport | MfDynamicFeatureSupport | MfInSameToolFeatureSupport);
  EXPECT_EQ(d.view, 7);
  EXPECT_EQ(d.level, 2);
  EXPECT_EQ(d.version, BRepAccessVersion_KVL15);
  EXPECT_TRUE(recorder.Has(15));
}

TEST_F(AccessReference, OnlyVersionFifteenIsAccepted) {
  // The number is not rounded: 14.5 is as unknown as 16. A Z followed by text that is no number is
  // tolerated too, and gives the unknown version instead of an error.
  const struct {
    const wchar_t* atom;
    double version;
  } cases[] = {{L"Z15", BRepAccessVersion_KVL15},
               {L"Z16", BRepAccessVersion_UNKNOWN},
               {L"Z14.5", BRepAccessVersion_UNKNOWN},
               {L"Zed", BRepAccessVersion_UNKNOWN}};
  for (const auto& entry : cases) {
    const auto reference = List(L"Selection_RSur", {gn_.Get(), Atom(L"Pad.1").Get(), Atom(entry.atom).Get()});
    EXPECT_EQ(Decode(reference.Get()).version, entry.version) << entry.atom;
  }
}

TEST_F(AccessReference, NumberedAtomsNeedTheirNumber) {
  // A letter followed by something that is not a number reads as 0. As Decoded starts the view at
  // -1, this 0 comes from the reader.
  const auto viewLetter = List(L"Selection_RSur", {gn_.Get(), Atom(L"Pad.1").Get(), Atom(L"Vx").Get()});
  EXPECT_EQ(Decode(viewLetter.Get()).view, 0);
  // With nothing after the letter the reader raises an error, so a caller gets no result code for
  // these.
  for (const wchar_t* bare : {L"V", L"Z", L"G"}) {
    const auto reference = List(L"Selection_RSur", {gn_.Get(), Atom(L"Pad.1").Get(), Atom(bare).Get()});
    const Raised raised = RaisedBy([&] { Decode(reference.Get()); });
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
    EXPECT_EQ(raised.text, L"Invalid Naming Syntax") << bare;
  }
}

TEST_F(AccessReference, ShortBareAndSubElementForms) {
  // The support and the scope are enough for a full result of 1; without mode words the mode is 0.
  const auto twoArguments = List(L"Selection_REdge", {gn_.Get(), Atom(L"Pad.1").Get()});
  const Decoded two = Decode(twoArguments.Get());
  EXPECT_EQ(two.result, 1);
  EXPECT_EQ(Text(two.scope), L"Pad.1");
  EXPECT_EQ(two.mode, 0u);

  // Without a scope the result drops to 2, though the kind of element is still known from the
  // label.
  const Decoded one = Decode(List(L"Selection_REdge", {gn_.Get()}).Get());
  EXPECT_EQ(one.result, 2);
  EXPECT_EQ(one.scope, nullptr);
  EXPECT_EQ(one.label, strSelREdge);

  // A reference that is no access at all is given back as its own gn, under the label of the old
  // form.
  const Decoded bare = Decode(gn_.Get());
  EXPECT_EQ(bare.result, 2);
  EXPECT_EQ(bare.gn, gn_.Get());
  EXPECT_EQ(bare.label, QORUnicodeString(L"old-KVL2"));
  EXPECT_EQ(bare.extension, MfLabelBRepExtension);

  // The wrapper adds only its name around the support. The result is that of what it wraps: 2 here
  // for a bare face reference, 1 below for an edge access that has its scope.
  const auto axis = JN::GetBRepAccessSubElemNamingReference(gn_.Get(), MfLabelAxisExtension);
  EXPECT_EQ(Text(axis.Get()), L"Axis(" + Text(gn_.Get()) + L")");
  const Decoded sub = Decode(axis.Get());
  EXPECT_EQ(sub.result, 2);
  EXPECT_EQ(sub.isSubElement, 1);
  EXPECT_EQ(sub.extension, MfLabelAxisExtension);
  const auto edge = Write(MfREdgeElement, 0, 0, 15.0, 0);
  const Decoded extremity =
      Decode(JN::GetBRepAccessSubElemNamingReference(edge.Get(), MfLabelExtremityExtension).Get());
  EXPECT_EQ(extremity.result, 1);
  EXPECT_EQ(extremity.extension, MfLabelExtremityExtension);

  // A point on an edge gets no wrapper from this method: the very same reference comes back.
  const auto same = JN::GetBRepAccessSubElemNamingReference(gn_.Get(), MfLabelPointOnEdgeExtension);
  EXPECT_EQ(same.Get(), gn_.Get());
}

TEST_F(AccessReference, DamagedReferencesFailTheDecode) {
  // The four cases are an access without arguments and sub-elements around nothing, around an atom
  // and around null. Each ends in result 0 and a breadcrumb, not in a raised error.
  const auto noArgument = List(L"Selection_RSur", {});
  const auto axisWithoutSupport = List(L"Axis", {});
  const auto axisOfAtom = List(L"Extremity", {Atom(L"gn").Get()});
  const auto axisOfNull = List(L"PlanarSubElement", {nullptr});
  for (QORNamingReference* reference :
       {noArgument.Get(), axisWithoutSupport.Get(), axisOfAtom.Get(), axisOfNull.Get()}) {
    // A new recorder for each reference keeps the breadcrumb of one pass from satisfying the check
    // of the next.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(Decode(reference).result, 0) << Text(reference);
    EXPECT_TRUE(recorder.Has(-9012, "QORMfJNServices::DecodeMfNamingReference(avec RZLLevel) erreur"));
  }
  // A bare atom or a null pointer is a misuse by the caller and raises, unlike the damaged lists
  // above.
  const auto atom = Atom(L"Selection_RSur");
  EXPECT_EQ(RaisedBy([&] { Decode(atom.Get()); }).text, L"Journaling String not a QORINamingReference");
  EXPECT_EQ(RaisedBy([] { Decode(nullptr); }).text, L"iMfNamingReference");
}

TEST_F(AccessReference, TheWriterNeedsItsArgumentsAndAnElementTypeWithALabel) {
  EXPECT_EQ(RaisedBy([&] { JN::GetBRepAccessNamingReference(nullptr, MfRSurElement, pad_, 0, 0, 15.0, 0); }).text,
            L"GNNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::GetBRepAccessNamingReference(gn_.Get(), MfRSurElement, {}, 0, 0, 15.0, 0); }).text,
            L"ScopeAccess");
  // The type is a valid enumerator, but an axis is written by wrapping a reference, so it has no
  // access label of its own.
  EXPECT_EQ(RaisedBy([&] { Write(MfAxisElement, 0, 0, 15.0, 0); }).text, L"invalid argument ElementType");
}
