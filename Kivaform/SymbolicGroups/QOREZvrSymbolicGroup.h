#pragma once
// The read side of a symbolic group: its name, its targets, its father and its child groups.
//
// An extension of the late type "SymbolicGroup".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroup : public QORIZviSymbolicGroup, public QORIZviSymbolicGroupModelElement {
  QOR_CLASS(QOREZvrSymbolicGroup);

 public:
  HRESULT GetName(QORUnicodeString& name) override;
  HRESULT GetGroupDirectTargets(QORListValQORIZviSymbolicGroupTarget_var& targets) override;
  HRESULT GetParentModelElement(QORIZviSymbolicGroupModelElement_var& parent) override;
  HRESULT GetDirectChildGroups(QORListValQORIZviSymbolicGroup_var& groups) override;
};
