#pragma once
// The version of the format a document was last saved in.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIPartDoc : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartDoc);

 public:
  /// The format version of the file the document was opened from; the running one for a new document.
  /// E_FAIL when the stored version text does not read.
  virtual HRESULT GetVersion(int& major, int& minor) = 0;
};
using QORIPartDoc_var = QORHandle<QORIPartDoc>;
