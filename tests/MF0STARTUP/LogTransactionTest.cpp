// Transactions on the log tree of a generic feature on a workbench part: one open at a time, paths of
// keys with "." and "..", nodes made on writes only, and nothing reachable once the transaction ends.

#include <gtest/gtest.h>

#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Workbench/Builder/Part.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;
// The reading steps expected to leave code 100 once the transaction has ended; the writing and
// removing steps are checked by name after the loop over this array.
constexpr const char* kSteps[] = {"QORZvrLogTransaction::_ReadLogValue", "QORZvrLogTransaction::_QueryLogSelector",
                                  "QORZvrLogTransaction::_GetChildrenKeys"};

// Every test starts with a transaction already open on the log of a new generic feature, so a
// further CreateLogTransaction in a test competes with it. Members are destroyed in reverse order,
// so the transaction is released before the log, the feature and the part.
class LogTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    generic_ = As<QORISpecObject>(made);
    log_ = As<QORIZviLog>(generic_);
    ASSERT_EQ(log_->CreateLogTransaction(transaction_), S_OK);
    ASSERT_TRUE(transaction_);
  }
  void TearDown() override {
    // Null if a fatal assertion stopped SetUp early, since googletest still runs TearDown then. A
    // test may also have ended the transaction itself, which is allowed: a second EndTransaction
    // returns S_OK.
    if (transaction_) transaction_->EndTransaction();
  }
  // Makes a spec value through the transaction's own factory. It has to work after EndTransaction
  // too, since the test of an ended transaction still builds the value it tries to write.
  std::unique_ptr<QORZviLogValue> Spec(const QORISpecObject_var& feature) {
    QORZviLogValueFactory* factory = nullptr;
    EXPECT_EQ(transaction_->GetLogValueFactory(factory), S_OK);
    std::unique_ptr<QORZviLogValue> value;
    EXPECT_EQ(factory->CreateLogSpec(feature, value), S_OK);
    return value;
  }
  // A null result covers both a path that can't be read and a value that gives no object under the
  // spec key.
  QORBaseUnknown_var ReadSpec(const QORString& path) {
    std::unique_ptr<QORZviLogValue> value;
    QORBaseUnknown_var object;
    if (transaction_->ReadLogValue(path, value) == S_OK) value->GetModelObject(Keys::Spec::_Spec, object);
    return object;
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORISpecObject_var generic_;
  QORIZviLog_var log_;
  QORIZviLogTransaction_var transaction_;
};

TEST_F(LogTransaction, OnlyOneIsOpenAtATime) {
  QORBreadcrumbRecorder recorder;
  QORIZviLogTransaction_var second;
  EXPECT_EQ(log_->CreateLogTransaction(second), E_FAIL);
  // Each layer leaves its own crumb for the one refusal: 200 where the transaction is created, 100
  // in the log's call around it.
  EXPECT_TRUE(recorder.Has(200, "QORZvrLogTransaction::CreateTransaction"));
  EXPECT_TRUE(recorder.Has(100, "QOREZvrGenericFeatureLog::CreateLogTransaction"));
  EXPECT_FALSE(second);

  EXPECT_EQ(transaction_->EndTransaction(), S_OK);
  ASSERT_EQ(log_->CreateLogTransaction(second), S_OK) << "ending the first frees the place";
  transaction_ = nullptr;  // released after ending: it must not free the place of the open one
  QORIZviLogTransaction_var third;
  EXPECT_EQ(log_->CreateLogTransaction(third), E_FAIL);
  second = nullptr;  // released without ending: it ends on release
  EXPECT_EQ(log_->CreateLogTransaction(transaction_), S_OK);
}

TEST_F(LogTransaction, WritesMakeMissingNodesAndReadsFindThemByPath) {
  const QORString support = Keys::GFLog::_Inputs.Str() + "/Support";
  ASSERT_EQ(transaction_->WriteLogValue(support, *Spec(pad_.Spec())), S_OK);
  EXPECT_EQ(ReadSpec(support), pad_.Spec());
  QORIZviLogElement_var inputs;
  ASSERT_EQ(transaction_->QueryLogSelector(Keys::GFLog::_Inputs, inputs), S_OK);
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(transaction_->ReadLogValue(inputs, "Support", value), S_OK) << "a path from a node";
  // Each "." stays where it is: from the inputs to the inputs, down to Support, then Support
  // again.
  EXPECT_EQ(transaction_->ReadLogValue(inputs, "./Support/.", value), S_OK);
  QORList<QORString> keys;
  ASSERT_EQ(transaction_->GetChildrenKeys(Keys::GFLog::_Inputs, keys), S_OK);
  ASSERT_EQ(keys.Size(), 1);
  EXPECT_EQ(keys[1], QORString("Support"));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(transaction_->ReadLogValue(Keys::GFLog::_Inputs.Str() + "/Missing", value), E_FAIL);
  EXPECT_TRUE(recorder.Has(300, "QORZvrLogTransaction::_ReadLogValue"));
  // Starts as a copy of a node that exists, so the null check below shows that the query cleared
  // it.
  QORIZviLogElement_var missing(inputs);
  // A well-formed path to a missing node is S_FALSE for a query, while reading a value there is
  // E_FAIL.
  EXPECT_EQ(transaction_->QueryLogSelector(inputs, "Missing", missing), S_FALSE);
  EXPECT_FALSE(missing);
  keys.RemoveAll();
  // An empty path names the start node. The count is still 1, so neither failed lookup left a
  // Missing node behind.
  ASSERT_EQ(transaction_->GetChildrenKeys(inputs, "", keys), S_OK);
  EXPECT_EQ(keys.Size(), 1) << "reads make nothing";
}

