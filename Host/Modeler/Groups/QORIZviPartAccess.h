#pragma once
// What a part offers on its symbolic groups: its set, operators that edit them, and transient targets with
// side.

#include <memory>

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"

class QORIZviPartAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartAccess);

 public:
  /// S_FALSE when the part has no set; E_FAIL when it has several.
  virtual HRESULT GetSymbolicGroupSet(QORIZviSymbolicGroupSet_var& set) = 0;
  /// `operation` and `element` are the codes of SGOperation and SGElement; neither may be 0.
  virtual HRESULT CreateSymbolicGroupOperator(int operation, int element, QORIZviSymbolicGroupOperator_var& op) = 0;
  /// The same, as an object that the caller owns.
  virtual HRESULT CreateSymbolicGroupOperator(int operation, int element,
                                              std::unique_ptr<QORZviSymbolicGroupOperator>& op) = 0;
  virtual HRESULT CreateVolatileSymbolicGroupTargetWithSide(const QORIZviSymbolicGroupTarget_var& target,
                                                            const QORIZviSymbolicGroupTarget_var& side,
                                                            QORIZviSymbolicGroupTargetWithSide_var& created) = 0;
};
using QORIZviPartAccess_var = QORHandle<QORIZviPartAccess>;
