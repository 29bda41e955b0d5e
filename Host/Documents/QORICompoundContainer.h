#pragma once
// The containers of one document, in the order the document made them.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORICompoundContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICompoundContainer);

 public:
  /// The member containers that answer the interface of this name, in document order.
  virtual QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) = 0;
  /// The member container of this name, empty when the document has none.
  virtual QORBaseUnknown_var FindMember(const char* name) = 0;
};
using QORICompoundContainer_var = QORHandle<QORICompoundContainer>;
