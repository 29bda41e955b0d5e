// The per-view answers of a sketch: itself in every view, and no cells.

#include "Kivaform/MfViews/QORMfSketchViewResult.h"

// Hands back the sketch's own object as shape and result without reading the view name, and a null
// symbol.
QOR_REGISTER(QORMfSketchViewResult).Kind(4).Extends("Sketch").Answers<QORIMfViewResult>();

QORISpecObject_var QORMfSketchViewResult::GetShapeInView(const QORUnicodeString&) {
  return As<QORISpecObject>(Identity());
}

QORISpecObject_var QORMfSketchViewResult::GetResultInView(const QORUnicodeString&) {
  return As<QORISpecObject>(Identity());
}

QORBaseUnknown_var QORMfSketchViewResult::GetSymbolInView(const QORUnicodeString&) { return {}; }

HRESULT QORMfSketchViewResult::GetCellsInView(const QORBaseUnknown_var&, QORListValQORBaseUnknown_var&,
                                              const QORUnicodeString&) {
  // The caller's list is left as it was, whereas QORMfGeomViewResult::GetCellsInView empties it
  // first.
  return E_FAIL;
}
