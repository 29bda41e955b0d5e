// The log of a generic feature on a workbench part: its fixed branches, the engine name and operation
// access read and written through them, the inputs kept in a repository of the feature, the feature
// type, main input and modified features that the feature's engine draws from that log, and the naming that
// a deactivated feature takes from the input it passes on.

#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0STARTUP/QORIZviGenericFeaturePrivate.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Kivaform/MF0STARTUP/QORZvrSpecObjectLog.h"
#include "Workbench/Builder/Part.h"

// The operation access used by these tests is a small feature type with two attributes of
// different kinds. Mode steers the test engine, and Count is there to be read, overwritten and
// unset through the log.
QOR_DECLARE_STARTUPS(GenericFeatureLogTests, {"LogTestOperation",
                                              "",
                                              "",
                                              MfMechanicalFeature,
                                              {{"Mode", QORAttr::String, 0, QORAttr::Neutral},
                                               {"Count", QORAttr::Integer, 0, QORAttr::Neutral}}});

namespace {

namespace Keys = QORZviLogProtocolKeys;
using FeatureType = QORIInputDescription::FeatureType;

/// An engine that reads the mode of its operation access: "modify" makes a modification of the input under
/// "Support", anything else a creation from it.
class GenericFeatureLogTestEngine : public QORZviOperationEngineZVAdapter {
  QOR_CLASS(GenericFeatureLogTestEngine);

 public:
  // The name is only an answer to give: the tests here ask the engine to describe inputs and never
  // build with it.
  HRESULT GetVirtualMachineName(QORUnicodeString& name) override {
    name = QORUnicodeString(L"GenericFeatureLogTestMachine");
    return S_OK;
  }
  HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess, FeatureType& type,
                                             QORString& mainInputKey) override {
    const auto log = As<QORIZviLog>(operationAccess);
    std::unique_ptr<QORZviLogValue> access;
    if (!log || FAILED(log->ReadLogValue(access))) return E_FAIL;  // binds the log to the current access
    QORIZviLog_var mode;
    std::unique_ptr<QORZviLogValue> value;
    QORString text;
    // The handle is tested besides the result, because a missing child comes back as S_OK with
    // null. Each step of the chain uses what the one before has filled.
    if (FAILED(log->GetChildLog("Mode", 1, mode)) || !mode || FAILED(mode->ReadLogValue(value)) ||
        FAILED(value->GetString(Keys::Litteral::_Value, text)))
      return E_FAIL;
    // Any text but modify gives FeatureType_Other. FeatureType_Creation is never given, so a test
    // can use it as a start value that must be overwritten.
    type = text == "modify" ? QORIInputDescription::FeatureType_Modification : QORIInputDescription::FeatureType_Other;
    // The key is the same in both modes, so the main input is still found when the feature
    // modifies nothing.
    mainInputKey = "Support";
    return S_OK;
  }
};

}  // namespace

// Makes the engine creatable by its class name, which is the string the tests store with
// SetOperationEngine.
QOR_REGISTER(GenericFeatureLogTestEngine).Creatable().Answers<QORIZviOperationEngine>();

namespace {

// Each test gets a part with a pad and a bare generic feature: no engine, operation access or
// input is set. The tests add what they need with Operation and WriteInput, then compare what the
// log shows with what the feature's own interfaces and attributes hold.
class GenericFeatureLog : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    generic_ = As<QORISpecObject>(made);
    log_ = As<QORIZviLog>(generic_);
    ASSERT_TRUE(log_);
  }
  // Fails the test on an error, yet a key that is no branch gives S_OK and a null handle here.
  QORIZviLog_var Branch(const QORString& key) {
    QORIZviLog_var branch;
    EXPECT_EQ(log_->GetChildLog(key, 1, branch), S_OK) << key.c_str();
    return branch;
  }
  // Makes an access in the container of the generic feature but does not link it; the test does
  // that with SetOperationAccess. Count is left without a value.
  QORISpecObject_var Operation(const char* mode) {
    const auto container = generic_->GetFeatContainer();
    const auto operation = FindStartUp("QORISpecObject", "LogTestOperation", "LogTestOperation", container)
                               ->Instanciate(QORUnicodeString(L"Operation"), container, 0);
    const auto access = As<QORISpecAttrAccess>(operation);
    access->SetString(access->GetAttrKey("Mode"), QORUnicodeString(mode));
    return operation;
  }
  // Works once for a key: making the child of an existing input fails, so this cannot be used to
  // point an input at another feature.
  void WriteInput(const char* key, const QORISpecObject_var& feature) {
    QORIZviLog_var input;
    ASSERT_EQ(Branch(Keys::GFLog::_Inputs)->CreateChildLog(key, 1, input), S_OK) << key;
    std::unique_ptr<QORZviLogValue> value;
    ASSERT_EQ(factory_.CreateLogSpec(feature, value), S_OK);
    ASSERT_EQ(input->WriteLogValue(*value), S_OK) << key;
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORISpecObject_var generic_;
  QORIZviLog_var log_;
  QORZvrLogValueFactory factory_;
};

