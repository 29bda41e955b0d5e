// References of B-rep features: what the writer puts in and in which order, what the reader gives back, and
// the damaged references it refuses.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "tests/QORZvrBrepReport/ReferenceFixture.h"

using JN = QORMfJNServices;
using Utils = QORMfBRepUtils;

namespace {

/// A featurize word with every field set: build type, build error, support, then the five two-valued
/// fields (resolution, connexity, fond, reroute, inverse).
std::uint32_t Word(int build, int error, int support, int resolution, int connexity, int fond, int reroute,
                   int inverse) {
  // The setters change the word in place, one field each. For the last five fields 1 is the value
  // that writes no atom and 0 the one that does: five zeros give Dynamic, KoNoConnexResult,
  // MonoFond, GeometricRerouteAuthorized and Inversed.
  std::uint32_t mode = 0;
  Utils::SetBuildTypeFeaturizeMode(build, mode);
  Utils::SetBuildErrorFeaturizeMode(error, mode);
  Utils::SetSupportFeaturizeMode(support, mode);
  Utils::SetResolutionTypeFeaturizeMode(resolution, mode);
  Utils::SetConnexityResultModeFeaturizeMode(connexity, mode);
  Utils::SetFondTypeFeaturizeMode(fond, mode);
  Utils::SetRerouteModeFeaturizeMode(reroute, mode);
  Utils::SetInverseModeFeaturizeMode(inverse, mode);
  return mode;
}

/// What the feature form of the reader gives back.
struct Decoded {
  // A gn that is still null after the decode means that the reader gave none back; the table of
  // damaged references depends on this.
  int result = -1;
  QORNamingReference* gn = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = -1;
  std::uint32_t bodyMode = 0, mode = 0;
  double version = -1;
};

// The two mode words select the feature form of the overloaded reader. The access form takes a
// scope, a view and a level instead.
Decoded Decode(QORNamingReference* reference) {
  Decoded d;
  d.result =
      JN::DecodeMfNamingReference(reference, d.gn, d.label, d.isSubElement, d.extension, d.bodyMode, d.mode, d.version);
  return d;
}

class BRepReference : public ReferenceFixture {
 protected:
  // The mode comes before the body mode here and after it in the writer. Both are plain 32-bit
  // words, so a swap would compile without a word.
  QORNamingReference_var Write(std::uint32_t mode, std::uint32_t bodyMode = 0, double version = MFBRepVersion_KVL15,
                               const QORUnicodeString& label = strMfRsur) {
    return JN::GetBRepNamingReference(gn_.Get(), Context(), label, bodyMode, mode, version);
  }
  void SetUp() override {
    ReferenceFixture::SetUp();
    gn_ = FaceReference();
  }
  QORNamingReference_var gn_;
};

}  // namespace

TEST_F(BRepReference, DefaultModesGiveFiveArguments) {
  // Build type 1, build error 1 and support 3 give the three middle atoms. The five ones and body
  // mode 0 write nothing, so the version follows at once.
  const auto reference = Write(Word(1, 1, 3, 1, 1, 1, 1, 1));
  const std::vector<std::wstring> expected{Text(gn_.Get()), L"WithPermanentBody", L"WithoutBuildError",
                                           L"WithDefaultFeatureSupport", L"MFBRepVersion_KVL15"};
  EXPECT_EQ(ArgumentTexts(reference.Get()), expected);
  EXPECT_EQ(Text(reference.Get()).substr(0, 5), L"RSur(");
}

TEST_F(BRepReference, EveryOptionalAtomComesInItsPlace) {
  // With zeros in the five fields and a body mode, the list reaches its full eleven arguments. The
  // version stays last, after the body atom.
  const auto reference = Write(Word(0, 0, 2, 0, 0, 0, 0, 0), MfSBWithMonoBody, MFBRepVersion_KVL13_GA, strMfFedge);
  const std::vector<std::wstring> expected{Text(gn_.Get()),
                                           L"WithTemporaryBody",
                                           L"WithBuildError",
                                           L"WithSelectingFeatureSupport",
                                           L"Dynamic",
                                           L"KoNoConnexResult",
                                           L"MonoFond",
                                           L"GeometricRerouteAuthorized",
                                           L"Inversed",
                                           L"WithMonoBody",
                                           L"MFBRepVersion_KVL13_GA"};
  EXPECT_EQ(ArgumentTexts(reference.Get()), expected);
  // Index 4 is the place right after gn, build type, build error and support, since the five ones
  // leave no atom in between.
  EXPECT_EQ(ArgumentTexts(Write(Word(1, 1, 4, 1, 1, 1, 1, 1), MfSBWithMultiBody).Get())[4], L"WithMultiBody");
}

