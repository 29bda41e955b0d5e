#pragma once
// Lets another library set a geometrical element's result from a body, which the element duplicates first,
// with or without named cells, or take the result away.

#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIMfResultManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfResultManagement);

 public:
  /// A node named names[i] for each non-null cells[i] of the body; the lists have one size, not 0.
  virtual HRESULT SetResultWithNamedCells(QORBody* body, QORListPtrQORCell* cells,
                                          QORListValQORUnicodeString* names) = 0;
  virtual HRESULT SetResult(QORBody* body) = 0;
  virtual HRESULT RemoveResult() = 0;
};
using QORIMfResultManagement_var = QORHandle<QORIMfResultManagement>;
