// The exceptions to the aggregation rules: the child types that may stay under a father that refuses them,
// and the switches that enforce the rules for them again.

#include <gtest/gtest.h>

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForLinearityRules.h"

// Each test builds a small part document and asks two services whether a child feature may stay
// under a father that refuses it. QORZVLinearityRulesExceptionsCollection answers through a flag
// and reads a switch per type at every call, while the static CheckLinearityRulesExceptions
// answers with S_OK or E_FAIL and reads its group switches once, on first use. The switches are
// environment variables, so the order in which a test sets them and calls the services matters.
// LinPlain, declared here, serves as the type that is no exception itself. The last test shows the
// exceptions at work when a feature is appended to the part.
QOR_DECLARE_STARTUPS(LinearityRulesExceptionsTests, {"LinPlain", "", "", MfMechanicalFeature, {}});

namespace {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  explicit ScopedVariable(const char* name) : name_(name) { QORSetEnv(name, "1"); }
  // Passing null ends the switch. An earlier value is not put back, so scopes for the same
  // variable must not be nested.
  ~ScopedVariable() { QORSetEnv(name_.c_str(), nullptr); }

 private:
  std::string name_;
};

class LinearityRulesExceptions : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp before part_ and body_ are filled, and the test body is
    // then not run.
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    part_ = Make(MfPart, L"Part1");
    body_ = Under(part_, MfTool, L"PartBody");
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  // Creates the feature in the part container without a father, so a test can ask about a father
  // the child was never appended to. An unknown startup is recorded as a failure and yields a null
  // feature.
  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    if (!found) ADD_FAILURE() << startUp;
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  // Returns the child whatever Append answers; a test about a refusal calls Append itself.
  QORISpecObject_var Under(const QORISpecObject_var& father, const char* startUp, const wchar_t* name) {
    auto child = Make(startUp, name);
    As<QORIDescendants>(father)->Append(child);
    return child;
  }
  // The new body has the same type as body_; only the part's attribute marks it as the one for
  // external references.
  QORISpecObject_var ExternalReferencesBody() {
    const auto external = Under(part_, MfTool, L"External");
    const auto access = As<QORISpecAttrAccess>(part_);
    EXPECT_EQ(access->SetSpecObject(access->GetAttrKey("BodyForExternalReferences"), external.Get()), S_OK);
    return external;
  }

  static unsigned char Excepted(const QORISpecObject_var& child, const QORISpecObject_var& father) {
    // 7 is neither of the expected answers, so a flag that CheckRules left unwritten would fail
    // the comparison in the caller.
    unsigned char isException = 7;
    QORZVLinearityRulesExceptionsCollection collection(child, father);
    EXPECT_EQ(collection.CheckRules(isException), S_OK);
    return isException;
  }

  QORDocument_var document_;
  QORISpecObject_var part_, body_;
};

}  // namespace

TEST_F(LinearityRulesExceptions, APatternIsExceptedByBothServicesUntilItsOwnSwitchIsSet) {
  const auto pattern = Make("QORTWB_RectPattern", L"Pattern");
  EXPECT_EQ(Excepted(pattern, body_), 1);
  {
    QORBreadcrumbRecorder recorder;
    // Besides checking the breadcrumb, this call makes sure that the group switches have been read
    // before the test sets one of them further down.
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(pattern, body_), S_OK);
    EXPECT_TRUE(recorder.Has(3001220));
  }
  {
    const ScopedVariable enforced("CHECK_QORTWB_RectPattern_For_QORIZviAggregationRules");
    EXPECT_EQ(Excepted(pattern, body_), 0) << "read at every call";
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(pattern, body_), S_OK)
        << "the group switch is another";
  }
  {
    // Set before the first read, this switch would turn the answer into E_FAIL; here it comes too
    // late to count.
    const ScopedVariable enforced("CHECK_TWBPattern_For_QORIZviAggregationRules");
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(pattern, body_), S_OK)
        << "the group switches were read on first use";
  }
  EXPECT_EQ(Excepted(pattern, body_), 1);
}

