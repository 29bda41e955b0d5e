// The build of a generic feature on a workbench part: the engine named in its log runs the feature's
// operation in its virtual machine through a transaction, an edit of the operation is run again at the
// next build, and the log written by a build is found again after save and reopen.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Workbench/Builder/Part.h"
#include "tests/MF0STARTUP/TestOperations.h"
#include "tests/Support/QORTestFiles.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;

// Counts the calls of Run. It is global because the machine is made by its name and the tests hold
// no handle on it; SetUp puts it back to 0.
int runs = 0;

/// Runs "twice": reads Count from the operation access and writes twice its value under Twice, and the
/// operations other tests give it. Any other operation fails.
class GenericFeatureBuildTestMachine : public QORIZviVirtualMachine {
  QOR_CLASS(GenericFeatureBuildTestMachine);

 public:
  HRESULT Run(const QORIZviLogTransaction_var& transaction, const QORZviOperationResource& resource) override {
    // Counted before the resource is looked at, so a run that ends in failure counts too.
    ++runs;
    // The shared operations are looked up first, so one registered there under the name twice
    // would be run in place of the code below.
    const auto other = TestOperations().find(resource.GetText().ToString().Str());
    if (other != TestOperations().end()) return other->second(transaction);
    if (resource.GetText() != QORUnicodeString(L"twice")) return E_FAIL;
    std::unique_ptr<QORZviLogValue> count;
    int number = 0;
    // The path names the branch and then its child, which is the attribute that SetCount writes.
    // The order of the two calls matters: count is only used once the read has succeeded.
    if (FAILED(transaction->ReadLogValue("_OperationAccess/Count", count)) ||
        FAILED(count->GetInteger(Keys::Litteral::_Value, number)))
      return E_FAIL;
    QORZviLogValueFactory* factory = nullptr;
    std::unique_ptr<QORZviLogValue> twice;
    // The factory comes from the transaction and is used only if that call succeeds. With Count at
    // 3 the value made here is 6.
    if (FAILED(transaction->GetLogValueFactory(factory)) || FAILED(factory->CreateLogLitteral(2 * number, twice)))
      return E_FAIL;
    // The result of the write is the result of the run, so a refused write makes the operation
    // fail.
    return transaction->WriteLogValue("_OperationAccess/Twice", *twice);
  }
};

/// The native virtual machine of these tests, made by its name.
class GenericFeatureBuildTestMachineCreation : public QORICreateInstance {
  QOR_CLASS(GenericFeatureBuildTestMachineCreation);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override {
    object = QORHandle<QORBaseUnknown>(QORMake<GenericFeatureBuildTestMachine>().Get());
    return S_OK;
  }
};

}  // namespace

// This is the name that the native engine gives for its machine, as the last test checks. It is
// declared here so that the creation registered below has a type to extend.
QOR_DECLARE_LATE_TYPES(GenericFeatureBuildTests, {"QORZvrNativeVirtualMachine", ""});
QOR_REGISTER(GenericFeatureBuildTestMachine).Answers<QORIZviVirtualMachine>();
// Ties the creation to the machine name, which is how a build gets from the engine to the machine
// above and its run counter.
QOR_REGISTER(GenericFeatureBuildTestMachineCreation)
    .Kind(3)
    .Extends("QORZvrNativeVirtualMachine")
    .Answers<QORICreateInstance>();

