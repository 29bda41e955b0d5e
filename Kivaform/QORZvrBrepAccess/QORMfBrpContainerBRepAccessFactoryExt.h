#pragma once
// The access factory of the B-rep container.

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"

/// The extension of the B-rep container that makes its access factory, with the container as naming
/// context, on first use.
class QORMfBrpContainerBRepAccessFactoryExt : public QORIBRepAccessFactoryPriv {
  QOR_CLASS(QORMfBrpContainerBRepAccessFactoryExt);

 public:
  ~QORMfBrpContainerBRepAccessFactoryExt() override;
  QORBRepAccessFactory* GetBRepAccessFactory() override;
  void ResetBRepAccessFactory() override;
  void DumpBRepAccessTables() override;
  void DumpBRepAccessRegistration(std::int32_t serialNumber, int mode) override;
  int FindBRepAccessBySerialNumber(std::int32_t serialNumber, int mode, QORIBRepAccess_var& access) override;
  void InvalidateBRepAccesses(const QORListValQORBaseUnknown_var& objects) override;
  void RemoveBRepAccessesOfScope(QORBrpScope* scope) override;
  void RemoveAllBRepAccesses(int mode) override;

 private:
  QORBRepAccessFactory* factory_ = nullptr;
};
