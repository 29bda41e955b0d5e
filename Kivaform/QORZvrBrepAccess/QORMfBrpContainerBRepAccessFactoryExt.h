#pragma once
// The access factory of the B-rep container.

#include <memory>

#include "Host/Modeler/BRepAccess/QORIBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"

/// The extension of the B-rep container that owns its access factory, with the container as naming
/// context, and passes the container's requests on to the factory's manager. Once the factory is
/// deleted it is not made again: every request then does nothing.
class QORMfBrpContainerBRepAccessFactoryExt : public QORIBRepAccessFactory, public QORIBRepAccessFactoryPriv {
  QOR_CLASS(QORMfBrpContainerBRepAccessFactoryExt);

 public:
  ~QORMfBrpContainerBRepAccessFactoryExt() override;

  void UnsetBRepAccesses(const QORListValQORBaseUnknown_var& accesses) override;
  void RemoveBRepAccess(QORBrpScope* scope) override;
  void RemoveAllBRepAccesses() override;

  QORBRepAccessFactory* GetBRepAccessFactory() override;
  void DeleteBRepAccessFactory() override;
  void DumpBRepAccessManager() override;
  int FindBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode, QORIBRepAccess_var& access) override;
  void TraceBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode) override;

 private:
  class QORBRepAccessManager* Manager();

  std::unique_ptr<QORBRepAccessFactory> factory_;
  /// The factory is made on the extension's first use (its naming context, the container, is known only
  /// then) and never after its deletion.
  bool deleted_ = false;
};
