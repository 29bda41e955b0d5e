// The reorder's target computation and its dependency routines on B-rep features are not written yet.
// Without them no target is offered, and a feature is taken to hold no B-rep feature that designates another.

#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"

HRESULT QORZvrReorderObject::ComputeAuthorizedTargets(QORListValQORBaseUnknown_var&) {
  if (diagnosisCount_ > 0) return E_FAIL;
  return E_NOTIMPL;
}

HRESULT QORZvrReorderGraphServices::GetPointingBRepFeatures(const QORBaseUnknown_var& feature,
                                                            QORListValQORBaseUnknown_var&) {
  return feature ? E_NOTIMPL : E_INVALIDARG;
}

HRESULT QORZvrReorderGraphServices::FindBRepReference(const QORBaseUnknown_var&, const QORBaseUnknown_var&,
                                                      const QORListValQORBaseUnknown_var&, QORBaseUnknown_var& out, int,
                                                      QORListValQORZvrReorderBRepInfo&) {
  out = QORBaseUnknown_var();
  return E_NOTIMPL;
}
