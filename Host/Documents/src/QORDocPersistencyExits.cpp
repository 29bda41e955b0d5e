// The lookup of a document's applicative container.

#include "Host/Documents/QORDocPersistencyExits.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Runtime/QORAnswerer.h"

// Looks the container up by name and hands back what answers the named interface for it; the
// output is emptied first, so a failure leaves no earlier container there.
HRESULT QORGetApplicativeContainer(QORDocument* document, const char* name, const char* interfaceName,
                                   QORBaseUnknown_var& container) {
  container = {};
  const QORContainer_var found = document && name ? document->Container(name) : QORContainer_var();
  if (!found) return E_FAIL;
  container = QORQueryAnswerer(found.Get(), interfaceName);
  return container ? S_OK : E_FAIL;
}
