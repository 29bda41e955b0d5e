#pragma once
// The session of the application, and its reporter: where libraries hand the warnings and errors that the
// user is to see. The application would show them; the host keeps them, in order, for whoever reads them.

#include <vector>

#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIReporter : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReporter);

 public:
  /// Takes a report: the reporter keeps its own reference. E_INVALIDARG for none.
  virtual HRESULT ReportError(QORError* error) = 0;
};
using QORIReporter_var = QORHandle<QORIReporter>;

/// The life of the documents of a session, as one event of the session's callback manager.
class QORIDocLifeEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocLifeEvents);

 public:
  /// The event sent, with the document as information, when a document of the session is made, opened or
  /// closed.
  virtual const char* GetDocumentEventName() = 0;
};
using QORIDocLifeEvents_var = QORHandle<QORIDocLifeEvents>;

class QORSession : public QORIReporter, public QORIDocLifeEvents {
  QOR_CLASS(QORSession);

 public:
  /// The session of the process, made on first use.
  static QORSession* GetPtrSession();

  HRESULT ReportError(QORError* error) override;
  static constexpr const char* kDocumentEvent = "QORSessionDocumentEvent";
  const char* GetDocumentEventName() override { return kDocumentEvent; }
  /// What was reported, in order.
  const std::vector<QORError_var>& GetReports() const { return reports_; }
  void ClearReports() { reports_.clear(); }

 private:
  std::vector<QORError_var> reports_;
};
