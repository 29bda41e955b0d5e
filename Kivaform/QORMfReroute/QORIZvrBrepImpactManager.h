#pragma once
// The impact manager that a part's feature container holds while a replace is prepared.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORMfReroute/QORMfImpactManager.h"

class QORIZvrBrepImpactManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBrepImpactManager);

 public:
  /// S_FALSE when a manager is already held; else a new one, S_OK (E_FAIL when it cannot be made).
  virtual HRESULT CreateImpactManager() = 0;
  /// Drops the held manager; always S_OK.
  virtual HRESULT ReleaseImpactManager() = 0;
  /// The held manager, without a reference of its own; E_FAIL and `manager` untouched when none is held.
  virtual HRESULT GetImpactManager(QORMfImpactManager*& manager) = 0;
};
using QORIZvrBrepImpactManager_var = QORHandle<QORIZvrBrepImpactManager>;
