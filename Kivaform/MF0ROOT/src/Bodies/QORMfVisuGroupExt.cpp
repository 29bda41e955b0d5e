// The visu group of a geometrical set: creating and removing it, and its activity, name and links.

#include "Kivaform/MF0ROOT/QORMfVisuGroupExt.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"

QOR_REGISTER(QORMfVisuGroupExt).Kind(3).Extends("WFSTool").Answers<QORIVisuGroup, QORIVisuGroupManage>();

namespace {

constexpr const char* kGroup = "VisGrp";
constexpr const char* kActivity = "VisGrpActi";
constexpr const char* kLinks = "VisGrpLinks";
constexpr int Active = 1, Inactive = 0;

void Relink(const QORISpecObject_var& group, const QORISpecAttrKey_var& links,
            const QORListValQORISpecObject_var& features) {
  const auto access = As<QORISpecAttrAccess>(group);
  for (const auto& feature : features) access->SetSpecObject(links, feature.Get(), 0);
}

}  // namespace

int QORZvrIsAVisuGroup(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  const auto key = AttributeKeyOf(feature, kGroup);
  return key && As<QORISpecAttrAccess>(feature)->TestAttributeValue(key, 0) ? 1 : 0;
}

QORISpecObject_var QORMfVisuGroupExt::Group() {
  const auto set = As<QORISpecObject>(Identity());
  const auto key = AttributeKeyOf(set, kGroup);
  return key ? As<QORISpecAttrAccess>(set)->GetSpecObject(key, 0) : QORISpecObject_var();
}

// Creation. Errors of the feature modeler go on to the caller.

HRESULT QORMfVisuGroupExt::CreateVisuGroup(const QORUnicodeString& name, const QORListValQORISpecObject_var& features) {
  const auto group = NewGroupFeature();
  // Without a start-up or an instance there is no group, and that is no success.
  if (!group) return E_FAIL;
  HoldAsGroup(group);
  const auto access = As<QORISpecAttrAccess>(group);
  if (const auto activity = AttributeKeyOf(group, kActivity)) access->SetInteger(activity, Active);
  if (const auto links = AttributeKeyOf(group, kLinks)) Relink(group, links, features);
  if (const auto alias = As<QORIAlias>(group)) alias->SetAlias(name);
  return S_OK;
}

QORISpecObject_var QORMfVisuGroupExt::NewGroupFeature() {
  const auto set = As<QORISpecObject>(Identity());
  const auto container = set ? set->GetFeatContainer() : QORIContainer_var();
  if (!container) return {};
  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), kGroup, kGroup, container);
  return startUp ? startUp->Instanciate(QORUnicodeString(""), container, 0) : QORISpecObject_var();
}

/// The set's "VisGrp", added when missing, designates the group.
void QORMfVisuGroupExt::HoldAsGroup(const QORISpecObject_var& group) {
  const auto set = As<QORISpecObject>(Identity());
  auto key = AttributeKeyOf(set, kGroup);
  if (!key) {
    set->AddAttribute(kGroup, QORAttr::Component, QORAttr::Neutral);
    key = AttributeKeyOf(set, kGroup);
  }
  if (key) As<QORISpecAttrAccess>(set)->SetSpecObject(key, group.Get(), 0);
}

// Reading and editing.

HRESULT QORMfVisuGroupExt::RemoveVisuGroup() {
  const auto set = As<QORISpecObject>(Identity());
  const auto key = AttributeKeyOf(set, kGroup);
  const auto access = As<QORISpecAttrAccess>(set);
  if (key && access->TestAttributeValue(key, 0)) access->UnsetAttributeValue(key, 0);
  return S_OK;
}

int QORMfVisuGroupExt::GetActivity() {
  const auto group = Group();
  const auto key = AttributeKeyOf(group, kActivity);
  return key ? static_cast<int>(As<QORISpecAttrAccess>(group)->GetInteger(key)) : Inactive;
}

HRESULT QORMfVisuGroupExt::SetActivity(int activity) {
  const auto group = Group();
  const auto key = AttributeKeyOf(group, kActivity);
  if (!key) return E_FAIL;
  return As<QORISpecAttrAccess>(group)->SetInteger(key, activity != 0 ? Active : Inactive);
}

HRESULT QORMfVisuGroupExt::GetName(QORUnicodeString& name) {
  name = QORUnicodeString();
  const auto alias = As<QORIAlias>(Group());
  if (alias) name = alias->GetAlias();
  return S_OK;
}

HRESULT QORMfVisuGroupExt::SetName(const QORUnicodeString& name) {
  const auto alias = As<QORIAlias>(Group());
  if (!alias) return E_FAIL;
  alias->SetAlias(name);
  return S_OK;
}

std::unique_ptr<QORListValQORISpecObject_var> QORMfVisuGroupExt::GetLinks() {
  const auto group = Group();
  const auto key = AttributeKeyOf(group, kLinks);
  if (!key) return nullptr;
  const auto access = As<QORISpecAttrAccess>(group);
  auto links = std::make_unique<QORListValQORISpecObject_var>();
  for (int position = 1; position <= access->GetListSize(key); ++position)
    links->Append(access->GetSpecObject(key, position));
  return links;
}

HRESULT QORMfVisuGroupExt::SetLinks(const QORListValQORISpecObject_var& features) {
  const auto group = Group();
  const auto key = AttributeKeyOf(group, kLinks);
  if (!key) return E_FAIL;
  As<QORISpecAttrAccess>(group)->UnsetAttributeValue(key, 0);
  Relink(group, key, features);
  return S_OK;
}
