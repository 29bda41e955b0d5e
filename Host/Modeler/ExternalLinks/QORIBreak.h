#pragma once
// The breaking for good of a link to another document: the element keeps what it has and links no more.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIBreak : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBreak);

 public:
  /// 1 when the break ends a link of an import, 2 for any other object.
  virtual HRESULT GetBreakKind(int& kind) = 0;
  virtual HRESULT BreakExternalLink() = 0;
};
using QORIBreak_var = QORHandle<QORIBreak>;
