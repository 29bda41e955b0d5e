#pragma once
// A mechanical feature as a plain member of symbolic groups: its groups are those that list it among their
// targets, or whose targets with side stand for it. A plain target has no side.
//
// An extension of the late type "MechanicalFeature".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfSymbolicGroupTarget : public QORIZviSymbolicGroupTarget {
  QOR_CLASS(QORMfSymbolicGroupTarget);

 public:
  HRESULT GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) override;
  HRESULT HasSide(bool& hasSide) override;
};
