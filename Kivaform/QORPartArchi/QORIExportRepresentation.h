#pragma once
// What an exporter of a part needs without loading its features: the bodies of the part's visu-body container
// and the kernel attribute that carries the exported colours.

#include <memory>

#include "Host/Visualization/QORIVisuBodyContainer.h"

class QORIExportRepresentation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExportRepresentation);

 public:
  /// An iterator of that mode over the document's visu-body container; E_FAIL, the output untouched, when the
  /// document has no such container loaded or it gives no iterator.
  virtual HRESULT GetVisuBodyIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) = 0;
  /// The identifier of the kernel attribute of exported colours; always S_OK.
  virtual HRESULT GetColorAttributeId(const char*& identifier) = 0;
};
using QORIExportRepresentation_var = QORHandle<QORIExportRepresentation>;
