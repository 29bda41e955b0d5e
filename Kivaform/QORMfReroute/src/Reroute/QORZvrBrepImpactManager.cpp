// The part container's hold on the one impact manager that a replace being prepared shares between its steps.

#include "Kivaform/QORMfReroute/QORZvrBrepImpactManager.h"

QOR_REGISTER(QORZvrBrepImpactManager)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORPrtCont")
    .Answers<QORIZvrBrepImpactManager>();

QORZvrBrepImpactManager::~QORZvrBrepImpactManager() { ReleaseImpactManager(); }

HRESULT QORZvrBrepImpactManager::CreateImpactManager() {
  if (manager_) return S_FALSE;
  manager_ = QORMake<QORMfImpactManager>();
  return manager_ ? S_OK : E_FAIL;
}

HRESULT QORZvrBrepImpactManager::ReleaseImpactManager() {
  manager_ = nullptr;
  return S_OK;
}

HRESULT QORZvrBrepImpactManager::GetImpactManager(QORMfImpactManager*& manager) {
  if (!manager_) return E_FAIL;
  manager = manager_.Get();
  return S_OK;
}
