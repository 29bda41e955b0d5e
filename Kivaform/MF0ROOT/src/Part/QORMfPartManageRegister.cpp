// The part's update register: registering a feature in it, and whether a feature is registered.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/MF0ROOT/QORMfPartManage.h"

// Keeps the part's update register, the features behind one attribute key, free of duplicates:
// Register asks IsRegistered first, so a feature already listed gives S_FALSE and S_OK means it
// was added just now.
HRESULT QORMfPartManage::Register(const QORBaseUnknown_var& feature) {
  bool registered = false;
  if (IsRegistered(feature, registered) != S_OK) return E_FAIL;
  if (registered) return S_FALSE;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto registry = access ? QORKeySetKivo::GetKeyMechanicalPart_UpdateRegister(access) : QORISpecAttrKey_var();
  if (!registry) return E_FAIL;
  return SUCCEEDED(access->SetSpecObject(registry, feature.Get(), 0)) ? S_OK : E_FAIL;
}

HRESULT QORMfPartManage::IsRegistered(const QORBaseUnknown_var& feature, bool& registered) {
  registered = false;
  if (!As<QORIMechanicalFeature>(feature)) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto registry = access ? QORKeySetKivo::GetKeyMechanicalPart_UpdateRegister(access) : QORISpecAttrKey_var();
  // A missing access or register also ends here as "not registered" with S_OK, so Register has to
  // test the key again itself.
  registered = registry && access->LocateSpecObject(registry, feature.Get()) > 0;
  return S_OK;
}
