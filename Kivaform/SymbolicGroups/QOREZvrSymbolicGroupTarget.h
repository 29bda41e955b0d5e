#pragma once
// A stored target with side as a target: the group that holds it is its father.
//
// An extension of the late type "SymbolicGroupTargetWithSide".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupTarget : public QORIZviSymbolicGroupTarget {
  QOR_CLASS(QOREZvrSymbolicGroupTarget);

 public:
  HRESULT GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) override;
  HRESULT HasSide(bool& hasSide) override;

  /// Whether a target with side has a side; false for an object that is none. Shared with the transient
  /// targets.
  static HRESULT HasSideOf(QORBaseUnknown* target, bool& hasSide);
};
