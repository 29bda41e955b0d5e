// The replace answers of every back-up feature: any role and candidate accepted, a replace only dropping the
// link to the replaced element.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpReplace.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"

// The two checks accept whatever they are given, and Replace takes the role as the name of an
// attribute of this feature. The new element is ignored: the attribute is emptied, or loses one
// list entry, and is not linked to anything else.
QOR_REGISTER(QORZvrBackUpReplace)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D", "FeatureBackUpMechaElem", "FeatureBackUpMechaSet", "FeatureBackUpWFSTool")
    .Answers<QORIReplacable, QORIReplace>();

HRESULT QORZvrBackUpReplace::AllowReplace(const QORUnicodeString&, const QORBaseUnknown_var&, int& allowed) {
  allowed = 1;
  return S_OK;
}

HRESULT QORZvrBackUpReplace::IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var&,
                                                      QORUnicodeString&, int& validity, const QORBaseUnknown_var&) {
  validity = 1;
  return S_OK;
}

HRESULT QORZvrBackUpReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var&,
                                     const QORBaseUnknown_var& oldElement) {
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  const QORISpecAttrKey_var key = AttributeKeyOf(access, role.ConvertToChar().c_str());
  // An unknown role or an attribute without a value leaves nothing to drop, which counts as
  // success.
  if (!key || !access->TestAttributeValue(key)) return S_OK;
  // A single-valued attribute is unset without comparing its value with the old element.
  if (key->GetType() != QORAttr::List) {
    access->UnsetAttributeValue(key);
    return S_OK;
  }
  const auto old = As<QORISpecObject>(oldElement);
  // Position 0 means not found, or an old element that is no specification object, and leaves the
  // list alone. With the old element at position 2, only that entry is unset.
  if (const int position = old ? access->LocateSpecObject(key, old.Get()) : 0; position > 0)
    access->UnsetAttributeValue(key, position);
  return S_OK;
}
