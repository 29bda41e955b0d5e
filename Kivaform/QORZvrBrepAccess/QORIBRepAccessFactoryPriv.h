#pragma once
// What the B-rep container of a part's naming data offers of its access factory.

#include <cstdint>

#include "Host/Modeler/QORIBRepAccess.h"

class QORBrpScope;
class QORBRepAccessFactory;

/// The access factory of a naming context, and the manager operations passed on to it.
class QORIBRepAccessFactoryPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccessFactoryPriv);

 public:
  virtual QORBRepAccessFactory* GetBRepAccessFactory() = 0;
  /// Resets the manager, then deletes the factory.
  virtual void ResetBRepAccessFactory() = 0;
  virtual void DumpBRepAccessTables() = 0;
  virtual void DumpBRepAccessRegistration(std::int32_t serialNumber, int mode) = 0;
  virtual int FindBRepAccessBySerialNumber(std::int32_t serialNumber, int mode, QORIBRepAccess_var& access) = 0;
  virtual void InvalidateBRepAccesses(const QORListValQORBaseUnknown_var& objects) = 0;
  virtual void RemoveBRepAccessesOfScope(QORBrpScope* scope) = 0;
  virtual void RemoveAllBRepAccesses(int mode) = 0;
};
using QORIBRepAccessFactoryPriv_var = QORHandle<QORIBRepAccessFactoryPriv>;
