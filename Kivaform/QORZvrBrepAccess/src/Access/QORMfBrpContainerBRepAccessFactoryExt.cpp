// The access factory of the B-rep container: getting and deleting it, its manager, the finding of an
// access by serial number, the removal of all accesses and the dump.

#include "Kivaform/QORZvrBrepAccess/QORMfBrpContainerBRepAccessFactoryExt.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"

// Keeps one access factory on the B-rep container and forwards removal, search and dump requests
// to that factory's manager. The factory is built on the first request for it and, once
// DeleteBRepAccessFactory has run, is not built again; from then on the forwarding methods find no
// manager and do nothing.
QOR_REGISTER(QORMfBrpContainerBRepAccessFactoryExt)
    .Kind(2)
    .Extends("QORMFBRP")
    .Component("Kivaform")
    .Answers<QORIBRepAccessFactory, QORIBRepAccessFactoryPriv>();

// Defined where the factory's full type is known, which the unique_ptr member needs to delete it.
QORMfBrpContainerBRepAccessFactoryExt::~QORMfBrpContainerBRepAccessFactoryExt() = default;

QORBRepAccessFactory* QORMfBrpContainerBRepAccessFactoryExt::GetBRepAccessFactory() {
  if (!factory_ && !deleted_) factory_ = std::make_unique<QORBRepAccessFactory>(QORBaseUnknown_var(Identity()));
  return factory_.get();
}

// May build the factory as a side effect; null after deletion, which each caller tests for.
QORBRepAccessManager* QORMfBrpContainerBRepAccessFactoryExt::Manager() {
  QORBRepAccessFactory* factory = GetBRepAccessFactory();
  return factory ? factory->GetBRepAccessManager() : nullptr;
}

void QORMfBrpContainerBRepAccessFactoryExt::UnsetBRepAccesses(const QORListValQORBaseUnknown_var& accesses) {
  if (QORBRepAccessManager* manager = Manager()) manager->InvalidateList(accesses);
}

void QORMfBrpContainerBRepAccessFactoryExt::RemoveBRepAccess(QORBrpScope* scope) {
  if (QORBRepAccessManager* manager = Manager()) manager->RemoveAccessesOfScope(scope);
}

void QORMfBrpContainerBRepAccessFactoryExt::RemoveAllBRepAccesses() {
  if (QORBRepAccessManager* manager = Manager()) manager->RemoveAll(QORBRepAccessManager::RemoveEvery);
}

void QORMfBrpContainerBRepAccessFactoryExt::DeleteBRepAccessFactory() {
  // Raised first: once factory_ is emptied, a request would otherwise build a new factory for a
  // container that has given it up.
  deleted_ = true;
  if (!factory_) return;
  if (QORBRepAccessManager* manager = factory_->GetBRepAccessManager()) manager->ResetAll();
  // Reset empties the member before the factory goes, so a request made while it goes finds none.
  factory_.reset();
}

void QORMfBrpContainerBRepAccessFactoryExt::DumpBRepAccessManager() {
  if (QORBRepAccessManager* manager = Manager()) manager->Dump(QORBRepAccessManager::InAllTables);
}

// Returns 0 and leaves the access untouched when there is no manager. The serial number is passed
// on as signed, so 4294967295 arrives as -1.
int QORMfBrpContainerBRepAccessFactoryExt::FindBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode,
                                                                  QORIBRepAccess_var& access) {
  QORBRepAccessManager* manager = Manager();
  return manager ? manager->FindBySerialNumber(static_cast<std::int32_t>(serialNumber), static_cast<int>(mode), access)
                 : 0;
}

void QORMfBrpContainerBRepAccessFactoryExt::TraceBRepAccessBySerial(std::uint32_t serialNumber, std::uint32_t mode) {
  if (QORBRepAccessManager* manager = Manager())
    manager->DumpRegistration(static_cast<std::int32_t>(serialNumber), static_cast<int>(mode));
}
