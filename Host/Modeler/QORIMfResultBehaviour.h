#pragma once
// How a feature's result behaves for the naming: whether it has a naming scope or a bridge, and which
// features stand behind it. Each query fails when the feature has nothing to say, and the caller then keeps
// its own answer.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfResultBehaviour : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfResultBehaviour);

 public:
  /// 1 in `bridge` when the feature's datum keeps a bridge.
  virtual HRESULT HasBridge(int& bridge) = 0;
  /// Whether the feature has a naming scope of its own, as IsElemWithScope codes it.
  virtual HRESULT HasScope(int& scope) = 0;
  /// Whether a slave of this master feature has a naming scope of its own.
  virtual HRESULT HasScopeFromSlave(const QORISpecObject_var& slave, int& scope) = 0;
  /// Whether a feature shown through this one has a naming scope of its own.
  virtual HRESULT HasScopeFromVisibleChild(const QORISpecObject_var& child, int& scope) = 0;
  /// The feature that stands as the initial feature of what this result names.
  virtual HRESULT GetValidInitialFeature(QORISpecObject_var& feature) = 0;
  /// The feature that this result exposes to the features that point at it.
  virtual HRESULT GetExposedFeature(QORISpecObject_var& feature) = 0;
  /// The feature that stands for this master's result; success without a feature when none does.
  virtual HRESULT GetResultFeature(QORISpecObject_var& feature) = 0;
  /// Whether the result carries cells of its own (`modified` non-zero) or only passes on its inputs'.
  virtual HRESULT GetModificationStatus(int& modified) = 0;
};
using QORIMfResultBehaviour_var = QORHandle<QORIMfResultBehaviour>;
