// A pointed box: an element others point at, with the boxes of the elements that point at it and the
// orientation it is pointed with.

#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"

#include <new>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORSysLog.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"

// Keeps a list of pointing boxes beside one element and a signed orientation. Boxes come in ready
// made, or are built here around a raw element and given the role under which they point back at
// this box. The list is created by the first addition, so reading and removing treat a missing
// list as an empty one. Positions are counted from 1.
QOR_REGISTER(QORMcoPointedObject).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

QORMcoPointedObject::QORMcoPointedObject(QORBaseUnknown* element) : element_(ImplementationOf(element)) {}

QORMcoPointedObject::~QORMcoPointedObject() {}

QORListValQORBaseUnknown_var* QORMcoPointedObject::PointingList() {
  if (!pointings_) {
    pointings_.reset(new (std::nothrow) QORListValQORBaseUnknown_var());
    if (!pointings_) QORSysCheckFailure("ExpressionCheck:_mco_pointing_elements");
  }
  return pointings_.get();
}

// The new box first records this box under the role, then joins the list here, so the link can be
// followed from both ends. If the first step fails, this list stays as it was.
HRESULT QORMcoPointedObject::AddPointingElement(const QORUnicodeString& role, const QORBaseUnknown* element) {
  const auto box = QORMake<QORMcoPointingObject>(const_cast<QORBaseUnknown*>(element));
  if (FAILED(box->AddPointedObject(role, this))) return E_OUTOFMEMORY;
  return AddPointingObject(box.Get());
}

HRESULT QORMcoPointedObject::AddPointingObject(const QORMcoPointingObject* box) {
  // A null box is accepted as nothing to do, and the list is not created for it.
  if (!box) return S_OK;
  QORListValQORBaseUnknown_var* list = PointingList();
  if (!list) return E_OUTOFMEMORY;
  list->Append(QORBaseUnknown_var(const_cast<QORMcoPointingObject*>(box)));
  return S_OK;
}

HRESULT QORMcoPointedObject::AddMcoPointingElement(const QORUnicodeString&, const QORMcoPointingObject* box) {
  return AddPointingObject(box);
}

int QORMcoPointedObject::GetNumberPointingObjects() const { return pointings_ ? pointings_->Size() : 0; }

HRESULT QORMcoPointedObject::GetPointingObject(int index, QORHandle<QORMcoPointingObject>& box) const {
  // With three boxes, 1 to 3 are valid, while 0 and 4 give E_FAIL.
  if (!pointings_ || index < 1 || index > pointings_->Size()) return E_FAIL;
  auto* entry = dynamic_cast<QORMcoPointingObject*>((*pointings_)[index].Get());
  if (!entry) return E_FAIL;
  box = QORHandle<QORMcoPointingObject>(entry);
  return S_OK;
}

HRESULT QORMcoPointedObject::RemovePointingObject(int index) {
  if (!pointings_ || index < 1 || index > pointings_->Size()) return E_FAIL;
  // Drops the entry on this side; the removed box keeps its own entry for this one.
  pointings_->RemovePosition(index);
  return S_OK;
}

QORBaseUnknown_var QORMcoPointedObject::GetPointedElement() const { return element_; }

HRESULT QORMcoPointedObject::SetPointedElement(const QORBaseUnknown* element) {
  // Null leaves the former element in place and still reports success, so the result does not tell
  // whether the element changed.
  if (element) element_ = ImplementationOf(element);
  return S_OK;
}

HRESULT QORMcoPointedObject::GetPointedOrientation(int& orientation) const {
  orientation = orientation_;
  return S_OK;
}

HRESULT QORMcoPointedObject::SetPointedOrientation(int orientation) {
  orientation_ = orientation;
  return S_OK;
}

HRESULT QORMcoPointedObject::InversePointedOrientation() {
  // 1 becomes -1 and back again; 0, which RemovePointedOrientation leaves, stays 0.
  orientation_ = -orientation_;
  return S_OK;
}

HRESULT QORMcoPointedObject::RemovePointedOrientation() {
  orientation_ = 0;
  return S_OK;
}