TEST_F(GenericFeatureLog, IsARootWithSixBranchesFoundAtIndexOneOnly) {
  // The list is filled beforehand to show that keys are added after its content: 2 and the 6
  // branches make 8. Lists count from 1, so the first branch is at 3 and the last at 8.
  QORList<QORString> keys;
  keys.Append("first");
  keys.Append("second");
  EXPECT_EQ(log_->GetChildrenKeys(keys), S_OK);
  EXPECT_EQ(keys.Size(), 8) << "the keys are appended";
  EXPECT_EQ(keys[3], Keys::GFLog::_Construction);
  EXPECT_EQ(keys[8], Keys::GFLog::_Outputs);
  // Starts out as the log itself, so the null found afterwards shows that the call cleared the
  // handle of a root.
  QORIZviLog_var parent(log_);
  EXPECT_EQ(log_->GetParent(parent), S_OK);
  EXPECT_FALSE(parent);

  QORBreadcrumbRecorder recorder;
  QORIZviLog_var branch;
  // A known branch at an index other than 1 is an error with a breadcrumb, while an unknown key
  // below is accepted and changes nothing. A caller has to clear its handle beforehand to tell
  // that second case.
  EXPECT_EQ(log_->GetChildLog(Keys::GFLog::_OperationEngine, 2, branch), E_FAIL);
  EXPECT_TRUE(recorder.Has(1000, "QOREZvrGenericFeatureLog::GetChildLog"));
  branch = log_;
  EXPECT_EQ(log_->GetChildLog("Elsewhere", 1, branch), S_OK);
  EXPECT_EQ(branch, log_) << "another key leaves the output as it was";
  EXPECT_EQ(Branch(Keys::GFLog::_OperationEngine), Branch(Keys::GFLog::_OperationEngine)) << "made once";
  QORIZviLog_var engineParent;
  EXPECT_EQ(Branch(Keys::GFLog::_OperationEngine)->GetParent(engineParent), S_OK);
  EXPECT_EQ(engineParent, log_);
}

TEST_F(GenericFeatureLog, TheGeometricFactoryBranchGivesTheFactoryOfThePartsGeometry) {
  part_.Update();
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(Branch(Keys::GFLog::_GeoFactoryAccess)->ReadLogValue(value), S_OK);
  QORString type;
  EXPECT_EQ(value->GetType(type), S_OK);
  EXPECT_EQ(type, Keys::GeoFactory::_Type);
  QORBaseUnknown_var factory;
  ASSERT_EQ(value->GetModelObject(Keys::GeoFactory::_GeoFactory, factory), S_OK);
  // The expected factory is taken from the document by the name of its container, independently of
  // the log.
  const auto expected = As<QORGeoFactory>(part_.Document()->Container("RZLGeom"));
  ASSERT_TRUE(expected);
  // Compared with IsEqual, as the two handles are on different interfaces and their pointers need
  // not match.
  EXPECT_TRUE(factory->IsEqual(expected.Get())) << "the factory of the geometry container";
}

