#pragma once
// What a body offers to the imports of other parts: the features behind its output attributes "ResultOUT",
// or, for a solid body or a body without them, its result.

#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"

class QORMfMechToolExport : public QORIMechanicalExport {
  QOR_CLASS(QORMfMechToolExport);

 public:
  HRESULT ListExportedElements(QORListValQORBaseUnknown_var& elements) override;

 private:
  void AppendOutputResults(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& elements);
  void AppendToolResult(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& elements);
};
