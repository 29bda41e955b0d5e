// The stamp of a root set's show state: reading and setting it.

#include "Kivaform/MF0ROOT/QORZvrGraphicPersistentServices.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {
constexpr const char* kStamp = "ShowNoShowStamp";
}  // namespace

// Climbs from the feature to its root set and reads the stamp there. The stamp is zeroed first, so
// S_FALSE, meaning the root set carries no value yet, comes with 0 and not with an old number.
HRESULT QORZvrGraphicPersistentServices::GetGraphicTimeStamp(const QORISpecObject_var& feature, std::int64_t& stamp) {
  stamp = 0;
  if (!feature) return E_FAIL;
  QORBaseUnknown_var root;
  if (FAILED(QORZvrSetServices::GetRootSet(feature, root)) || !root) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(root);
  if (!access) return E_FAIL;
  const auto key = QORKeySetKivo::GetKeyMechanicalRootShowNoShowStamp(access);
  if (!key) return E_FAIL;
  if (!access->TestAttributeValue(key)) return S_FALSE;
  stamp = access->GetInteger(access->GetAttrKey(kStamp));
  return S_OK;
}

// Unlike the getter, this does not climb to the root set: the object passed must itself carry the
// stamp attribute, otherwise E_FAIL is returned. The value written is the current time.
HRESULT QORZvrGraphicPersistentServices::SetGraphicTimeStamp(const QORISpecObject_var& object) {
  const auto access = As<QORISpecAttrAccess>(object);
  if (!access || !QORKeySetKivo::GetKeyMechanicalRootShowNoShowStamp(access)) return E_FAIL;
  const auto key = access->GetAttrKey(kStamp);
  if (!key) return E_FAIL;
  return access->SetInteger(key, QORGetCurrentTime());
}
