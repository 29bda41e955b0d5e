// The generic copy, cut and paste of a feature.

#include "Host/Features/ObjectCCP_SPEC.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFlagsCopyLinkNoThrow.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecAttribute.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(ObjectCCP_SPEC).Kind(2).Extends("QORSpecObject").Answers<QORICutAndPastable>();

namespace {

constexpr const char* kSource = "Host/Features/src/ObjectCCP_SPEC";

/// Whether the table holds the object as a source, with or without its copy.
bool IsSource(const QORBaseUnknown_Associations& associations, const QORBaseUnknown* object) {
  for (int position = 1; position <= associations.Size(); ++position) {
    const QORBaseUnknown_var source = associations.WasAssociatedTo(position);
    if (source && object && source->Identity() == object->Identity()) return true;
  }
  return false;
}

/// The copy of `feature` that the table records, when it is a feature.
QORSpecObject* CopyOf(const QORBaseUnknown_Associations& associations, QORSpecObject* feature) {
  if (!feature) return nullptr;
  const QORBaseUnknown_var copy = associations.IsAssociatedTo(feature);
  return copy ? dynamic_cast<QORSpecObject*>(copy->Identity()) : nullptr;
}

/// What becomes of a link value of a copy.
enum class LinkFate { Stays, Moved, Lost };

/// The value pointed again at the copy of its feature when the table has one (Moved); Stays when it points
/// at nothing copied, Lost when the copy has no attribute of the name it designates.
LinkFate Repointed(const QORBaseUnknown_Associations& associations, const QORSpecValue& value, QORSpecValue& moved,
                   QORSpecObject*& pointed) {
  const auto* target = std::get_if<QORSpecTarget>(&value);
  if (!target || target->IsPending()) return LinkFate::Stays;
  pointed = target->attribute ? target->attribute->Owner() : target->feature;
  QORSpecObject* copy = CopyOf(associations, pointed);
  if (!copy || copy == pointed) return LinkFate::Stays;
  QORSpecTarget repointed;
  if (target->attribute) {
    repointed.attribute = copy->FindAttribute(target->attribute->Name());
    if (!repointed.attribute) return LinkFate::Lost;
  } else {
    repointed.feature = copy;
  }
  moved = std::move(repointed);
  return LinkFate::Moved;
}

QORUnicodeString DisplayNameOf(const QORSpecObject* feature) {
  return feature ? const_cast<QORSpecObject*>(feature)->GetDisplayName() : QORUnicodeString();
}

/// A link that cannot follow stays on the original under the copy-link no-throw setting; otherwise the copy
/// fails.
void LinkLost(const QORSpecAttribute& attribute, const QORSpecObject* pointed, const QORSpecValue& value) {
  if (QORFlagsCopyLinkNoThrow::IsCopyLinkNoThrow()) return;
  const auto& target = std::get<QORSpecTarget>(value);
  const QORHandle<QORInternalError> error = QORMake<QORInternalError>(0x20001u, "CopyLinkFailed", "QORHostError");
  error->SetNLSParameters({QORUnicodeString(attribute.Name().c_str()), DisplayNameOf(attribute.Owner()),
                           DisplayNameOf(pointed), QORUnicodeString(target.attribute->Name().c_str())});
  error->Throw(kSource, __LINE__, 0);
}

/// Points the value at `index` of the attribute at the copy of what it pointed at.
void FollowLink(const QORBaseUnknown_Associations& associations, QORSpecAttribute& attribute, int index,
                const QORSpecValue& value) {
  QORSpecValue moved;
  QORSpecObject* pointed = nullptr;
  switch (Repointed(associations, value, moved, pointed)) {
    case LinkFate::Moved:
      attribute.Assign(index, std::move(moved));
      return;
    case LinkFate::Lost:
      LinkLost(attribute, pointed, value);
      return;
    case LinkFate::Stays:
      return;
  }
}

}  // namespace

QORISpecObject_var ObjectCCP_SPEC::GetFeature() const { return As<QORISpecObject>(Identity()); }

QORICutAndPastable_var ObjectCCP_SPEC::ContainerCCP() const {
  const QORISpecObject_var feature = GetFeature();
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  return container ? As<QORICutAndPastable>(container) : QORICutAndPastable_var();
}

