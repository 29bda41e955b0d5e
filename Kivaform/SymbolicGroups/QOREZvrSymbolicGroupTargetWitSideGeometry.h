#pragma once
// The geometry of a stored target with side: that of the element it stands for.
//
// An extension of the late type "SymbolicGroupTargetWithSide".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupTargetWitSideGeometry : public QORIZviSymbolicGroupTargetGeometry {
  QOR_CLASS(QOREZvrSymbolicGroupTargetWitSideGeometry);

 public:
  HRESULT GetGeometry(QORListPtrQORGeometry& geometry) override;
};
