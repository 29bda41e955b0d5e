#pragma once
// The style of a dimension: how a dimensioning parameter is shown.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIDimDimensionStyle : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDimDimensionStyle);

 public:
  /// 1 when the parameter is shown with its dimension.
  virtual HRESULT GetDisplay(int& display) = 0;
};
using QORIDimDimensionStyle_var = QORHandle<QORIDimDimensionStyle>;
