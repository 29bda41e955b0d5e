#pragma once
// The in and out plugs of a back-up shape feature: the attributes that play its result in and result out.
// The lists are appended to, never cleared.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"

class QORZvrBackUpInOutPlugs : public QORMfInOutPlugsImpl {
  QOR_CLASS(QORZvrBackUpInOutPlugs);

 public:
  HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) override;
  HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) override;
  /// This feature's out attribute, and the other feature's in attributes on the current context.
  HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                            QORListValQORISpecAttribute_var& out) override;
  /// E_FAIL: nothing is done.
  HRESULT UpdateAfterInsertion(const QORISpecObject_var&, const QORISpecObject_var&) override { return E_FAIL; }
};
