// Element validity on a real part: which features get a naming scope of their own and why not, which may
// reach the graph through a bridge, and the refusals of the functional-solve and sketch queries.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIZviMultiViewImport.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A result behaviour of points and pads that says what the point's property "TestScope" (or "TestBridge")
/// holds, and nothing for a feature without it.
class TestResultBehaviour : public QORIMfResultBehaviour {
  // The registration at the end of the file attaches this class to WbPoint and WbPad, so the tests
  // steer both kinds of feature through properties alone.
  QOR_CLASS(TestResultBehaviour);

 public:
  // E_FAIL means that the behaviour has no opinion, which is not the same as S_OK with 0, an
  // explicit no. The tests rely on this difference.
  HRESULT HasBridge(int& bridge) override { return Read("TestBridge", bridge); }
  HRESULT HasScope(int& scope) override { return Read("TestScope", scope); }
  // Only the bridge and the scope are steered by the tests; the other queries answer E_FAIL, that
  // is, nothing.
  HRESULT SyntaxeFsur(QORString, QORUnicodeString&) override { return E_FAIL; }
  HRESULT SyntaxeFsur(const QORUnicodeString&, QORString&) override { return E_FAIL; }
  HRESULT GetKey(QORBrpObject*, QORUnicodeString&) override { return E_FAIL; }
  HRESULT GetSimilarKeyNodes(QORBrpObject*, QORListPtrQORBrpObject&) override { return E_FAIL; }
  HRESULT CreateGNExtendedLabel(const QORListValQORISpecObject_var&, const QORListValQORUnicodeString&,
                                const QORListValQORISpecObject_var&, int&, QORUnicodeString&) override {
    return E_FAIL;
  }
  HRESULT GetAncestorsNodes(QORBrpObject*, QORListPtrQORBrpObject&) override { return E_FAIL; }
  HRESULT GetAncestorsFeatures(QORListValQORISpecObject_var&) override { return E_FAIL; }
  HRESULT GetAlgoConfigHolder(QORISpecObject_var&) override { return E_FAIL; }
  HRESULT SearchWithAllNodes(int&) override { return E_FAIL; }
  HRESULT GetOperatedFeature(QORISpecObject_var&) override { return E_FAIL; }
  HRESULT HasScopeFromSlave(const QORISpecObject_var&, int&) override { return E_FAIL; }
  HRESULT HasScopeFromVisibleChild(const QORISpecObject_var&, int&) override { return E_FAIL; }
  HRESULT GetValidInitialFeature(QORISpecObject_var&) override { return E_FAIL; }
  HRESULT GetExposedFeature(QORISpecObject_var&) override { return E_FAIL; }
  HRESULT GetResultFeature(QORISpecObject_var&) override { return E_FAIL; }
  HRESULT GetModificationStatus(int&) override { return E_FAIL; }

 private:
  HRESULT Read(const char* name, int& flag) {
    // The properties are read from the object that this extension is attached to, not from the
    // extension itself.
    const auto properties = As<QORIProperty>(Identity());
    QORPropertyValue value;
    // The order matters: the handle is tested before it is used, and the type held is tested
    // before std::get, which would throw on another type. Only a std::int64_t counts, which is why
    // the tests write std::int64_t{7} and not a plain 7.
    if (!properties || FAILED(properties->GetProperty(name, value)) || !std::holds_alternative<std::int64_t>(value))
      return E_FAIL;
    // The flag is written only on success, so a caller's value survives an E_FAIL.
    flag = static_cast<int>(std::get<std::int64_t>(value));
    return S_OK;
  }
};

/// A multi-view import of the pad's solid, answered only when the solid has the property "TestMultiView".
class TestMultiViewImport : public QORIZviMultiViewImport {
  QOR_CLASS(TestMultiViewImport);

