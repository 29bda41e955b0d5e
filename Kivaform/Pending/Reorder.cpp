// The reorder's target computation and its dependency routines are not written yet. Without them no target
// is offered, and the questions on B-rep features and chains of modifications find nothing.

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

HRESULT QORZvrReorderGraphServices::FindInputBefore(const QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&,
                                                    const QORBaseUnknown_var&, int, QORBaseUnknown_var& out) {
  out = QORBaseUnknown_var();
  return E_NOTIMPL;
}

HRESULT QORZvrReorderGraphServices::FindInputBeforeForModifGoingDown(const QORListValQORBaseUnknown_var&,
                                                                     const QORBaseUnknown_var&,
                                                                     const QORBaseUnknown_var&,
                                                                     const QORListValQORBaseUnknown_var&, int,
                                                                     QORBaseUnknown_var& out) {
  out = QORBaseUnknown_var();
  return E_NOTIMPL;
}

HRESULT QORZvrReorderGraphServices::FindInputBeforeWithOwnLimit(const QORListValQORBaseUnknown_var&,
                                                                const QORBaseUnknown_var&, unsigned char, int,
                                                                QORBaseUnknown_var& out, const QORBaseUnknown_var&) {
  out = QORBaseUnknown_var();
  return E_NOTIMPL;
}