namespace {

// Each test starts from a part with a pad and a generic feature that has not been built: native
// engine, an operation access with the resource twice, and Count at 3. Tests edit Count through
// the log, build, and read Twice back from the attributes of the access.
class GenericFeatureBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    runs = 0;
    part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    generic_ = As<QORISpecObject>(made);
    ASSERT_EQ(Access()->SetOperationEngine(L"QORZvrNativeOperationEngine"), S_OK);
    const auto engine = QORCreateInstance<QORIZviOperationEngine>("QORZvrNativeOperationEngine");
    ASSERT_TRUE(engine);
    QORISpecObject_var operation;
    // The access feature is made in the container of the generic feature and is only linked to it
    // by SetOperationAccess. SetCount has to come after that link, because it reaches the access
    // through the generic feature's log.
    ASSERT_EQ(engine->InstantiateOperationAccessFeature(QORZviOperationResource(L"twice"), generic_->GetFeatContainer(),
                                                        operation),
              S_OK);
    ASSERT_EQ(Access()->SetOperationAccess(operation), S_OK);
    SetCount(3);
  }
  QORIZviGenericFeatureAccess_var Access() const { return As<QORIZviGenericFeatureAccess>(generic_); }
  // Asked for at each call and not kept, since both the access and generic_ can change during a
  // test, as they do on reopening the part.
  QORISpecAttrAccess_var Operation() const {
    QORISpecObject_var operation;
    Access()->GetOperationAccess(operation);
    return As<QORISpecAttrAccess>(operation);
  }
  /// Through the operation-access log, which adds the attribute to the access when it is missing.
  void SetCount(int count) {
    QORIZviLog_var access, child;
    ASSERT_EQ(As<QORIZviLog>(generic_)->GetChildLog(Keys::GFLog::_OperationAccess, 1, access), S_OK);
    std::unique_ptr<QORZviLogValue> value;
    // The value read is not used. The read is there to bind the branch to the current operation
    // access before its children are asked for.
    ASSERT_EQ(access->ReadLogValue(value), S_OK);
    ASSERT_EQ(access->GetChildLog("Count", 1, child), S_OK);
    // A missing child is no error: the call gives S_OK with a null child, so the handle has to be
    // tested and not only the result.
    if (!child) {
      ASSERT_EQ(access->CreateChildLog("Count", 1, child), S_OK);
    }
    ASSERT_EQ(factory_.CreateLogLitteral(count, value), S_OK);
    ASSERT_EQ(child->WriteLogValue(*value), S_OK);
  }
  // Gives -1 when the attribute is missing or has no value, which the doubled counts used here, 6,
  // 10 and 14, cannot be mistaken for.
  int Twice() const {
    const auto operation = Operation();
    const auto key = operation->GetAttrKey("Twice");
    return key && operation->TestAttributeValue(key) ? operation->GetInteger(key) : -1;
  }
  // Calls the build directly, without an update of the part.
  HRESULT Build() const { return As<QORIBuild>(generic_)->Build(); }

  Workbench::Part part_;
  QORISpecObject_var generic_;
  QORZvrLogValueFactory factory_;
};

TEST_F(GenericFeatureBuild, RunsTheOperationAgainAfterAnEditAndKeepsItsLogThroughSaveAndReopen) {
  part_.Update();
  EXPECT_EQ(Twice(), 6) << "the part's update builds the feature";
  SetCount(5);
  ASSERT_EQ(Build(), S_OK);
  EXPECT_EQ(Twice(), 10) << "the edit is run again";
  // One run came from the part's update and one from the direct build; the edit alone ran nothing.
  EXPECT_EQ(runs, 2);

  // The name is what finds the feature again, since the handle held so far belongs to the part as
  // it was before reopening.
  ASSERT_EQ(generic_->SetName(L"Operation.1"), S_OK);
  part_.Reopen((QORTestSupport::TempDir("GenericFeatureBuild") / "generic.part").string());
  generic_ = part_.Find("Operation.1").Spec();
  ASSERT_TRUE(generic_);
  EXPECT_EQ(Twice(), 10) << "what the build wrote is kept in the file";
  SetCount(7);
  // The engine and the resource are not set again after reopening, so this build works from what
  // the file kept.
  ASSERT_EQ(Build(), S_OK);
  EXPECT_EQ(Twice(), 14);
  QORIZviLogTransaction_var transaction;
  ASSERT_EQ(As<QORIZviLog>(generic_)->CreateLogTransaction(transaction), S_OK) << "the build ended its own";
}

TEST_F(GenericFeatureBuild, AnotherEngineNameBuildsNothing) {
  // The second name is the class name of the native engine, which differs from the name the engine
  // is made by and is no more accepted than an unknown one.
  for (const wchar_t* name : {L"SomeEngine", L"QOREZvrNativeOperationEngine"}) {
    ASSERT_EQ(Access()->SetOperationEngine(name), S_OK);
    QORIZviLogTransaction_var open;
    ASSERT_EQ(As<QORIZviLog>(generic_)->CreateLogTransaction(open), S_OK);
    EXPECT_EQ(Build(), S_OK) << "no transaction is opened, so the open one does not stand in the way";
    // Ended by hand, so that the next pass can open its own transaction on the same log.
    open->EndTransaction();
  }
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Twice(), -1);
}