TEST_F(GenericFeatureLog, TheEngineBranchReadsAndWritesOnlyANameThatIsAString) {
  const auto engine = Branch(Keys::GFLog::_OperationEngine);
  const auto access = As<QORIZviGenericFeatureAccess>(generic_);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(factory_.CreateLogLitteral(QORUnicodeString(L"SomeEngine"), value), S_OK);
  ASSERT_EQ(engine->WriteLogValue(*value), S_OK);
  QORUnicodeString name;
  EXPECT_EQ(access->GetOperationEngine(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"SomeEngine"));

  QORBreadcrumbRecorder recorder;
  // The two refusals have their own codes: 300 for a value that is not a string, here a feature,
  // and 400 for a string without characters.
  ASSERT_EQ(factory_.CreateLogSpec(pad_.Spec(), value), S_OK);
  EXPECT_EQ(engine->WriteLogValue(*value), E_FAIL);
  EXPECT_TRUE(recorder.Has(300, "QORZvrOperationEngineLog::WriteLogValue"));
  ASSERT_EQ(factory_.CreateLogLitteral(QORUnicodeString(), value), S_OK);
  EXPECT_EQ(engine->WriteLogValue(*value), E_FAIL);
  EXPECT_TRUE(recorder.Has(400, "QORZvrOperationEngineLog::WriteLogValue"));
  EXPECT_EQ(access->GetOperationEngine(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"SomeEngine")) << "refused names leave the feature as it was";

  // Now the other way round: the name is set on the feature and read through a branch obtained
  // earlier, so the branch keeps no copy of its own.
  ASSERT_EQ(access->SetOperationEngine(L"Other"), S_OK);
  ASSERT_EQ(engine->ReadLogValue(value), S_OK);
  QORString read;
  EXPECT_EQ(value->GetString(Keys::Litteral::_Value, read), S_OK);
  EXPECT_EQ(read, QORString("Other"));
}

