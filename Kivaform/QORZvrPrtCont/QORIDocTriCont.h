#pragma once
// The table of container triples that a document keeps.

#include "Host/Runtime/QORBaseUnknown.h"

class QORDocTriContTable;

class QORIDocTriCont : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocTriCont);

 public:
  /// The document's table, which stays the document's.
  virtual HRESULT GetTriContTable(QORDocTriContTable*& table) = 0;
};
using QORIDocTriCont_var = QORHandle<QORIDocTriCont>;
