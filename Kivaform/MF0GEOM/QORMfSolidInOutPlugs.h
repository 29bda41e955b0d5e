#pragma once
// The in/out plugs of a solid: a solid has none, so every query leaves its lists as they are.
//
// A data extension of the late type "Solid".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"

class QORMfSolidInOutPlugs : public QORMfInOutPlugsImpl {
  QOR_CLASS(QORMfSolidInOutPlugs);

 public:
  HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) override;
  HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                            QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) override;
};