TEST_F(LinearityRulesExceptions, TheFatherCountsOnlyForTheWireframeGroups) {
  const auto plain = Make("LinPlain", L"Plain");
  const auto multiSelection = Under(part_, "WFSMultiSel", L"MultiSel");
  const auto fillet = Under(body_, "EdgeFillet", L"Fillet");
  // The child is the same plain feature in both questions: the multi-selection excepts it as a
  // father, the fillet does not, although a fillet is excepted as a child.
  EXPECT_EQ(Excepted(plain, multiSelection), 1);
  EXPECT_EQ(Excepted(plain, fillet), 0);
  EXPECT_EQ(Excepted(fillet, body_), 1);
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(plain, multiSelection), S_OK);
  // Recording starts after the accepted call above, which leaves a breadcrumb of its own; a
  // refusal must leave none.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(plain, fillet), E_FAIL);
  EXPECT_TRUE(recorder.Codes().empty());
}

TEST_F(LinearityRulesExceptions, ASketchIsExceptedOnlyUnderTheBodyForExternalReferences) {
  const auto sketch = Make("PRTSketch", L"Sketch");
  EXPECT_EQ(Excepted(sketch, body_), 0);
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(sketch, body_), E_FAIL);
  // Created only after the refusals above, so the same sketch is asked about first under an
  // ordinary body and then under the designated one.
  const auto external = ExternalReferencesBody();
  EXPECT_EQ(Excepted(sketch, external), 1);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(sketch, external), S_OK);
  EXPECT_TRUE(recorder.Has(3001215));
}

TEST_F(LinearityRulesExceptions, TheSweepAndTheReferencePlaneAreExceptionsOfTheirOwn) {
  for (const char* type : {"RwoBnsSweep", "VDQMoRefPlane"}) {
    const auto child = Make(type, L"Child");
    EXPECT_EQ(Excepted(child, body_), 1) << type;
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(child, body_), S_OK) << type;
    // Both types share one code, and comparing the whole list also rules out a second breadcrumb.
    EXPECT_EQ(recorder.Codes(), std::vector<int>{3001221}) << type;
  }
}

TEST_F(LinearityRulesExceptions, WithoutAFatherTheFirstTypeWhoseFatherCountsFails) {
  const auto plain = Make("LinPlain", L"Plain");
  unsigned char isException = 7;
  {
    QORBreadcrumbRecorder recorder;
    QORZVLinearityRulesExceptionsCollection collection(plain, {});
    EXPECT_EQ(collection.CheckRules(isException), E_FAIL);
    // The flag is written even though the call fails: it goes from 7 to 0.
    EXPECT_EQ(isException, 0);
    EXPECT_TRUE(recorder.Has(300, "QORZVLinearityRulesExceptionsCollection::CheckRules"));
  }
  {
    // With this type's own switch set, its check no longer stops the call, and the failure moves
    // on from code 300 to 301.
    const ScopedVariable enforced("CHECK_WFS2DViewSection_For_QORIZviAggregationRules");
    QORBreadcrumbRecorder recorder;
    QORZVLinearityRulesExceptionsCollection collection(plain, {});
    EXPECT_EQ(collection.CheckRules(isException), E_FAIL);
    EXPECT_TRUE(recorder.Has(301));
  }
  QORBreadcrumbRecorder recorder;
  // A missing child is reported with a code of its own, 100, even when the father is valid.
  QORZVLinearityRulesExceptionsCollection childless({}, body_);
  EXPECT_EQ(childless.CheckRules(isException), E_FAIL);
  EXPECT_TRUE(recorder.Has(100));
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions(plain, {}), E_FAIL);
  EXPECT_EQ(QORZVServicesForLinearityRules::CheckLinearityRulesExceptions({}, body_), E_FAIL);
}

TEST_F(LinearityRulesExceptions, AnExceptionLetsThePartTakeAChildItsRulesRefuse) {
  const auto loose = Make("LinPlain", L"Loose");
  EXPECT_NE(As<QORIDescendants>(part_)->Append(loose), S_OK) << "the part refuses a plain feature";
  const auto fillet = Make("EdgeFillet", L"Fillet");
  {
    // Append follows the type's own switch, so the fillet is refused while the variable is set and
    // accepted once the scope ends.
    const ScopedVariable enforced("CHECK_EdgeFillet_For_QORIZviAggregationRules");
    EXPECT_NE(As<QORIDescendants>(part_)->Append(fillet), S_OK);
    // A refused Append must leave the child without a father, since the same fillet is appended
    // again below.
    EXPECT_FALSE(fillet->GetFather());
  }
  EXPECT_EQ(As<QORIDescendants>(part_)->Append(fillet), S_OK);
  EXPECT_EQ(fillet->GetFather(), part_);
}
