// The workbench edge fillet as other libraries ask it: its edges, radius type, relimiting elements and blend corners.

#include "Workbench/Features/WbEdgeFillet.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbEdgeFillet).Kind(2).Extends(kFilletType).Answers<QORIEdgeFillet>();

// The fillet has one size and rounds the whole of each edge it takes.
HRESULT WbEdgeFillet::GetRadiusType(int& type) {
  type = 0;
  return S_OK;
}

HRESULT WbEdgeFillet::GetRelimitingElements(QORListValQORBaseUnknown_var& elements) {
  elements.RemoveAll();
  return S_OK;
}

HRESULT WbEdgeFillet::GetNbBlendCorners(int& count) {
  count = 0;
  return S_OK;
}

HRESULT WbEdgeFillet::GetObjectsToFillet(QORListValQORBaseUnknown_var& edges) {
  edges.RemoveAll();
  const auto access = WbFeatureServices::Access(QORBaseUnknown_var(Identity()));
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kEdges);
  if (!key) return E_FAIL;
  const int count = access->GetListSize(key);
  for (int index = 1; index <= count; ++index) edges.Append(QORBaseUnknown_var(access->GetSpecObject(key, index)));
  return S_OK;
}

}  // namespace Workbench
