// A transaction on a generic feature's log tree: opening and closing it, the recording of its steps,
// the garbage collection it turns on, and the reading and writing of values by path.

#include "Kivaform/MF0STARTUP/QORZvrLogTransaction.h"

#include <cstdlib>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/GenericFeatures/QORIZviPRIReplay.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"

QOR_REGISTER(QORZvrLogTransaction).LateType("QORNull").Component("Kivaform").Answers<QORIZviLogTransaction>();

namespace {

/// The open transaction, not counted.
QORZvrLogTransaction* current = nullptr;

/// Whether operations are recorded for replay; read once per process.
bool RecordingAsked() {
  static const bool asked = std::getenv("LogTransactionReplay") != nullptr;
  return asked;
}

}  // namespace

QORZvrLogTransaction::QORZvrLogTransaction(const QORIZviLogElement_var& root) : root_(root) {}

QORZvrLogTransaction::~QORZvrLogTransaction() { Close(); }

void QORZvrLogTransaction::Close() {
  active_ = false;
  if (current == this) current = nullptr;
  EndRecord();
}

HRESULT QORZvrLogTransaction::CreateTransaction(const QORIZviLogElement_var& element,
                                                QORHandle<QORZvrLogTransaction>& transaction) {
  constexpr QORTrail trail{"QORZvrLogTransaction::CreateTransaction"};
  if (!element) return trail.Fail(100);
  if (current) return trail.Fail(200);
  RecordingAsked();
  transaction = QORHandle<QORZvrLogTransaction>(new QORZvrLogTransaction(element));
  if (FAILED(transaction->InitPRIRecorder())) return trail.Fail(400);
  current = transaction.Get();
  return S_OK;
}

HRESULT QORZvrLogTransaction::GetRootElement(QORIZviLogElement_var& element) {
  element = root_;
  return S_OK;
}

HRESULT QORZvrLogTransaction::InitPRIRecorder() {
  constexpr QORTrail trail{"QORZvrLogTransaction::InitPRIRecorder"};
  if (!RecordingAsked()) return S_OK;
  const auto linkable = As<QORILinkableObject>(root_);
  if (!linkable) return trail.Fail(100);
  const QORHandle<QORDocument> document = linkable->GetDocument();
  if (!document) return trail.Fail(200);
  const QORObject_var object(new QORObject("LogTransactionReplay"));
  if (!object) return trail.Fail(300);
  const auto recorder = As<QORIZviLogTransaction>(object);
  if (!recorder) return trail.Fail(400);
  const auto replay = As<QORIZviPRIReplay>(object);
  if (!replay) return trail.Fail(500);
  if (FAILED(replay->SetLogTransaction(QORIZviLogTransaction_var(this)))) return trail.Fail(600);
  if (FAILED(replay->SetDocument(document))) return trail.Fail(700);
  recorder_ = recorder;
  return S_OK;
}

HRESULT QORZvrLogTransaction::EndRecordStep(HRESULT result) {
  constexpr QORTrail trail{"QORZvrLogTransaction::EndRecordStep"};
  if (!recorder_) return S_OK;
  const auto replay = As<QORIZviPRIReplay>(recorder_);
  if (!replay) return trail.Fail(100);
  if (FAILED(replay->EndRecordStep(result))) return trail.Fail(200);
  return S_OK;
}

HRESULT QORZvrLogTransaction::EndRecord() {
  constexpr QORTrail trail{"QORZvrLogTransaction::EndRecord"};
  if (!recorder_) return S_OK;
  const auto replay = As<QORIZviPRIReplay>(recorder_);
  recorder_ = nullptr;  // nothing after this is recorded
  if (!replay) return trail.Fail(100);
  if (FAILED(replay->EndRecord())) return trail.Fail(200);
  return S_OK;
}

HRESULT QORZvrLogTransaction::GetLogValueFactory(QORZviLogValueFactory*& factory) {
  constexpr QORTrail trail{"QORZvrLogTransaction::GetLogValueFactory"};
  if (!factory_) factory_ = std::make_unique<QORZvrLogValueFactory>();
  if (!factory_) return trail.Fail(100);
  factory = factory_.get();
  if (!factory) return trail.Fail(200);
  return S_OK;
}

