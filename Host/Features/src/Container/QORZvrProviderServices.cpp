// The providers registered on an object's document for an interface.

#include "Host/Features/QORZvrProviderServices.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"

HRESULT QORZvrProviderServices::ListProvidersFromObject(const QORBaseUnknown_var& object, const QORIID& iid,
                                                        QORListValQORBaseUnknown_var& providers) {
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  if (!document) return E_FAIL;
  providers.Append(document->ListProviders(iid));
  return S_OK;
}
