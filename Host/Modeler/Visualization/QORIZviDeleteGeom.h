#pragma once
// A feature whose geometry in a view can be deleted when the view is.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDeleteGeom : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDeleteGeom);

 public:
  /// S_OK when the geometry may be deleted.
  virtual HRESULT CanDeleteGeom() = 0;
  virtual HRESULT DeleteGeom() = 0;
};
using QORIZviDeleteGeom_var = QORHandle<QORIZviDeleteGeom>;
