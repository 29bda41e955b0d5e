#pragma once
// The 3D axis systems of a part, asked of its specification container.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIMf3DAxisSystemManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystemManager);

 public:
  /// Appends the part's axis systems.
  virtual HRESULT GetAxisSystems(QORListValQORISpecObject_var& systems) = 0;
  /// The axis system the part designates, empty when it designates none; S_OK either way.
  virtual HRESULT GetCurrentAxisSystem(QORISpecObject_var& system) = 0;
  /// Designates the axis system, and no other; an empty one designates none. E_INVALIDARG for a feature that
  /// is no axis system of the part.
  virtual HRESULT SetCurrentAxisSystem(const QORISpecObject_var& system) = 0;
};
using QORIMf3DAxisSystemManager_var = QORHandle<QORIMf3DAxisSystemManager>;
