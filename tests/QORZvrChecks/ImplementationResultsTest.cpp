// The result checks of the implementation checks, on features of late types whose answers each test sets, and
// on a real part.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Knowledge/QORKnqRelation.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

// CheckResults calls the methods of an interface on each feature and judges whether the answers
// fit together. The first tests use one late type whose three extensions read their answers from a
// single global record: a test fills the record, makes a feature, and compares the messages found
// with those generated from the expected keys. The fixture resets the record and clears the data
// kept by the check around each test. The later tests run the same check on workbench parts, where
// hidden published parameters, reopening and boolean operations decide the findings.
QOR_DECLARE_LATE_TYPES(ZvrResultsTest, {"ZvrResultsFeature", "QORSpecObject"});

namespace {

/// What the features of the test types answer.
struct Answers {
  int hidden = 0;
  HRESULT shape = E_FAIL, solid = S_OK, datum = E_FAIL, volume = E_FAIL;
  // The value -1 is special: GetFeatureType then leaves the caller's variable unwritten.
  int type = 0;
  HRESULT typeResult = S_OK, listResult = E_FAIL, mainResult = E_FAIL;
  int listed = 0;
};
// The extensions read this record when they are called, not when the feature is made. A change
// therefore shows at once on features that already exist, and applies to every feature of the
// type.
Answers answers;

}  // namespace

class ZvrResultsTestVisible : public QORISpecVisible {
  QOR_CLASS(ZvrResultsTestVisible);

 public:
  // The object asked about is ignored, so all features of the type are shown or hidden together.
  HRESULT GetVisibleStatus(QORBaseUnknown*, int& status) override {
    status = answers.hidden;
    return S_OK;
  }
  HRESULT GetVisibleRepresentative(QORBaseUnknown*, QORBaseUnknown_var&) override { return E_FAIL; }
};
QOR_REGISTER(ZvrResultsTestVisible).Kind(2).Extends("ZvrResultsFeature").Answers<QORISpecVisible>();

class ZvrResultsTestBehavior : public QORIMf3DBehavior, public QORIMf3DBehavior2 {
  QOR_CLASS(ZvrResultsTestBehavior);

 public:
  HRESULT IsASolid() override { return answers.solid; }
  HRESULT IsAShape() override { return answers.shape; }
  HRESULT IsADatum() override { return answers.datum; }
  HRESULT IsAVolume() override { return answers.volume; }
};
QOR_REGISTER(ZvrResultsTestBehavior)
    .Kind(2)
    .Extends("ZvrResultsFeature")
    .Answers<QORIMf3DBehavior, QORIMf3DBehavior2>();

class ZvrResultsTestDescription : public QORIInputDescription {
  QOR_CLASS(ZvrResultsTestDescription);

 public:
  // Count and result are set apart from each other, which allows a filled list with a failure or
  // an empty one with S_OK. The entries are the description itself, so none of them is null.
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override {
    for (int count = 0; count < answers.listed; ++count) features.Append(QORBaseUnknown_var(this));
    return answers.listResult;
  }
  // The output is never written. With S_OK this stands for a main input that is reported as
  // present but is null, which is what the keys ending in ReturningNul expect.
  HRESULT GetMainInput(QORBaseUnknown_var&) override { return answers.mainResult; }
  HRESULT GetFeatureType(FeatureType& type) override {
    // Skipping the assignment lets a test tell success without a value from failure with a value.
    if (answers.type != -1) type = static_cast<FeatureType>(answers.type);
    return answers.typeResult;
  }
  HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var&) override { return E_FAIL; }
};
QOR_REGISTER(ZvrResultsTestDescription).Kind(2).Extends("ZvrResultsFeature").Answers<QORIInputDescription>();

namespace {

using Check = QORZvrImplementationCheck;

class ImplementationResults : public testing::Test {
 protected:
  // CleanData is static and clears what the check keeps between calls. It runs before and after
  // each test so that nothing passes from one to the next.
  void SetUp() override {
    answers = Answers();
    Check::CleanData();
  }
  void TearDown() override { Check::CleanData(); }

