// Instances and references: plugging, and the copies, instantiations, resets and synchronisations that
// record their pairs.

#include "Host/Features/QORSpecObjServices.h"

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Features/src/QORSpecInternal.h"

namespace {

/// Associates a source with its copy, and each component of the source with the component at the same
/// place in the copy (both trees list parents before their components, in attribute order).
void AssociateTrees(const QORISpecObject_var& source, const QORISpecObject_var& copy,
                    QORBaseUnknown_Associations& associations) {
  associations.Associate(source, copy);
  const QORListValQORISpecObject_var sources = source->ListComponentsTree("QORBaseUnknown");
  const QORListValQORISpecObject_var copies = copy->ListComponentsTree("QORBaseUnknown");
  for (int position = 1; position <= sources.Size() && position <= copies.Size(); ++position)
    associations.Associate(sources[position], copies[position]);
}

bool Listed(const QORListValQORISpecAttribute_var* attributes, const std::string& name) {
  if (!attributes) return false;
  for (const QORISpecAttribute_var& attribute : *attributes)
    if (attribute && attribute->GetName().Str() == name) return true;
  return false;
}

/// Copies the values of one attribute of `from` into the attribute of the same name of `to`.
bool CopyValues(const QORSpecAttribute& from, QORSpecAttribute& to) {
  if (to.Kind() != from.Kind() || to.ValueKind() != from.ValueKind()) return false;
  if (!from.IsList()) {
    if (std::holds_alternative<std::monostate>(from.Single())) return SUCCEEDED(to.Clear(0));
    return SUCCEEDED(to.Assign(0, from.Single()));
  }
  to.Clear(0);
  if (from.ListIsSet()) to.MarkListSet();
  for (const QORSpecValue& item : from.Items()) to.Assign(0, item);
  return true;
}

/// Gives `feature` the values that `reference` holds, as QORSpecSmartSynchro and ResetByList describe.
bool TakeValues(QORSpecObject& feature, const QORSpecObject& reference, const QORListValQORISpecAttribute_var* only,
                const QORListValQORISpecAttribute_var* kept, bool add) {
  bool changed = false;
  for (const QORSpecAttribute_var& attribute : reference.Attributes()) {
    if (attribute->ValueKind() == QORAttr::Component) continue;
    if ((only && !Listed(only, attribute->Name())) || Listed(kept, attribute->Name())) continue;
    QORSpecAttribute* target = feature.FindAttribute(attribute->Name());
    if (!target && add)
      target = feature.AddAttributeData(attribute->Name().c_str(), attribute->Kind(),
                                        attribute->IsList() ? attribute->ValueKind() : 0, attribute->GetQuality());
    if (target && CopyValues(*attribute, *target)) changed = true;
  }
  return changed;
}

std::unique_ptr<QORListValQORISpecObject_var> CopyList(const QORListValQORISpecObject_var* list,
                                                       const QORIContainer_var& container,
                                                       QORBaseUnknown_Associations* associations, bool clone) {
  auto copies = std::make_unique<QORListValQORISpecObject_var>();
  if (!list) return copies;
  for (const QORISpecObject_var& source : *list) {
    QORISpecObject_var copy = source ? source->Instanciate(source->GetName(), container, 0) : QORISpecObject_var();
    if (copy && clone)
      QORSpecObjServices::PlugInstanceToReference(copy, source->GetReference() ? source->GetReference() : source, -1);
    if (copy && associations) AssociateTrees(source, copy, *associations);
    copies->Append(copy);
  }
  return copies;
}

}  // namespace

HRESULT QORSpecObjServices::HasABackUpStartUp(const QORISpecObject_var& feature, QORISpecObject_var& backUp) {
  backUp = QORISpecObject_var();
  QORSpecObject* asked = QORSpecInternal::FeatureOfObject(feature.Get());
  if (!asked) return E_FAIL;
  QORSpecObject* startUp = asked->startUp_ ? asked : asked->startUpObject_.Get();
  const bool backedUp = !asked->recordedType_.empty() || (startUp && !startUp->recordedType_.empty());
  if (!backedUp) return S_FALSE;
  if (startUp) backUp = As<QORISpecObject>(startUp);
  return S_OK;
}

HRESULT QORSpecObjServices::PlugInstanceToReference(const QORISpecObject_var& instance,
                                                    const QORISpecObject_var& reference, int mode) {
  if (mode != -1) return E_INVALIDARG;
  QORSpecObject* plugged = QORSpecInternal::FeatureOfObject(instance.Get());
  QORSpecObject* source = QORSpecInternal::FeatureOfObject(reference.Get());
  if (!plugged || !source || plugged == source || plugged->startUp_) return E_FAIL;
  if (!plugged->GetLateType()->IsAKindOf(source->GetLateType())) return E_FAIL;
  plugged->reference_ = QORBaseUnknown_WR(source);
  plugged->Touch();
  return S_OK;
}

HRESULT QORSpecObjServices::ChangeReference(const QORISpecObject_var& feature, const QORISpecObject_var& reference,
                                            int) {
  QORSpecObject* changed = QORSpecInternal::FeatureOfObject(feature.Get());
  if (!changed || changed->startUp_) return E_FAIL;
  if (!reference) {
    changed->reference_ = QORBaseUnknown_WR();
    changed->Touch();
    return S_OK;
  }
  return PlugInstanceToReference(feature, reference, -1);
}

