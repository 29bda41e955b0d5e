// The construction log and the outputs of a generic feature on a workbench part: an operation that cuts a
// pocket in a pad records the cut in the feature's construction log and gives it out as the feature's main
// result; both are made on update, found again after save and reopen, and made anew at the next build.
// Also the answers of the construction nodes, of the outputs and of the storage into the naming graph.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/GenericFeatures/QORIZviOperationEngine.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Kivaform/MF0STARTUP/QORZvrConstructionLog.h"
#include "Kivaform/MF0STARTUP/QORZvrGNLogHelper.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/MF0STARTUP/LoggedCut.h"
#include "tests/MF0STARTUP/TestOperations.h"
#include "tests/Support/QORTestFiles.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;
using Value = std::unique_ptr<QORZviLogValue>;

/// The pad the operation cuts, 100 x 50 x 20.
QORISpecObject_var cutPad;
// Counts the runs of the operation, so a test can tell a real build from results that were merely
// read back. It must read 1 after the first update and 2 after the build that follows the
// reopening.
int cutRuns = 0;

/// "pocket": logs the cut of the pad under _Construction/Cut, made anew at each run, and gives the body
/// logged there out as the main result.
HRESULT RunPocket(const QORIZviLogTransaction_var& transaction) {
  ++cutRuns;
  QORZviLogValueFactory* factory = nullptr;
  if (FAILED(transaction->GetLogValueFactory(factory))) return E_FAIL;
  QORIZviLogElement_var earlier;
  // S_OK here means that an earlier run left its cut in the log. It has to go first, because a
  // node that already holds a body refuses a second one and the write below would fail. On the
  // first run there is nothing to remove.
  if (transaction->QueryLogSelector("_Construction/Cut", earlier) == S_OK &&
      FAILED(transaction->RemoveLog("_Construction/Cut")))
    return E_FAIL;
  const LoggedCut cut = CutPocket(*factory, Workbench::Feature(cutPad).Result());
  // The value read back from the log, not the one CutPocket made, is written to the outputs. This
  // makes the main result the very body the log holds, which the first test checks by comparing
  // the two handles.
  Value logged;
  if (!cut.value || FAILED(transaction->WriteLogValue("_Construction/Cut", *cut.value)) ||
      FAILED(transaction->ReadLogValue("_Construction/Cut", logged)))
    return E_FAIL;
  return transaction->WriteLogValue("_Outputs/" + Keys::Outputs::_MainResult.Str(), *logged);
}

}  // namespace

