#pragma once
// The renaming rules of a part: whether a feature may take a name, and which name it should take instead.

#include "Host/Features/QORISpecObject.h"

class QORIZviRenamingCheckServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviRenamingCheckServices);

 public:
  /// S_OK when `feature` may be called `proposal`; S_FALSE with the name it should take in `name`, which is
  /// empty when the rules have none to offer; E_FAIL when the feature is not of the part's container.
  virtual HRESULT CheckNameProposalForFeature(const QORISpecObject_var& feature, const QORUnicodeString& proposal,
                                              QORUnicodeString& name) = 0;
};
using QORIZviRenamingCheckServices_var = QORHandle<QORIZviRenamingCheckServices>;
