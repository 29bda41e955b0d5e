// Mechanical extended labels: their decoding field by field, the forced view, the key syntax of faces on
// real features of each kind, the keyword of a pad's naming nodes, and the resolution of a pad's top face
// label back to that face, before and after the pad grows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using Labels = QOREtiquetteServices;
using QORTestSupport::RaisedBy;

// Checks the text side of B-rep naming in three stages: bare label strings are taken apart,
// keywords and codes are translated for real features, and labels made from a pad are resolved
// back to its cells. Decode gathers the decoder's many outputs in one struct so that a test can
// compare them field by field. KeyedPart and PadLabel build their parts anew for each test, and
// expected cells are found by a point on the solid. Some state outlives a call, namely the forced
// view and the labels of naming nodes, so the order of steps inside those tests matters.
struct Decoded {
  int answer = -1;
  QORUnicodeString rest, type;
  std::uint32_t mode = 0;
  // View and level start at -1 because the decoder reports 0 for a field that the label lacks; a
  // -1 left over would mean that it was never written.
  int view = -1;
  double version = -1;
  int level = -1;
};

Decoded Decode(const wchar_t* label) {
  Decoded d;
  d.answer = Labels::DecodeMechanicalExtendedLabel(QORUnicodeString(label), d.rest, d.type, d.mode, d.view, d.version,
                                                   d.level);
  return d;
}

}  // namespace

TEST(MechanicalLabelDecode, EachFieldIsReadInItsOrder) {
  struct Case {
    const wchar_t* label;
    std::uint32_t mode;
    int view;
    double version;
    int level;
    const wchar_t* type;
    const wchar_t* rest;
  };
  const Case cases[] = {
      {L"IDV12Z215Bface", MfInitialFeatureSupport | MfDynamicFeatureSupport, 2, BRepAccessVersion_KVL15, 0, L"B",
       L"face"},
      {L"FLMKDOV212Z215G17Aaxis",
       MfFunctionalFeaturization | MfLastFeatureSupport | MfMonoFond | MfKoNoConnexResult | MfDynamicFeatureSupport |
           MfInSameToolFeatureSupport,
       12, BRepAccessVersion_KVL15, 7, L"A", L"axis"},
      {L"Z217Xend", 0, 0, BRepAccessVersion_UNKNOWN, 0, L"X", L"end"},
      {L"Z215G3-12T", 0, 0, BRepAccessVersion_KVL15, -12, L"T", L""},
      {L"Bplain", 0, 0, BRepAccessVersion_UNKNOWN, 0, L"B", L"plain"},
  };
  for (const Case& c : cases) {
    const Decoded d = Decode(c.label);
    // Label Z217Xend also gives 0: a version the decoder does not know is reported as unknown and
    // is no failure.
    EXPECT_EQ(d.answer, 0) << QORUnicodeString(c.label).ConvertToChar();
    EXPECT_EQ(d.mode, c.mode) << QORUnicodeString(c.label).ConvertToChar();
    EXPECT_EQ(d.view, c.view);
    EXPECT_EQ(d.version, c.version);
    EXPECT_EQ(d.level, c.level);
    EXPECT_EQ(d.type, QORUnicodeString(c.type));
    EXPECT_EQ(d.rest, QORUnicodeString(c.rest));
  }
}

TEST(MechanicalLabelDecode, OnlyTheVersionThatIsAssumedLeavesItsBreadcrumb) {
  QORBreadcrumbRecorder recorder;
  // One recorder serves both labels, so the silent one must come first; after Z215 the breadcrumb
  // would already be there.
  Decode(L"Z217Bx");
  EXPECT_FALSE(recorder.Has(15,
                            "QOREtiquetteServices::DecodeMechanicalExtendedLabel BRepAccessVersion non autorisee "
                            "mais on assume le passe"));
  Decode(L"Z215Bx");
  EXPECT_TRUE(recorder.Has(15,
                           "QOREtiquetteServices::DecodeMechanicalExtendedLabel BRepAccessVersion non autorisee "
                           "mais on assume le passe"));
}

