// The ordering check on the features of a workbench part, and the aggregation check on fathers whose rules
// answer by the name of the child they are asked about.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Kivaform/QORZvrChecks/QORZvrAggregationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Workbench/Builder/Part.h"

namespace {

// Two checks are tested, one on rules that fathers apply to their children and one on links
// between features. For the first, the fixture makes a document with a holder, puts fathers under
// it and named children under those, and runs the check on the holder. The rules extend the father
// type, answer by the child's name and record in this list whom they were asked about. For the
// second, a part gets a link from an earlier feature to a later one. Both checks can filter their
// findings by level, and the tests follow how that changes the result.
std::vector<std::string> asked;

/// Rules that answer by the child's name: "Refused" 1 with a text, "Silent" 1 without, "Warned" S_OK with
/// two texts, "Broken" E_FAIL, anything else S_OK without text.
class ChkTestRules : public QORIZviAggregationRules {
  QOR_CLASS(ChkTestRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override {
    const std::string name = As<QORISpecObject>(child)->GetName().ConvertToChar();
    // The name is recorded before the answer is chosen, so refused and failing children are in the
    // list too, in the order of asking.
    asked.push_back(name);
    if (name == "Refused") {
      messages->Append(L"refused here");
      return 1;
    }
    if (name == "Silent") return 1;
    if (name == "Broken") return E_FAIL;
    if (name == "Warned") {
      messages->Append(L"first warning");
      messages->Append(L"second warning");
    }
    return S_OK;
  }
  HRESULT CanAggregate(const QORListValQORBaseUnknown_var&, unsigned char) override { return S_OK; }
  HRESULT CanAggregate(const QORBaseUnknown_var&, unsigned char) override { return S_OK; }
  HRESULT CanMoveAndAggregate(const QORListValQORBaseUnknown_var&, unsigned char) override { return S_OK; }
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var&, unsigned char) override { return S_OK; }
  HRESULT CanBeAggregatedUnder(const QORBaseUnknown_var&, unsigned char& ok, QORListValQORUnicodeString*) override {
    ok = 1;
    return S_OK;
  }
  // Both ways of asking lead to the same answers and the same record, so the tests don't depend on
  // which one the check uses.
  HRESULT IsAggregationValidWithRules(QORBaseUnknown_var child, QORListValQORUnicodeString* messages,
                                      CheckedRules) override {
    return IsAggregationValid(child, messages);
  }
};

}  // namespace

// Holder and father have the same list of components, but the rules extend only ChkFather. Putting
// a father under the holder therefore adds no name to the record. ChkChild has no list and so ends
// the tree.
QOR_DECLARE_STARTUPS(
    RuleChecksTests,
    {"ChkHolder", "", "", MfMechanicalFeature, {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
    {"ChkFather", "", "", MfMechanicalFeature, {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
    {"ChkChild", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(ChkTestRules).Kind(2).Extends("ChkFather").Answers<QORIZviAggregationRules>();

namespace {

class AggregationCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is global and would otherwise still hold the names of the test before.
    asked.clear();
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    holder_ = Make("ChkHolder", L"Holder");
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  // A start-up that isn't found is reported as a failure without ending the test, and an empty
  // feature is returned.
  QORISpecObject_var Make(const char* startUp, const wchar_t* name) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
    if (!found) ADD_FAILURE() << startUp;
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  QORISpecObject_var Under(const QORISpecObject_var& father, const char* startUp, const wchar_t* name) {
    auto child = Make(startUp, name);
    EXPECT_EQ(As<QORIDescendants>(father)->Append(child), S_OK);
    return child;
  }
  // Each call adds one more father under the same holder, all with the same name. A test that
  // calls it twice has two fathers examined in one run.
  QORISpecObject_var Father(std::initializer_list<const wchar_t*> children) {
    auto father = Under(holder_, "ChkFather", L"Father");
    for (const wchar_t* name : children) Under(father, "ChkChild", name);
    return father;
  }
  static void Hide(const QORISpecObject_var& feature) {
    // The attribute has to exist before its key can be fetched and its value set.
    ASSERT_EQ(feature->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral), S_OK);
    const auto access = As<QORISpecAttrAccess>(feature);
    ASSERT_EQ(access->SetBoolean(access->GetAttrKey("_Hidden"), 1), S_OK);
  }
  // Level 0 filters nothing. The findings are fetched whatever the result is, because a run that
  // ends in E_FAIL can still have some.
  HRESULT Run(QORListValQORZvrCheckInvalidity& findings, QORZvrCheckInvalidity::Level level = 0) {
    QORZvrAggregationCheck check;
    check.SetObjectToCheck(holder_);
    check.SetInvalidityLevel(level);
    const HRESULT result = check.Run();
    check.GetInvalidities(findings);
    return result;
  }

  QORDocument_var document_;
  QORISpecObject_var holder_;
};

TEST_F(AggregationCheck, RefusalsAreErrorsAndTextsOfAnAcceptanceWarningsOnTheChild) {
  const auto father = Father({L"Fine", L"Refused", L"Silent", L"Warned"});
  // The hidden child bears the name of a refused one: if it were asked, there would be a fifth
  // name in the record and a second error.
  Hide(Under(father, "ChkChild", L"Refused"));
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Run(findings), 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"Fine", "Refused", "Silent", "Warned"})) << "a hidden child is not asked";
  // One text from "Refused" and two from "Warned" make three; "Silent" gives none. Components
  // count from 1, so children[2] is the refused child and children[4] the warned one.
  ASSERT_EQ(findings.Size(), 3);
  const auto children = father->ListComponents("QORBaseUnknown");
  EXPECT_EQ(findings[1].GetLevel(), 2u);
  EXPECT_EQ(findings[1].GetMessage().ConvertToChar(), "refused here");
  EXPECT_EQ(findings[1].GetAssociatedElement(), children[2]);
  for (int index : {2, 3}) {
    EXPECT_EQ(findings[index].GetLevel(), 0x100u);
    EXPECT_EQ(findings[index].GetAssociatedElement(), children[4]);
  }
  EXPECT_EQ(findings[3].GetMessage().ConvertToChar(), "second warning");
}

TEST_F(AggregationCheck, ARefusalWithoutTextMakesOneWithoutFinding) {
  Father({L"Silent", L"Fine"});
  QORListValQORZvrCheckInvalidity findings;
  // The refusal alone makes the result 1, although there is no text to turn into a finding.
  EXPECT_EQ(Run(findings), 1);
  EXPECT_EQ(findings.Size(), 0);
}

TEST_F(AggregationCheck, AHiddenFatherIsNotExamined) {
  Hide(Father({L"Refused"}));
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Run(findings), S_OK);
  EXPECT_TRUE(asked.empty());
}

TEST_F(AggregationCheck, AFailureSkipsTheFathersOtherChildrenAndStaysTheResult) {
  Father({L"Broken", L"Refused"});
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Run(findings), E_FAIL);
  // The failure of the first child ends the questions to this father, so "Refused" is not asked.
  EXPECT_EQ(asked, (std::vector<std::string>{"Broken"}));

  // A second father follows the failing one. Its refusal is recorded, which shows that only the
  // children of the first father are skipped, while the result remains E_FAIL.
  Father({L"Refused"});
  QORListValQORZvrCheckInvalidity later;
  EXPECT_EQ(Run(later), E_FAIL) << "a later finding does not hide the failure";
  EXPECT_EQ(later.Size(), 1) << "the finding made after the failure is kept";

  QORListValQORZvrCheckInvalidity filtered;
  EXPECT_EQ(Run(filtered, 0xFF00), E_FAIL) << "a filter that keeps nothing does not hide it either";
  EXPECT_EQ(filtered.Size(), 0);
}

