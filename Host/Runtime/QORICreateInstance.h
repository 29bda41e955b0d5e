#pragma once
// Objects made by late type: a library binds QORICreateInstance to a late type, and the host asks that
// type, through an object that stands for it, for a new instance.

#include "Host/Runtime/QORBaseUnknown.h"

class QORICreateInstance : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICreateInstance);

 public:
  /// A new instance in `object`; E_FAIL, with `object` empty, when none can be made.
  virtual HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) = 0;
};
using QORICreateInstance_var = QORHandle<QORICreateInstance>;

/// A new instance of the late type, made by the QORICreateInstance it answers; E_NOINTERFACE when it answers
/// none, else the creation's result.
HRESULT QORCreateFromLateType(const char* lateType, QORHandle<QORBaseUnknown>& object);
