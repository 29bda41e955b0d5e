#pragma once
// The default graphic properties of a part.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviDefaultGraphicProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviDefaultGraphicProperties);

 public:
  /// Whether the part stores default graphic properties.
  virtual HRESULT AreDefaultGraphicPropertiesValuated(bool& valuated) = 0;
  /// Loads the standard default graphic properties of a standard theme.
  virtual HRESULT LoadStandardGraphicProperties(int theme, int flag) = 0;
};
using QORIZviDefaultGraphicProperties_var = QORHandle<QORIZviDefaultGraphicProperties>;