TEST_F(GenericFeatureLog, TheEngineDrawsTheTypeAndTheInputsFromTheLog) {
  const auto access = As<QORIZviGenericFeatureAccess>(generic_);
  ASSERT_EQ(access->SetOperationEngine(L"GenericFeatureLogTestEngine"), S_OK);
  ASSERT_EQ(access->SetOperationAccess(Operation("modify")), S_OK);
  const auto other = part_.Pad(Workbench::Rectangle(200, 0, 300, 50), 10);
  // The order of these two writes is the order expected in the list of modified features.
  WriteInput("Support", pad_.Spec());
  WriteInput("Other", other.Spec());

  const auto inputs = As<QORIZviGenericFeaturePrivate>(generic_);
  // Neither mode of the test engine gives this value, so it cannot be left over unnoticed.
  FeatureType type = QORIInputDescription::FeatureType_Creation;
  ASSERT_EQ(inputs->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  QORBaseUnknown_var main;
  ASSERT_EQ(inputs->GetMainInput(main), S_OK);
  EXPECT_EQ(main, pad_.Spec());
  const auto description = As<QORIInputDescription>(generic_);
  // Holds both inputs, the main one included, and not just those besides it.
  QORListValQORBaseUnknown_var modified;
  ASSERT_EQ(description->GetListOfModifiedFeatures(modified), S_OK);
  ASSERT_EQ(modified.Size(), 2);
  EXPECT_EQ(modified[1], pad_.Spec()) << "in the order the inputs were added";
  EXPECT_EQ(modified[2], other.Spec());

  QORISpecObject_var repository;
  ASSERT_EQ(As<QORIZviGeometricalElement3DWithASet>(generic_)->GetInputComponent(repository), S_OK);
  ASSERT_TRUE(repository) << "the inputs live in a repository of the feature";
  // Removing the child unsets the attribute in the repository as well; the log and the repository
  // must not come apart.
  EXPECT_EQ(Branch(Keys::GFLog::_Inputs)->RemoveChildLog("Other", 1), S_OK);
  const auto repositoryAccess = As<QORISpecAttrAccess>(repository);
  EXPECT_FALSE(repositoryAccess->TestAttributeValue(repositoryAccess->GetAttrKey("Other")));
  QORList<QORString> keys;
  ASSERT_EQ(Branch(Keys::GFLog::_Inputs)->GetChildrenKeys(keys), S_OK);
  ASSERT_EQ(keys.Size(), 1);
  EXPECT_EQ(keys[1], QORString("Support"));

  // Only the access is exchanged. The next question about the type goes through the engine again
  // and meets the new mode, so no earlier answer is kept.
  ASSERT_EQ(access->SetOperationAccess(Operation("create")), S_OK);
  ASSERT_EQ(inputs->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Other) << "the access is read again";
  // The main input is still given, since the engine names its key in both modes; only the list of
  // modified features depends on the type.
  EXPECT_EQ(description->GetMainInput(main), S_OK);
  EXPECT_EQ(description->GetListOfModifiedFeatures(modified), E_FAIL) << "only a modification modifies";
}

TEST_F(GenericFeatureLog, TheOperationAccessShowsItsAttributesAsLiteralsAndTakesValuesOfAnotherKind) {
  const auto operation = Operation("modify");
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationAccess(operation), S_OK);
  const auto branch = Branch(Keys::GFLog::_OperationAccess);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(branch->ReadLogValue(value), S_OK) << "reading binds the branch to the access";
  QORBaseUnknown_var object;
  ASSERT_EQ(value->GetModelObject(Keys::Spec::_Spec, object), S_OK);
  EXPECT_EQ(object, operation);

  const auto access = As<QORISpecAttrAccess>(operation);
  // Set on the feature after the branch was bound: the child reads the attribute itself, not a
  // state taken at binding.
  ASSERT_EQ(access->SetInteger(access->GetAttrKey("Count"), 3), S_OK);
  QORIZviLog_var count;
  ASSERT_EQ(branch->GetChildLog("Count", 1, count), S_OK);
  ASSERT_TRUE(count);
  ASSERT_EQ(count->ReadLogValue(value), S_OK);
  int number = 0;
  EXPECT_EQ(value->GetInteger(Keys::Litteral::_Value, number), S_OK);
  EXPECT_EQ(number, 3);

  // Count is an integer attribute so far. A literal of another kind does not convert to it: the
  // attribute is replaced by one of the new kind, so 2.5 is not cut to 2.
  ASSERT_EQ(factory_.CreateLogLitteral(2.5, value), S_OK);
  ASSERT_EQ(count->WriteLogValue(*value), S_OK);
  // The key is asked for again by name, because a key taken before the write belongs to the
  // integer attribute.
  EXPECT_EQ(access->GetType(access->GetAttrKey("Count")), QORAttr::Double) << "made again as a double";
  EXPECT_EQ(access->GetDouble(access->GetAttrKey("Count")), 2.5);

  QORIZviLog_var fresh;
  // Makes the child in the log only; the attribute comes with the first value that can be held.
  ASSERT_EQ(branch->CreateChildLog("Fresh", 1, fresh), S_OK);
  ASSERT_EQ(fresh->ReadLogValue(value), S_OK);
  EXPECT_FALSE(value) << "an attribute not made yet has no value";
  QORBreadcrumbRecorder recorder;
  // An undefined value means unset, and with no attribute there is nothing to unset, so it is
  // refused. On an existing attribute the same write succeeds, as a later test shows.
  ASSERT_EQ(factory_.CreateLogUndefined(value), S_OK);
  EXPECT_EQ(fresh->WriteLogValue(*value), E_FAIL);
  EXPECT_TRUE(recorder.Has(1500, "QORZvrAttrAccessLog::WriteLogValue"));
  // The kind of the attribute is taken from this first value, a boolean.
  ASSERT_EQ(factory_.CreateLogLitteral(true, value), S_OK);
  ASSERT_EQ(fresh->WriteLogValue(*value), S_OK);
  EXPECT_EQ(access->GetBoolean(access->GetAttrKey("Fresh")), 1);
}