namespace {

// The pad of 100 x 50 x 20 has a volume of 100000 and the pocket of 20 x 10 x 10 takes away 2000,
// which leaves 98000.
constexpr double kPocketVolume = 100.0 * 50 * 20 - 20.0 * 10 * 10;

class ConstructionLog : public ::testing::Test {
 protected:
  // Registers the operation under the name that UsePocketOperation later asks for, then makes a
  // generic feature in the main body. generic_ and log_ are two interfaces of that one feature, so
  // both must be fetched again whenever the part is reopened.
  void SetUp() override {
    cutRuns = 0;
    TestOperations()["pocket"] = RunPocket;
    pad_ = part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    // RunPocket receives nothing but a transaction, so the pad reaches it through this file-level
    // handle, which has to be set before any build.
    cutPad = pad_.Spec();
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    generic_ = As<QORISpecObject>(made);
    log_ = As<QORIZviLog>(generic_);
  }
  // The handle has file scope and would otherwise outlive the part, which goes away with the
  // fixture.
  void TearDown() override { cutPad = nullptr; }
  /// Makes the feature build by the operation of this file.
  void UsePocketOperation() {
    const auto access = As<QORIZviGenericFeatureAccess>(generic_);
    ASSERT_EQ(access->SetOperationEngine(L"QORZvrNativeOperationEngine"), S_OK);
    const auto engine = QORCreateInstance<QORIZviOperationEngine>("QORZvrNativeOperationEngine");
    QORISpecObject_var operation;
    ASSERT_EQ(engine->InstantiateOperationAccessFeature(QORZviOperationResource(L"pocket"),
                                                        generic_->GetFeatContainer(), operation),
              S_OK);
    // The engine name was set first, then the operation access that this engine made. The branch
    // is read only after both are in place.
    ASSERT_EQ(access->SetOperationAccess(operation), S_OK);
    Value bound;  // reading the branch binds it to the access just set
    ASSERT_EQ(Branch(Keys::GFLog::_OperationAccess)->ReadLogValue(bound), S_OK);
  }
  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The test
  // therefore goes on after a failure, and the handle returned may be empty.
  QORIZviLog_var Branch(const QORString& key) const {
    QORIZviLog_var branch;
    EXPECT_EQ(log_->GetChildLog(key, 1, branch), S_OK) << key.c_str();
    return branch;
  }
  // A key without a child still answers S_OK and gives an empty handle, so a caller that needs the
  // child must test the handle itself.
  static QORIZviLog_var Child(const QORIZviLog_var& log, const QORString& key) {
    QORIZviLog_var child;
    EXPECT_EQ(log->GetChildLog(key, 1, child), S_OK) << key.c_str();
    return child;
  }
  /// The body a log reads, empty when it reads none.
  static QORBody_var ReadBody(const QORIZviLog_var& log) {
    // A null log, a failed read and a missing value all end as an empty body. Assert the body
    // before comparing it with another, since two empty handles would compare equal.
    Value value;
    QORBaseUnknown_var body;
    if (!log || FAILED(log->ReadLogValue(value)) || !value) return {};
    value->GetModelObject(Keys::Geometry::_Body, body);
    return As<QORBody>(body);
  }
  QORBrpGraph* Graph() const { return QORMfGNServices::GetGraph(generic_); }
  // Wraps a bare body as a log value. The second test uses it as the kind of value that a node
  // refuses to store.
  Value Geometry(const QORBody_var& body) {
    Value value;
    EXPECT_EQ(factory_.CreateLogGeometry(body, value), S_OK);
    return value;
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORISpecObject_var generic_;
  QORIZviLog_var log_;
  // Makes values outside a build. RunPocket takes its factory from the transaction instead.
  QORZvrLogValueFactory factory_;
};

}  // namespace

TEST_F(ConstructionLog, IsMadeOnUpdateKeptThroughSaveAndReopenAndMadeAnewAtTheNextBuild) {
  UsePocketOperation();
  part_.Update();
  ASSERT_EQ(cutRuns, 1);
  Workbench::Feature generic(generic_);
  EXPECT_NEAR(generic.Volume(), kPocketVolume, 1e-6) << "the main result is the logged cut";
  const QORBody_var logged = ReadBody(Child(Branch(Keys::GFLog::_Construction), "Cut"));
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged, generic.Result());
  EXPECT_EQ(ReadBody(Child(Branch(Keys::GFLog::_Outputs), Keys::Outputs::_MainResult)), logged);
  const QORListPtrQORBrpScope parents = QORMfGNServices::GetScope(generic_, nullptr, 0)->GetListScopesParents();
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(parents.IsEmpty());
  for (QORBrpScope* parent : parents)
    EXPECT_EQ(parent->GetIdentifier().GetFormat(), 1u) << "the result's history shows the pad, not the log";

  // Handles into the part are not carried over the reopening, so both features get names by which
  // they can be found again afterwards.
  ASSERT_EQ(generic_->SetName(L"Pocket.1"), S_OK);
  ASSERT_EQ(pad_.Spec()->SetName(L"Plate.1"), S_OK);
  part_.Reopen((QORTestSupport::TempDir("ConstructionLog") / "pocket.part").string());
  generic_ = part_.Find("Pocket.1").Spec();
  ASSERT_TRUE(generic_);
  // The later build runs RunPocket again, which must cut the pad of the reopened part and not the
  // one held before.
  cutPad = part_.Find("Plate.1").Spec();
  log_ = As<QORIZviLog>(generic_);
  // This handle is kept and used again after the build, so the checks there also show that the
  // root still answers with the new content.
  const QORIZviLog_var construction = Branch(Keys::GFLog::_Construction);
  QORList<QORString> keys;
  ASSERT_EQ(construction->GetChildrenKeys(keys), S_OK);
  EXPECT_EQ(keys, QORList<QORString>{"Cut"}) << "the log is read back with the graph";
  const QORBody_var reopened = ReadBody(Child(construction, "Cut"));
  ASSERT_TRUE(reopened);
  EXPECT_NEAR(Workbench::Feature(generic_).Volume(), kPocketVolume, 1e-6);
  EXPECT_EQ(reopened, Workbench::Feature(generic_).Result());
  EXPECT_EQ(ReadBody(Child(Branch(Keys::GFLog::_Outputs), Keys::Outputs::_MainResult)), reopened);

  Value bound;  // an operation access read back from the file is bound when its branch is read
  ASSERT_EQ(Branch(Keys::GFLog::_OperationAccess)->ReadLogValue(bound), S_OK);
  // The run finds the cut that was read from the file, removes it and logs a new one. A count of
  // exactly 2 also shows that reopening did not run the operation.
  ASSERT_EQ(As<QORIBuild>(generic_)->Build(), S_OK);
  EXPECT_EQ(cutRuns, 2);
  keys.RemoveAll();
  construction->GetChildrenKeys(keys);
  EXPECT_EQ(keys.Size(), 1) << "the cut is logged once";
  const QORBody_var rebuilt = ReadBody(Child(construction, "Cut"));
  ASSERT_TRUE(rebuilt);
  // The shape is the same, so only a different handle proves that the body was made anew.
  EXPECT_NE(rebuilt, reopened);
  EXPECT_EQ(Workbench::Feature(generic_).Result(), rebuilt);
}

