#pragma once
// A transient target with side as a target: its groups are those of the stored targets with side that
// stand for the same element with the same side.
//
// An extension of the class QORZvrSymbolicGroupTargetWithSide.

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrVolatileSymbolicGroupTarget : public QORIZviSymbolicGroupTarget {
  QOR_CLASS(QOREZvrVolatileSymbolicGroupTarget);

 public:
  HRESULT GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) override;
  HRESULT HasSide(bool& hasSide) override;
};
