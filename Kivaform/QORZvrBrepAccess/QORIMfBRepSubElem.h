#pragma once
// Answered by a characteristic sub-element feature (an axis, an extremity, a planar sub-element): the
// body of its characteristic element, its dimension and its set-up on the B-rep feature that carries it.

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfBRepSubElem : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBRepSubElem);

 public:
  /// The body of the characteristic element, made from the support's body (its internal body when empty).
  virtual void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) = 0;
  virtual int GetSubElemDimension() = 0;
  /// Stores the B-rep feature that carries the sub-element as its support and child, and builds on it.
  virtual void InitWithSupport(const QORIMfBRep_var& support) = 0;
};
using QORIMfBRepSubElem_var = QORHandle<QORIMfBRepSubElem>;