int QORSpecMapComponents(const QORISpecObject_var& source, const QORISpecObject_var& instance,
                         QORBaseUnknown_Associations* associations, void*) {
  if (!source || !instance || !associations) return 0;
  const QORListValQORISpecObject_var sources = source->ListComponentsTree("QORBaseUnknown");
  const QORListValQORISpecObject_var copies = instance->ListComponentsTree("QORBaseUnknown");
  int mapped = 0;
  for (int position = 1; position <= sources.Size() && position <= copies.Size(); ++position, ++mapped)
    associations->AddAssociation(sources[position], copies[position]);
  return mapped;
}

std::unique_ptr<QORListValQORISpecObject_var> InstanceByAlias(const QORIContainer_var& container,
                                                              const QORUnicodeString& alias) {
  auto found = std::make_unique<QORListValQORISpecObject_var>();
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  if (!features) return found;
  for (const auto& [number, feature] : features->Features()) {
    const auto spec = As<QORISpecObject>(feature);
    // The shown name is the alias of an object that has one, its display name otherwise.
    const auto named = As<QORIAlias>(spec);
    if ((named ? named->GetAlias() : feature->GetDisplayName()) == alias) found->Append(spec);
  }
  return found;
}

HRESULT QORSpecIsAStartUp(QORBaseUnknown* object) {
  // Asked of the feature itself: one whose late type was never declared answers no interface.
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(object);
  return feature && feature->IsStartUp() ? S_OK : E_FAIL;
}

HRESULT QORSpecIsInCatalog(QORBaseUnknown* object) {
  QORSpecObject* feature = QORSpecInternal::FeatureOfObject(object);
  if (!feature) return E_FAIL;
  const QORHandle<QORDocument> document = feature->GetDocument();
  return document && QORDocumentServices::IsCatalogType(document->GetType()) == S_OK ? S_OK : E_FAIL;
}

std::unique_ptr<QORListValQORISpecObject_var> CloneByList(const QORListValQORISpecObject_var* list,
                                                          const QORIContainer_var& container,
                                                          QORBaseUnknown_Associations* associations) {
  return CopyList(list, container, associations, true);
}

std::unique_ptr<QORListValQORISpecObject_var> InstanciateByList(const QORListValQORISpecObject_var* list,
                                                                const QORIContainer_var& container,
                                                                QORBaseUnknown_Associations* associations) {
  return CopyList(list, container, associations, false);
}

QORBaseUnknown_var InstanciateForCopy(const QORISpecObject_var& instance, const QORUnicodeString& name,
                                      const QORIContainer_var& container, const char*,
                                      QORBaseUnknown_Associations* associations) {
  if (!instance) return {};
  const QORISpecObject_var copy = instance->Instanciate(name, container, 0);
  if (copy && associations) AssociateTrees(instance, copy, *associations);
  return copy;
}

void ResetByList(const QORListValQORISpecObject_var* list, const QORListValQORISpecObject_var* references,
                 QORBaseUnknown_Associations* associations) {
  if (!list || !references) return;
  for (int position = 1; position <= list->Size() && position <= references->Size(); ++position) {
    QORSpecObject* feature = QORSpecInternal::FeatureOfObject((*list)[position].Get());
    const QORSpecObject* reference = QORSpecInternal::FeatureOfObject((*references)[position].Get());
    if (!feature || !reference || feature == reference) continue;
    if (TakeValues(*feature, *reference, nullptr, nullptr, false)) feature->Touch();
    if (associations) associations->Associate((*list)[position], (*references)[position]);
  }
}

void QORSpecSmartSynchro(const QORISpecObject* feature, const QORListValQORISpecAttribute_var* attributes,
                         int descendants, const QORListValQORISpecAttribute_var* kept, int add, int rebuild) {
  QORSpecObject* synchronised = QORSpecInternal::FeatureOfObject(feature);
  if (!synchronised) return;
  QORListValQORISpecObject_var features{As<QORISpecObject>(synchronised)};
  if (descendants) features.Append(features[1]->ListComponentsTree("QORBaseUnknown"));
  for (const QORISpecObject_var& each : features) {
    QORSpecObject* target = QORSpecInternal::FeatureOfObject(each.Get());
    const QORISpecObject_var reference = each->GetReference();
    const QORSpecObject* source = QORSpecInternal::FeatureOfObject(reference.Get());
    if (!target || !source || reference->IsStartUp()) continue;
    // The attributes asked for are the synchronised feature's own; its components take all of theirs.
    if (!TakeValues(*target, *source, target == synchronised ? attributes : nullptr, kept, add != 0)) continue;
    target->Touch();
    if (rebuild) each->MarkForRebuild();
  }
}

QORListValQORISpecAttrKey_var QORSpecObjServices::ListAttrKeysModified(const QORISpecAttrAccess_var& access,
                                                                       int quality) {
  QORListValQORISpecAttrKey_var modified;
  if (!access) return modified;
  for (const auto& key : access->ListAttrKeys(quality))
    if (key && access->TestAttributeValue(key)) modified.Append(key);
  return modified;
}
