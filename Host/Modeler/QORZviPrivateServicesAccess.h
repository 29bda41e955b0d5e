#pragma once
// The knowledge layer's private services, when a knowledge library registered them: the part that its
// rules and checks work on.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIZviKnolServicesPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviKnolServicesPrivate);

 public:
  /// The part being updated.
  virtual HRESULT SetPart(const QORISpecObject_var& part) = 0;
  /// Drops a pasted feature onto the object it was pasted onto, as the knowledge layer's own drop does.
  virtual HRESULT DropOnTarget(const QORISpecObject_var& feature, const QORBaseUnknown_var& target) = 0;
};
using QORIZviKnolServicesPrivate_var = QORHandle<QORIZviKnolServicesPrivate>;

class QORZviPrivateServicesAccess {
 public:
  /// The component "QORZviKnolServicesPrivate" made afresh; E_FAIL when no library registered one.
  static HRESULT GetKnolServicesPrivate(QORIZviKnolServicesPrivate_var& services) {
    services = QORCreateInstance<QORIZviKnolServicesPrivate>("QORZviKnolServicesPrivate");
    return services ? S_OK : E_FAIL;
  }
};
