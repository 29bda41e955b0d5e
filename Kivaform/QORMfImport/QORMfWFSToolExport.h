#pragma once
// What a geometrical set exports when it is imported as a whole: an ordered set its 3D elements and
// multi-selections, sub-sets walked depth first in child order; any other set its visible children.

#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfWFSToolExport : public QORIMechanicalExport {
  QOR_CLASS(QORMfWFSToolExport);

 public:
  /// An ordered set empties the list before it fills it; any other set replaces it by its visible children
  /// when it can tell them, and leaves it as it was otherwise.
  HRESULT ListExportedElements(QORListValQORBaseUnknown_var& elements) override;

 private:
  static HRESULT Walk(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& elements);
};
