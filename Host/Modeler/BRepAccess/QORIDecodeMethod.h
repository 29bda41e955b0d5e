#pragma once
// How a feature reads its own B-rep accesses back into the objects that they stand for.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIDecodeMethod : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDecodeMethod);

 public:
  /// The object that the access of this feature's result designates; S_OK with the object.
  virtual HRESULT Decode(const QORBaseUnknown_var& access, QORBaseUnknown_var& object) = 0;
};
using QORIDecodeMethod_var = QORHandle<QORIDecodeMethod>;
