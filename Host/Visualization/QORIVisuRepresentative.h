#pragma once
// An object that stands in the visualization for another element: a set shown through its result.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIVisuRepresentative : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuRepresentative);

 public:
  /// The element the object represents in the view; E_FAIL when it represents none.
  virtual HRESULT GetRepresentedElement(const QORUnicodeString& view, QORBaseUnknown_var& element) = 0;
};
using QORIVisuRepresentative_var = QORHandle<QORIVisuRepresentative>;
