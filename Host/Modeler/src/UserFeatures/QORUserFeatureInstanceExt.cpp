// A user feature instance: its inputs, role names, members, and published and external specifications.

#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"

#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

QOR_REGISTER(QORUserFeatureInstanceExt)
    .Kind(2)
    .Extends(MfUserFeatureInstance)
    .Answers<QORISpecificElement, QORIExternalView, QORIUdfFeature, QORIUdfFeatureUser, QORIVisuChildren>();

namespace {

/// The link that holds the input of the role.
std::string InputAttribute(const QORUnicodeString& role) { return MaUdfInputPrefix + role.ConvertToChar(); }

bool IsSame(const QORISpecObject_var& feature, const QORBaseUnknown_var& element) {
  return feature && element && feature->Identity() == element->Identity();
}

}  // namespace

std::vector<QORUserFeatureInstanceExt::Input> QORUserFeatureInstanceExt::Inputs() const {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var roles = AttributeKeyOf(access, MaUdfInputRoles);
  std::vector<Input> found;
  if (!roles) return found;
  for (const QORUnicodeString& role : access->GetListOfStrings(roles)) {
    const QORISpecAttrKey_var link = AttributeKeyOf(access, InputAttribute(role).c_str());
    if (!link || !access->TestAttributeValue(link)) continue;
    if (QORISpecObject_var feature = access->GetSpecObject(link)) found.push_back({role, std::move(feature)});
  }
  return found;
}

HRESULT QORUserFeatureInstanceExt::TakeInput(const QORISpecObject_var& instance, const QORUnicodeString& role,
                                             const QORISpecObject_var& input) {
  const auto access = As<QORISpecAttrAccess>(instance);
  const QORISpecAttrKey_var roles = AttributeKeyOf(access, MaUdfInputRoles);
  if (!roles || role.IsEmpty() || !input) return E_INVALIDARG;
  const std::string name = InputAttribute(role);
  if (!access->GetAttrKey(name.c_str()) &&
      FAILED(instance->AddAttribute(name.c_str(), QORAttr::Specobject, QORAttr::In)))
    return E_FAIL;
  QORListValQORUnicodeString names = access->GetListOfStrings(roles);
  if (!names.Locate(role)) {
    names.Append(role);
    if (FAILED(access->SetListOfStrings(roles, names))) return E_FAIL;
  }
  return access->SetSpecObject(access->GetAttrKey(name.c_str()), input.Get());
}

namespace {
void AppendMembers(const QORISpecObject_var& holder, QORListValQORISpecObject_var& found) {
  const auto access = As<QORISpecAttrAccess>(holder);
  const QORISpecAttrKey_var members = AttributeKeyOf(access, MaUdfMembers);
  for (int index = 1; members && index <= access->GetListSize(members); ++index)
    if (QORISpecObject_var member = access->GetSpecObject(members, index)) found.Append(member);
}
}  // namespace

QORISpecObject_var QORUserFeatureInstanceExt::Specification(const QORISpecObject_var& instance) {
  const auto access = As<QORISpecAttrAccess>(instance);
  const QORISpecAttrKey_var link = AttributeKeyOf(access, MaUdfSpecLink);
  return link && access->TestAttributeValue(link) ? access->GetSpecObject(link) : QORISpecObject_var();
}

QORListValQORISpecObject_var QORUserFeatureInstanceExt::ListMembers(const QORISpecObject_var& instance) {
  QORListValQORISpecObject_var found;
  AppendMembers(instance, found);
  if (const QORISpecObject_var specification = Specification(instance)) AppendMembers(specification, found);
  return found;
}

HRESULT QORUserFeatureInstanceExt::GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects,
                                                   bool& known) {
  known = false;
  for (const Input& input : Inputs()) {
    if (input.role != key) continue;
    known = true;
    objects.Append(input.feature);
  }
  if (known) return S_OK;
  for (const QORISpecObject_var& member : Members()) {
    const auto specific = As<QORISpecificElement>(member);
    if (!specific || !specific->IsKeyQueryApplicable()) continue;
    QORListValQORBaseUnknown_var found;
    if (FAILED(specific->GetObjectsOfKey(key, found, known)) || !known) continue;
    for (const QORBaseUnknown_var& object : found) objects.Append(object);
    return S_OK;
  }
  known = false;
  return S_OK;
}

HRESULT QORUserFeatureInstanceExt::GetRoleNames(const QORBaseUnknown_var& element, QORListValQORUnicodeString& names) {
  if (!element) return E_INVALIDARG;
  for (const Input& input : Inputs())
    if (IsSame(input.feature, element)) names.Append(input.role);
  return S_OK;
}

int QORUserFeatureInstanceExt::IsUsedUnder(const QORBaseUnknown_var& element, const QORUnicodeString& role) {
  for (const Input& input : Inputs())
    if (input.role == role && IsSame(input.feature, element)) return 1;
  return 0;
}

HRESULT QORUserFeatureInstanceExt::GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                                             QORListValQORISpecObject_var& external) {
  pointing.Append(As<QORISpecObject>(Identity()));
  for (const Input& input : Inputs())
    if (!external.Locate(input.feature)) external.Append(input.feature);
  return S_OK;
}

HRESULT QORUserFeatureInstanceExt::GetPublishedSpecifications(QORListValQORISpecObject_var& published) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var output = AttributeKeyOf(access, MaResultOUT);
  if (output && access->TestAttributeValue(output))
    if (QORISpecObject_var member = access->GetSpecObject(output)) published.Append(member);
  return S_OK;
}

HRESULT QORUserFeatureInstanceExt::GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString&,
                                                                             QORListValQORBaseUnknown_var& before,
                                                                             QORListValQORBaseUnknown_var& after) {
  before.RemoveAll();
  after.RemoveAll();
  for (const QORISpecObject_var& member : Members()) after.Append(member);
  return S_OK;
}

HRESULT QORUserFeatureInstanceExt::GetMemberFeatures(std::unique_ptr<QORListValQORISpecObject_var>& members) {
  const auto instance = As<QORISpecObject>(Identity());
  members.reset();
  if (!instance) return E_FAIL;
  members = std::make_unique<QORListValQORISpecObject_var>(ListMembers(instance));
  return S_OK;
}
