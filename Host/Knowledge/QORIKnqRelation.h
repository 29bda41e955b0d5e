#pragma once
// Knowledge relations: objects that compute the value of output parameters from input parameters.

#include "Host/Knowledge/QORIKnqParm.h"

class QORIKnqRelation : public virtual QORIKnqNaming {
  QOR_INTERFACE(QORIKnqRelation);

 public:
  /// The inputs in the order the relation reads them.
  virtual QORListValQORBaseUnknown_var GetInputs() = 0;
  virtual QORListValQORBaseUnknown_var GetOutputs() = 0;
  /// Computes the outputs again from the inputs; E_FAIL when an input is unset or the result is refused.
  virtual HRESULT Evaluate() = 0;
  virtual int IsActivated() = 0;
  /// An active relation evaluates whenever an input changes.
  virtual void Activate(int active) = 0;
};
using QORIKnqRelation_var = QORHandle<QORIKnqRelation>;

/// A relation written as an expression.
class QORIKnqRelationExp : public virtual QORIKnqRelation {
  QOR_INTERFACE(QORIKnqRelationExp);
};
using QORIKnqRelationExp_var = QORHandle<QORIKnqRelationExp>;
