// Setting and checking the client identifier of a feature.

#include "Host/Features/QOROsmClientIds.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"

namespace {

// Stores a client identifier in a string attribute added to the feature, and later compares a
// given identifier with it. Both functions refuse a null feature and an empty identifier.
constexpr const char* kClientAttribute = "_OsmClientId";

}  // namespace

HRESULT QOROsmSetClientId(QORBaseUnknown* feature, const QORUnicodeString& client) {
  const auto spec = feature ? As<QORISpecObject>(QORBaseUnknown_var(feature)) : QORISpecObject_var();
  const auto access = spec ? As<QORISpecAttrAccess>(spec) : QORISpecAttrAccess_var();
  if (!access || client.IsEmpty()) return E_INVALIDARG;
  // The attribute must exist before its key can be fetched for the write.
  if (FAILED(spec->AddAttribute(kClientAttribute, QORAttr::String, QORAttr::Neutral))) return E_FAIL;
  return access->SetString(access->GetAttrKey(kClientAttribute), client);
}

HRESULT QOROsmCheckClientId(QORBaseUnknown* feature, const QORUnicodeString& client) {
  const auto access = feature ? As<QORISpecAttrAccess>(QORBaseUnknown_var(feature)) : QORISpecAttrAccess_var();
  if (!access || client.IsEmpty()) return E_INVALIDARG;
  const QORISpecAttrKey_var key = access->GetAttrKey(kClientAttribute);
  // A missing attribute and a different identifier both give S_FALSE, which FAILED does not catch:
  // compare with S_OK.
  return key && access->GetString(key) == client ? S_OK : S_FALSE;
}