TEST_F(BRepReference, ReadsBackWhatWasWritten) {
  // Build type 1, build error 0 and support 1 are the permanent, with-error and last-support
  // values checked below.
  const auto reference = Write(Word(1, 0, 1, 1, 1, 1, 1, 1), MfSBWithMultiBody, MFBRepVersion_KVL9, strMfBorderRedge);
  const Decoded d = Decode(reference.Get());
  EXPECT_EQ(d.result, 1);
  EXPECT_EQ(d.gn, gn_.Get());
  EXPECT_EQ(d.label, strMfBorderRedge);
  EXPECT_EQ(d.isSubElement, 0);
  EXPECT_EQ(d.extension, MfLabelBRepExtension);
  // The reader adds MfSimpleBRep, which was not in the body mode handed to the writer.
  EXPECT_EQ(d.bodyMode, MfSimpleBRep | MfSBWithMultiBody);
  EXPECT_EQ(d.version, MFBRepVersion_KVL9);
  EXPECT_EQ(Utils::GetBRepBuildType(d.mode), MfPermanentBodyType);
  EXPECT_EQ(Utils::GetBRepBuildError(d.mode), MfWithBuildErrorType);
  EXPECT_EQ(Utils::GetBRepSupportType(d.mode), MfLastSupportType);
}

// The reader keeps only the fond and connexity values written while it handled the last optional argument,
// and never carries the resolution, reroute and inverse modes.
TEST_F(BRepReference, FondAndConnexitySurviveOnlyAsTheLastArgument) {
  // All five fields are 0, so their atoms are written, but the version atom comes after them and
  // is the last one handled. The values read back are therefore not those that went in.
  const Decoded written = Decode(Write(Word(0, 1, 0, 0, 0, 0, 0, 0)).Get());
  EXPECT_EQ(written.result, 1);
  EXPECT_EQ(Utils::GetBRepFondType(written.mode), MfMultiFondType);
  EXPECT_EQ(Utils::GetBRepConnexityResultMode(written.mode), MfNoConnexAcceptedMode);
  EXPECT_EQ(Utils::GetBRepResolutionType(written.mode), MfStaticResolution);
  EXPECT_EQ(Utils::GetBRepInverseMode(written.mode), MfNotInversedMode);

  // The list is built by hand because the writer always ends with a version. With MonoFond at the
  // end its value survives, and the version is reported as unknown.
  const auto monoFondLast = List(L"RSur", {gn_.Get(), Atom(L"WithTemporaryBody").Get(),
                                           Atom(L"WithoutBuildError").Get(), Atom(L"MonoFond").Get()});
  const Decoded last = Decode(monoFondLast.Get());
  EXPECT_EQ(last.result, 1);
  EXPECT_EQ(Utils::GetBRepFondType(last.mode), MfMonoFondType);
  EXPECT_EQ(last.version, MFBRepVersion_UNKNOWN);
}

TEST_F(BRepReference, WithoutBodyIsReadButNeverWritten) {
  // A word holds "no body" as neither body flag, which reads as a temporary body.
  EXPECT_EQ(ArgumentTexts(Write(Word(2, 1, 3, 1, 1, 1, 1, 1)).Get())[1], L"WithTemporaryBody");
  // Only a list built by hand can hold this atom. Three arguments suffice for result 1, so support
  // and version are optional for the reader.
  const auto reference = List(L"FVertex", {gn_.Get(), Atom(L"WithoutBody").Get(), Atom(L"WithoutBuildError").Get()});
  const Decoded d = Decode(reference.Get());
  EXPECT_EQ(d.result, 1);
  EXPECT_FALSE(d.mode & MfTemporaryBody);
  EXPECT_FALSE(d.mode & MfPermanentBody);
}

TEST_F(BRepReference, TheWriterRefusesWhatItCannotWrite) {
  // The word itself is one the writer accepts, so each error below can come only from the version
  // or from the missing argument.
  const std::uint32_t mode = Word(1, 1, 3, 1, 1, 1, 1, 1);
  EXPECT_EQ(RaisedBy([&] { Write(mode, 0, 7.0); }).text, L"invalid argument BRepVersion");
  EXPECT_EQ(RaisedBy([&] { Write(mode, 0, MFBRepVersion_UNKNOWN); }).text, L"invalid argument BRepVersion");
  EXPECT_EQ(RaisedBy([&] { JN::GetBRepNamingReference(nullptr, Context(), strMfRsur, 0, mode, 15.0); }).text,
            L"GNNamingReference");
  EXPECT_EQ(RaisedBy([&] { JN::GetBRepNamingReference(gn_.Get(), {}, strMfRsur, 0, mode, 15.0); }).text,
            L"namingContext");
}

