#pragma once
// A pointed box: one element that others point at, with the boxes of the elements that point at it.
//
//   auto pointed = QORMake<QORMcoPointedObject>(face);
//   pointed->AddPointingElement("label", brepFeature);   // the box builds the pointing box and its back link
//
// The element is held as its implementation object, so that two boxes built from two interfaces of one
// feature hold the same object. A pointed box owns its pointing boxes; they point back without a reference,
// so the pointed box must outlive any use of those back links.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

class QORMcoPointingObject;

class QORMcoPointedObject : public QORZvrLeakTracked<QORMcoPointedObject> {
  QOR_CLASS(QORMcoPointedObject);

 public:
  explicit QORMcoPointedObject(QORBaseUnknown* element = nullptr);
  QORMcoPointedObject(const QORMcoPointedObject&) = delete;
  QORMcoPointedObject& operator=(const QORMcoPointedObject&) = delete;
  ~QORMcoPointedObject() override;

  /// Builds a pointing box for `element` that points at this box under `role`, and keeps it.
  HRESULT AddPointingElement(const QORUnicodeString& role, const QORBaseUnknown* element);
  /// Keeps the box with a reference; a null box adds nothing.
  HRESULT AddPointingObject(const QORMcoPointingObject* box);
  /// The same as `AddPointingObject`: the role is not kept here, the pointing box holds it.
  HRESULT AddMcoPointingElement(const QORUnicodeString& role, const QORMcoPointingObject* box);
  int GetNumberPointingObjects() const;
  /// Box `index` (from 1).
  HRESULT GetPointingObject(int index, QORHandle<QORMcoPointingObject>& box) const;
  HRESULT RemovePointingObject(int index);
  /// The box's own list, without a reference; null while no pointing box was added.
  QORListValQORBaseUnknown_var* GetPointingObjects() const { return pointings_.get(); }

  /// The element, or null.
  QORBaseUnknown_var GetPointedElement() const;
  /// A null element leaves the box as it is.
  HRESULT SetPointedElement(const QORBaseUnknown* element);

  /// 0 no orientation recorded; 1 and -1 the two orientations of the element as its pointings see it.
  HRESULT GetPointedOrientation(int& orientation) const;
  HRESULT SetPointedOrientation(int orientation);
  HRESULT InversePointedOrientation();
  HRESULT RemovePointedOrientation();

 private:
  /// The list, made on first use; null when it cannot be made.
  QORListValQORBaseUnknown_var* PointingList();

  QORBaseUnknown_var element_;
  std::unique_ptr<QORListValQORBaseUnknown_var> pointings_;
  int orientation_ = 0;
};
using QORMcoPointedObject_var = QORHandle<QORMcoPointedObject>;
