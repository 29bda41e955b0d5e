#pragma once
// Features that aggregate the features they are made of (a user feature, a multi-result feature).

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfAgregatedTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfAgregatedTool);

 public:
  /// A new list of the features aggregated, the caller's; null when it cannot be told.
  virtual HRESULT ListAgregatedFeatures(std::unique_ptr<QORListValQORISpecObject_var>& features) = 0;
};
using QORIMfAgregatedTool_var = QORHandle<QORIMfAgregatedTool>;