  QORBaseUnknown_var Make(const char* type = "ZvrResultsFeature") {
    return container_->CreateFeature(QORLateType::Intern(type));
  }
  /// The messages found by the result check of the interface on the one feature.
  std::vector<QORUnicodeString> Found(const QORIID& interface, const QORBaseUnknown_var& feature, HRESULT expected) {
    QORListValQORZvrCheckInvalidity findings;
    EXPECT_EQ(Check::CheckResults(interface, QORListValQORBaseUnknown_var{feature}, findings), expected);
    std::vector<QORUnicodeString> messages;
    for (const auto& finding : findings) {
      EXPECT_FALSE(finding.GetAssociatedElement());
      messages.push_back(finding.GetMessage());
    }
    return messages;
  }
  // The texts are generated for the feature passed in, so it must be the one that was checked. No
  // keys give an empty vector, which stands for no finding.
  static std::vector<QORUnicodeString> Messages(const QORBaseUnknown_var& feature,
                                                std::initializer_list<const char*> keys) {
    std::vector<QORUnicodeString> messages;
    for (const char* key : keys)
      messages.push_back(
          QORZvrCheckEngine::GenerateMsg(key, "QORZvrImplementationCheck", feature.Get(), nullptr, nullptr, nullptr));
    return messages;
  }