TEST(MechanicalLabelDecode, LabelsWithoutTypeLetterOrWithShortFieldsDoNotDecode) {
  const wchar_t* refused[] = {
      L"LIBx",  // L then I: I is no type letter
      L"V0Bx",  // an empty field leaves the cursor on its letter
      L"Z0Bx",    L"G0Bx",
      L"Z9215Bx",  // more characters announced than the label holds
      L"VxBx",     // a length that is no digit
      L"",        L"Qx",
  };
  // Z9215Bx, for example, announces nine characters after the 9, but only the five of 215Bx
  // follow.
  for (const wchar_t* label : refused) {
    const Decoded d = Decode(label);
    EXPECT_EQ(d.answer, 1) << QORUnicodeString(label).ConvertToChar();
    // On failure the rest and the type come back empty, so a caller cannot mistake a half-read
    // label for a short one.
    EXPECT_TRUE(d.rest.IsEmpty());
    EXPECT_TRUE(d.type.IsEmpty());
  }
  // What was read before the failure stays set.
  const Decoded partial = Decode(L"DV13Z0B");
  // D sets the mode and V13 the view 3 before Z0 stops the reading. The outputs are therefore no
  // sign of success; the answer must be tested.
  EXPECT_EQ(partial.answer, 1);
  EXPECT_EQ(partial.mode, MfDynamicFeatureSupport);
  EXPECT_EQ(partial.view, 3);
}

TEST(MechanicalLabelDecode, AForcedViewServesTheNextDynamicLabelWithoutViewOnce) {
  // The forced view is kept by the class between calls, so each line below depends on those before
  // it.
  Labels::ForceNumView(2);
  EXPECT_EQ(Decode(L"Z215Bx").view, 0) << "a label that is not dynamic leaves the forced view";
  EXPECT_EQ(Decode(L"DV11Z215Bx").view, 1) << "a label with its own view leaves it too";
  // The first label that is dynamic and has no view of its own takes the forced 2 and uses it up;
  // the same label gives 0 on the next line.
  EXPECT_EQ(Decode(L"DZ215Bx").view, 2);
  EXPECT_EQ(Decode(L"DZ215Bx").view, 0);
  Labels::ForceNumView(3);
  // 3 is not taken as a forced view: the dynamic label that follows still reads 0.
  EXPECT_EQ(Decode(L"DZ215Bx").view, 0);
  Labels::ForceNumView(1);
  Labels::ForceNumView(0);
  // This last decoding also uses up the forced 1, so no view is left over for the tests that run
  // later.
  EXPECT_EQ(Decode(L"DZ215Bx").view, 1) << "0 is no view to force and leaves the one forced";
}

namespace {

/// A part with a feature of each kind the key syntax tells apart.
class KeyedPart : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The hole and the fillet are placed on a face and an edge of the pad, which can be found only
    // once the pad has been updated.
    part.Update();
    hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
    Workbench::Sketch profile = part.NewSketch(Workbench::Rectangle(10, 10), 2);
    revolution = part.Revolution(profile, 90);
    // {50, 0, 20} is the middle of the edge where the top meets the side at y = 0.
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
  }

  // SyntaxeFsurKey is overloaded by string type: a QORString is a code to turn into a keyword, a
  // QORUnicodeString a keyword to turn into a code. The conversion here picks the first form.
  QORUnicodeString Keyword(const Workbench::Feature& feature, const char* code) {
    return Labels::SyntaxeFsurKey(feature.Spec(), QORString(code));
  }

  Workbench::Part part;
  Workbench::Feature pad, hole, revolution, fillet;
};

std::wstring RaisedText(const std::function<void()>& action) { return RaisedBy(action).text; }

}  // namespace