TEST_F(LogTransaction, PathsNameTheNodeItselfItsParentAndSiblings) {
  QORIZviLogElement_var node;
  ASSERT_EQ(transaction_->QueryLogSelector(".", node), S_OK);
  EXPECT_EQ(node, QORIZviLogElement_var(log_));
  ASSERT_EQ(transaction_->QueryLogSelector("", node), S_OK);
  EXPECT_EQ(node, QORIZviLogElement_var(log_));
  const QORString sibling = Keys::GFLog::_Inputs.Str() + "/../" + Keys::GFLog::_OperationEngine.Str();
  ASSERT_EQ(transaction_->QueryLogSelector(sibling, node), S_OK);
  QORIZviLog_var engine;
  ASSERT_EQ(log_->GetChildLog(Keys::GFLog::_OperationEngine, 1, engine), S_OK);
  EXPECT_EQ(node, QORIZviLogElement_var(engine));

  struct Case {
    QORString path;
    std::vector<int> codes;  // the breadcrumbs of path resolution, in order
  };
  const QORString inputs = Keys::GFLog::_Inputs;
  // An empty key leaves 200 and a step above the root leaves 300. In the third path the first key
  // resolves, the rest "/b" fails just as "/a" does, and the level above adds 600 after it.
  const Case cases[] = {
      {"/a", {200}},
      {"a/", {200}},
      {inputs.Str() + "//b", {200, 600}},  // the tail "/b" fails under an existing node
      {"..", {300}},
  };
  for (const Case& bad : cases) {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(transaction_->QueryLogSelector(bad.path, node), E_FAIL) << bad.path.Str();
    // Only the crumbs of path resolution are kept, because the query around it leaves its own 300.
    // Comparing the whole list also catches an extra crumb or a changed order.
    std::vector<int> codes;
    for (const QORBreadcrumb& crumb : recorder.Breadcrumbs())
      if (crumb.text == "QORZvrLogTransaction::GetOrCreateLog") codes.push_back(crumb.code);
    EXPECT_EQ(codes, bad.codes) << bad.path.Str();
    EXPECT_TRUE(recorder.Has(300, "QORZvrLogTransaction::_QueryLogSelector")) << bad.path.Str();
  }
}

TEST_F(LogTransaction, RemovalTakesTheLastKeyFromItsParent) {
  const QORString inputs = Keys::GFLog::_Inputs;
  ASSERT_EQ(transaction_->WriteLogValue(inputs.Str() + "/Support", *Spec(pad_.Spec())), S_OK);
  ASSERT_EQ(transaction_->WriteLogValue(inputs.Str() + "/Other", *Spec(pad_.Spec())), S_OK);
  ASSERT_EQ(transaction_->RemoveLog(inputs.Str() + "/Support"), S_OK);
  QORIZviLogElement_var branch;
  ASSERT_EQ(transaction_->QueryLogSelector(inputs, branch), S_OK);
  ASSERT_EQ(transaction_->RemoveLog(branch, "Other"), S_OK) << "a bare key from the start node";
  QORList<QORString> keys;
  ASSERT_EQ(transaction_->GetChildrenKeys(inputs, keys), S_OK);
  EXPECT_EQ(keys.Size(), 0);

  QORBreadcrumbRecorder recorder;
  // Removal needs a last key, and neither path ends in one. The empty path, which names the start
  // node in a query, is refused here.
  EXPECT_EQ(transaction_->RemoveLog(inputs.Str() + "/"), E_FAIL);
  EXPECT_EQ(transaction_->RemoveLog(""), E_FAIL);
  EXPECT_EQ(recorder.Count(300), 2);
}

TEST_F(LogTransaction, NothingIsReachableOnceItEnds) {
  EXPECT_EQ(transaction_->BeginTransaction(), S_OK);
  EXPECT_EQ(transaction_->ActivateGarbageCollection(), E_NOTIMPL);
  QORZviLogValueFactory* factory = nullptr;
  ASSERT_EQ(transaction_->GetLogValueFactory(factory), S_OK);
  QORZviLogValueFactory* again = nullptr;
  ASSERT_EQ(transaction_->GetLogValueFactory(again), S_OK);
  EXPECT_EQ(factory, again) << "one factory per transaction";
  ASSERT_EQ(transaction_->EndTransaction(), S_OK);

  QORBreadcrumbRecorder recorder;
  std::unique_ptr<QORZviLogValue> value;
  QORIZviLogElement_var node;
  QORList<QORString> keys;
  // A lone "." needs no child node, so these failures come from the ended transaction and not from
  // a missing path; the crumbs with code 100 confirm it.
  EXPECT_EQ(transaction_->ReadLogValue(".", value), E_FAIL);
  EXPECT_EQ(transaction_->QueryLogSelector(".", node), E_FAIL);
  EXPECT_EQ(transaction_->GetChildrenKeys(".", keys), E_FAIL);
  EXPECT_EQ(transaction_->WriteLogValue("x", *Spec(pad_.Spec())), E_FAIL);
  EXPECT_EQ(transaction_->RemoveLog("x"), E_FAIL);
  for (const char* step : kSteps) EXPECT_TRUE(recorder.Has(100, step)) << step;
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogTransaction::_WriteLogValue"));
  EXPECT_TRUE(recorder.Has(100, "QORZvrLogTransaction::_RemoveLog"));
  EXPECT_EQ(transaction_->EndTransaction(), S_OK);
}

}  // namespace
