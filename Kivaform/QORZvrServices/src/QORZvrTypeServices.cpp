/*
 * Answers S_OK for a QORIKnqParm or an OptOptimization, S_FALSE otherwise; GeometricalElement3D is
 * excluded first, and null gives E_FAIL.
 */
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

#include "Host/Knowledge/QORIKnqParm.h"

HRESULT QORZvrTypeServices::IsAKnowledgeElement(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  if (object->IsAKindOf("GeometricalElement3D")) return S_FALSE;
  return As<QORIKnqParm>(object) || object->IsAKindOf("OptOptimization") ? S_OK : S_FALSE;
}
