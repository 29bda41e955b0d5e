// The standard replacement of a feature's input: validity of the new element, its position and the replacement itself.

#include "Host/Modeler/TreeEditing/QORZvrReplaceAdapter.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrReplaceAdapter);

namespace {

/// The position of the old element in the link attribute of the role (0 for a single link), or -1.
int LinkPositionOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key,
                   const QORBaseUnknown_var& old) {
  if (!access || !key) return -1;
  if (access->GetType(key) == QORAttr::List) {
    if (!QORAttr::IsLinkKind(access->GetListType(key)) || !old) return -1;
    const int position = access->LocateSpecObject(key, old.Get());
    return position > 0 ? position : -1;
  }
  if (!QORAttr::IsLinkKind(access->GetType(key))) return -1;
  const QORISpecObject_var held = access->GetSpecObject(key);
  const bool same = held ? old && held->IsEqual(old.Get()) : !old;
  return same ? 0 : -1;
}

}  // namespace

HRESULT QORZvrReplaceAdapter::IsElementValidForReplace(const QORUnicodeString& role,
                                                       const QORBaseUnknown_var& newElement, QORUnicodeString& message,
                                                       int& validity, const QORBaseUnknown_var& oldElement) {
  const auto access = As<QORISpecAttrAccess>(this);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, role.ToString().Str().c_str());
  if (LinkPositionOf(access, key, oldElement) < 0) {
    validity = 0;
    message = QORUnicodeString(L"The element is not held under this role.");
    return S_OK;
  }
  if (newElement && (!As<QORISpecObject>(newElement) || newElement->IsEqual(GetImpl(0)))) {
    validity = 0;
    message = QORUnicodeString(L"The new element cannot take this place.");
    return S_OK;
  }
  return S_OK;
}

HRESULT QORZvrReplaceAdapter::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                      const QORBaseUnknown_var& oldElement) {
  QORUnicodeString message;
  int validity = 1;
  if (FAILED(QORZvrReplaceAdapter::IsElementValidForReplace(role, newElement, message, validity, oldElement)) ||
      !validity)
    return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(this);
  const QORISpecAttrKey_var key = access->GetAttrKey(role.ToString().Str().c_str());
  const int position = LinkPositionOf(access, key, oldElement);
  if (position > 0 && !newElement) return access->UnsetAttributeValue(key, position);
  return access->SetSpecObject(key, newElement.Get(), position);
}

HRESULT QORZvrReplaceAdapter::GetRequestedBehavior(const QORUnicodeString& role,
                                                   std::unique_ptr<QORAttrBehaviorList>& behavior) {
  if (const auto own = As<QORIAttrBehavior>(this)) return own->GetRequestedBehavior(role, behavior);
  behavior = std::make_unique<QORAttrBehaviorList>();
  return S_OK;
}
