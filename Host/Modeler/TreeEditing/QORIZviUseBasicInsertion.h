#pragma once
// The plain insertion of a feature into the part's tree: inside a target, or just after it in the target's
// father, without the rules and re-plugs of the insertion operation.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviUseBasicInsertion : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBasicInsertion);

 public:
  /// Appends the feature to the target's children.
  virtual HRESULT InsertInside(const QORBaseUnknown_var& target) = 0;
  /// Puts the feature just after the target among the children of the target's father.
  virtual HRESULT InsertAfter(const QORBaseUnknown_var& target) = 0;
};
using QORIZviUseBasicInsertion_var = QORHandle<QORIZviUseBasicInsertion>;
