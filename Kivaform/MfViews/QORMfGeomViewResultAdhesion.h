#pragma once
// The per-view answers of every geometrical element, as QORMfGeomViewResult gives them.
//
// A data extension of the late type "GeometricalElement".

#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Kivaform/MfViews/QORMfGeomViewResult.h"

class QORMfGeomViewResultAdhesion : public QORMfGeomViewResult, public QORIMfViewResult {
  QOR_CLASS(QORMfGeomViewResultAdhesion);

 public:
  // The interface forwards to the base class's operations.
  QORISpecObject_var GetShapeInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetShapeInView(view);
  }
  QORISpecObject_var GetResultInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetResultInView(view);
  }
  QORBaseUnknown_var GetSymbolInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetSymbolInView(view);
  }
  HRESULT GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                         const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetCellsInView(object, cells, view);
  }
};