  QORFeatCont_var container_ = QORMake<QORFeatCont>("QORFeatCont");
};

TEST_F(ImplementationResults, TheBehaviourAnswersAgree) {
  // Shape and solid must answer exactly one yes, and a volume must also be a shape. Only S_OK and
  // E_FAIL count as answers: 1 and 2 are success codes by the HRESULT convention, yet are reported
  // as wrong values. With 1 for both shape and solid the two wrong values are reported, and the
  // rule against both being true is not applied on top.
  const struct {
    HRESULT shape, solid, volume;
    std::initializer_list<const char*> keys;
  } cases[] = {
      {E_FAIL, S_OK, E_FAIL, {}},
      {S_OK, S_OK, E_FAIL, {"BothIsASolidAndIsAShape"}},
      {E_FAIL, E_FAIL, E_FAIL, {"NeitherIsASolidAndIsAShape"}},
      {1, 1, E_FAIL, {"WrongReturnValueForIsAShape", "WrongReturnValueForIsASolid"}},
      {E_FAIL, S_OK, S_OK, {"IsAVolumeButNotAShape"}},
      {S_OK, E_FAIL, 2, {"WrongReturnValueForIsAVolume"}},
  };
  for (const auto& answer : cases) {
    answers.shape = answer.shape;
    answers.solid = answer.solid;
    answers.volume = answer.volume;
    // Data kept by the check is not cleared between the rows, so each row asks a new feature
    // instead of one already checked.
    const QORBaseUnknown_var feature = Make();
    SCOPED_TRACE(testing::Message() << answer.shape << " " << answer.solid << " " << answer.volume);
    // One finding or two, the result is 1; only a row without keys expects 0.
    EXPECT_EQ(Found(QORIMf3DBehavior::IID(), feature, answer.keys.size() ? 1 : 0), Messages(feature, answer.keys));
  }
}

TEST_F(ImplementationResults, AHiddenFeatureGetsNoResultFinding) {
  // With the default S_OK for solid, this makes the feature both solid and shape. Type 1 with a
  // failing list breaks the description rules as well, so both checks would have something to
  // report if the feature were shown.
  answers.shape = S_OK;
  answers.type = 1;
  answers.hidden = 1;
  const QORBaseUnknown_var feature = Make();
  EXPECT_TRUE(Found(QORIMf3DBehavior::IID(), feature, 0).empty());
  EXPECT_TRUE(Found(QORIInputDescription::IID(), feature, 0).empty());
  // Showing the same feature again brings the finding out. This proves that the empty results
  // above came from hiding, and that visibility is read anew at each check.
  answers.hidden = 0;
  EXPECT_EQ(Found(QORIMf3DBehavior::IID(), feature, 1), Messages(feature, {"BothIsASolidAndIsAShape"}));
}

TEST_F(ImplementationResults, TheTypeRulesOfAnInputDescription) {
  // Type 0 wants a failing, empty list and a failing main input. Type 1 wants a successful, filled
  // list and a main input that is not null. Type 2 wants the list as type 0 does and the main
  // input as type 1 does. Findings come in the order list result, list content, main input. A main
  // input that fails gives one finding for type 1 but two for type 2, the second for being null.
  const struct {
    // The rows with -1 test the type itself: unset with S_OK is reported, unset with a failure is
    // not. A value given along with a failure is reported alone, without the rules of its type.
    // The unknown type 7 has no rules and gives nothing.
    int type;
    HRESULT typeResult, listResult, mainResult;
    int listed;
    std::initializer_list<const char*> keys;
  } cases[] = {
      {0, S_OK, E_FAIL, E_FAIL, 0, {}},
      {0,
       S_OK,
       S_OK,
       S_OK,
       1,
       {"CreationFeatureWithModifiedFeaturesNotReturningEFail", "CreationFeatureWithNotVoidListOfModifiedFeatures",
        "CreationFeatureWithGetMainInputNotReturningEFail"}},
      {1,
       S_OK,
       E_FAIL,
       S_OK,
       0,
       {"ModificationFeatureWithModifiedFeaturesReturningEFail", "ModificationFeatureWithVoidListOfModifiedFeatures",
        "ModificationFeatureWithGetMainInputReturningNul"}},
      {1,
       S_OK,
       S_OK,
       E_FAIL,
       0,
       {"ModificationFeatureWithVoidListOfModifiedFeatures", "ModificationFeatureWithGetMainInputReturningEFail"}},
      {2,
       S_OK,
       E_FAIL,
       E_FAIL,
       0,
       {"ContextualCreationFeatureWithGetMainInputReturningEFail",
        "ContextualCreationFeatureWithGetMainInputReturningNul"}},
      {2,
       S_OK,
       S_OK,
       S_OK,
       2,
       {"ContextualCreationFeatureWithModifiedFeaturesNotReturningEFail",
        "ContextualCreationFeatureWithNotVoidListOfModifiedFeatures",
        "ContextualCreationFeatureWithGetMainInputReturningNul"}},
      {-1, S_OK, S_OK, S_OK, 0, {"UnsetSuccessfullGetFeatureType"}},
      {-1, E_FAIL, S_OK, S_OK, 0, {}},
      {1, E_FAIL, S_OK, S_OK, 0, {"ValuedFeatureTypeFailedGetFeatureType"}},
      {7, S_OK, S_OK, S_OK, 0, {}},
  };
  for (const auto& answer : cases) {
    answers.type = answer.type;
    answers.typeResult = answer.typeResult;
    answers.listResult = answer.listResult;
    answers.mainResult = answer.mainResult;
    answers.listed = answer.listed;
    const QORBaseUnknown_var feature = Make();
    SCOPED_TRACE(testing::Message() << "type " << answer.type << " listed " << answer.listed);
    EXPECT_EQ(Found(QORIInputDescription::IID(), feature, answer.keys.size() ? 1 : 0), Messages(feature, answer.keys));
  }
}

TEST_F(ImplementationResults, AnObjectThatIsNoFeatureFailsTheVisibleChildCheckAndTheOthersAreStillChecked) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The container, which is no feature, stands first, so the pad is reached only if the check goes
  // on after the failure.
  QORListValQORBaseUnknown_var objects{QORBaseUnknown_var(container_), QORBaseUnknown_var(pad.Spec())};
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(Check::CheckResults(QORISpecVisibleChild::IID(), objects, findings), E_FAIL);
  EXPECT_EQ(findings.Size(), 0);
  // For this interface the same container is no failure: 0 is the result for objects that are no
  // tools.
  EXPECT_EQ(Check::CheckResults("QORIMechanicalTool", objects, findings), 0);
  EXPECT_EQ(Check::CheckResults("ZvrNoInterfaceOfThatName", objects, findings), E_FAIL);
  // Clearing twice in a row, with a third time in TearDown, shows that CleanData may be called
  // when nothing is left to clear.
  Check::CleanData();
  Check::CleanData();
}

