#pragma once
// Saving a document as another type: the manager of a pair of document type and target format ("QORPart"
// and "plq" give the late type "QORPart_plq") exports a document to a file of that format.

#include "Host/Documents/QORDocument.h"

class QORIExportTypeManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExportTypeManager);

 public:
  /// Exports the document stored at the source path, open already or opened for the export.
  virtual HRESULT ExportData(QORUnicodeString source, QORUnicodeString target) = 0;
  /// Exports an open document.
  virtual HRESULT ExportDocument(QORDocument* document, QORUnicodeString target) = 0;
};
using QORIExportTypeManager_var = QORHandle<QORIExportTypeManager>;

/// The manager that exports documents of a type to a format; empty when none is registered.
QORIExportTypeManager_var QORFindExportTypeManager(const char* documentType, const char* format);
