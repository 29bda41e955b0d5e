// The elements an extrusion is made of: its roles, inputs, and published and external specifications.

#include "Workbench/Features/WbExtrusionElement.h"

#include "Host/Naming/QORMfKeys.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbExtrusionElement).Kind(2).Extends(kExtrusionType).Answers<QORISpecificElement, QORIExternalView>();

namespace {
/// The roles in the order of the external specifications, with the attribute that holds each input.
struct Role {
  const QORUnicodeString& name;
  const char* attribute;
};
const Role* Roles() {
  static const Role roles[] = {{WbExtrusionElement::SurfaceRole(), kProfile},
                               {WbExtrusionElement::DirectionRole(), kDirection}};
  return roles;
}
constexpr int kRoleCount = 2;
}  // namespace

// The surface stands under the keyword its side faces name their generating element by, so that a label
// built from the role names those faces.
const QORUnicodeString& WbExtrusionElement::SurfaceRole() { return MfKeyExtrudedFrom; }

const QORUnicodeString& WbExtrusionElement::DirectionRole() {
  static const QORUnicodeString role(L"Direction");
  return role;
}

QORISpecObject_var WbExtrusionElement::InputOf(const QORUnicodeString& role) const {
  for (int index = 0; index < kRoleCount; ++index)
    if (Roles()[index].name == role)
      return WbFeatureServices::GetObject(As<QORISpecObject>(Identity()), Roles()[index].attribute);
  return {};
}

HRESULT WbExtrusionElement::GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects,
                                            bool& known) {
  known = key == SurfaceRole() || key == MfKeyTop || key == MfKeyBottom;
  if (key == SurfaceRole())
    if (const QORISpecObject_var surface = InputOf(SurfaceRole())) objects.Append(surface);
  return S_OK;
}

HRESULT WbExtrusionElement::GetRoleNames(const QORBaseUnknown_var& element, QORListValQORUnicodeString& names) {
  if (!element) return E_INVALIDARG;
  for (int index = 0; index < kRoleCount; ++index)
    if (IsUsedUnder(element, Roles()[index].name)) names.Append(Roles()[index].name);
  return S_OK;
}

int WbExtrusionElement::IsUsedUnder(const QORBaseUnknown_var& element, const QORUnicodeString& role) {
  const QORISpecObject_var input = InputOf(role);
  return input && element && input == element ? 1 : 0;
}

HRESULT WbExtrusionElement::GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                                      QORListValQORISpecObject_var& external) {
  pointing.Append(As<QORISpecObject>(Identity()));
  for (int index = 0; index < kRoleCount; ++index)
    if (const QORISpecObject_var input = InputOf(Roles()[index].name)) external.Append(input);
  return S_OK;
}

HRESULT WbExtrusionElement::GetPublishedSpecifications(QORListValQORISpecObject_var&) { return S_OK; }

}  // namespace Workbench