 public:
  HRESULT RecordViewCopy(const QORISpecObject_var&, const QORBody_var&, const QORBody_var&, QORRZLJournalList*,
                         const QORMathTransformation&) override {
    return E_FAIL;
  }
  // Answers 1 without filling either output; the tests here need the interface to be present, not
  // a journal.
  int GetViewJournal(const QORISpecObject_var&, QORIZviMultiViewJournal_var&, QORISpecObject_var&) override {
    return 1;
  }

  // The presence of the property decides and its value is not read, so a property set to 0 would
  // mark the object too.
  static int Marked(QORBaseUnknown* object, const QORIID&) {
    const auto properties = As<QORIProperty>(object);
    return properties && properties->HasProperty("TestMultiView") ? 1 : 0;
  }
};

using Utils = QORMfBRepUtils;
using QORTestSupport::RaisedBy;

/// A pad, a point and a reference to the pad's top face.
class ValidityPart : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first update gives the pad its solid, without which there is no top face to refer to;
    // the second one brings the new reference up to date.
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    point = part.Point({10, 10, 10});
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    part.Update();
  }
  // Hands the feature over under the base type that the queries take, so that the calls below stay
  // short.
  static QORBaseUnknown_var Object(const Workbench::Feature& feature) { return feature.Spec(); }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature point;
  Workbench::Reference top;
};

TEST_F(ValidityPart, AGeometricalElementHasAScopeUnlessItsStateForbidsIt) {
  // A point answers its 3D behaviour's shape query with a success status.
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 1);
  EXPECT_EQ(Utils::IsElemWithScope(Object(pad), 0), 0) << "a shape feature is no geometrical element";
  EXPECT_EQ(Utils::IsElemWithScope(part.PartFeature(), 0), 0);
  // A null object gives 0 here and does not raise, unlike IsElemWithBridge.
  EXPECT_EQ(Utils::IsElemWithScope(QORBaseUnknown_var(), 0), 0);

  // Not up to date: reported only when asked.
  point.SetCoordinates({20, 20, 20});
  // The coordinates changed without an update. With 0 as second argument that state is answered by
  // 12; with 1 it is passed over and the point gives 1 as before.
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 12);
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 1), 1);

  // After an update the same point gives 1 again, so 12 described a passing state and nothing was
  // stored.
  part.Update();
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 1);

  // The reference feature of a start-up, first of all.
  const QORISpecObject_var startUp = point.Spec()->GetStartUp();
  ASSERT_TRUE(startUp);
  // The start-up gets a code of its own, 13, so a caller that tests only for a non-zero answer
  // would take it for an element with a scope. The same holds for 12.
  EXPECT_EQ(Utils::IsElemWithScope(startUp, 0), 13);

  // The renaming comes last because the name alone turns the answer to 0 and would spoil the
  // checks above.
  point.Spec()->SetName(QORUnicodeString(L"InternalPattern"));
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 0);
}