TEST_F(KeyedPart, KeywordsGiveTheCodesOfTheirKind) {
  // A null feature is a valid argument and is treated as a basic primitive, which accepts both the
  // Start and the OutsideThickness keywords.
  const QORISpecObject_var basic;
  // The rows hold pointers to the handles, not copies, so the features must outlive the table;
  // they are members of the fixture.
  const std::tuple<const QORISpecObject_var*, QORUnicodeString, const char*> cases[] = {
      {&pad.Spec(), MfKeyTop, "2"},
      {&pad.Spec(), MfKeyTopGeometry, "2"},
      {&pad.Spec(), MfKeyBottom, "1"},
      {&pad.Spec(), MfKeyBottomGeometry, "1"},
      {&pad.Spec(), MfKeyExtrudedFrom, "0"},
      {&revolution.Spec(), MfKeyStart, "1"},
      {&hole.Spec(), MfKeyEnd, "2"},
      {&revolution.Spec(), MfKeyExtrudedFrom, "0"},
      {&basic, MfKeyStart, "1"},
      {&basic, MfKeyOutsideThickness, "2"},
      {&fillet.Spec(), MfKeyInsideThickness, "1"},
      {&fillet.Spec(), QORUnicodeString(L"Custom"), "Custom"},
  };
  for (const auto& [feature, keyword, code] : cases)
    EXPECT_EQ(Labels::SyntaxeFsurKey(*feature, keyword), QORString(code)) << keyword.ConvertToChar();
  // The other form gives the code as a number, so it can serve only keywords whose code is
  // numeric.
  EXPECT_EQ(Labels::SyntaxeFsur(pad.Spec(), MfKeyTop), 2);
  EXPECT_EQ(Labels::SyntaxeFsur(revolution.Spec(), MfKeyStart), 1);
}

TEST_F(KeyedPart, AKeywordOfAnotherKindIsRefused) {
  const std::tuple<const QORISpecObject_var*, QORUnicodeString, const wchar_t*> cases[] = {
      {&pad.Spec(), MfKeyStart, L"Keyword 'Start' is valid for revolute surface only"},
      {&pad.Spec(), MfKeyInsideThickness, L"Keyword 'InsideThickness' is valid for shell surface only"},
      {&revolution.Spec(), MfKeyTop, L"Keyword 'Top' is valid for prism, sweep or stiffner surface definition only"},
      {&hole.Spec(), MfKeyBottomGeometry,
       L"Keyword 'BottomGeometry' is valid for prism, sweep or stiffner surface definition only"},
      {&pad.Spec(), QORUnicodeString(L"Custom"), L"Keyword 'Custom' is unknown for basic primitive"},
      {&fillet.Spec(), QORUnicodeString(), L"Keyword '' is unknown "},
  };
  // Every row must raise. The text names the keyword as it was passed in, so even the empty one
  // shows up between its quotes.
  for (const auto& [feature, keyword, text] : cases) {
    const auto raised = RaisedBy([&] { Labels::SyntaxeFsurKey(*feature, keyword); });
    EXPECT_EQ(raised.errorClass, "QORMfErrInternalError") << keyword.ConvertToChar();
    EXPECT_EQ(raised.text, std::wstring(text));
  }
  // The code of a basic primitive's own keyword is no number.
  const auto own = RaisedBy([&] { Labels::SyntaxeFsur(fillet.Spec(), QORUnicodeString(L"Custom")); });
  // The text form accepts Custom for the fillet and gives it back unchanged; only the number form
  // has to refuse it.
  EXPECT_EQ(own.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(own.text, std::wstring(L"Keyword 'Custom' is unknown "));
}

TEST_F(KeyedPart, EachRefusedKeywordIsRaisedFromItsOwnLine) {
  std::vector<QORRaiseRecord> raises;
  for (const auto& refused :
       std::vector<std::function<void()>>{[&] { Labels::SyntaxeFsurKey(pad.Spec(), MfKeyStart); },
                                          [&] { Labels::SyntaxeFsurKey(pad.Spec(), MfKeyInsideThickness); }}) {
    // The recorder is set up before the refused call and renewed for each one, so exactly one
    // raise is expected in it.
    const QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy(refused).errorClass, "QORMfErrInternalError");
    ASSERT_EQ(recorder.Raises().size(), 1u);
    raises.push_back(recorder.Raises()[0]);
  }
  // Two kinds of refusal with two places of origin: the line tells them apart even where class and
  // code are equal.
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) {
    EXPECT_EQ(raise.code, 33339);
    EXPECT_NE(raise.file.find("QOREtiquetteServicesKeys.cpp"), std::string::npos) << raise.file;
  }
}

