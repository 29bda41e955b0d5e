#pragma once
// The read side of a part's symbolic-group set: its top-level groups and the lookup of a group by path.
//
// An extension of the late type "SymbolicGroupSet".

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrSymbolicGroupSet : public QORIZviSymbolicGroupSet, public QORIZviSymbolicGroupModelElement {
  QOR_CLASS(QOREZvrSymbolicGroupSet);

 public:
  HRESULT GetGroup(const QORListValQORUnicodeString& path, QORIZviSymbolicGroup_var& group) override;
  HRESULT GetDirectGroups(QORListValQORIZviSymbolicGroup_var& groups) override;
};
