// The forwarders to the move interface of an object: what moves with it, whether it has one, and its move.

#include "Kivaform/QORZvrBrepModel/QORMfApplyMove.h"

#include "Host/Modeler/CopyPaste/QORIMove.h"

HRESULT QORMfApplyMove(const QORBaseUnknown_var& object, const QORMathTransformation& transformation) {
  const auto move = As<QORIMove>(object);
  if (!move) return E_FAIL;
  move->Move(transformation);
  return S_OK;
}

HRESULT QORMfGetMovableObjects(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& objects) {
  const auto move = As<QORIMove>(object);
  if (!move) return E_FAIL;
  objects = move->GetMovable();
  return S_OK;
}

int QORMfHasMoveInterface(const QORBaseUnknown_var& object) { return As<QORIMove>(object) ? 1 : 0; }