TEST_F(KeyedPart, CodesGiveTheKeywordsOfTheirKind) {
  EXPECT_EQ(Keyword(pad, "0"), MfKeyExtrudedFrom);
  EXPECT_EQ(Keyword(pad, "1"), MfKeyBottom);
  EXPECT_EQ(Keyword(pad, "2"), MfKeyTop);
  // Codes 0 and 4 of a pad both give ExtrudedFrom, so translating a code to its keyword and back
  // need not return the same code.
  EXPECT_EQ(Keyword(pad, "4"), MfKeyExtrudedFrom);
  EXPECT_EQ(Keyword(revolution, "0"), MfKeyExtrudedFrom);
  EXPECT_EQ(Keyword(revolution, "1"), MfKeyStart);
  EXPECT_EQ(Keyword(hole, "2"), MfKeyEnd);
  // The fillet has no table of codes: the code's own text becomes the keyword.
  EXPECT_EQ(Keyword(fillet, "7"), QORUnicodeString(L"7"));
  EXPECT_EQ(Labels::SyntaxeFsur(pad.Spec(), 2), MfKeyTop);
  // Without a feature the number is returned as text, as for a basic primitive.
  EXPECT_EQ(Labels::SyntaxeFsur(QORISpecObject_var(), 1), QORUnicodeString(L"1"));
  EXPECT_EQ(RaisedText([&] { Keyword(revolution, "3"); }),
            std::wstring(L"ModelerCode '3' is unknown for basic primitive"));
  // A pad or a revolution refuses a code outside its table, where the fillet would have passed it
  // through.
  EXPECT_EQ(RaisedText([&] { Keyword(pad, "9"); }), std::wstring(L"ModelerCode '9' is unknown for basic primitive"));
}

TEST_F(KeyedPart, ANodesKeywordComesFromItsLabel) {
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_NE(scope, nullptr);
  // The way from a cell to its node: the selector names the relimited face inside the pad's scope,
  // and resolving it gives the naming nodes behind that face.
  const QORReportSelect_var selector = QORReportSelect::GetSelect(
      scope, QORBaseUnknown_var(pad.FaceAt({50, 25, 20}).cell), QORReportSelect::RelimitedFace);
  ASSERT_TRUE(selector);
  QORListPtrQORBrpObject nodes;
  QORMfBRepResolve::ResolveBrpObjects(selector.Get(), scope, nodes);
  // The lists count from 1, so nodes[1] is the only element.
  ASSERT_EQ(nodes.Size(), 1);
  EXPECT_EQ(nodes[1]->GetLabel(), QORString("2"));
  EXPECT_EQ(Labels::GetKey(pad.Spec(), nodes[1]), MfKeyTop);
  // The same node, read for the revolution, gives End: the label 2 is interpreted by the feature
  // passed in, not by the one that owns the node.
  EXPECT_EQ(Labels::GetKey(revolution.Spec(), nodes[1]), MfKeyEnd);

  const auto noFeature = RaisedBy([&] { Labels::GetKey(QORISpecObject_var(), nodes[1]); });
  EXPECT_EQ(noFeature.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(noFeature.text, std::wstring(L"Feature"));
  // Each argument has its own null check, and the error text names the one that is missing.
  EXPECT_EQ(RaisedText([&] { Labels::GetKey(pad.Spec(), nullptr); }), std::wstring(L"Node"));
}

TEST_F(KeyedPart, ALabelNumberBeyondTheRangeOfAnIntIsACodeOfItsOwn) {
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_NE(scope, nullptr);
  const QORReportSelect_var selector = QORReportSelect::GetSelect(
      scope, QORBaseUnknown_var(pad.FaceAt({50, 25, 20}).cell), QORReportSelect::RelimitedFace);
  QORListPtrQORBrpObject nodes;
  QORMfBRepResolve::ResolveBrpObjects(selector.Get(), scope, nodes);
  ASSERT_EQ(nodes.Size(), 1);
  QORBrpObject* node = nodes[1];
  // The basic primitive keeps the code as its keyword; 2^32 + 1 and 2^32 + 2 are no bottom or top of a pad.
  const std::tuple<const char*, const char*> basic[] = {{"4294967297", "4294967297"},
                                                        {"-2147483649", "-2147483649"},
                                                        {"0004294967298x", "4294967298"},
                                                        {"2147483647", "2147483647"},
                                                        {"x", "0"}};
  for (const auto& [label, keyword] : basic) {
    // This changes the node in the live scope, so every label set here stays until the next one
    // replaces it.
    node->SetLabel(QORString(label));
    EXPECT_EQ(Labels::GetKey(fillet.Spec(), node).ConvertToChar(), keyword) << label;
  }
  // The third label is 2^64 + 2, which would wrap to 2, the top, even in 64 bits.
  for (const char* label : {"4294967297", "4294967298", "18446744073709551618"}) {
    node->SetLabel(QORString(label));
    EXPECT_EQ(RaisedText([&] { Labels::GetKey(pad.Spec(), node); }),
              L"ModelerCode '" + QORFromUtf8(label) + L"' is unknown for basic primitive")
        << label;
  }
  // Puts the node's own label back; the keyword returns with it, so nothing of the earlier labels
  // was kept.
  node->SetLabel(QORString("2"));
  EXPECT_EQ(Labels::GetKey(pad.Spec(), node), MfKeyTop);
}

namespace {

/// A pad whose top face has an access, and the mechanical extended label of that access.
class PadLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The factory is reached through the part's B-rep container, which is kept because TearDown
    // needs it to delete the factory.
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
    QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
    // The face is found as a cell first and then turned into an access within the pad's naming
    // scope.
    top = factory->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)), Scope(),
                                 MfSelectInitReuse);
    ASSERT_TRUE(top);
    // Taken while the pad is 20 long. The tests reuse this string after the pad has grown, so it
    // must not be made again.
    label = top->GetMechanicalExtendedLabel(pad.Spec(), MfDefaultBRepType);
  }
  void TearDown() override {
    // The access came from the factory, so the handle is dropped before the factory is deleted.
    top = QORIBRepAccess_var();
    // TearDown also runs after a failed assertion in SetUp, when the owner may still be null.
    if (owner) owner->DeleteBRepAccessFactory();
  }
  QORBrpScope* Scope() const { return QORMfGNServices::GetScope(pad.Spec(), nullptr, 0); }

  /// The cells the accesses give.
  std::vector<QORBaseUnknown*> Cells(const QORListValQORBaseUnknown_var& accesses) const {
    std::vector<QORBaseUnknown*> cells;
    // The list counts from 1 and its size is included in the loop.
    for (int i = 1; i <= accesses.Size(); ++i) {
      const QORIBRepAccess_var access = As<QORIBRepAccess>(accesses[i]);
      // Something that is no access stays in the result as a null pointer, so the comparison fails
      // on it and does not pass over it.
      cells.push_back(access ? access->GetTopology().Get() : nullptr);
    }
    return cells;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccessFactoryPriv_var owner;
  QORIBRepAccess_var top;
  QORUnicodeString label;
};

}  // namespace

