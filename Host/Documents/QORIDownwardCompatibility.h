#pragma once
// What the data-administration tools ask of a container when they migrate its document in batch.

#include "Host/Documents/QORDocument.h"

class QORIDownwardCompatibility : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDownwardCompatibility);

 public:
  virtual QORString GetCurrentVersion() = 0;
  /// Converts the part into the target document; `converted` is 1 on success, else 0.
  virtual HRESULT Convert(QORDocument* target, int& converted) = 0;
  /// Synchronizes the external links; `synchronized` becomes 1 when one of them was, else it is left.
  virtual HRESULT Synchronize(QORBaseUnknown* unused, int& synchronized) = 0;
};
using QORIDownwardCompatibility_var = QORHandle<QORIDownwardCompatibility>;
