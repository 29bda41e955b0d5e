// The owner and the document of an object that lives in a document.

#include "Host/Documents/QORILinkableObject.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORAnswerer.h"

QORBaseUnknown_var QORILinkableObject::GetOwner(const char* interfaceName) {
  const QORHandle<QORContainer> container = GetContainer();
  if (!container || !interfaceName) return {};
  return QORQueryAnswerer(container.Get(), interfaceName);
}

QORHandle<QORDocument> DocumentOf(const QORBaseUnknown_var& object) {
  const auto linkable = As<QORILinkableObject>(object);
  return linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
}
