#include "Workbench/Features/WbEdgeFillet.h"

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

}  // namespace Workbench