HRESULT QORZvrLogTransaction::BeginTransaction() { return S_OK; }

HRESULT QORZvrLogTransaction::ActivateGarbageCollection() { return E_NOTIMPL; }

HRESULT QORZvrLogTransaction::EndTransaction() {
  Close();
  return S_OK;
}

// Public operations: writes and removals reach the recorder before they happen, reads after, with what
// they found; the recorder's answers never change the result.

HRESULT QORZvrLogTransaction::GetChildrenKeys(const QORIZviLogElement_var& element, const QORString& path,
                                              QORList<QORString>& keys) {
  const HRESULT result = _GetChildrenKeys(element, path, keys);
  if (recorder_) recorder_->GetChildrenKeys(element, path, keys);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::GetChildrenKeys(const QORString& path, QORList<QORString>& keys) {
  const HRESULT result = _GetChildrenKeys(root_, path, keys);
  if (recorder_) recorder_->GetChildrenKeys(path, keys);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::ReadLogValue(const QORIZviLogElement_var& element, const QORString& path,
                                           std::unique_ptr<QORZviLogValue>& value) {
  const HRESULT result = _ReadLogValue(element, path, value);
  if (recorder_) recorder_->ReadLogValue(element, path, value);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::ReadLogValue(const QORString& path, std::unique_ptr<QORZviLogValue>& value) {
  const HRESULT result = _ReadLogValue(root_, path, value);
  if (recorder_) recorder_->ReadLogValue(path, value);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::QueryLogSelector(const QORIZviLogElement_var& element, const QORString& path,
                                               QORIZviLogElement_var& node) {
  const HRESULT result = _QueryLogSelector(element, path, node);
  if (recorder_) recorder_->QueryLogSelector(element, path, node);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::QueryLogSelector(const QORString& path, QORIZviLogElement_var& node) {
  const HRESULT result = _QueryLogSelector(root_, path, node);
  if (recorder_) recorder_->QueryLogSelector(path, node);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::WriteLogValue(const QORIZviLogElement_var& element, const QORString& path,
                                            const QORZviLogValue& value) {
  if (recorder_) recorder_->WriteLogValue(element, path, value);
  const HRESULT result = _WriteLogValue(element, path, value);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::WriteLogValue(const QORString& path, const QORZviLogValue& value) {
  if (recorder_) recorder_->WriteLogValue(path, value);
  const HRESULT result = _WriteLogValue(root_, path, value);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::RemoveLog(const QORIZviLogElement_var& element, const QORString& path) {
  if (recorder_) recorder_->RemoveLog(element, path);
  const HRESULT result = _RemoveLog(element, path);
  EndRecordStep(result);
  return result;
}

HRESULT QORZvrLogTransaction::RemoveLog(const QORString& path) {
  if (recorder_) recorder_->RemoveLog(path);
  const HRESULT result = _RemoveLog(root_, path);
  EndRecordStep(result);
  return result;
}

// Steps.

HRESULT QORZvrLogTransaction::StartNode(const char* step, const QORIZviLogElement_var& element, QORIZviLog_var& start) {
  const QORTrail trail{step};
  if (!active_) return trail.Fail(100);
  start = element ? As<QORIZviLog>(element) : QORIZviLog_var();
  if (!start) start = As<QORIZviLog>(root_);
  if (!start) return trail.Fail(200);
  return S_OK;
}

HRESULT QORZvrLogTransaction::GetOrCreateLog(const QORIZviLog_var& current, const QORString& path, bool create,
                                             QORIZviLog_var& found) {
  constexpr QORTrail trail{"QORZvrLogTransaction::GetOrCreateLog"};
  if (!current) return S_FALSE;
  if (path.IsEmpty()) {
    found = current;
    return S_OK;
  }
  const std::string& text = path.Str();
  const std::size_t slash = text.find('/');
  if (slash == 0 || (slash != std::string::npos && slash + 1 == text.size())) return trail.Fail(200);
  const QORString head = slash == std::string::npos ? path : QORString(text.substr(0, slash));
  const QORString tail = slash == std::string::npos ? QORString() : QORString(text.substr(slash + 1));
  QORIZviLog_var next;
  if (head == "..") {
    if (FAILED(current->GetParent(next)) || !next) return trail.Fail(300);
  } else if (head == ".") {
    next = current;
  } else {
    if (FAILED(current->GetChildLog(head, 1, next))) return trail.Fail(400);
    if (!next && create && (FAILED(current->CreateChildLog(head, 1, next)) || !next)) return trail.Fail(500);
  }
  if (FAILED(GetOrCreateLog(next, tail, create, found))) return trail.Fail(600);
  return S_OK;
}

HRESULT QORZvrLogTransaction::_GetChildrenKeys(const QORIZviLogElement_var& element, const QORString& path,
                                               QORList<QORString>& keys) {
  constexpr QORTrail trail{"QORZvrLogTransaction::_GetChildrenKeys"};
  QORIZviLog_var start;
  if (FAILED(StartNode(trail.Text(), element, start))) return E_FAIL;
  QORIZviLog_var node;
  if (FAILED(GetOrCreateLog(start, path, false, node)) || !node) return trail.Fail(300);
  if (FAILED(node->GetChildrenKeys(keys))) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrLogTransaction::_QueryLogSelector(const QORIZviLogElement_var& element, const QORString& path,
                                                QORIZviLogElement_var& node) {
  constexpr QORTrail trail{"QORZvrLogTransaction::_QueryLogSelector"};
  QORIZviLog_var start;
  if (FAILED(StartNode(trail.Text(), element, start))) return E_FAIL;
  QORIZviLog_var found;
  if (FAILED(GetOrCreateLog(start, path, false, found))) return trail.Fail(300);
  node = found;
  return found ? S_OK : S_FALSE;
}

HRESULT QORZvrLogTransaction::_ReadLogValue(const QORIZviLogElement_var& element, const QORString& path,
                                            std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogTransaction::_ReadLogValue"};
  QORIZviLog_var start;
  if (FAILED(StartNode(trail.Text(), element, start))) return E_FAIL;
  QORIZviLog_var node;
  if (FAILED(GetOrCreateLog(start, path, false, node)) || !node) return trail.Fail(300);
  if (FAILED(node->ReadLogValue(value)) || !value) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrLogTransaction::_WriteLogValue(const QORIZviLogElement_var& element, const QORString& path,
                                             const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrLogTransaction::_WriteLogValue"};
  QORIZviLog_var start;
  if (FAILED(StartNode(trail.Text(), element, start))) return E_FAIL;
  QORIZviLog_var node;
  if (FAILED(GetOrCreateLog(start, path, true, node)) || !node) return trail.Fail(300);
  if (FAILED(node->WriteLogValue(value))) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrLogTransaction::_RemoveLog(const QORIZviLogElement_var& element, const QORString& path) {
  constexpr QORTrail trail{"QORZvrLogTransaction::_RemoveLog"};
  QORIZviLog_var start;
  if (FAILED(StartNode(trail.Text(), element, start))) return E_FAIL;
  const std::string& text = path.Str();
  const std::size_t slash = text.rfind('/');
  if (slash == 0 || (slash != std::string::npos && slash + 1 == text.size())) return trail.Fail(300);
  QORString key = path;
  QORIZviLog_var parent = start;
  if (slash != std::string::npos) {
    key = QORString(text.substr(slash + 1));
    parent = nullptr;
    if (FAILED(GetOrCreateLog(start, QORString(text.substr(0, slash)), false, parent))) return trail.Fail(400);
  }
  if (key.IsEmpty() || !parent) return trail.Fail(300);
  if (FAILED(parent->RemoveChildLog(key, 1))) return trail.Fail(500);
  return S_OK;
}