TEST_F(PadLabel, TheTopFacesLabelResolvesToTheTopBeforeAndAfterThePadGrows) {
  Decoded d;
  // Decoding first shows that the label is well formed, so a failure further down points to the
  // resolution.
  ASSERT_EQ(Labels::DecodeMechanicalExtendedLabel(label, d.rest, d.type, d.mode, d.view, d.version, d.level), 0)
      << label.ConvertToChar();
  EXPECT_EQ(d.type, QORUnicodeString(L"B"));
  // The mode bits in the text must equal the mode of the access that wrote it; otherwise the label
  // would be resolved under other rules than it was made with.
  EXPECT_EQ(d.mode, top->GetFeaturizeMode());
  EXPECT_EQ(d.version, BRepAccessVersion_CURRENT);

  QORListValQORBaseUnknown_var accesses;
  QORMfBRepResolve::ResolveMechanicalExtendedLabel(label, Scope(), MfSelectInitNew, accesses);
  ASSERT_EQ(accesses.Size(), 1);
  EXPECT_EQ(Cells(accesses), (std::vector<QORBaseUnknown*>{pad.FaceAt({50, 25, 20}).cell.Get()}));

  // Only the pad changes. The label is the same string, and it must now lead to the face at z =
  // 35.
  pad.SetLength(35);
  part.Update();
  // A new list, so that its size counts only what the second resolution found.
  QORListValQORBaseUnknown_var grown;
  QORMfBRepResolve::ResolveMechanicalExtendedLabel(label, Scope(), MfSelectInitNew, grown);
  ASSERT_EQ(grown.Size(), 1);
  EXPECT_EQ(Cells(grown), (std::vector<QORBaseUnknown*>{pad.FaceAt({50, 25, 35}).cell.Get()}));
}