TEST_F(BRepReference, ShortAndBareReferences) {
  // One recorder watches all three short forms: result 2 is a valid answer and must leave no
  // breadcrumb.
  QORBreadcrumbRecorder recorder;
  const Decoded one = Decode(List(L"REdge", {gn_.Get()}).Get());
  EXPECT_EQ(one.result, 2);
  EXPECT_EQ(one.label, strMfRedge);
  EXPECT_EQ(one.gn, gn_.Get());

  // Domain is not taken as a kind of feature, so the whole list is given back as the gn of an old
  // form. With a known label such as RSur, two arguments are an error instead.
  const auto domain = List(L"Domain", {gn_.Get(), Atom(L"WithTemporaryBody").Get()});
  const Decoded bare = Decode(domain.Get());
  EXPECT_EQ(bare.result, 2);
  EXPECT_EQ(bare.gn, domain.Get());
  EXPECT_EQ(bare.label, QORUnicodeString(L"old-KVL2"));

  const Decoded selector = Decode(gn_.Get());
  EXPECT_EQ(selector.result, 2);
  EXPECT_EQ(selector.gn, gn_.Get());
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
}

TEST_F(BRepReference, DamagedReferencesFailTheDecode) {
  // These handles are named because the table below holds plain pointers, and the references must
  // live until the loop is done.
  const auto a = Atom(L"WithTemporaryBody");
  const auto b = Atom(L"WithoutBuildError");
  const auto extra =
      List(L"RSur", {gn_.Get(), a.Get(), b.Get(), Atom(L"Unexpected").Get(), Atom(L"MFBRepVersion_KVL15").Get()});
  const auto two = List(L"RSur", {gn_.Get(), a.Get()});
  const auto empty = List(L"RSur", {});
  const auto nullBuild = List(L"RSur", {gn_.Get(), nullptr, b.Get()});
  const auto axisOfAccess = List(L"Axis", {List(L"Selection_RSur", {gn_.Get()}).Get()});
  const auto access = List(L"Selection_REdge", {gn_.Get()});
  const auto axisWithoutSupport = List(L"Axis", {});
  const auto axisOfAtom = List(L"Axis", {a.Get()});
  const auto pointWithoutSupport = List(L"PointOnEdge_0.5", {});
  // The gn column tells how far the reader got. With three or more arguments it has already handed
  // out the gn when it fails on a later atom; with two it fails before that. Code -9001 stands for
  // an access where a feature is expected, also inside a sub-element, and -9002 for the malformed
  // lists.
  const struct {
    const char* name;
    QORNamingReference* reference;
    int code;
    QORNamingReference* gn;
  } cases[] = {
      {"an unrecognised atom", extra.Get(), -9002, gn_.Get()},
      {"two arguments", two.Get(), -9002, nullptr},
      {"no argument", empty.Get(), -9002, nullptr},
      {"a null build type", nullBuild.Get(), -9002, gn_.Get()},
      {"an access inside a sub-element", axisOfAccess.Get(), -9001, nullptr},
      {"an access", access.Get(), -9001, nullptr},
      {"a sub-element without support", axisWithoutSupport.Get(), -9002, nullptr},
      {"a sub-element around an atom", axisOfAtom.Get(), -9002, nullptr},
      {"a point on edge without support", pointWithoutSupport.Get(), -9002, nullptr},
  };
  for (const auto& entry : cases) {
    QORBreadcrumbRecorder recorder;
    const Decoded d = Decode(entry.reference);
    EXPECT_EQ(d.result, 0) << entry.name;
    EXPECT_EQ(d.gn, entry.gn) << entry.name;
    // Comparing the whole list of codes also proves that a failure leaves exactly one breadcrumb.
    EXPECT_EQ(recorder.Codes(), std::vector<int>{entry.code}) << entry.name;
    EXPECT_TRUE(recorder.Has(entry.code, "QORMfJNServices::DecodeMfNamingReference(avec BRepVersion) erreur"));
  }
  // A null pointer or a bare atom raises and never reaches the result code.
  EXPECT_EQ(RaisedBy([] { Decode(nullptr); }).text, L"MfNamingReference");
  EXPECT_EQ(RaisedBy([&] { Decode(a.Get()); }).text, L"Journaling String not a QORINamingReference");
}

