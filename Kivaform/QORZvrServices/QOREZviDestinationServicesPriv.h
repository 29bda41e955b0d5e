#pragma once
// The default destination of a part container, offered as a service of the modeler.

#include "Host/Modeler/TreeEditing/QORIZviDestinationServicesPriv.h"

/// Gives the destination that a part container's features go to when the caller names none.
class QOREZviDestinationServicesPriv : public QORIZviDestinationServicesPriv {
  QOR_CLASS(QOREZviDestinationServicesPriv);

 public:
  HRESULT GetDefaultDestination(const QORBaseUnknown_var& container, QORZviDestination& destination) override;
};
