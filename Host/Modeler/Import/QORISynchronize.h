#pragma once
// The external links of a container and the synchronization of each with the document it points at.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIExternalLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLinks);

 public:
  /// Appends the container's links into other documents to the list, in order.
  virtual HRESULT ListExternalLinks(QORListValQORBaseUnknown_var& links) = 0;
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

/// The imports of a part whose synchronisation failed, each with the text of its failure; entries are counted
/// from 1 in the order they were recorded.
class QORIMfSynchroFailureReport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSynchroFailureReport);

 public:
  virtual HRESULT GetFailureCount(int& count) = 0;
  /// The entry at `index`; E_FAIL, the outputs unchanged, for an index outside 1 to the count.
  virtual HRESULT GetFailure(int& index, QORISpecObject_var& import, QORUnicodeString& text) = 0;
  /// S_OK; `failed` is 1 when the import has an entry.
  virtual HRESULT IsFailed(const QORISpecObject_var& import, int& failed) = 0;
};
using QORIMfSynchroFailureReport_var = QORHandle<QORIMfSynchroFailureReport>;

/// The keeping of a part's synchronisation failures.
class QORIMfSynchroFailureReportMng : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSynchroFailureReportMng);

 public:
  /// Records the failure, once for the same import and text.
  virtual HRESULT RecordFailure(const QORISpecObject_var& import, const QORUnicodeString& text) = 0;
  /// Removes the import's first entry; E_FAIL when it has none.
  virtual HRESULT RemoveFailure(const QORISpecObject_var& import) = 0;
  virtual HRESULT ClearFailures() = 0;
};
using QORIMfSynchroFailureReportMng_var = QORHandle<QORIMfSynchroFailureReportMng>;
