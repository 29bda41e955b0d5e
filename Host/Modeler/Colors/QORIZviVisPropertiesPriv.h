#pragma once
// A part's visualization while the colours of all its naming nodes are computed again: the view waits for
// the end of the recomputation and then redraws the part once.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviVisPropertiesPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVisPropertiesPriv);

 public:
  virtual HRESULT StartGPRecomputation() = 0;
  /// E_FAIL when no recomputation was started.
  virtual HRESULT EndGPRecomputation() = 0;
};
using QORIZviVisPropertiesPriv_var = QORHandle<QORIZviVisPropertiesPriv>;