TEST_F(GenericFeatureLog, AValueNoAttributeCanHoldLeavesTheAttributeItWasWrittenOver) {
  const auto operation = Operation("modify");
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationAccess(operation), S_OK);
  const auto branch = Branch(Keys::GFLog::_OperationAccess);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(branch->ReadLogValue(value), S_OK);
  const auto access = As<QORISpecAttrAccess>(operation);
  QORIZviLog_var count;
  ASSERT_EQ(branch->GetChildLog("Count", 1, count), S_OK);
  ASSERT_TRUE(count);

  // The two makers are wrapped to one signature so that the same checks run for both kinds of
  // value.
  const std::function<HRESULT(std::unique_ptr<QORZviLogValue>&)> makers[] = {
      [&](std::unique_ptr<QORZviLogValue>& made) { return factory_.CreateLogCollection(made); },
      [&](std::unique_ptr<QORZviLogValue>& made) { return factory_.CreateLogGeometryArray({}, made); },
  };
  for (const auto& make : makers) {
    // Written again in each pass, so the second value also meets an attribute that is known to
    // hold 3.
    ASSERT_EQ(access->SetInteger(access->GetAttrKey("Count"), 3), S_OK);
    ASSERT_EQ(make(value), S_OK);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(count->WriteLogValue(*value), E_FAIL);
    EXPECT_TRUE(recorder.Has(1800, "QORZvrAttrAccessLog::WriteLogValue"));
    // Asked for after the write, so that an attribute removed or made again would be noticed.
    // Changing the kind replaces the attribute, which is why the value must be judged before the
    // old one goes.
    const auto kept = access->GetAttrKey("Count");
    ASSERT_TRUE(kept) << "the attribute is not removed for a value it could not hold";
    EXPECT_EQ(access->GetType(kept), QORAttr::Integer);
    EXPECT_EQ(access->GetInteger(kept), 3);
  }
}

TEST_F(GenericFeatureLog, AnInputCannotBeMadeTwice) {
  WriteInput("Support", pad_.Spec());
  QORIZviLog_var again;
  // Begins after the first input is made, so the breadcrumb can only come from the second attempt.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Branch(Keys::GFLog::_Inputs)->CreateChildLog("Support", 1, again), E_FAIL);
  EXPECT_TRUE(recorder.Has(2000, "QORZvrSpecObjectLog::CreateChildLog"));
  QORIZviLog_var kept;
  // The refused attempt must leave the first input in place and still pointing at the pad.
  ASSERT_EQ(Branch(Keys::GFLog::_Inputs)->GetChildLog("Support", 1, kept), S_OK);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(kept->ReadLogValue(value), S_OK);
  QORBaseUnknown_var object;
  EXPECT_EQ(value->GetModelObject(Keys::Spec::_Spec, object), S_OK);
  EXPECT_EQ(object, pad_.Spec());
}

}  // namespace

