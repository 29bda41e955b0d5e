#pragma once
// What the B-rep container of a part's naming data offers of its access factory.

#include <cstdint>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORBRepAccessFactory;

/// The access factory of a naming context itself, and the look-ups and dumps of its manager.
class QORIBRepAccessFactoryPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccessFactoryPriv);

 public:
  /// The factory held, or null once deleted; no reference is added.
  virtual QORBRepAccessFactory* GetBRepAccessFactory() = 0;
  /// Releases every access of the manager, then deletes the factory for good.
  virtual void DeleteBRepAccessFactory() = 0;
  virtual void DumpBRepAccessManager() = 0;
  /// 1 and the access when one of that creation serial number is registered in the tables of the mode.
  virtual int FindBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode, QORIBRepAccess_var& access) = 0;
  /// Traces the tables of the mode in which an access of that serial number is registered.
  virtual void TraceBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode) = 0;
};
using QORIBRepAccessFactoryPriv_var = QORHandle<QORIBRepAccessFactoryPriv>;
