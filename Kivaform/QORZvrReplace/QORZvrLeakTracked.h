#pragma once
// The leak tracker's view of the objects of the replace engine and of the generic edit:
//
//   class QORMcoPointedObject : public QORZvrLeakTracked<QORMcoPointedObject> { ... };
//   class QORZvrInput : public QORZvrLeakTracked<QORZvrInput, QORIZviInput> { ... };
//
// The class registers once, with its component, when its first object is made; each object then reports
// its creation and its end, and each reference taken or dropped through the class reports the count it
// finds before the change.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORLeakTracker.h"

/// Follows the objects of `Self` in the host's leak tracker. `Base` is what `Self` derives from otherwise.
template <class Self, class Base = QORBaseUnknown>
class QORZvrLeakTracked : public Base {
 public:
  QORZvrLeakTracked(const QORZvrLeakTracked&) = delete;
  QORZvrLeakTracked& operator=(const QORZvrLeakTracked&) = delete;

  std::uint32_t AddRef() {
    QORLeakTracker::Referenced(this, this->GetReferenceCount());
    return Base::AddRef();
  }
  std::uint32_t Release() {
    QORLeakTracker::Referenced(this, this->GetReferenceCount());
    return Base::Release();
  }

 protected:
  QORZvrLeakTracked() {
    static const bool registered = (QORLeakTracker::Register(Self::InterfaceName(), "Kivaform", nullptr), true);
    (void)registered;
    QORLeakTracker::Created(Self::InterfaceName(), this);
  }
  ~QORZvrLeakTracked() override { QORLeakTracker::Destroyed(Self::InterfaceName(), this); }
};
