#pragma once
// Which element along a selection path a feature would take in place of the one it designates under a role.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIReplaceUI : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIReplaceUI);

 public:
  /// `found` receives the element of `path` that may replace `element` under `role`; it stays null when
  /// none may.
  virtual HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                             const QORBaseUnknown* element, QORBaseUnknown_var& found) = 0;
};
using QORIReplaceUI_var = QORHandle<QORIReplaceUI>;
