// The names of a cell access: the mechanical extended label that writes it down as text (a mode prefix,
// the type letter "B" and the generic-naming label of its selector), the plain label, the spec label, its
// name and identifier as a linkable object, and its naming reference.

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <utility>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

namespace {

/// The letter a cell access writes between its prefix and its generic-naming label.
constexpr const wchar_t* kCellTypeLetter = L"B";

/// The name kinds an access answers a name for.
bool IsNamedKind(QORNameKind kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 100; }

/// A length-prefixed field: its letter, the number of characters of its text, then the text.
void AppendField(QORUnicodeString& label, const wchar_t* letter, const std::wstring& text) {
  label.Append(QORUnicodeString(letter));
  label.Append(QORUnicodeString(std::to_wstring(text.size())));
  label.Append(QORUnicodeString(text));
}

std::wstring VersionText(double version) {
  wchar_t text[64];
  std::swprintf(text, 64, L"%g", version);
  return text;
}

}  // namespace

void QORBRepAccessImpl::AppendModePrefix(QORUnicodeString& label) {
  if (HasFeaturizeMode(MfFunctionalFeaturization)) label.Append(QORUnicodeString(L"F"));
  if (HasFeaturizeMode(MfInitialFeatureSupport))
    label.Append(QORUnicodeString(L"I"));
  else if (HasFeaturizeMode(MfLastFeatureSupport))
    label.Append(QORUnicodeString(L"L"));
  else if (HasFeaturizeMode(MfFunctionalFeaturization))
    label.Append(QORUnicodeString(L"I"));
  if (HasFeaturizeMode(MfMonoFond)) label.Append(QORUnicodeString(L"M"));
  if (HasFeaturizeMode(MfKoNoConnexResult)) label.Append(QORUnicodeString(L"K"));
  if (HasFeaturizeMode(MfDynamicFeatureSupport)) label.Append(QORUnicodeString(L"D"));
  if (HasFeaturizeMode(MfInSameToolFeatureSupport)) label.Append(QORUnicodeString(L"O"));
  if (viewNumber_ > 0) AppendField(label, L"V", std::to_wstring(viewNumber_));
  AppendField(label, L"Z", VersionText(GetVersion()));
  if (const std::int32_t level = GetModelerLevel(); level != 0) AppendField(label, L"G", std::to_wstring(level));
}

QORReportSelect_var QORBRepAccessImpl::SelectorIn(QORBrpScope* scope, QORMfBRepType type) {
  // Only the selector of the selecting scope is ever kept.
  return scope != GetScope() ? ComputeSelector(scope, type) : GetSelector(type);
}

QORUnicodeString QORBRepAccessImpl::LabelIn(QORBrpScope* scope, QORMfBRepType type) {
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, SelectorIn(scope, GetDefaultBRepType(type)));
    QORUnicodeString label = QORMfBRepResolve::GetExtendedLabel(selector, scope);
    selector.GiveBack();
    return label;
  } catch (const QORThrown&) {
    selector.GiveBack();
    DumpFailure(__LINE__);
    throw;
  }
}

QORISpecObject_var QORBRepAccessImpl::LabelledFeature(const QORISpecObject_var& feature) {
  QORISpecObject_var labelled = feature ? feature : GetFeature();
  QORMfAssume(static_cast<bool>(labelled), "!! ScopeAccess");
  return labelled;
}

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) {
  if (CheckSpecContainer()) return {};
  const QORISpecObject_var labelled = LabelledFeature(feature);
  QORBrpScope* scope = QORMfGNServices::GetScope(labelled, nullptr, 0);
  if (!scope) {
    QORSysBftier(6234, "QORBRepAccessImpl::GetExtendedLabel scope nul", 0);
    return {};
  }
  return LabelIn(scope, type);
}

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel(QORMfBRepType type) { return GetExtendedLabel({}, type); }

QORUnicodeString QORBRepAccessImpl::GetExtendedLabel() { return GetExtendedLabel({}, MfDefaultBRepType); }

QORUnicodeString QORBRepAccessImpl::GetMechanicalExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) {
  QORUnicodeString label;
  AppendModePrefix(label);
  label.Append(QORUnicodeString(kCellTypeLetter));
  label.Append(GetExtendedLabel(feature, type));
  return label;
}

void QORBRepAccessImpl::GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) {
  QORMfAssume(featureId != 0, "iDiezele");
  label = QORUnicodeString();
  QORBrpScope* scope = GetResolutionScopeOfKey(featureId);
  if (!scope) QORMfRaiseInternal(L"scope not found on support");
  label = LabelIn(scope, type);
}

void QORBRepAccessImpl::GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) {
  QORUnicodeString inFeature;
  GetLabelInFeature(featureId, type, inFeature);
  AppendModePrefix(label);
  label.Append(QORUnicodeString(kCellTypeLetter));
  label.Append(inFeature);
}

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) {
  if (CheckSpecContainer()) return {};
  const QORISpecObject_var labelled = LabelledFeature(feature);
  const QORIContainer_var container = labelled->GetFeatContainer();
  QORBrpScope* scope = QORMfGNServices::GetScope(labelled, nullptr, 0);
  if (!scope) QORMfRaiseInternal(L"scope not found on support");
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, SelectorIn(scope, type));
    QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(selector, container);
    selector.GiveBack();
    return label;
  } catch (const QORThrown&) {
    selector.GiveBack();
    DumpFailure(__LINE__);
    throw;
  }
}

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel(QORMfBRepType type) { return GetSpecLabel({}, type); }

QORISpecObject_var QORBRepAccessImpl::GetSpecLabel() { return GetSpecLabel({}, GetDefaultBRepType(MfDefaultBRepType)); }

std::unique_ptr<char[]> QORBRepAccessImpl::GetName(QORNameKind kind) {
  if (!IsNamedKind(kind)) return nullptr;
  const std::string text = GetExtendedLabel({}, MfDefaultBRepType).ConvertToChar();
  auto name = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(name.get(), text.c_str(), text.size() + 1);
  return name;
}

void QORBRepAccessImpl::GetIdentifier(_SEQUENCE_octet& octets, std::uint8_t& flag) {
  QORMfSymbolicLinkServices::GetIdentifier(QORIBRepAccess_var(static_cast<QORIBRepAccess*>(this)), octets, flag);
}

QORHandle<QORNamingReference> QORBRepAccessImpl::GetNamingReference(QORMfBRepType type, int kind) {
  if (!IsSpecContainerAuthorized()) return {};
  QORNamingReference_var reference;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector(GetDefaultBRepType(type)));
    reference = QORMfJNServices::GetNamingReference(selector, As<QORINamingContext>(GetSpecContainer()));
    selector.GiveBack();
  } catch (const QORThrown&) {
    selector.GiveBack();
    DumpFailure(__LINE__);
    throw;
  }
  if (!reference || kind == 1) return reference;
  return QORMfJNServices::GetBRepAccessNamingReference(reference.Get(), GetElementType(), GetSupportFeature(),
                                                       featurizeMode_, viewNumber_, GetVersion(), GetModelerLevel());
}

QORHandle<QORNamingReference> QORBRepAccessImpl::GetNamingReference() {
  return GetNamingReference(MfRelimitedBRepType, 1);
}