namespace {

TEST_F(GenericFeatureLog, TheOperationAccessUnsetsAndForgetsAttributesAndFollowsTheCurrentAccess) {
  const auto operation = Operation("modify");
  const auto generic = As<QORIZviGenericFeatureAccess>(generic_);
  ASSERT_EQ(generic->SetOperationAccess(operation), S_OK);
  const auto branch = Branch(Keys::GFLog::_OperationAccess);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(branch->ReadLogValue(value), S_OK);
  const auto access = As<QORISpecAttrAccess>(operation);
  // One key serves for the whole test, because unsetting keeps the attribute and each value
  // written to Count here is an integer.
  const auto count = access->GetAttrKey("Count");

  QORIZviLog_var child;
  ASSERT_EQ(branch->GetChildLog("Count", 1, child), S_OK);
  ASSERT_EQ(factory_.CreateLogLitteral(4, value), S_OK);
  ASSERT_EQ(child->WriteLogValue(*value), S_OK);
  EXPECT_EQ(access->GetInteger(count), 4);
  ASSERT_EQ(factory_.CreateLogUndefined(value), S_OK);
  ASSERT_EQ(child->WriteLogValue(*value), S_OK);
  EXPECT_EQ(access->TestAttributeValue(count), 0) << "an undefined value unsets the attribute";
  EXPECT_EQ(access->GetType(count), QORAttr::Integer) << "and keeps it";

  {
    // An array has no scalar: the attribute is made for its kind, and the value is refused.
    QORIZviLog_var many;
    ASSERT_EQ(branch->CreateChildLog("Many", 1, many), S_OK);
    ASSERT_EQ(factory_.CreateLogLitteralArray(QORRawCollint{1, 2}, value), S_OK);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(many->WriteLogValue(*value), E_FAIL);
    EXPECT_TRUE(recorder.Has(7000, "QORZvrAttrAccessLog::WriteLogValue"));
    ASSERT_TRUE(access->GetAttrKey("Many"));
    // This refused write leaves something behind: the attribute now exists with the kind of the
    // array's elements, but without a value.
    EXPECT_EQ(access->GetType(access->GetAttrKey("Many")), QORAttr::Integer);
    EXPECT_EQ(access->TestAttributeValue(access->GetAttrKey("Many")), 0);
  }

  // Count was unset above; it gets a value again so that the removal has something to unset.
  ASSERT_EQ(factory_.CreateLogLitteral(4, value), S_OK);
  ASSERT_EQ(child->WriteLogValue(*value), S_OK);
  EXPECT_EQ(branch->RemoveChildLog("Count", 1), S_OK);
  EXPECT_EQ(access->TestAttributeValue(count), 0) << "removing a child unsets its attribute";
  // The child is gone from the log, although the attribute is still on the feature and only has no
  // value.
  ASSERT_EQ(branch->GetChildLog("Count", 1, child), S_OK);
  EXPECT_FALSE(child);
  {
    QORBreadcrumbRecorder recorder;
    // A second removal finds no child and fails at once, with another code than the case below.
    EXPECT_EQ(branch->RemoveChildLog("Count", 1), E_FAIL);
    EXPECT_TRUE(recorder.Has(2000, "QORZvrSpecObjectLog::RemoveChildLog"));
    QORIZviLog_var ghost;
    // Here the child exists but its attribute does not. Removal first writes an undefined value,
    // which leaves 1500, and then gives up with 5000 before dropping the child.
    ASSERT_EQ(branch->CreateChildLog("Ghost", 1, ghost), S_OK);
    EXPECT_EQ(branch->RemoveChildLog("Ghost", 1), E_FAIL) << "no attribute to unset";
    EXPECT_TRUE(recorder.Has(1500, "QORZvrAttrAccessLog::WriteLogValue"));
    EXPECT_TRUE(recorder.Has(5000, "QORZvrSpecObjectLog::_RemoveChild"));
    ASSERT_EQ(branch->GetChildLog("Ghost", 1, ghost), S_OK);
    EXPECT_TRUE(ghost) << "the child stays";
  }

  // The generic feature takes another access: the next read shows it and its attributes.
  const auto other = Operation("create");
  ASSERT_EQ(other->AddAttribute("Extra", QORAttr::String, QORAttr::Neutral), S_OK);
  ASSERT_EQ(generic->SetOperationAccess(other), S_OK);
  // The read is what moves the branch over to the new access. Without it the keys and children
  // below would not be known to be those of the new feature.
  ASSERT_EQ(branch->ReadLogValue(value), S_OK);
  QORBaseUnknown_var object;
  ASSERT_EQ(value->GetModelObject(Keys::Spec::_Spec, object), S_OK);
  EXPECT_EQ(object, other);
  QORList<QORString> keys;
  ASSERT_EQ(branch->GetChildrenKeys(keys), S_OK);
  EXPECT_TRUE(keys.Locate("Extra"));
  EXPECT_EQ(branch->GetChildLog("Extra", 1, child), S_OK);
  EXPECT_TRUE(child);
  // Ghost existed in the log only and no attribute stood behind it, so it does not survive the
  // change of access.
  EXPECT_EQ(branch->GetChildLog("Ghost", 1, child), S_OK);
  EXPECT_FALSE(child) << "the children are those of the new access";

  // Writing a feature into the branch makes it the access; anything else is refused.
  {
    QORBreadcrumbRecorder recorder;
    ASSERT_EQ(factory_.CreateLogLitteral(1, value), S_OK);
    EXPECT_EQ(branch->WriteLogValue(*value), E_FAIL);
    EXPECT_TRUE(recorder.Has(200, "QORZvrOperationAccessLog::WriteLogValue"));
  }
  ASSERT_EQ(factory_.CreateLogSpec(operation, value), S_OK);
  ASSERT_EQ(branch->WriteLogValue(*value), S_OK);
  QORISpecObject_var current;
  ASSERT_EQ(generic->GetOperationAccess(current), S_OK);
  EXPECT_EQ(current, operation);
  // No read comes in between this time: writing a feature binds the branch by itself, while
  // setting the access from outside took a read.
  ASSERT_EQ(branch->GetChildLog("Extra", 1, child), S_OK);
  EXPECT_FALSE(child) << "bound again to the written feature";
}

}  // namespace