TEST_F(BRepReference, SubElementsAndOtherKindsAreRecognised) {
  const auto feature = Write(Word(1, 1, 3, 1, 1, 1, 1, 1));
  // The letter goes to the writer and comes back from the reader as the extension; the written
  // label is the long name. For P the suffix is appended to that name, so P with _0.25 becomes
  // PointOnEdge_0.25.
  const struct {
    const wchar_t* letter;
    const wchar_t* suffix;
    const wchar_t* label;
  } subElements[] = {{L"A", L"", L"Axis"},
                     {L"X", L"", L"Extremity"},
                     {L"T", L"", L"PlanarSubElement"},
                     {L"P", L"_0.25", L"PointOnEdge_0.25"}};
  for (const auto& entry : subElements) {
    const auto reference = JN::GetBRepSubElemNamingReference(feature.Get(), QORUnicodeString(entry.letter),
                                                             QORUnicodeString(entry.suffix));
    EXPECT_EQ(Text(reference.Get()), std::wstring(entry.label) + L"(" + Text(feature.Get()) + L")");
    // The reader looks through the wrapper: label and gn are those of the feature inside, and only
    // the extension tells of the sub-element.
    const Decoded d = Decode(reference.Get());
    EXPECT_EQ(d.result, 1) << entry.label;
    EXPECT_EQ(d.isSubElement, 1);
    EXPECT_EQ(d.extension, QORUnicodeString(entry.letter));
    EXPECT_EQ(d.label, strMfRsur);
    EXPECT_EQ(d.gn, gn_.Get());
  }
  // The ratio is read back from the suffix of the label, here 0.25.
  EXPECT_DOUBLE_EQ(
      JN::GetRatioFromNamingReference(
          JN::GetBRepSubElemNamingReference(feature.Get(), MfLabelPointOnEdgeExtension, QORUnicodeString(L"_0.25"))
              .Get()),
      0.25);

  // These kinds are recognised by their label alone, even with no arguments. Here the label read
  // back is their own, which is needed to tell the two edge kinds apart because they share an
  // extension.
  const struct {
    const wchar_t* label;
    const QORUnicodeString& extension;
  } others[] = {{L"IntersectionBRep", MfLabelIntersectionBRepExtension},
                {L"SuperBRep", MfLabelSuperBRepExtension},
                {L"TgtEdge", MfLabelIntersectionEdgeExtension},
                {L"SngIntersEdge", MfLabelIntersectionEdgeExtension}};
  for (const auto& entry : others) {
    const Decoded d = Decode(List(entry.label, {}).Get());
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.isSubElement, 1);
    EXPECT_EQ(d.extension, entry.extension);
    EXPECT_EQ(d.label, QORUnicodeString(entry.label));
  }
}

TEST_F(BRepReference, AnyOtherLetterGivesTheReferenceItself) {
  // The count is taken first to show that the returned handle adds its own reference. Without
  // that, its release would take away the one gn_ holds.
  const int before = gn_->GetReferenceCount();
  const auto same = JN::GetBRepSubElemNamingReference(gn_.Get(), MfLabelBRepExtension);
  EXPECT_EQ(same.Get(), gn_.Get());
  EXPECT_EQ(gn_->GetReferenceCount(), before + 1);
  EXPECT_EQ(RaisedBy([] { JN::GetBRepSubElemNamingReference(nullptr, MfLabelAxisExtension); }).text,
            L"GNNamingReference");
}

TEST_F(BRepReference, AnOldestFormKindComesFromItsSelector) {
  const QORReportSelect_var face = QORReportSelect::GetSelect(padScope_, cells_[0], QORReportSelect::RelimitedFace);
  QORUnicodeString label;
  // The scope is optional: with null or with the pad's scope the selected face gives the same
  // label. Only the selector is required.
  JN::GetBRepStrTypeKVL2(face.Get(), nullptr, label);
  EXPECT_EQ(label, strMfFsur);
  JN::GetBRepStrTypeKVL2(face.Get(), padScope_, label);
  EXPECT_EQ(label, strMfFsur);
  EXPECT_EQ(RaisedBy([&] { JN::GetBRepStrTypeKVL2(nullptr, padScope_, label); }).text, L"Selector");
}
