// The replace engine is not written yet: a replace node runs nothing and re-points nothing.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

QOR_REGISTER(QORMcoReplaceObject).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

QORMcoReplaceObject::QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* inverse,
                                         const QORIID* aggregate, const QORPathElement*)
    : aggregate_(aggregate), pointed_(QORMake<QORMcoPointedObject>(element.Get())), inverse_(inverse) {}
QORMcoReplaceObject::~QORMcoReplaceObject() = default;

void QORMcoReplaceObject::SetPartialReplace(int) {}
void QORMcoReplaceObject::SetCycleDetection(int) {}
void QORMcoReplaceObject::SetReplaceMode(int) {}
void QORMcoReplaceObject::SetForReplacePath(const QORPathElement*, int) {}
void QORMcoReplaceObject::SetAllowReplaceByNul(int, int) {}
HRESULT QORMcoReplaceObject::KeepPointingsBelongingTo(const QORBaseUnknown_var&, int) { return S_OK; }
HRESULT QORMcoReplaceObject::KeepPointingsBelongingTo(const QORListValQORBaseUnknown_var&, int) { return S_OK; }
HRESULT QORMcoReplaceObject::RemovePointingsBelongingTo(const QORBaseUnknown_var&, int) { return S_OK; }
HRESULT QORMcoReplaceObject::SetLimit(const QORBaseUnknown_var&, int) { return S_OK; }
HRESULT QORMcoReplaceObject::Replace(QORBaseUnknown_var& element) {
  element = nullptr;
  return E_NOTIMPL;
}
int QORMcoReplaceObject::DoReplace(int) { return 0; }
int QORMcoReplaceObject::GetReplaceStatus(int) const { return NotRun; }
int QORMcoReplaceObject::BreakPointingBadLink() { return 0; }
HRESULT QORMcoReplaceObject::GetChildren(QORListPtrQORMcoReplaceObject& children) const {
  children.RemoveAll();
  return S_OK;
}
QORBaseUnknown_var QORMcoReplaceObject::GetToReplaceElement() const { return {}; }
int QORMcoReplaceObject::NumberNotReplacedChildren(int) { return 0; }