TEST(SpecObjectLogKeys, ALongKeyIsHashedOnASampleOfItsCharacters) {
  EXPECT_EQ(QORZvrSpecObjectLog::HashKey(""), 0u);
  // Each step multiplies the hash by 37 and adds the next character: 65 for A and 98 for b give 37
  // * 65 + 98 = 2503.
  EXPECT_EQ(QORZvrSpecObjectLog::HashKey("Ab"), 37u * 'A' + 'b');
  // Both keys have 399 characters and differ in the last one only.
  EXPECT_NE(QORZvrSpecObjectLog::HashKey(std::string(399, 'a')),
            QORZvrSpecObjectLog::HashKey(std::string(398, 'a') + "b"))
      << "below 400 characters, every one counts";
  // The byte counts as -1, which is 0xffffffff in 32 bits; without the top bit 0x7fffffff is left.
  // With unsigned characters the result would be 255.
  EXPECT_EQ(QORZvrSpecObjectLog::HashKey("\xff"), 0x7fffffffu) << "bytes count signed, the hash keeps 31 bits";

  // 500 characters: every 7th one, from the first.
  const std::string key(500, 'a');
  // Changes one character and tells whether the hash moves, which shows if that position is part
  // of the sample.
  const auto changed = [&](std::size_t position) {
    std::string other = key;
    other[position] = 'b';
    return QORZvrSpecObjectLog::HashKey(other) != QORZvrSpecObjectLog::HashKey(key);
  };
  // 497 is 71 * 7, the last sampled position of this key.
  for (const std::size_t position : {0u, 7u, 14u, 497u}) EXPECT_TRUE(changed(position)) << position;
  // Neighbours of sampled positions, and the very last character, have no effect. Long keys that
  // differ only there share a hash, so an equal hash does not prove an equal key.
  for (const std::size_t position : {1u, 6u, 8u, 499u}) EXPECT_FALSE(changed(position)) << position;
}

TEST_F(GenericFeatureLog, TheConstructionAndOutputsBranchesEachHoldTheConfigurationTheyWorkWith) {
  // The first branch made stores the feature's configuration; the second takes that stored one.
  const std::pair<QORString, QORString> orders[] = {{Keys::GFLog::_Construction, Keys::GFLog::_Outputs},
                                                    {Keys::GFLog::_Outputs, Keys::GFLog::_Construction}};
  // Both orders are tried, each on a new feature, since a feature whose configuration is already
  // stored could no longer show which branch stores it.
  for (const auto& [first, second] : orders) {
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    const auto feature = As<QORISpecObject>(made);
    const auto log = As<QORIZviLog>(feature);
    QORIZviLog_var branch;
    ASSERT_EQ(log->GetChildLog(first, 1, branch), S_OK);
    QORSoftwareConfiguration_var held;
    int toStore = 0;
    ASSERT_TRUE(SUCCEEDED(QORMfAlgoConfigServices::GetConfiguration(feature, held, toStore)));
    ASSERT_TRUE(held);
    // 0 means that the configuration found is already the stored one and nothing is left for the
    // caller to store.
    EXPECT_EQ(toStore, 0) << first.c_str() << " stored the configuration";
    // Taken while held already has its own reference, so a rise of 1 below is due to the second
    // branch alone.
    const std::int32_t before = held->GetReferenceCount();
    ASSERT_EQ(log->GetChildLog(second, 1, branch), S_OK);
    EXPECT_EQ(held->GetReferenceCount(), before + 1) << second.c_str() << " keeps the configuration it points at";
    // Asking for the same branch again returns the one made before and must not add a reference.
    ASSERT_EQ(log->GetChildLog(second, 1, branch), S_OK);
    EXPECT_EQ(held->GetReferenceCount(), before + 1) << second.c_str() << " is made once";
  }
}

namespace {

/// The report codes of the feature that receives a report: the owner itself, the feature that carries its
/// result, a feature given with the report.
constexpr int kReportOnOwner = 0;
// With this code the test below expects the same naming as with a report on the owner, as long as
// the feature modifies its input.
constexpr int kReportOnResult = 1;
constexpr int kReportOnGiven = 2;

// Null stands both for a feature that is no geometrical element and for an element without a
// scope.
QORBrpScope* ScopeOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element ? element->GetScope() : nullptr;
}

