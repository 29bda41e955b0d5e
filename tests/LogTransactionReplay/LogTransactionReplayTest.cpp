// Log transactions recorded for replay: with LogTransactionReplay in the environment, each transaction on
// a generic feature of a workbench part feeds a recorder, told the transaction and the document, then
// every write or removal before it happens, every read after it with what it found, the result of each
// step, and the end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/GenericFeatures/QORIZviPRIReplay.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Workbench/Builder/Part.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;

// Asked once per process, at the first transaction.
const bool recording = setenv("LogTransactionReplay", "1", 1) == 0;

// The test never holds the recorder itself, so what the recorder hears is left in these file-level
// variables for the test to read.
std::vector<std::string> events;
// Bare addresses that hold no reference: this one and the document are only compared with the
// expected objects, never called through.
QORIZviLogTransaction* recorded = nullptr;
QORDocument* recordedDocument = nullptr;
QORIZviLog* root = nullptr;  // the log of the feature under test

/// Notes what it is told; what it answers is never looked at.
class LogTransactionReplayRecorder : public QORIZviLogTransaction, public QORIZviPRIReplay {
  // The overloads that take an element drop it and note the path alone, so both forms of a call
  // give the same text in the event list.
  QOR_CLASS(LogTransactionReplayRecorder);

 public:
  // This method, BeginTransaction, ActivateGarbageCollection and EndTransaction answer without a
  // note, so a call to one of them leaves no trace in the event list.
  HRESULT GetLogValueFactory(QORZviLogValueFactory*&) override { return E_FAIL; }
  HRESULT BeginTransaction() override { return E_FAIL; }
  HRESULT GetChildrenKeys(const QORIZviLogElement_var&, const QORString& path, QORList<QORString>& keys) override {
    return Note("keys " + path.Str() + " " + std::to_string(keys.Size()));
  }
  HRESULT GetChildrenKeys(const QORString& path, QORList<QORString>& keys) override {
    return Note("keys " + path.Str() + " " + std::to_string(keys.Size()));
  }
  // The value arrives as the read left it: set gives "found", null gives "none". This is what
  // shows that the recorder is told after the read.
  HRESULT ReadLogValue(const QORIZviLogElement_var&, const QORString& path,
                       std::unique_ptr<QORZviLogValue>& value) override {
    return Note("read " + path.Str() + (value ? " found" : " none"));
  }
  HRESULT ReadLogValue(const QORString& path, std::unique_ptr<QORZviLogValue>& value) override {
    return Note("read " + path.Str() + (value ? " found" : " none"));
  }
  HRESULT QueryLogSelector(const QORIZviLogElement_var&, const QORString& path, QORIZviLogElement_var&) override {
    return Note("query " + path.Str());
  }
  HRESULT QueryLogSelector(const QORString& path, QORIZviLogElement_var&) override {
    return Note("query " + path.Str());
  }
  // Exists looks at the log at the moment of the call. A recorder told after the write would find
  // the node and note "existing", so the "new" that the test expects proves the order.
  HRESULT WriteLogValue(const QORIZviLogElement_var&, const QORString& path, const QORZviLogValue&) override {
    return Note("write " + path.Str() + (Exists(path) ? " existing" : " new"));
  }
  HRESULT WriteLogValue(const QORString& path, const QORZviLogValue&) override {
    return Note("write " + path.Str() + (Exists(path) ? " existing" : " new"));
  }
  HRESULT RemoveLog(const QORIZviLogElement_var&, const QORString& path) override {
    return Note("remove " + path.Str());
  }
  HRESULT RemoveLog(const QORString& path) override { return Note("remove " + path.Str()); }
  HRESULT ActivateGarbageCollection() override { return E_FAIL; }
  HRESULT EndTransaction() override { return E_FAIL; }

