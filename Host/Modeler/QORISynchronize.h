#pragma once
// The external links of a container and the synchronization of each with the document it points at.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIExternalLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinks);

 public:
  /// The container's links into other documents, in order.
  virtual QORListValQORBaseUnknown_var GetExternalLinks() = 0;
};
using QORIExternalLinks_var = QORHandle<QORIExternalLinks>;

class QORISynchronize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISynchronize);

 public:
  /// 1 when the link is in step with its target already, 0 when not, 2 when its target cannot be reached.
  virtual HRESULT GetSynchronizationStatus(int& status) = 0;
  virtual HRESULT SynchronizeLink() = 0;
  /// The time the link's owner was last modified.
  virtual HRESULT GetLinkTimeStamps(std::int64_t& modified) = 0;
  virtual HRESULT SynchronizeWithOptions() = 0;
};
using QORISynchronize_var = QORHandle<QORISynchronize>;

/// The synchronization failures a part recorded, by kind.
class QORIMfSynchroFailureReport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSynchroFailureReport);

 public:
  /// The object and the message of the failure recorded for the kind.
  virtual HRESULT GetFailure(int kind, QORBaseUnknown_var& object, QORUnicodeString& message) = 0;
};
using QORIMfSynchroFailureReport_var = QORHandle<QORIMfSynchroFailureReport>;

/// Where a part's synchronization failures are handled.
class QORIMfSynchroFailureReportMng : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSynchroFailureReportMng);

 public:
  virtual HRESULT ManageFailure(const QORBaseUnknown_var& object) = 0;
};
using QORIMfSynchroFailureReportMng_var = QORHandle<QORIMfSynchroFailureReportMng>;
