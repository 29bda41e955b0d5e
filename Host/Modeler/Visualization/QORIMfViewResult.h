#pragma once
// What a feature shows in one view of its part: its shape, its result, its symbol and the cells of a
// sub-element of its result. Views are named as in Host/Visualization/QORViews.h.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIMfViewResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfViewResult);

 public:
  /// The feature whose shape is shown in the view; null when nothing is.
  virtual QORISpecObject_var GetShapeInView(const QORUnicodeString& view) = 0;
  /// The feature whose result is shown in the view; null when nothing is.
  virtual QORISpecObject_var GetResultInView(const QORUnicodeString& view) = 0;
  /// The symbol shown in the view; null when there is none.
  virtual QORBaseUnknown_var GetSymbolInView(const QORUnicodeString& view) = 0;
  /// Replaces `cells` with the cells that `object` designates in the view; a failure when there are none.
  virtual HRESULT GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                                 const QORUnicodeString& view) = 0;
};
using QORIMfViewResult_var = QORHandle<QORIMfViewResult>;