TEST_F(ValidityPart, DatumsAndAxisSystemsKeepNoBridge) {
  EXPECT_EQ(Utils::IsElemWithBridge(Object(point), 0), 0) << "a point";
  // The second argument makes no difference for a point: it gives 0 with 0 and with 5.
  EXPECT_EQ(Utils::IsElemWithBridge(Object(point), 5), 0);
  EXPECT_EQ(Utils::IsElemWithBridge(Object(pad), 0), 1);
  EXPECT_EQ(Utils::IsElemWithBridge(Object(pad), 4), 1) << "not an axis system";
  // A null feature is raised here under the argument's name, so callers must check before they
  // ask.
  const auto refused = RaisedBy([] { Utils::IsElemWithBridge(QORBaseUnknown_var(), 0); });
  EXPECT_EQ(refused.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(refused.text, L"hFeature");
}

TEST_F(ValidityPart, OnlyImportsAndOldPermanentBRepFeaturesHaveABridge) {
  EXPECT_EQ(Utils::HasBridge(Object(pad), 0), 0) << "its behaviour says nothing";
  EXPECT_EQ(Utils::HasBridge(Object(point), 1), 0);
  // A reference of the current version has no bridge, whatever the analysis.
  const QORBaseUnknown_var reference = top.Spec();
  EXPECT_EQ(Utils::HasBridge(reference, 0), 0);
  EXPECT_EQ(Utils::HasBridge(reference, 1), 0);
  // Null gives a plain 0 here, while IsElemWithBridge raises for it.
  EXPECT_EQ(Utils::HasBridge(QORBaseUnknown_var(), 0), 0);
}

TEST_F(ValidityPart, TheSolveAndSketchQueriesRefuseWhatIsMissing) {
  // The braces make a null handle. Each call leaves out one argument, so the text shows which one
  // was missed.
  EXPECT_EQ(RaisedBy([&] { Utils::IsValidFeatureForFunctinalSolvable({}, pad.Spec()); }).text, L"!!support");
  EXPECT_EQ(RaisedBy([&] { Utils::IsValidFeatureForFunctinalSolvable(pad.Spec(), {}); }).text, L"!!featureSolve");
  QORListValQORBaseUnknown_var elements;
  EXPECT_EQ(RaisedBy([&] { Utils::GetSketchElement(QORIMfBRep_var(), elements); }).text, L"!!brep");
  EXPECT_FALSE(Utils::GetSketch(pad.Spec())) << "a pad is no 2D geometry";

  // A node of another scope than the sketch's gives nothing.
  QORBrpScope* padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  // GetScope returns a plain pointer that may be null, and the calls below use it at once.
  ASSERT_TRUE(padScope);
  const Workbench::Feature sketch = part.Find("Sketch.1");
  const auto asSketch = As<QORISketch>(sketch.Spec());
  ASSERT_TRUE(asSketch);
  // The node is a real one but belongs to the pad's scope, so the answer is an empty handle and
  // nothing reaches the caller as an error.
  EXPECT_FALSE(Utils::GetSketchSubElem(asSketch, padScope->GetNode(1)));
  EXPECT_FALSE(Utils::GetSketchSubElem(QORISketch_var(), padScope->GetNode(1)));
}

TEST_F(ValidityPart, EachMissingSketchArgumentIsRaisedFromItsOwnLine) {
  QORBrpScope* padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  ASSERT_TRUE(padScope);
  const auto sketch = As<QORISketch>(part.Find("Sketch.1").Spec());
  ASSERT_TRUE(sketch);
  std::vector<QORRaiseRecord> raises;
  for (const auto& query :
       std::vector<std::function<void()>>{[&] { Utils::GetSketchSubElem(QORISketch_var(), padScope->GetNode(1)); },
                                          [&] { Utils::GetSketchSubElem(sketch, nullptr); }}) {
    // A new recorder for each query, so that the single raise counted below can only come from
    // that query.
    const QORBreadcrumbRecorder recorder;
    // The call is not wrapped in RaisedBy: the error is recorded but does not leave
    // GetSketchSubElem, which returns normally.
    query();
    ASSERT_EQ(recorder.Raises().size(), 1u);
    raises.push_back(recorder.Raises()[0]);
  }
  // Different lines prove that each argument has a check of its own; one shared check would report
  // the same line twice.
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises)
    EXPECT_NE(raise.file.find("QORMfBRepUtilsValidity.cpp"), std::string::npos) << raise.file;
}

TEST_F(ValidityPart, APointsResultBehaviourDecidesItsScopeAndBridge) {
  const auto properties = As<QORIProperty>(point.Spec());
  ASSERT_TRUE(properties);
  // 7 is neither 0 nor 1, so getting it back shows that the behaviour's number is passed on
  // unchanged and not reduced to a flag.
  properties->SetProperty("TestScope", QORPropertyValue(std::int64_t{7}));
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), 7) << "the behaviour's own answer";
  properties->SetProperty("TestScope", QORPropertyValue(std::int64_t{0}));
  QORBreadcrumbRecorder crumbs;
  // Whether the point has a scope is asked and not assumed. With one, the 0 is turned into 1 and
  // the breadcrumb is left; without one, the 0 stands and no breadcrumb appears.
  const bool hasScope = As<QORIGeometricalElement>(point.Spec())->GetScope() != nullptr;
  EXPECT_EQ(Utils::IsElemWithScope(Object(point), 0), hasScope ? 1 : 0) << "a scope it has overrides a 0";
  EXPECT_EQ(crumbs.Has(9999, "Erreur QORMfBRepUtils::IsElemWithScope;"), hasScope);

  // A point keeps no bridge before its behaviour is asked.
  properties->SetProperty("TestBridge", QORPropertyValue(std::int64_t{1}));
  // The property says 1 and the answer is still 0, so the point is refused without regard to its
  // behaviour.
  EXPECT_EQ(Utils::HasBridge(Object(point), 0), 0);
}

