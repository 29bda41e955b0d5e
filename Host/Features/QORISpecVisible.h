#pragma once
// Whether a feature is shown on its own, which feature is shown in its place, which components its father
// keeps out of the tree and where it holds them.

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

/// Whether the object says it is shown on its own (visible status 0). An object without the interface, or
/// whose status cannot be read, is not.
inline bool IsShown(const QORBaseUnknown_var& object) {
  const auto visible = As<QORISpecVisible>(object);
  int status = 1;
  return visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 0;
}
/// Whether the object says it is not shown on its own (visible status 1), so that another stands for it. An
/// object without the interface, or whose status cannot be read, is not: this is no negation of IsShown.
inline bool IsHidden(const QORBaseUnknown_var& object) {
  const auto visible = As<QORISpecVisible>(object);
  int status = 0;
  return visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 1;
}

/// Which of a father's components it keeps out of the specification tree.
class QORISpecVisibleChild : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecVisibleChild);

 public:
  /// hidden: 1 when the father keeps the child out of the tree, else 0. The mode is not read.
  virtual HRESULT GetChildStatus(int mode, QORBaseUnknown* child, int* hidden) = 0;
};
using QORISpecVisibleChild_var = QORHandle<QORISpecVisibleChild>;

/// The privacy of a father's components: where the father holds them.
class QORISpecChildPrivacy : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecChildPrivacy);

 public:
  /// 0 public (in "_FtrList"), 1 private, 2 private but holding a public one; E_FAIL for an object that is
  /// no component of the father.
  virtual HRESULT GetChildPrivacy(QORBaseUnknown* child, int& privacy) = 0;
};
using QORISpecChildPrivacy_var = QORHandle<QORISpecChildPrivacy>;