TEST_F(ImplementationResults, ARealPartAnswersConsistently) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Pocket(part.NewSketch(Workbench::Profile().Circle(20, 25, 8), 1), 10);
  part.Update();
  QORListValQORBaseUnknown_var objects{QORBaseUnknown_var(part.MainBody()), QORBaseUnknown_var(pad.Spec())};
  for (const char* name : {"QORIInputDescription", "QORIMf3DBehavior", "QORIMechanicalTool", "QORISpecVisibleChild",
                           "QORIReplace", "QORIShapeInOutPlugs"}) {
    SCOPED_TRACE(name);
    QORListValQORZvrCheckInvalidity findings;
    EXPECT_EQ(Check::CheckResults(name, objects, findings), 0);
    // The result above would only say that something was found; reporting each message names the
    // rule that the part broke.
    for (const auto& finding : findings) ADD_FAILURE() << finding.GetMessage().ConvertToChar();
  }
}

TEST_F(ImplementationResults, AFeatureOfTheTreeThatHidesAParameterItPublishesIsWarned) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const Workbench::Feature pocket = part.Pocket(part.NewSketch(Workbench::Profile().Circle(20, 25, 8), 1), 10);
  part.Update();
  const auto factory = As<QORIKnqParmFactory>(pad.Spec()->GetFeatContainer());
  ASSERT_TRUE(factory);
  // Four parameters differ in one respect each: one is an ordinary length, one loses its value,
  // one comes from the volatile factory instead of the part's own, and one is published by the
  // pocket, which is not among the checked objects.
  const QORIKnqParm_var offset = factory->CreateLength(L"Offset", 5);
  const QORIKnqParm_var unset = factory->CreateReal(L"Unset", 1);
  const QORIKnqParm_var made = QORKnqVolatileFactory().CreateReal(L"Made", 2);
  const QORIKnqParm_var elsewhere = factory->CreateReal(L"Elsewhere", 3);
  for (const auto& parameter : {offset, unset, made}) As<QORIParmPublisher>(pad.Spec())->Append(parameter);
  As<QORIParmPublisher>(pocket.Spec())->Append(elsewhere);
  unset->Unset();
  const QORListValQORBaseUnknown_var objects{QORBaseUnknown_var(pad.Spec())};
  // Kept data is cleared before each run, as the same pad is checked several times while its
  // parameters change.
  const auto found = [&](HRESULT expected) {
    Check::CleanData();
    QORListValQORZvrCheckInvalidity findings;
    EXPECT_EQ(Check::CheckResults(QORISpecVisibleChild::IID(), objects, findings), expected);
    std::vector<std::pair<QORUnicodeString, QORZvrCheckInvalidity::Level>> messages;
    for (const auto& finding : findings) messages.emplace_back(finding.GetMessage(), finding.GetLevel());
    return messages;
  };
  EXPECT_TRUE(found(0).empty()) << "every parameter is shown";

  // All four are hidden, but only the first is warned of, at level 0x200.
  for (const auto& parameter : {offset, unset, made, elsewhere}) As<QORKnqParm>(parameter)->SetHidden(1);
  const QORUnicodeString name = offset->GetName();
  const QORUnicodeString message =
      QORMsgCatalog::BuildMessage("QORZvrImplementationCheck", "PublicParmNotVisible", &name, 1, QORUnicodeString());
  // The call inside decltype is not evaluated. It only names the type of the result, so no check
  // runs here.
  const decltype(found(0)) expected{{message, 0x200}};
  EXPECT_EQ(found(1), expected) << "the unset one, the one no user made and the pocket's are left alone";

  // A formula makes the parameter that no user made one to show.
  const QORIKnqRelation_var formula = factory->CreateRelation(
      L"Formula", [](const std::vector<QORKnqValue>& inputs) { return std::vector<QORKnqValue>{inputs[0]}; });
  As<QORKnqRelation>(formula)->AddInput(offset.Get());
  // As the output of a relation, the volatile parameter now counts as one to show and is warned of
  // too, after the length, in the order of publishing.
  As<QORKnqRelation>(formula)->AddOutput(made.Get());
  const QORUnicodeString driven = made->GetName();
  const decltype(found(0)) both{
      {message, 0x200},
      {QORMsgCatalog::BuildMessage("QORZvrImplementationCheck", "PublicParmNotVisible", &driven, 1, QORUnicodeString()),
       0x200}};
  EXPECT_EQ(found(1), both);

  // The unset parameter and the pocket's stay hidden, yet the list is empty again, so the two
  // findings came from these two alone.
  As<QORKnqParm>(offset)->SetHidden(0);
  As<QORKnqParm>(made)->SetHidden(0);
  EXPECT_TRUE(found(0).empty());
}