TEST_F(ValidityPart, AResultBehavioursBridgeIsBelievedWhereDatumsDoNotForbidIt) {
  const auto properties = As<QORIProperty>(pad.Spec());
  ASSERT_TRUE(properties);
  // Asked before the property exists. Together with the two settings below this covers the three
  // states: no opinion, an explicit 0 and an explicit 1.
  EXPECT_EQ(Utils::HasBridge(Object(pad), 1), 0) << "the behaviour says nothing";
  properties->SetProperty("TestBridge", QORPropertyValue(std::int64_t{0}));
  EXPECT_EQ(Utils::HasBridge(Object(pad), 0), 0);
  properties->SetProperty("TestBridge", QORPropertyValue(std::int64_t{1}));
  EXPECT_EQ(Utils::HasBridge(Object(pad), 0), 1);
}

TEST_F(ValidityPart, AMultiViewElementShownAsItsMastersResultHasABridgeAndSaysItContradicted) {
  const QORISpecObject_var solid = As<QORIShapeFeatureBody>(pad.Spec())->GetResultOUT();
  ASSERT_TRUE(solid);
  const QORBaseUnknown_var object = solid;
  const int given = Utils::HasBridge(object, 1);
  // The breadcrumb checked at the end reports a contradiction, so the plain answer must be 0
  // before the solid is marked.
  ASSERT_EQ(given, 0) << "the solid's own behaviour says nothing";

  As<QORIProperty>(solid)->SetProperty("TestMultiView", QORPropertyValue(std::int64_t{1}));
  const char* crumb = "QORMfBRepUtils::HasBridgeMoreAnalysis rend le contraire";
  // The breadcrumb's code is the object's number with its sign turned: a number of 42 would be
  // looked up as -42.
  const int code = -static_cast<int>(QORZvlGNServices::GetDiezele(object));
  {
    QORBreadcrumbRecorder crumbs;
    // The solid is marked but the pad has no TestBridge yet, so the mark alone is not enough to
    // change the answer.
    EXPECT_EQ(Utils::HasBridge(object, 1), 0) << "its master, the pad, says no bridge: the analysis stops";
    EXPECT_FALSE(crumbs.Has(code, crumb));
  }
  // The second condition: now the master itself claims a bridge and the analysis goes on to the
  // view's result.
  As<QORIProperty>(pad.Spec())->SetProperty("TestBridge", QORPropertyValue(std::int64_t{1}));
  // A fresh recorder, so that the breadcrumb found below belongs to this call.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(Utils::HasBridge(object, 1), 1) << "the solid is its own result in the 3D view";
  EXPECT_TRUE(crumbs.Has(code, crumb));
}

}  // namespace

// The answer is conditional, so solids without the mark behave as if this import did not exist and
// the other tests are not disturbed.
QOR_REGISTER(TestMultiViewImport)
    .Kind(2)
    .Extends(MfSolidGeom)
    .AnswersWhen<QORIZviMultiViewImport>(&TestMultiViewImport::Marked);
// One class serves both kinds, and its answer is not conditional: a feature without the properties
// still has the behaviour, which then answers E_FAIL.
QOR_REGISTER(TestResultBehaviour).Kind(2).Extends("WbPoint", "WbPad").Answers<QORIMfResultBehaviour>();