// No operation is set in this test, so the log starts without children and the nodes are made and
// filled by hand.
TEST_F(ConstructionLog, TheRootAndItsNodesAnswerForTheNamingGraphsLogs) {
  part_.Update();
  const QORIZviLog_var root = Branch(Keys::GFLog::_Construction);
  ASSERT_TRUE(root);
  EXPECT_EQ(Branch(Keys::GFLog::_Construction), root) << "made once";
  QORBrpLog* part = nullptr;
  Graph()->GetLogManager()->GetLogPart(QORMfBRepServices::GetDiezele(generic_), part);
  // Both sides are turned into QORBaseUnknown handles, so that two different interface types can
  // be compared as one object.
  EXPECT_EQ(QORBaseUnknown_var(part), QORBaseUnknown_var(root)) << "the root is the feature's log part";
  QORString key;
  unsigned int index = 0;
  QORIZviLog_var parent;
  EXPECT_EQ(root->GetKey(key), S_OK);
  EXPECT_EQ(key, Keys::GFLog::_Construction);
  EXPECT_EQ(root->GetIndice(index), S_OK);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(root->GetParent(parent), S_OK);
  EXPECT_EQ(parent, log_);

  QORBreadcrumbRecorder recorder;
  Value value;
  // The root only holds children. Reading or writing a value on it fails and leaves a breadcrumb
  // with code 500.
  EXPECT_EQ(root->ReadLogValue(value), E_FAIL);
  EXPECT_EQ(root->WriteLogValue(*Geometry(pad_.Result())), E_FAIL);
  EXPECT_TRUE(recorder.Has(500, "QORZvrConstructionLog::ReadLogValue"));
  EXPECT_TRUE(recorder.Has(500, "QORZvrConstructionLog::WriteLogValue"));

  // absent starts out as the root, so finding it empty later proves that GetChildLog clears the
  // handle when the key is unknown.
  QORIZviLog_var child, again, absent(root);
  ASSERT_EQ(root->CreateChildLog("Step", 1, child), S_OK);
  EXPECT_EQ(root->CreateChildLog("Step", 1, again), E_FAIL);
  EXPECT_TRUE(recorder.Has(1000, "QORZvrConstructionLog::CreateChildLog"));
  EXPECT_EQ(Child(root, "Step"), child) << "the existing child is left as it was";
  EXPECT_EQ(root->GetChildLog("Elsewhere", 1, absent), S_OK);
  EXPECT_FALSE(absent);
  EXPECT_EQ(child->GetKey(key), S_OK);
  EXPECT_EQ(key, QORString("Step"));
  EXPECT_EQ(child->GetParent(parent), S_OK);
  EXPECT_EQ(parent, root);
  // Both variables start with wrong answers, so the expected ones can only come from the call.
  QORIZviLog::LogKeyState state = QORIZviLog::SeveralChildren;
  unsigned int count = 5;
  EXPECT_EQ(root->GetKeyInfos("Step", state, count), S_OK);
  EXPECT_EQ(state, QORIZviLog::OneChild);
  EXPECT_EQ(count, 1u);

  recorder.Clear();
  EXPECT_EQ(child->ReadLogValue(value), E_FAIL) << "nothing is stored for the node yet";
  EXPECT_TRUE(recorder.Has(3000, "QORZvrConstructionLog::ReadLogValue"));
  EXPECT_EQ(child->WriteLogValue(*Geometry(pad_.Result())), E_FAIL) << "only geometry to store is written";
  EXPECT_TRUE(recorder.Has(2000, "QORZvrGNLogHelper::StoreOperator"));

  // The value from CutPocket is accepted by the same node that has just refused the bare body, so
  // a refused write does not use up the node.
  const LoggedCut cut = CutPocket(factory_, pad_.Result());
  ASSERT_EQ(child->WriteLogValue(*cut.value), S_OK);
  const QORBody_var stored = ReadBody(child);
  ASSERT_TRUE(stored);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(stored), kPocketVolume, 1e-6);
  recorder.Clear();
  EXPECT_EQ(child->WriteLogValue(*cut.value), E_FAIL) << "a body is stored once";
  EXPECT_TRUE(recorder.Has(3150, "QORZvrGNLogHelper::StoreOperator"));

  // A node can be removed even when it holds a body. Removing it a second time fails, whereas
  // looking it up still answers S_OK with an empty handle.
  ASSERT_EQ(root->RemoveChildLog("Step", 1), S_OK);
  EXPECT_FALSE(Child(root, "Step"));
  EXPECT_EQ(root->RemoveChildLog("Step", 1), E_FAIL);
}
