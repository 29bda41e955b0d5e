#pragma once
// The symbolic groups of a part: its set, the operators that edit the groups, and transient targets.
//
// An extension of the late type "MechanicalPart".

#include "Host/Modeler/Groups/QORIZviPartAccess.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrPartAccess : public QORIZviPartAccess {
  QOR_CLASS(QOREZvrPartAccess);

 public:
  HRESULT GetSymbolicGroupSet(QORIZviSymbolicGroupSet_var& set) override;
  HRESULT CreateSymbolicGroupOperator(int operation, int element, QORIZviSymbolicGroupOperator_var& op) override;
  HRESULT CreateSymbolicGroupOperator(int operation, int element,
                                      std::unique_ptr<QORZviSymbolicGroupOperator>& op) override;
  HRESULT CreateVolatileSymbolicGroupTargetWithSide(const QORIZviSymbolicGroupTarget_var& target,
                                                    const QORIZviSymbolicGroupTarget_var& side,
                                                    QORIZviSymbolicGroupTargetWithSide_var& created) override;
};
