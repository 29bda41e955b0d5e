// The cut of the links that a feature's components hold to features of other documents. Start-ups and the
// features of catalogs are shared by every document and stay pointed at.

#include <string_view>
#include <unordered_set>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecComponent.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

namespace {

/// Attributes through which a feature takes elements of other documents on purpose.
constexpr std::string_view kKeptKeys[] = {"FromExternalSpecification", "PrdInput"};

/// One attribute as the cut walks it: the feature's access, the key, and the index of the value (0 for a
/// single value).
struct AttributeAt {
  QORISpecAttrAccess_var access;
  QORISpecAttrKey_var key;
  int index = 0;
};

bool IsObjectKind(int kind) { return kind == QORAttr::Specobject || kind == QORAttr::Link; }

/// How many values of the attribute may point at another document's feature: 1 for a single link, the size
/// of a list of links, 0 for anything else or an attribute without value.
int ValueCount(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  for (const std::string_view kept : kKeptKeys)
    if (key->GetName().Str() == kept) return 0;
  if (!access->TestAttributeValue(key)) return 0;
  const int kind = access->GetType(key);
  if (IsObjectKind(kind)) return 1;
  if (kind == QORAttr::List && IsObjectKind(access->GetListType(key))) return access->GetListSize(key);
  return 0;
}

/// A value of another document that the feature may not keep: no start-up, and no feature of a catalog.
bool IsToCut(const QORISpecObject_var& value, const QORHandle<QORDocument>& document) {
  if (!value) return false;
  const auto valueDocument = DocumentOf(value);
  if (!valueDocument || valueDocument == document) return false;
  if (SUCCEEDED(QORSpecIsAStartUp(value.Get()))) return false;
  return QORDocumentServices::IsCatalogType(valueDocument->GetType()) != S_OK;
}

/// Takes `object` out of the attribute: out of the list, or the single link set to nothing and unset.
void CutAt(const AttributeAt& at, QORBaseUnknown* object) {
  if (at.access->GetType(at.key) == QORAttr::List) {
    const int position = at.index > 0 ? at.index : at.access->LocateSpecObject(at.key, object);
    if (position > 0) at.access->UnsetAttributeValue(at.key, position);
    return;
  }
  at.access->SetSpecObject(at.key, nullptr);
  at.access->UnsetAttributeValue(at.key);
}

/// Follows the links from attribute to attribute that bring `value` to the component, and cuts the first
/// one that comes from another document, or the value itself where it is held in this document.
void CutValue(AttributeAt at, const QORISpecObject_var& value, const QORHandle<QORDocument>& document) {
  // Attributes may link to each other in a loop, which ends the walk without a cut.
  std::unordered_set<const QORBaseUnknown*> followed;
  for (;;) {
    const auto linked = at.access->GetLinkedAttribute(at.key, at.index);
    if (!linked) return CutAt(at, value.Get());
    if (!followed.insert(linked->Identity()).second) return;
    const auto holder = linked->GetOwner();
    if (!holder) return;
    if (DocumentOf(holder) != document) return CutAt(at, holder.Get());
    const auto access = As<QORISpecAttrAccess>(holder);
    if (!access) return;
    at = AttributeAt{access, QORISpecAttrKey_var(linked.Get()), 0};
  }
}

void CleanComponent(const QORISpecAttrAccess_var& access, const QORHandle<QORDocument>& document) {
  for (const auto& key : access->ListAttrKeys()) {
    for (int index = ValueCount(access, key); index >= 1; --index) {
      const bool list = access->GetType(key) == QORAttr::List;
      const auto value = access->GetSpecObject(key, list ? index : 0);
      if (IsToCut(value, document)) CutValue(AttributeAt{access, key, list ? index : 0}, value, document);
    }
  }
}

}  // namespace

HRESULT QORKivaInternalServices::CleanExternalLinks(const QORISpecObject_var& feature) {
  if (!feature) return E_FAIL;
  const auto document = DocumentOf(feature);
  const auto tree = As<QORISpecComponent>(feature);
  const auto components = tree ? tree->ListComponents() : nullptr;
  if (!components) return S_OK;
  for (const auto& component : *components)
    if (const auto access = As<QORISpecAttrAccess>(component)) CleanComponent(access, document);
  return S_OK;
}
