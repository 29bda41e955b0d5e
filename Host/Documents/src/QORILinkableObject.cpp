// The owner of an object that lives in a document.

#include "Host/Documents/QORILinkableObject.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Runtime/QORAnswerer.h"

QORBaseUnknown_var QORILinkableObject::GetOwner(const char* interfaceName) {
  const QORHandle<QORContainer> container = GetContainer();
  if (!container || !interfaceName) return {};
  return QORQueryAnswerer(container.Get(), interfaceName);
}
