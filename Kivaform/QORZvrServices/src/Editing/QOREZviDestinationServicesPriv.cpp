// The default destination of a part container.

#include "Kivaform/QORZvrServices/QOREZviDestinationServicesPriv.h"

#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"

QOR_REGISTER(QOREZviDestinationServicesPriv)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviDestinationServicesPriv>()
    .Creatable();

HRESULT QOREZviDestinationServicesPriv::GetDefaultDestination(const QORBaseUnknown_var& container,
                                                              QORZviDestination& destination) {
  const auto partContainer = As<QORIPrtContainer>(container);
  if (!partContainer) return E_INVALIDARG;
  QORZvrDestinationManager manager;
  // A part without current feature leaves the destination as it was; the service still answers.
  manager.InitializeDestination(partContainer->GetPart(), QORZviDestination(), destination);
  return S_OK;
}
