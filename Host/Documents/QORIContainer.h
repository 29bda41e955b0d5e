#pragma once
// A container of a document: its name and its members, listed by interface.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIContainer);

 public:
  /// The name the container has in its document ("QORPrtCont", "RZLGeom", "QORMFBRP" ...).
  virtual QORString GetContainerName() = 0;
  /// The members that answer the interface of this name, in a stable order (creation order); an unknown
  /// interface name lists nothing, "QORBaseUnknown" lists every member.
  virtual QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) = 0;
};
using QORIContainer_var = QORHandle<QORIContainer>;
