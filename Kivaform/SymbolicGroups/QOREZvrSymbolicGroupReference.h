#pragma once
// The read side of a symbolic-group reference: the path it names and the group that path designates now.
//
// An extension of the late type "SymbolicGroupReference".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupReference : public QORIZviSymbolicGroupReference, public QORIZviSymbolicGroupModelElement {
  QOR_CLASS(QOREZvrSymbolicGroupReference);

 public:
  HRESULT GetReferencedPathName(QORListValQORUnicodeString& path) override;
  HRESULT GetSymbolicGroup(QORIZviSymbolicGroup_var& group) override;
};
