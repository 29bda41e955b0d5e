// The reorder's target computation is not written yet: without it no target is offered.

#include "Kivaform/Reorder/QORZvrReorderObject.h"

HRESULT QORZvrReorderObject::ComputeAuthorizedTargets(QORListValQORBaseUnknown_var&) {
  if (diagnosisCount_ > 0) return E_FAIL;
  return E_NOTIMPL;
}
