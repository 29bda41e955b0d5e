#pragma once
// Tracking of the cells a face, edge or vertex access designates: a stamp on each cell, read back and taken
// off.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORUuid.h"

class QORIZviInternalBRepTracker : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInternalBRepTracker);

 public:
  virtual HRESULT SetInternalBRepTrackingUuid(const QORUuid* identifier) = 0;
  /// The stamp all the cells share, in `identifier` (which must be empty on entry); empty when none has one.
  virtual HRESULT GetInternalBRepTrackingUuid(std::unique_ptr<QORUuid>& identifier) = 0;
  virtual HRESULT RemoveInternalBRepTrackingUuid() = 0;
};
using QORIZviInternalBRepTracker_var = QORHandle<QORIZviInternalBRepTracker>;
