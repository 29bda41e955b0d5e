// A pointing box: an element that points at others, with the boxes it points at and the role of each.

#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"

#include <new>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORSysLog.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"

// Records what an element points at in two parallel lists, one of boxes and one of roles. Position
// n in one belongs to position n in the other, so additions and removals touch both. The lists are
// created together by the first addition, and until then reading and removing give E_FAIL.
QOR_REGISTER(QORMcoPointingObject).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

QORMcoPointingObject::QORMcoPointingObject(QORBaseUnknown* element) : element_(ImplementationOf(element)) {}

QORMcoPointingObject::~QORMcoPointingObject() {}

bool QORMcoPointingObject::MakeLists() {
  if (!pointed_) {
    pointed_.reset(new (std::nothrow) QORListPtrQORBaseUnknown());
    if (!pointed_) QORSysCheckFailure("ExpressionCheck:_pointed_elements");
  }
  if (!roles_) {
    roles_.reset(new (std::nothrow) QORListValQORUnicodeString());
    if (!roles_) QORSysCheckFailure("ExpressionCheck:_pointed_roles");
  }
  // If the role list cannot be created, the box list remains, still empty, and the next call tries
  // the missing one again. The index checks fail on an empty box list, so roles_ is not read in
  // that state.
  return pointed_ && roles_;
}

HRESULT QORMcoPointingObject::AddPointedObject(const QORUnicodeString& role, const QORMcoPointedObject* box) {
  if (!MakeLists()) return E_OUTOFMEMORY;
  if (!box) return S_OK;
  // Plain pointers are stored here, whereas the pointed box stores handles to the boxes pointing
  // at it.
  pointed_->Append(const_cast<QORMcoPointedObject*>(box)->GetImpl(0));
  roles_->Append(role);
  return S_OK;
}

HRESULT QORMcoPointingObject::AddPointedElement(const QORUnicodeString& role, const QORMcoPointedObject* box) {
  return AddPointedObject(role, box);
}

int QORMcoPointingObject::GetNumberPointedObjects() const { return pointed_ ? pointed_->Size() : 0; }

HRESULT QORMcoPointingObject::GetPointedObject(int index, QORUnicodeString& role,
                                               QORHandle<QORMcoPointedObject>& box) const {
  if (!pointed_ || index < 1 || index > pointed_->Size()) return E_FAIL;
  // The role is written before the entry is cast, so it may have changed although E_FAIL is
  // returned.
  role = (*roles_)[index];
  auto* entry = dynamic_cast<QORMcoPointedObject*>((*pointed_)[index]);
  if (!entry) return E_FAIL;
  box = QORHandle<QORMcoPointedObject>(entry);
  return S_OK;
}

HRESULT QORMcoPointingObject::RemovePointedObject(int index) {
  if (!pointed_ || index < 1 || index > pointed_->Size()) return E_FAIL;
  // The same position goes from both lists to keep the pairs intact: with roles a, b, c, removing
  // 2 leaves a and c beside the first and third boxes.
  pointed_->RemovePosition(index);
  roles_->RemovePosition(index);
  return S_OK;
}

QORBaseUnknown_var QORMcoPointingObject::GetPointingElement() const { return element_; }
