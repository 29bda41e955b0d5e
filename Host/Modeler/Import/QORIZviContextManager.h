#pragma once
// The context in which an element selected in another part of an assembly is imported into the part being
// edited: the selection's path expressed from the product the two have in common.

#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIZviContextManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviContextManager);

 public:
  /// The selection's path in its context and the edited part's path in the same context. `index` chooses
  /// the instance of the edited part (from 1; 0 for none chosen) and comes back as the one found. E_FAIL
  /// when the selection has no usable context, with the reason in `message`.
  virtual HRESULT GetContextPath(const QORPathElement* source, const QORPathElement* target, int mode, int& index,
                                 QORPathElement_var& contextual, QORPathElement_var& targetContext,
                                 QORUnicodeString& message) = 0;
};
using QORIZviContextManager_var = QORHandle<QORIZviContextManager>;