TEST_F(AggregationCheck, ALevelFilterThatKeepsNothingMakesZero) {
  Father({L"Refused", L"Warned"});
  QORListValQORZvrCheckInvalidity warnings;
  // The filter 0xFF00 covers the warning level 0x100 but not the error level 2. The refusal is
  // dropped, the two warnings stay, and the result is 1.
  EXPECT_EQ(Run(warnings, 0xFF00), 1);
  EXPECT_EQ(warnings.Size(), 2);
  asked.clear();
  QORListValQORZvrCheckInvalidity none;
  // With the first father hidden, only the refusal of the new one is left. The filter drops it,
  // and the result falls to S_OK.
  Hide(holder_->ListComponents("QORBaseUnknown")[1]);
  Father({L"Refused"});
  EXPECT_EQ(Run(none, 0xFF00), S_OK);
  EXPECT_EQ(none.Size(), 0);
}

/// Adds an input link named `name` from the feature to the target.
void Link(const Workbench::Feature& from, const Workbench::Feature& to, const char* name) {
  ASSERT_EQ(from.Spec()->AddAttribute(name, QORAttr::Specobject, QORAttr::In), S_OK);
  const auto access = As<QORISpecAttrAccess>(from.Spec());
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(name), to.Spec().Get()), S_OK);
}

TEST(OrderingCheck, FindsEachWrongLinkOnceAndNothingOnAValidFeature) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  QORListValQORBaseUnknown_var objects;
  objects.Append(pocket.Spec());
  QORZvrOrderingCheck valid;
  valid.SetObjectsToCheck(objects);
  EXPECT_EQ(valid.Run(), S_OK);
  QORListValQORZvrCheckInvalidity findings;
  // The code is 1 when there is nothing to fetch and S_OK when there are findings, as further
  // down. It must not be read like the result of Run.
  EXPECT_EQ(valid.GetInvalidities(findings), 1) << "no finding";

  // The pad comes before the pocket in the part, so an input of the pad that points to the pocket
  // goes against the order.
  Link(pad, pocket, "Later");
  objects.RemoveAll();
  // The same pad is listed twice, so its wrong link is met twice and has to be reduced to one
  // finding.
  for (int copy = 0; copy < 2; ++copy) objects.Append(pad.Spec());
  QORZvrOrderingCheck broken;
  broken.SetObjectsToCheck(objects);
  EXPECT_EQ(broken.Run(), 1);
  ASSERT_EQ(broken.GetInvalidities(findings), S_OK);
  ASSERT_EQ(findings.Size(), 1) << "the same link found twice is one finding";
  EXPECT_EQ(findings[1].GetLevel(), 2u);
  EXPECT_FALSE(findings[1].GetAssociatedElement());
  EXPECT_FALSE(findings[1].GetMessage().IsEmpty());

  QORZvrOrderingCheck warningsOnly;
  warningsOnly.SetObjectsToCheck(objects);
  // The only finding has level 2, which lies outside 0xFF00. Run then gives S_OK despite the wrong
  // link, and there is nothing to fetch.
  warningsOnly.SetInvalidityLevel(0xFF00);
  EXPECT_EQ(warningsOnly.Run(), S_OK);
  QORListValQORZvrCheckInvalidity none;
  EXPECT_EQ(warningsOnly.GetInvalidities(none), 1);
}

}  // namespace
