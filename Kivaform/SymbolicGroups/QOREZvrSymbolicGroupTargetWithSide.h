#pragma once
// A stored target with side: the element it stands for and its side, both stored links.
//
// An extension of the late type "SymbolicGroupTargetWithSide".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupTargetWithSide : public QORIZviSymbolicGroupTargetWithSide {
  QOR_CLASS(QOREZvrSymbolicGroupTargetWithSide);

 public:
  HRESULT GetTargetElement(QORIZviSymbolicGroupTarget_var& element) override;
  HRESULT GetSide(QORIZviSymbolicGroupTarget_var& side) override;
};
