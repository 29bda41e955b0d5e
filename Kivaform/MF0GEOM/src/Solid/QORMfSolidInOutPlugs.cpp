// The in/out plugs of a solid.

#include "Kivaform/MF0GEOM/QORMfSolidInOutPlugs.h"

// Answers the plug queries of a solid with success and no plugs: each one returns S_OK and leaves
// the caller's lists as they were, so earlier entries stay in them.
QOR_REGISTER(QORMfSolidInOutPlugs).Kind(2).Extends("Solid").Answers<QORIShapeInOutPlugs>();

HRESULT QORMfSolidInOutPlugs::GetOutPlugs(QORListValQORISpecAttribute_var&) { return S_OK; }
HRESULT QORMfSolidInOutPlugs::GetInPlugs(QORListValQORISpecAttribute_var&) { return S_OK; }
HRESULT QORMfSolidInOutPlugs::GetInOutPlugsWith(const QORISpecObject_var&, QORListValQORISpecAttribute_var&,
                                                QORListValQORISpecAttribute_var&) {
  return S_OK;
}
HRESULT QORMfSolidInOutPlugs::GetInOutPlugs(QORListValQORISpecAttribute_var&, QORListValQORISpecAttribute_var&) {
  return S_OK;
}
