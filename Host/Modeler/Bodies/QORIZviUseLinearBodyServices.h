#pragma once
// The services of linear bodies that a creatable services object offers to other applications.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviUseLinearBodyServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseLinearBodyServices);

 public:
  /// Whether the feature may be inserted into a shape body: S_OK when it may.
  virtual HRESULT CheckInsertInShapeBody(const QORBaseUnknown_var& feature) = 0;
};
using QORIZviUseLinearBodyServices_var = QORHandle<QORIZviUseLinearBodyServices>;
