#pragma once
// Answered by a feature container that makes propagations: a new propagation of a type name (such as
// "MfPropagation", "MfTangencyPropagation" or "MfAdjacentPropagation").

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfPropagFactManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPropagFactManager);

 public:
  /// A new propagation of the type; empty when the type is unknown.
  virtual QORISpecObject_var CreatePropagation(const QORUnicodeString& type) = 0;
};
using QORIMfPropagFactManager_var = QORHandle<QORIMfPropagFactManager>;
