#pragma once
// The plugs through which a shape feature takes in and gives out solids.

#include "Host/Features/QORISpecObject.h"

class QORIShapeInOutPlugs : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutPlugs);

 public:
  virtual HRESULT GetOutPlugs(QORListValQORISpecObject_var& plugs) = 0;
  virtual HRESULT GetInPlugs(QORListValQORISpecObject_var& plugs) = 0;
  virtual HRESULT GetInOutPlugsWith(const QORISpecObject_var& feature, QORListValQORISpecObject_var& plugs) = 0;
  virtual HRESULT GetInOutPlugs(QORListValQORISpecObject_var& inPlugs, QORListValQORISpecObject_var& outPlugs) = 0;
  virtual HRESULT UpdateAfterInsertion(QORISpecObject_var inserted, QORISpecObject_var previous) = 0;
};
using QORIShapeInOutPlugs_var = QORHandle<QORIShapeInOutPlugs>;
