#pragma once
// What the copy of features asks of an object before it copies it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORICCPInfo : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICCPInfo);

 public:
  /// 1 when the object is a body or set, a body of shape features, or lies in an ordered set; else 0.
  virtual unsigned int IsToolOrInOrderedSet() = 0;
  /// S_OK when IsToolOrInOrderedSet answers 1, else E_FAIL; the argument is not consulted.
  virtual HRESULT CheckToolOrInOrderedSet(const QORBaseUnknown_var& object) = 0;
};
using QORICCPInfo_var = QORHandle<QORICCPInfo>;
