#pragma once
// The children that an object holds, as a parent lists them: for a feature, its components.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIParentChildrenList : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIParentChildrenList);

 public:
  /// Appends the children, in attribute order.
  virtual HRESULT GetChildren(QORListValQORBaseUnknown_var& children) = 0;
};
using QORIParentChildrenList_var = QORHandle<QORIParentChildrenList>;
