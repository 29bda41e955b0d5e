#pragma once
// A sketch shows itself, in every view, and designates no cells.
//
// A code extension of the late type "Sketch".

#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfSketchViewResult : public QORIMfViewResult {
  QOR_CLASS(QORMfSketchViewResult);

 public:
  QORISpecObject_var GetShapeInView(const QORUnicodeString& view) override;
  QORISpecObject_var GetResultInView(const QORUnicodeString& view) override;
  QORBaseUnknown_var GetSymbolInView(const QORUnicodeString& view) override;
  HRESULT GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                         const QORUnicodeString& view) override;
};
