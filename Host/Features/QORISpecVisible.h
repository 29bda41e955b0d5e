#pragma once
// Whether a feature is shown on its own, and which feature is shown in its place.

#include "Host/Runtime/QORBaseUnknown.h"

class QORISpecVisible : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecVisible);

 public:
  /// 0 shown, 1 not shown on its own.
  virtual HRESULT GetVisibleStatus(QORBaseUnknown* context, int& status) = 0;
  /// The feature shown instead of this one (itself when it is shown).
  virtual HRESULT GetVisibleRepresentative(QORBaseUnknown* context, QORBaseUnknown_var& shown) = 0;
};
using QORISpecVisible_var = QORHandle<QORISpecVisible>;

/// The privacy of a father's components.
class QORISpecVisibleChild : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecVisibleChild);

 public:
  /// 0 public (in "_FtrList"), 1 private, 2 private but holding a public one.
  virtual HRESULT GetChildStatus(QORBaseUnknown* child, int& status) = 0;
};
using QORISpecVisibleChild_var = QORHandle<QORISpecVisibleChild>;
