#pragma once
// Answered by an initial edge, the seed edge of a propagated semantic edge: its two operand B-rep features
// and the computation of its result once they are set.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfInitialEdge : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInitialEdge);

 public:
  /// The first or second operand; null when unset.
  virtual QORISpecObject_var GetBRep1() = 0;
  virtual QORISpecObject_var GetBRep2() = 0;
  /// Stores an operand: S_OK, or E_FAIL for a null operand or a feature without attribute access.
  virtual HRESULT SetBRep1(const QORISpecObject_var& brep) = 0;
  virtual HRESULT SetBRep2(const QORISpecObject_var& brep) = 0;
  /// Computes the feature once its operands are set: 0, or 1000 when an operand is missing.
  virtual int InitResult() = 0;
};
using QORIMfInitialEdge_var = QORHandle<QORIMfInitialEdge>;
