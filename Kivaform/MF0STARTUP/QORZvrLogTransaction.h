#pragma once
// A transaction on the log tree of a generic feature: finds nodes by paths from the element it was opened
// on (or from any node), makes the missing ones on writes, and hands out the value factory. One
// transaction at most is open in the process. With the environment variable "LogTransactionReplay" set,
// every operation is also given to a replay recorder.

#include <memory>

#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

class QORZvrLogTransaction : public QORIZviLogTransaction {
  QOR_CLASS(QORZvrLogTransaction);

 public:
  ~QORZvrLogTransaction() override;

  /// Opens a transaction on the element; `transaction` holds the only reference. Fails while another
  /// transaction is open.
  static HRESULT CreateTransaction(const QORIZviLogElement_var& element, QORHandle<QORZvrLogTransaction>& transaction);
  HRESULT GetRootElement(QORIZviLogElement_var& element);

  HRESULT GetLogValueFactory(QORZviLogValueFactory*& factory) override;
  HRESULT BeginTransaction() override;
  HRESULT GetChildrenKeys(const QORIZviLogElement_var& element, const QORString& path,
                          QORList<QORString>& keys) override;
  HRESULT GetChildrenKeys(const QORString& path, QORList<QORString>& keys) override;
  HRESULT ReadLogValue(const QORIZviLogElement_var& element, const QORString& path,
                       std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT ReadLogValue(const QORString& path, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT QueryLogSelector(const QORIZviLogElement_var& element, const QORString& path,
                           QORIZviLogElement_var& node) override;
  HRESULT QueryLogSelector(const QORString& path, QORIZviLogElement_var& node) override;
  HRESULT WriteLogValue(const QORIZviLogElement_var& element, const QORString& path,
                        const QORZviLogValue& value) override;
  HRESULT WriteLogValue(const QORString& path, const QORZviLogValue& value) override;
  HRESULT RemoveLog(const QORIZviLogElement_var& element, const QORString& path) override;
  HRESULT RemoveLog(const QORString& path) override;
  /// Not offered: E_NOTIMPL.
  HRESULT ActivateGarbageCollection() override;
  /// Closes the transaction: every later operation on paths fails. Always S_OK.
  HRESULT EndTransaction() override;

 private:
  explicit QORZvrLogTransaction(const QORIZviLogElement_var& root);

  HRESULT _GetChildrenKeys(const QORIZviLogElement_var& element, const QORString& path, QORList<QORString>& keys);
  HRESULT _ReadLogValue(const QORIZviLogElement_var& element, const QORString& path,
                        std::unique_ptr<QORZviLogValue>& value);
  HRESULT _QueryLogSelector(const QORIZviLogElement_var& element, const QORString& path, QORIZviLogElement_var& node);
  HRESULT _WriteLogValue(const QORIZviLogElement_var& element, const QORString& path, const QORZviLogValue& value);
  HRESULT _RemoveLog(const QORIZviLogElement_var& element, const QORString& path);
  /// The node where a step's path starts: the element when it is a log, else the root element.
  HRESULT StartNode(const char* step, const QORIZviLogElement_var& element, QORIZviLog_var& start);
  /// The node at the path from `current`, made along the way when `create` is set; S_OK and `found` left
  /// as it was when a node is missing and not made; S_FALSE without a current node.
  HRESULT GetOrCreateLog(const QORIZviLog_var& current, const QORString& path, bool create, QORIZviLog_var& found);
  HRESULT InitPRIRecorder();
  HRESULT EndRecordStep(HRESULT result);
  HRESULT EndRecord();
  /// Ends the transaction as EndTransaction does.
  void Close();

  bool active_ = true;
  std::unique_ptr<QORZvrLogValueFactory> factory_;
  QORIZviLogElement_var root_;
  QORIZviLogTransaction_var recorder_;
};
