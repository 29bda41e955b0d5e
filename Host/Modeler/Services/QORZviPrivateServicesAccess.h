#pragma once
// The knowledge layer's private services, when a knowledge library registered them: the part that its
// rules and checks work on.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Knowledge/QORIKnqParm.h"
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

/// The modeler's knowledge services: cells of bodies as knowledge instances.
class QORIZviKnolServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviKnolServices);

 public:
  /// The knowledge instance of a cell of a body in a part container.
  virtual HRESULT CreateInstanceFromCell(QORIInstance_var& instance, const QORCell_var& cell, const QORBody_var& body,
                                         const QORIContainer_var& container) = 0;
  /// The cell of the cell instance a parameter holds; empty for anything else.
  virtual QORBaseUnknown_var GetObjectFromParameter(const QORIKnqParm_var& parameter) = 0;
};
using QORIZviKnolServices_var = QORHandle<QORIZviKnolServices>;

class QORZviPrivateServicesAccess {
 public:
  /// The modeler's knowledge services; E_FAIL when the modeler is not loaded.
  static HRESULT GetKnolServices(QORIZviKnolServices_var& services) {
    services = QORCreateInstance<QORIZviKnolServices>("QOREZviKnolServices");
    return services ? S_OK : E_FAIL;
  }
  /// The component "QORZviKnolServicesPrivate" made afresh; E_FAIL when no library registered one.
  static HRESULT GetKnolServicesPrivate(QORIZviKnolServicesPrivate_var& services) {
    services = QORCreateInstance<QORIZviKnolServicesPrivate>("QORZviKnolServicesPrivate");
    return services ? S_OK : E_FAIL;
  }
};
