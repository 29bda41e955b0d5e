// The insertion and reorder of a solid, forwarded to the solid's procedural view.

#include "Kivaform/QORMfShape/QORZvrUseSolidInsertionImpl.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"

QOR_REGISTER(QORZvrUseSolidInsertionImpl)
    .Kind(4)
    .Base("QORIZviUseSolidInsertion")
    .Component("Kivaform")
    .Extends("Solid")
    .Answers<QORIZviUseSolidInsertion>();

HRESULT QORZvrUseSolidInsertionImpl::ReorderSolid(const QORBaseUnknown_var& feature) {
  const auto view = As<QORIPrtProceduralView>(Identity());
  if (!view || !feature) return E_FAIL;
  view->Reorder(As<QORISpecObject>(feature));
  return S_OK;
}

HRESULT QORZvrUseSolidInsertionImpl::InsertSolid(const QORBaseUnknown_var& feature) {
  const auto view = As<QORIPrtProceduralView>(Identity());
  if (!view) return E_FAIL;
  view->InsertInProceduralView(As<QORISpecObject>(feature));
  return S_OK;
}