TEST_F(GenericFeatureBuild, FailsWhileATransactionIsOpenAndWhenTheOperationFails) {
  QORBreadcrumbRecorder recorder;
  {
    // Held only inside this block. Nothing calls EndTransaction; letting go of the handle is
    // enough for the later builds to get past this point.
    QORIZviLogTransaction_var open;
    ASSERT_EQ(As<QORIZviLog>(generic_)->CreateLogTransaction(open), S_OK);
    EXPECT_EQ(Build(), E_FAIL);
    EXPECT_TRUE(recorder.Has(3000, "QOREZvrGenericFeatureBuild::Build"));
    // The build is refused before the machine is called.
    EXPECT_EQ(runs, 0);
  }

  const auto operation = Operation();
  // The resource is changed on the access itself, and the next build picks it up without the
  // feature being linked again.
  ASSERT_EQ(operation->SetString(operation->GetAttrKey("_Resource"), L"unknown"), S_OK);
  recorder.Clear();
  EXPECT_EQ(Build(), E_FAIL);
  // Code 4000 tells a failed operation from the open transaction, which left 3000.
  EXPECT_TRUE(recorder.Has(4000, "QOREZvrGenericFeatureBuild::Build"));
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(operation->SetString(operation->GetAttrKey("_Resource"), L"twice"), S_OK);
  EXPECT_EQ(Build(), S_OK) << "the failed build's transaction ended with it";
  EXPECT_EQ(Twice(), 6);

  ASSERT_EQ(Access()->SetOperationEngine(L"QORZvrScriptingOperationEngine"), S_OK);
  recorder.Clear();
  EXPECT_EQ(Build(), E_FAIL) << "no scripting machine is loaded";
  EXPECT_TRUE(recorder.Has(4000, "QOREZvrGenericFeatureBuild::Build"));
}

TEST_F(GenericFeatureBuild, EnginesAreMadeByTheirEngineNamesAndNameTheirMachines) {
  struct Case {
    const char* engine;
    const wchar_t* machine;
  };
  // The engine is made by the first name and answers with the second, the name of the machine it
  // needs.
  for (const Case& each : {Case{"QORZvrNativeOperationEngine", L"QORZvrNativeVirtualMachine"},
                           Case{"QORZvrScriptingOperationEngine", L"QORZvrV8VirtualMachine"}}) {
    const auto engine = QORCreateInstance<QORIZviOperationEngine>(each.engine);
    ASSERT_TRUE(engine) << each.engine;
    QORUnicodeString machine;
    EXPECT_EQ(engine->GetVirtualMachineName(machine), S_OK);
    EXPECT_EQ(machine, QORUnicodeString(each.machine));
  }
  EXPECT_FALSE(QORCreateInstance<QORIZviOperationEngine>("QOREZvrNativeOperationEngine"))
      << "the class itself makes nothing";

  const auto engine = QORCreateInstance<QORIZviOperationEngine>("QORZvrNativeOperationEngine");
  const auto operation = Operation();
  // The type and the main input are stored as attributes of the operation access; the engine reads
  // them back through the log element given to it below.
  ASSERT_EQ(
      operation->SetInteger(operation->GetAttrKey("_FeatureType"), QORIInputDescription::FeatureType_Modification),
      S_OK);
  ASSERT_EQ(operation->SetString(operation->GetAttrKey("_MainInput"), L"Support"), S_OK);
  QORIZviLog_var access;
  ASSERT_EQ(As<QORIZviLog>(generic_)->GetChildLog(Keys::GFLog::_OperationAccess, 1, access), S_OK);
  // Starts with another value than the expected one, so the check proves that the call wrote it.
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  QORString main;
  ASSERT_EQ(engine->GetInputDescriptionCharacteristics(QORIZviLogElement_var(access), type, main), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(main, QORString("Support"));
}

}  // namespace
