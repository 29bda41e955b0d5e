#pragma once
// The window manager as the model may see it without the frame's commands: the visualization interfaces
// through which the windows of the interactive application show model objects. A batch process has none.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviAccessForWindowManagerLight : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAccessForWindowManagerLight);

 public:
  /// The visualization interface of the 3D windows.
  virtual HRESULT GetVisuInterface(QORIID& visuInterface) = 0;
  /// The visualization interfaces of the windows of all views, each once.
  virtual HRESULT ListVisuInterfaces(std::vector<QORIID>& visuInterfaces) = 0;
};
using QORIZviAccessForWindowManagerLight_var = QORHandle<QORIZviAccessForWindowManagerLight>;

class QORZviServicesAccessPriv {
 public:
  QORZviServicesAccessPriv() = delete;
  /// E_FAIL while no interactive application runs.
  static HRESULT CreateZviAccessForWindowManagerLight(QORIZviAccessForWindowManagerLight_var& access);
};
