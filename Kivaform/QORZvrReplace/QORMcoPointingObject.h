#pragma once
// A pointing box: one element that points at others, with the boxes of the elements it points at and, in
// a parallel list, the role under which it points at each (entry i of both lists go together).
//
// The pointed boxes are held without a reference: the pointed box owns the pointing box, not the reverse.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

class QORMcoPointedObject;

class QORMcoPointingObject : public QORZvrLeakTracked<QORMcoPointingObject> {
  QOR_CLASS(QORMcoPointingObject);

 public:
  explicit QORMcoPointingObject(QORBaseUnknown* element = nullptr);
  QORMcoPointingObject(const QORMcoPointingObject&) = delete;
  QORMcoPointingObject& operator=(const QORMcoPointingObject&) = delete;
  ~QORMcoPointingObject() override;

  /// Appends the box (without a reference) and its role; a null box adds nothing.
  HRESULT AddPointedObject(const QORUnicodeString& role, const QORMcoPointedObject* box);
  HRESULT AddPointedElement(const QORUnicodeString& role, const QORMcoPointedObject* box);
  int GetNumberPointedObjects() const;
  /// Role `index` (from 1) is written first; then box `index`.
  HRESULT GetPointedObject(int index, QORUnicodeString& role, QORHandle<QORMcoPointedObject>& box) const;
  HRESULT RemovePointedObject(int index);
  /// The element, or null.
  QORBaseUnknown_var GetPointingElement() const;

 private:
  bool MakeLists();

  QORBaseUnknown_var element_;
  std::unique_ptr<QORListPtrQORBaseUnknown> pointed_;
  std::unique_ptr<QORListValQORUnicodeString> roles_;
};
using QORMcoPointingObject_var = QORHandle<QORMcoPointingObject>;
