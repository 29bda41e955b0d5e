#pragma once
// A body feature asked for the results it holds in a view.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIBodyRequest : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBodyRequest);

 public:
  /// Appends the features whose results the body holds in `view`.
  virtual HRESULT GetResults(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) = 0;
};
using QORIBodyRequest_var = QORHandle<QORIBodyRequest>;
