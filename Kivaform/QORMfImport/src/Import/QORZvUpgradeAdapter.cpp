// The base of the extensions through which other libraries upgrade the algorithm configuration of their
// features.

#include "Kivaform/QORMfImport/QORZvUpgradeAdapter.h"

#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"

QOR_REGISTER(QORZvUpgradeAdapter).Component("Kivaform");

HRESULT QORZvUpgradeAdapter::UpgradeAlgorithmConfiguration(QORISpecObject* feature) {
  QORBaseUnknown* object = feature ? feature : Identity();
  if (const auto specification = As<QORISpecObject>(object))
    QORMfAlgoConfigServices::CreateConfigurationData(specification);
  return S_OK;
}
