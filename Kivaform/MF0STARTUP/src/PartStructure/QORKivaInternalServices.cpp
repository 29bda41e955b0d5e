// Internal questions on the part: whether objects share a document, and the result out of a tool.

#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

#include "Host/Modeler/Structure/QORKivaInternalServicesLive.h"

HRESULT QORKivaInternalServices::AreObjectsInSameDocument(const QORBaseUnknown_var& first,
                                                          const QORBaseUnknown_var& second, unsigned char& same) {
  return QORKivaInternalServicesLive::AreObjectsInSameDocument(first, second, same);
}

QORISpecObject_var QORKivaInternalServices::GetToolResultOut(const QORISpecObject_var& body,
                                                             const QORUnicodeString& view) {
  return QORKivaInternalServicesLive::GetToolResultOut(body, view);
}
