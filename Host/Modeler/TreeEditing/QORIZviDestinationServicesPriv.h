#pragma once
// The default destination of a part container: where features go when the caller names no place.

#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDestinationServicesPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDestinationServicesPriv);

 public:
  /// The destination of the part of `container`: after its current feature, or inside it when that is a set.
  /// E_INVALIDARG when `container` is no part container.
  virtual HRESULT GetDefaultDestination(const QORBaseUnknown_var& container, QORZviDestination& destination) = 0;
};
using QORIZviDestinationServicesPriv_var = QORHandle<QORIZviDestinationServicesPriv>;