TEST_F(PadLabel, ALabelThatDoesNotDecodeResolvesToNothingAndAMissingScopeIsRefused) {
  QORListValQORBaseUnknown_var accesses;
  // Z0 in front announces an empty version field, which stops the decoding although a good label
  // follows. The result is an empty list and no error.
  QORMfBRepResolve::ResolveMechanicalExtendedLabel(QORUnicodeString(L"Z0") + label, Scope(), MfSelectInitNew, accesses);
  EXPECT_TRUE(accesses.IsEmpty());
  // The label is good here, so the refusal can only concern the scope; a null scope is raised,
  // while a bad label is not.
  const auto raised =
      RaisedBy([&] { QORMfBRepResolve::ResolveMechanicalExtendedLabel(label, nullptr, MfSelectInitNew, accesses); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, std::wstring(L"iScope"));
}

TEST_F(PadLabel, EachResolvedAccessCarriesASelectorOfItsOwnAndErrorsLeaveTheirBreadcrumb) {
  Decoded d;
  Labels::DecodeMechanicalExtendedLabel(label, d.rest, d.type, d.mode, d.view, d.version, d.level);
  // The selector is made from the rest alone: the mode letters, the fields and the type letter
  // must have been decoded away first.
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(d.rest);
  ASSERT_TRUE(selector);
  QORListValQORBaseUnknown_var accesses;
  QORMfBRepResolve::ResolveForMechanicalExtendedLabel(selector.Get(), Scope(), 0, MfSelectInitNew,
                                                      BRepAccessVersion_CURRENT, accesses, 1);
  ASSERT_EQ(accesses.Size(), 1);
  EXPECT_EQ(Cells(accesses), (std::vector<QORBaseUnknown*>{pad.FaceAt({50, 25, 20}).cell.Get()}));

  QORBreadcrumbRecorder recorder;
  const auto raised = RaisedBy([&] {
    QORMfBRepResolve::ResolveForMechanicalExtendedLabel(nullptr, Scope(), 0, MfSelectInitNew, BRepAccessVersion_CURRENT,
                                                        accesses, 1);
  });
  EXPECT_EQ(raised.text, std::wstring(L"Selector"));
  // The breadcrumb is left and the error still goes on to the caller; recording it does not
  // replace raising it.
  EXPECT_TRUE(recorder.Has(-12345, "QORMfBRepResolve::ResolveForMechanicalExtendedLabel ya un throw"));
}

TEST_F(PadLabel, ASymbolicLinkNeedsAFeatureNumberAndADecodableLabel) {
  QORBrpScope* scope = Scope();
  QORListValQORBaseUnknown_var accesses;
  {
    QORBreadcrumbRecorder recorder;
    // The feature number 0 is answered by E_FAIL and a breadcrumb, not by a raised error, although
    // the label itself is good.
    EXPECT_EQ(QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink(label, 0, scope->GetGraph(), pad.Spec(),
                                                                              MfSelectInitNew, accesses),
              E_FAIL);
    EXPECT_TRUE(recorder.Has(1001, "Erreur QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink"));
  }
  // A label that cannot be decoded gives S_OK with an empty list, so a caller must look at the
  // list and not only at the status.
  EXPECT_EQ(QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink(
                QORUnicodeString(L"Q"), scope->GetKey(), scope->GetGraph(), pad.Spec(), MfSelectInitNew, accesses),
            S_OK);
  EXPECT_TRUE(accesses.IsEmpty());

  // GetResolutionScope raises for a number of 0, where the symbolic-link call returned a status.
  // The three calls each spoil one argument: the number, the graph and the context.
  EXPECT_EQ(RaisedText([&] { QORMfBRepResolve::GetResolutionScope(0, scope->GetGraph(), pad.Spec(), 0, 0, 1); }),
            std::wstring(L"iDiezele == 0"));
  EXPECT_EQ(RaisedText([&] { QORMfBRepResolve::GetResolutionScope(1, nullptr, pad.Spec(), 0, 0, 1); }),
            std::wstring(L"iGraph"));
  EXPECT_EQ(RaisedText([&] { QORMfBRepResolve::GetResolutionScope(1, scope->GetGraph(), {}, 0, 0, 1); }),
            std::wstring(L"iContext"));
}

namespace {

/// The generic-naming label of the element of a pad through a point, in the pad's scope.
QORUnicodeString PadElementLabel(const Workbench::Feature& pad, const Workbench::Element& element,
                                 QORReportSelect::KindCode kind) {
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  const QORReportSelect_var selector = QORReportSelect::GetSelect(scope, element.cell, kind);
  // An element without a selector gives an empty label and no error, so the tests assert that
  // their labels are not empty before using them.
  return selector ? QORMfBRepResolve::GetExtendedLabel(selector.Get(), scope) : QORUnicodeString();
}

}  // namespace

TEST_F(KeyedPart, AnEdgeLabelGivesItsTwoFacesAndAVertexLabelItsFaces) {
  const QORUnicodeString top = PadElementLabel(pad, pad.FaceAt({50, 25, 20}), QORReportSelect::RelimitedFace);
  // {50, 0, 10} lies in the middle of the side at y = 0, which shares the edge at {50, 0, 20} with
  // the top.
  const QORUnicodeString front = PadElementLabel(pad, pad.FaceAt({50, 0, 10}), QORReportSelect::RelimitedFace);
  const QORUnicodeString edge = PadElementLabel(pad, pad.EdgeAt({50, 0, 20}), QORReportSelect::RelimitedEdge);
  const QORUnicodeString corner = PadElementLabel(pad, pad.VertexAt({0, 0, 20}), QORReportSelect::Vertex);
  ASSERT_FALSE(top.IsEmpty() || front.IsEmpty() || edge.IsEmpty() || corner.IsEmpty());

  QORUnicodeString first, second;
  Labels::ReadREdgeEtiquettes(edge, first, second);
  // The order of the two faces is not fixed, so either one is accepted; each label must equal, as
  // text, the one made directly from the face.
  EXPECT_TRUE((first == top && second == front) || (first == front && second == top))
      << first.ConvertToChar() << " | " << second.ConvertToChar();
  EXPECT_EQ(RaisedText([&] { Labels::ReadREdgeEtiquettes(corner, first, second); }),
            std::wstring(L"invalid REdge etiquette"));

  QORListValQORUnicodeString faces;
  Labels::ReadFVertexEtiquettes(corner, faces);
  ASSERT_EQ(faces.Size(), 3) << "a corner of a box lies on three faces";
  // Only the top is looked for by name, and at any position, since no order of the three is
  // promised.
  EXPECT_TRUE(faces[1] == top || faces[2] == top || faces[3] == top);
  EXPECT_EQ(RaisedText([&] { Labels::ReadFVertexEtiquettes(edge, faces); }),
            std::wstring(L"invalid FVertex etiquette"));

  // The answer is an int used as a flag: any value but 0 means the same, so the test does not ask
  // for 1.
  EXPECT_NE(Labels::SameSelectorEtiquette(top, top), 0);
  EXPECT_EQ(Labels::SameSelectorEtiquette(top, front), 0);
  // A text that is no label is refused by the selector services, and the refusal reaches the caller.
  const QORUnicodeString none;
  EXPECT_EQ(RaisedBy([&] { Labels::SameSelectorEtiquette(top, none); }).errorClass, "QORReportInputError");
  EXPECT_EQ(RaisedBy([&] { Labels::IsImpactedBy(none, pad.Spec()); }).errorClass, "QORReportInputError");
  EXPECT_EQ(RaisedBy([&] { Labels::GetNecessaryFeatures(none, {}); }).errorClass, "QORReportInputError");
}

// Each reader is given a valid label of the other's kind, so the refusal concerns the kind of
// element and not a malformed text.
TEST_F(KeyedPart, EachInvalidLabelIsRaisedFromItsOwnLine) {
  const QORUnicodeString edge = PadElementLabel(pad, pad.EdgeAt({50, 0, 20}), QORReportSelect::RelimitedEdge);
  const QORUnicodeString corner = PadElementLabel(pad, pad.VertexAt({0, 0, 20}), QORReportSelect::Vertex);
  ASSERT_FALSE(edge.IsEmpty() || corner.IsEmpty());
  QORUnicodeString first, second;
  QORListValQORUnicodeString faces;
  std::vector<QORRaiseRecord> raises;
  for (const auto& read :
       std::vector<std::function<void()>>{[&] { Labels::ReadREdgeEtiquettes(corner, first, second); },
                                          [&] { Labels::ReadFVertexEtiquettes(edge, faces); }}) {
    // Renewed for each reader, so the one raise expected below belongs to that reader alone.
    const QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy(read).errorClass, "QORMfErrInternalError");
    ASSERT_EQ(recorder.Raises().size(), 1u);
    raises.push_back(recorder.Raises()[0]);
  }
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) {
    EXPECT_EQ(raise.code, 33339);
    EXPECT_NE(raise.file.find("QOREtiquetteServicesParse.cpp"), std::string::npos) << raise.file;
  }
}