QORListPtrQORFormat ObjectCCP_SPEC::ListExtractFormats() const {
  const auto container = ContainerCCP();
  return container ? container->ListExtractFormats() : QORListPtrQORFormat();
}

QORListPtrQORFormat ObjectCCP_SPEC::ListPasteFormats() const {
  const auto container = ContainerCCP();
  return container ? container->ListPasteFormats() : QORListPtrQORFormat();
}

QORListPtrQORFormat ObjectCCP_SPEC::ListRemoveFormats() const {
  const auto container = ContainerCCP();
  return container ? container->ListRemoveFormats() : QORListPtrQORFormat();
}

QORListPtrQORFormat ObjectCCP_SPEC::ListLinkFormats() const { return {}; }

int ObjectCCP_SPEC::Link(QORListValQORBaseUnknown_var&, const QORFormat*) { return 0; }

int ObjectCCP_SPEC::BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                    const QORFormat*) const {
  const QORBaseUnknown_var feature(Identity());
  if (!objects.Locate(feature)) objects.Append(feature);
  return 1;
}

int ObjectCCP_SPEC::BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var&,
                                   const QORFormat*) const {
  const QORBaseUnknown_var feature(Identity());
  if (!objects.Locate(feature)) objects.Append(feature);
  return 1;
}

QORBaseUnknown_var ObjectCCP_SPEC::Extract(QORListValQORBaseUnknown_var& objects, const QORFormat* format) const {
  const auto container = ContainerCCP();
  return container ? container->Extract(objects, format) : QORBaseUnknown_var();
}

QORListValQORBaseUnknown_var ObjectCCP_SPEC::Paste(QORListValQORBaseUnknown_var& objects,
                                                   const QORListValQORBaseUnknown_var& targets,
                                                   const QORFormat* format) {
  const auto container = ContainerCCP();
  return container ? container->Paste(objects, targets, format) : QORListValQORBaseUnknown_var();
}

int ObjectCCP_SPEC::Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) {
  const auto container = ContainerCCP();
  return container ? container->Remove(objects, format) : 0;
}

int ObjectCCP_SPEC::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  const QORISpecObject_var feature = GetFeature();
  if (!feature) return 0;
  if (associations.IsAssociatedTo(feature.Get())) return 1;
  // A component is copied by its father's copy: copied alone, it would be copied twice.
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather()) {
    if (!IsSource(associations, father.Get())) continue;
    if (const auto fatherCCP = As<QORICutAndPastable>(father)) fatherCCP->Create(associations, format);
    return associations.IsAssociatedTo(feature.Get()) ? 1 : 0;
  }
  const QORIContainer_var container = feature->GetFeatContainer();
  const QORBaseUnknown_var receiving = container ? associations.IsAssociatedTo(container.Get()) : QORBaseUnknown_var();
  const QORIContainer_var target = receiving ? As<QORIContainer>(receiving) : QORIContainer_var();
  if (!target) return 0;
  const QORISpecObject_var copy = feature->Instanciate(feature->GetName(), target, 0);
  if (!copy) return 0;
  associations.AddAssociation(feature, copy);
  const QORListValQORISpecObject_var components = feature->ListComponentsTree("QORBaseUnknown");
  const QORListValQORISpecObject_var copies = copy->ListComponentsTree("QORBaseUnknown");
  for (int position = 1; position <= components.Size() && position <= copies.Size(); ++position)
    associations.AddAssociation(components[position], copies[position]);
  return 1;
}

int ObjectCCP_SPEC::Update(QORBaseUnknown_Associations& associations, const QORFormat*,
                           const QORListValQORBaseUnknown_var&) {
  auto* copy = dynamic_cast<QORSpecObject*>(Identity());
  if (!copy) return 0;
  for (const QORSpecAttribute_var& attribute : copy->Attributes()) {
    // Components were copied with their father: only links to other features change.
    if (!QORAttr::IsLinkKind(attribute->ValueKind()) || attribute->ValueKind() == QORAttr::Component) continue;
    if (!attribute->IsList()) {
      FollowLink(associations, *attribute, 0, attribute->Single());
      continue;
    }
    for (int index = 1; index <= attribute->Size(); ++index)
      FollowLink(associations, *attribute, index, attribute->Items()[static_cast<std::size_t>(index - 1)]);
  }
  return 1;
}
