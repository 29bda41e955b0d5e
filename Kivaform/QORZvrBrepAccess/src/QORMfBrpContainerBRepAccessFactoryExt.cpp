/*
 * Gives a B-rep container a single access factory, made at the first request and kept until a
 * reset or the end of the extension. The dump, find, invalidate and remove calls go through that
 * factory to its access manager. They never make the factory themselves, so before the first
 * request and after a reset they have no effect.
 */
#include "Kivaform/QORZvrBrepAccess/QORMfBrpContainerBRepAccessFactoryExt.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"

QOR_REGISTER(QORMfBrpContainerBRepAccessFactoryExt).Kind(2).Extends("QORMFBRP").Answers<QORIBRepAccessFactoryPriv>();

QORMfBrpContainerBRepAccessFactoryExt::~QORMfBrpContainerBRepAccessFactoryExt() { ResetBRepAccessFactory(); }

QORBRepAccessFactory* QORMfBrpContainerBRepAccessFactoryExt::GetBRepAccessFactory() {
  if (!factory_) factory_ = new QORBRepAccessFactory(QORBaseUnknown_var(Identity()));
  return factory_;
}

// A factory pointer handed out earlier is dead after this call; the next request makes a new
// factory.
void QORMfBrpContainerBRepAccessFactoryExt::ResetBRepAccessFactory() {
  if (!factory_) return;
  // The manager is reached through the factory, so its accesses must be reset before the factory
  // is deleted.
  if (QORBRepAccessManager* manager = factory_->GetBRepAccessManager()) manager->ResetAll();
  // The member is null before the deletion starts, so a call that comes back here meanwhile finds
  // no factory instead of a dying one.
  delete std::exchange(factory_, nullptr);
}

namespace {
QORBRepAccessManager* ManagerOf(QORBRepAccessFactory* factory) {
  return factory ? factory->GetBRepAccessManager() : nullptr;
}
}  // namespace

void QORMfBrpContainerBRepAccessFactoryExt::DumpBRepAccessTables() {
  if (QORBRepAccessManager* manager = ManagerOf(factory_)) manager->Dump(QORBRepAccessManager::InAllTables);
}

void QORMfBrpContainerBRepAccessFactoryExt::DumpBRepAccessRegistration(std::int32_t serialNumber, int mode) {
  if (QORBRepAccessManager* manager = ManagerOf(factory_)) manager->DumpRegistration(serialNumber, mode);
}

int QORMfBrpContainerBRepAccessFactoryExt::FindBRepAccessBySerialNumber(std::int32_t serialNumber, int mode,
                                                                        QORIBRepAccess_var& access) {
  QORBRepAccessManager* manager = ManagerOf(factory_);
  // Without a manager the answer is 0 and the access handle is left untouched.
  return manager ? manager->FindBySerialNumber(serialNumber, mode, access) : 0;
}

void QORMfBrpContainerBRepAccessFactoryExt::InvalidateBRepAccesses(const QORListValQORBaseUnknown_var& objects) {
  if (QORBRepAccessManager* manager = ManagerOf(factory_)) manager->InvalidateList(objects);
}

void QORMfBrpContainerBRepAccessFactoryExt::RemoveBRepAccessesOfScope(QORBrpScope* scope) {
  if (QORBRepAccessManager* manager = ManagerOf(factory_)) manager->RemoveAccessesOfScope(scope);
}

void QORMfBrpContainerBRepAccessFactoryExt::RemoveAllBRepAccesses(int mode) {
  if (QORBRepAccessManager* manager = ManagerOf(factory_)) manager->RemoveAll(mode);
}