TEST_F(KeyedPart, AFaceLabelGivesItsNameAndAFatherOutsideASketchIsRefused) {
  const QORINamingContext_var context = As<QORINamingContext>(pad.Spec()->GetFeatContainer());
  const QORUnicodeString front = PadElementLabel(pad, pad.FaceAt({50, 0, 10}), QORReportSelect::RelimitedFace);
  const QORUnicodeString top = PadElementLabel(pad, pad.FaceAt({50, 25, 20}), QORReportSelect::RelimitedFace);
  ASSERT_FALSE(front.IsEmpty() || top.IsEmpty());
  const auto parse = [&](const QORUnicodeString& label) {
    // The count starts at 7 and the list holds a stale entry, so that outputs left untouched would
    // show: the count must come back as 0 and the old name must be gone.
    int count = 7;
    QORListValQORUnicodeString names{QORUnicodeString(L"stale")};
    Labels::ParseEtiquette(label, count, names, context, 0);
    // A lambda that returns a value cannot use ASSERT, which returns nothing, so a failed check
    // here is reported and the test goes on.
    EXPECT_EQ(count, 0);
    return names;
  };
  // The top was made from no profile element: its own key alone.
  const QORListValQORUnicodeString topNames = parse(top);
  ASSERT_EQ(topNames.Size(), 1);
  EXPECT_EQ(topNames[1], QORUnicodeString(QORReportRsur::CreateFromExtendedLabel(top.ToString(), 0)->GetName()));
  // A side face's father is a line of the pad's sketch: the face's key comes first.
  const QORListValQORUnicodeString frontNames = parse(front);
  // Only the first name is checked; the number of names after it is left open.
  ASSERT_GE(frontNames.Size(), 1);
  EXPECT_EQ(frontNames[1], QORUnicodeString(QORReportRsur::CreateFromExtendedLabel(front.ToString(), 0)->GetName()));
  // A text that is no label gives an empty list here and no error, unlike the selector services
  // used by SameSelectorEtiquette.
  EXPECT_TRUE(parse(QORUnicodeString(L"nothing")).IsEmpty());

  // The same side face whose father names the pad's own scope in place of the sketch's.
  const auto fathers = QORReportRsur::CreateFromExtendedLabel(front.ToString(), 0)->GetFathers();
  ASSERT_EQ(fathers.Size(), 1);
  // The cast is to a reference, so a father of another type would throw std::bad_cast and end the
  // test.
  const std::wstring sketchScope = std::to_wstring(dynamic_cast<const QORReportFaceSelect&>(*fathers[1]).GetIDScope());
  const std::wstring padScope =
      std::to_wstring(QORReportRsur::CreateFromExtendedLabel(front.ToString(), 0)->GetIDScope());
  // Each number in the label is preceded by its length, so the replacement must have as many
  // digits as the original or the text would no longer parse.
  ASSERT_EQ(sketchScope.size(), padScope.size());
  const std::string narrow = front.ConvertToChar();
  // The label is widened character by character, which is correct only because it holds plain
  // ASCII.
  std::wstring text(narrow.begin(), narrow.end());
  // The father is the last face in the text; its scope number follows its type letter and length.
  const std::size_t father = text.rfind(L".S.");
  ASSERT_NE(father, std::wstring::npos);
  // The search starts at the father, so the scope number of the face itself, earlier in the text,
  // is not touched.
  const std::size_t at = text.find(sketchScope, father);
  ASSERT_NE(at, std::wstring::npos);
  text.replace(at, sketchScope.size(), padScope);
  // The label still parses, but its father now points into the pad's scope, which is no sketch,
  // and that is what gets refused.
  EXPECT_EQ(RaisedBy([&] { parse(QORUnicodeString(text.c_str())); }).text, L"!!validSketch");
}
