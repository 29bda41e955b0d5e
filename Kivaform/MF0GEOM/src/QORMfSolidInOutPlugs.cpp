// The in/out plugs of a solid.

#include "Kivaform/MF0GEOM/QORMfSolidInOutPlugs.h"

// Answers the in/out plug interface for a solid with nothing to report: its methods return S_OK,
// leave the caller's lists exactly as they were passed in and do nothing after an insertion.
QOR_REGISTER(QORMfSolidInOutPlugs).Kind(2).Extends("Solid").Answers<QORIShapeInOutPlugs>();

HRESULT QORMfSolidInOutPlugs::GetOutPlugs(QORListValQORISpecObject_var&) { return S_OK; }
HRESULT QORMfSolidInOutPlugs::GetInPlugs(QORListValQORISpecObject_var&) { return S_OK; }
HRESULT QORMfSolidInOutPlugs::GetInOutPlugsWith(const QORISpecObject_var&, QORListValQORISpecObject_var&) {
  return S_OK;
}
HRESULT QORMfSolidInOutPlugs::GetInOutPlugs(QORListValQORISpecObject_var&, QORListValQORISpecObject_var&) {
  return S_OK;
}
HRESULT QORMfSolidInOutPlugs::UpdateAfterInsertion(QORISpecObject_var, QORISpecObject_var) { return S_OK; }
