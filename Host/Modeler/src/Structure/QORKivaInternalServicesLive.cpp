// The live internal services: whether objects share a document, and a tool's result out.

#include "Host/Modeler/Structure/QORKivaInternalServicesLive.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Visualization/QORViews.h"

HRESULT QORKivaInternalServicesLive::AreObjectsInSameDocument(const QORBaseUnknown_var& first,
                                                              const QORBaseUnknown_var& second, unsigned char& same) {
  same = 0;
  if (!first || !second) return E_INVALIDARG;
  const auto firstDocument = DocumentOf(first);
  const auto secondDocument = DocumentOf(second);
  if (!firstDocument || !secondDocument) return E_FAIL;
  same = firstDocument == secondDocument ? 1 : 0;
  return S_OK;
}

QORISpecObject_var QORKivaInternalServicesLive::GetToolResultOut(const QORISpecObject_var& body,
                                                                 const QORUnicodeString& view) {
  if (view != MfDefault3DView) return {};
  const auto access = As<QORISpecAttrAccess>(body);
  const auto key = AttributeKeyOf(access, MaResultOUT);
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}