TEST_F(ImplementationResults, AHiddenParameterThatAUserMadeIsWarnedOfAgainOnceThePartIsReopened) {
  Workbench::Part part;
  // The name is kept instead of the feature, and each use looks the feature up again. After the
  // part is reopened, the lookup has to find the feature of the reopened document.
  const std::string name = part.Pad(Workbench::Rectangle(100, 50), 20).Name();
  part.Update();
  const auto publish = [&](const QORIKnqParm_var& parameter) {
    As<QORKnqParm>(parameter)->SetHidden(1);
    As<QORIParmPublisher>(part.Find(name).Spec())->Append(parameter);
  };
  publish(As<QORIKnqParmFactory>(part.Find(name).Spec()->GetFeatContainer())->CreateLength(L"Offset", 5));
  publish(QORKnqVolatileFactory().CreateReal(L"Made", 2));
  const auto found = [&] {
    Check::CleanData();
    QORListValQORZvrCheckInvalidity findings;
    Check::CheckResults(QORISpecVisibleChild::IID(),
                        QORListValQORBaseUnknown_var{QORBaseUnknown_var(part.Find(name).Spec())}, findings);
    std::vector<QORUnicodeString> messages;
    for (const auto& finding : findings) messages.push_back(finding.GetMessage());
    return messages;
  };
  const QORUnicodeString offset(L"Offset");
  const std::vector<QORUnicodeString> expected{
      QORMsgCatalog::BuildMessage("QORZvrImplementationCheck", "PublicParmNotVisible", &offset, 1, QORUnicodeString())};
  // This is the state before reopening, asserted so that the comparison at the end has a sound
  // starting point.
  ASSERT_EQ(found(), expected) << "the one that no user made is left alone";

  part.Reopen((QORTestSupport::TempDir("HiddenPublishedParameter") / "part.kiva").string());
  // For the same single warning to come back, the publishing, the hidden state and the mark of a
  // user's parameter must all have survived the way through the file.
  EXPECT_EQ(found(), expected);
}

TEST_F(ImplementationResults, ABodyThatABooleanConsumesCountsAsOperatedOnlyAsASolidBodyOperatedOutsideOrderedSets) {
  // At the full hybrid-body level the bodies of a part are hybrid bodies and its main body an ordered set; a
  // body that a boolean of the main body consumes beside it then breaks both rules of an operated body.
  const struct {
    int hybridBodies;
    const char* type;
    std::initializer_list<const char*> keys;
  } cases[] = {
      {1, "HybridBody", {"ZeroGetVisuStatusNotMT", "ZeroGetVisuStatusOperatedInsideOrderedSet"}},
      {0, "MechanicalTool", {}},
  };
  for (const auto& level : cases) {
    SCOPED_TRACE(level.type);
    // Declared before the part, the level is in force while the part is built and, as locals are
    // destroyed in reverse order, until the part is gone.
    const QORScopedLevel bodies{"IRD_FULLHYBRIDBODY", level.hybridBodies};
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(100, 50), 10);
    const Workbench::Feature tool = part.NewBody();
    part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
    // Work must return to the main body before the boolean, which is to be an operation of the
    // main body with the new body as its tool.
    part.WorkIn(part.MainBody());
    part.Boolean(tool, Workbench::Part::Operation::Union);
    part.Update();
    // If the level had no effect, both rows would build the same kind of body and the findings
    // below would be judged against the wrong rules.
    ASSERT_EQ(tool.Spec()->GetType(), QORString(level.type));
    const QORBaseUnknown_var operated = tool.Spec();
    EXPECT_EQ(Found(QORIMechanicalTool::IID(), operated, level.keys.size() ? 1 : 0), Messages(operated, level.keys));
    EXPECT_TRUE(Found(QORIMechanicalTool::IID(), part.MainBody(), 0).empty());
  }
}

}  // namespace