// Positions run from 1 to the number of nodes, that number included. A null scope gives an empty
// set, so two empty results compare equal and a test has to rule that out first. The set holds
// pointers: equal sets mean the same node objects, in whatever order.
std::set<QORBrpObject*> NodesOf(QORBrpScope* scope) {
  std::set<QORBrpObject*> nodes;
  for (int position = 1; scope && position <= scope->GetNbNodes(QORBrpScope::All); ++position)
    nodes.insert(scope->GetTheGNNode(position, QORBrpScope::All));
  return nodes;
}

}  // namespace

TEST_F(GenericFeatureLog, AnInactiveFeatureIsNamedAgainFromTheInputItPassesOn) {
  // The feature modifies the pad: deactivated, its result is the pad's solid, whose naming it takes.
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationEngine(L"GenericFeatureLogTestEngine"), S_OK);
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationAccess(Operation("modify")), S_OK);
  WriteInput("Support", pad_.Spec());
  // Only the pad is updated, which is enough to give it a solid with naming; the generic feature
  // is not built.
  pad_.Spec()->Update(QORBaseUnknown_var());
  const QORISpecObject_var solid = As<QORIShapeFeatureBody>(pad_.Spec())->GetResultOUT();
  // Without this check a solid with no nodes would make the comparisons below pass on two empty
  // sets.
  ASSERT_FALSE(NodesOf(ScopeOf(solid)).empty());
  // Has to come before the reports, as an active feature refuses them.
  As<QORIMechanicalProperties>(generic_)->InActivate();
  const auto report = As<QORIMfProcReport>(generic_);
  ASSERT_TRUE(report);

  EXPECT_EQ(report->StoreReportForInactive(kReportOnResult), S_OK);
  QORBrpScope* made = ScopeOf(generic_);
  ASSERT_NE(made, nullptr);
  // The nodes are shared with the solid: the sets compare pointers, so copies of the nodes would
  // not pass.
  EXPECT_EQ(NodesOf(made), NodesOf(ScopeOf(solid)));

  // Reported on the feature itself the source is the main input, named by its result; a feature that
  // creates its result from no input of its own passes nothing on: the scope goes and none is made.
  EXPECT_EQ(report->StoreReportForInactive(kReportOnOwner), S_OK);
  EXPECT_EQ(NodesOf(ScopeOf(generic_)), NodesOf(ScopeOf(solid)));
  // The input is still linked and the engine still names it as the main one. Only the type has
  // changed, and that is enough for nothing to be passed on.
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationAccess(Operation("create")), S_OK);
  // Having nothing to pass on is a success, so the result alone does not tell whether a scope
  // exists afterwards.
  EXPECT_EQ(report->StoreReportForInactive(kReportOnResult), S_OK);
  EXPECT_EQ(ScopeOf(generic_), nullptr);
}

TEST_F(GenericFeatureLog, AnActiveFeatureOrAReportOnAGivenFeatureIsRefusedAndKeepsItsScope) {
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationEngine(L"GenericFeatureLogTestEngine"), S_OK);
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(generic_)->SetOperationAccess(Operation("modify")), S_OK);
  WriteInput("Support", pad_.Spec());
  pad_.Spec()->Update(QORBaseUnknown_var());
  QORISpecObject_var solid = As<QORIShapeFeatureBody>(pad_.Spec())->GetResultOUT();
  // A scope is put on the feature by hand from the pad's solid, so that there is something a
  // refused report could wrongly remove.
  QORBrpScope* scope = As<QORIMfScopeAccess>(generic_)->CreateScopeAndNodesFromGeom(solid);
  ASSERT_NE(scope, nullptr);
  const auto report = As<QORIMfProcReport>(generic_);

  // Refused because the feature is still active; the code itself is accepted in the test above.
  EXPECT_EQ(report->StoreReportForInactive(kReportOnResult), E_FAIL);
  // The pointers are compared, so a scope that was removed and made again would be noticed as
  // well.
  EXPECT_EQ(ScopeOf(generic_), scope);
  // With the feature inactive, the report code is the only reason left for the next refusal.
  As<QORIMechanicalProperties>(generic_)->InActivate();
  EXPECT_EQ(report->StoreReportForInactive(kReportOnGiven), E_FAIL);
  EXPECT_EQ(ScopeOf(generic_), scope);
}