  HRESULT SetLogTransaction(const QORIZviLogTransaction_var& transaction) override {
    recorded = transaction.Get();
    return S_OK;
  }
  HRESULT SetDocument(const QORHandle<QORDocument>& document) override {
    recordedDocument = document.Get();
    return S_OK;
  }
  // Only S_OK itself counts as a good step; another success code would also be noted as failed.
  HRESULT EndRecordStep(HRESULT result) override { return Note(result == S_OK ? "step S_OK" : "step failed"); }
  HRESULT EndRecord() override { return Note("end"); }

 private:
  // Answers E_FAIL on purpose: the test's write and first read still return S_OK, so the
  // recorder's answer does not leak into the transaction's result.
  static HRESULT Note(const std::string& event) {
    events.push_back(event);
    return E_FAIL;
  }
  /// Whether the inputs branch of the feature already holds the node of a write.
  static bool Exists(const QORString& path) {
    QORIZviLog_var inputs, child;
    // Without a root, or with a feature that has no inputs branch, no node can exist yet and the
    // write counts as new.
    if (!root || FAILED(root->GetChildLog(Keys::GFLog::_Inputs, 1, inputs)) || !inputs) return false;
    // Keeps the last segment, so a path ending in "/Support" gives "Support". Without a slash
    // rfind gives npos, npos + 1 wraps to 0 and the path is kept as it is.
    const QORString key = path.Str().substr(path.Str().rfind('/') + 1);
    return SUCCEEDED(inputs->GetChildLog(key, 1, child)) && child;
  }
};

}  // namespace

// The name must match the one in Extends below, which ties the recorder to this late type.
QOR_DECLARE_LATE_TYPES(LogTransactionReplayTests, {"LogTransactionReplay", ""});
QOR_REGISTER(LogTransactionReplayRecorder)
    .Kind(5)
    .Extends("LogTransactionReplay")
    .Answers<QORIZviLogTransaction, QORIZviPRIReplay>();

namespace {

// Runs one write, one read that finds, one read that fails and the end, then compares the events
// in order.
TEST(LogTransactionReplay, ARecorderHearsWritesBeforeAndReadsAfterTheyHappen) {
  // The variable is set while the file's statics are initialised, so before a test can open the
  // first transaction.
  ASSERT_TRUE(recording);
  events.clear();
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  QORIZviGenericFeature_var generic;
  ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part.MainBody())->InstanciateGenericFeature(generic), S_OK);
  const auto log = As<QORIZviLog>(generic);
  // Must be set before the write: with a null root Exists answers false, and "new" would prove
  // nothing.
  root = log.Get();
  QORIZviLogTransaction_var transaction;
  ASSERT_EQ(log->CreateLogTransaction(transaction), S_OK);
  // Both addresses are already known here, so the recorder was told them while the transaction was
  // being created.
  EXPECT_EQ(recorded, transaction.Get());
  EXPECT_EQ(recordedDocument, part.Document().Get());

  const QORString support = Keys::GFLog::_Inputs.Str() + "/Support";
  std::unique_ptr<QORZviLogValue> value;
  ASSERT_EQ(QORZvrLogValueFactory().CreateLogSpec(pad.Spec(), value), S_OK);
  ASSERT_EQ(transaction->WriteLogValue(support, *value), S_OK);
  ASSERT_EQ(transaction->ReadLogValue(support, value), S_OK);
  // Drops the value of the read before, which could otherwise make the failed read look like
  // "found".
  value = nullptr;
  EXPECT_EQ(transaction->ReadLogValue("Missing/x", value), E_FAIL);
  ASSERT_EQ(transaction->EndTransaction(), S_OK);
  // A read after the end fails and adds no event: the expected list stops at "end".
  EXPECT_EQ(transaction->ReadLogValue(support, value), E_FAIL);

  const std::vector<std::string> expected{"write " + support.Str() + " new",
                                          "step S_OK",
                                          "read " + support.Str() + " found",
                                          "step S_OK",
                                          "read Missing/x none",
                                          "step failed",
                                          "end"};
  EXPECT_EQ(events, expected) << "nothing is recorded after the end";
  // The handle in log goes at the end of this scope, so the bare pointer is cleared before it
  // could dangle.
  root = nullptr;
}

}  // namespace
