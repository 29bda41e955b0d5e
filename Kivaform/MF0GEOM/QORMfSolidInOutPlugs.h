#pragma once
// The in/out plugs of a solid: a solid has none, so every query leaves its lists as they are.
//
// A data extension of the late type "Solid".

#include "Host/Modeler/QORIShapeInOutPlugs.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfSolidInOutPlugs : public QORIShapeInOutPlugs {
  QOR_CLASS(QORMfSolidInOutPlugs);

 public:
  HRESULT GetOutPlugs(QORListValQORISpecObject_var& plugs) override;
  HRESULT GetInPlugs(QORListValQORISpecObject_var& plugs) override;
  HRESULT GetInOutPlugsWith(const QORISpecObject_var& feature, QORListValQORISpecObject_var& plugs) override;
  HRESULT GetInOutPlugs(QORListValQORISpecObject_var& inPlugs, QORListValQORISpecObject_var& outPlugs) override;
  HRESULT UpdateAfterInsertion(QORISpecObject_var inserted, QORISpecObject_var previous) override;
};
