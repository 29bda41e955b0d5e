// The attributes tying a generic feature to its operation: access, output map and engine, and the
// instantiation of secondary results with their links and their place in the set.

#include "Kivaform/MF0STARTUP/QOREZviGenericFeatureAccess.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureSecondaryResult.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/src/QORMfGenericFeatureStartUps.h"
#include "Kivaform/MF0STARTUP/src/QORMfSpecAttributes.h"

QOR_REGISTER(QOREZviGenericFeature)
    .Kind(4)
    .Base("QORIZviGenericFeature")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIZviGenericFeature>();

QOR_REGISTER(QOREZviGenericFeatureAccess)
    .Kind(4)
    .Base("QORIZviGenericFeatureAccess")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIZviGenericFeatureAccess>();

namespace {

constexpr const char* kOperationAccess = "_OperationAccess";
constexpr const char* kOperationEngine = "_OperationEngine";
constexpr const char* kOutputMap = "_OutputMap";

using Read = QORMfSpecAttributes::Read;
using Write = QORMfSpecAttributes::Write;

/// A specification attribute read: S_OK and null when it has no value.
HRESULT ReadOptional(QORBaseUnknown* feature, const char* key, const QORTrail& trail, QORISpecObject_var& value) {
  const Read outcome = QORMfSpecAttributes::ReadSpecification(feature, key, value);
  if (outcome == Read::Done || outcome == Read::NoValue) return S_OK;
  return trail.Fail(QORMfSpecAttributes::Code(outcome));
}

HRESULT WriteSpecification(QORBaseUnknown* feature, const char* key, const QORTrail& trail,
                           const QORISpecObject_var& value) {
  const Write outcome = QORMfSpecAttributes::WriteSpecification(feature, key, value);
  return outcome == Write::Done ? S_OK : trail.Fail(QORMfSpecAttributes::Code(outcome));
}

}  // namespace

// The attributes.

HRESULT QOREZviGenericFeatureAccess::GetOperationAccess(QORISpecObject_var& access) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::GetOperationAccess"};
  return ReadOptional(Identity(), kOperationAccess, trail, access);
}

HRESULT QOREZviGenericFeatureAccess::GetOutputMap(QORISpecObject_var& map) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::GetOutputMap"};
  return ReadOptional(Identity(), kOutputMap, trail, map);
}

HRESULT QOREZviGenericFeatureAccess::SetOperationAccess(const QORISpecObject_var& access) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::SetOperationAccess"};
  return WriteSpecification(Identity(), kOperationAccess, trail, access);
}

HRESULT QOREZviGenericFeatureAccess::SetOutputMap(const QORISpecObject_var& map) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::SetOutputMap"};
  return WriteSpecification(Identity(), kOutputMap, trail, map);
}

HRESULT QOREZviGenericFeatureAccess::GetOperationEngine(QORUnicodeString& name) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::GetOperationEngine"};
  name = QORUnicodeString();
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!access) return trail.Fail(100);
  const auto key = access->GetAttrKey(kOperationEngine);
  if (!key) return trail.Fail(200);
  name = access->GetString(key, 0);
  return S_OK;
}

HRESULT QOREZviGenericFeatureAccess::SetOperationEngine(const QORUnicodeString& name) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::SetOperationEngine"};
  if (name.IsEmpty()) return trail.Fail(100);
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!access) return trail.Fail(200);
  const auto key = access->GetAttrKey(kOperationEngine);
  if (!key) return trail.Fail(300);
  if (FAILED(access->SetString(key, name, 0))) return trail.Fail(400);
  return S_OK;
}

// Secondary results.

HRESULT QOREZviGenericFeatureAccess::InstanciateGenericFeatureSecondaryResult(QORI3DGeometricalElement_var& result) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::InstanciateGenericFeatureSecondaryResult"};
  constexpr QORTrail instantiation{"QOREZviGenericFeatureAccess::InstanciateFeature"};
  result = nullptr;
  QORISpecObject_var made;
  if (FAILED(QORMfGenericFeatureStartUps::InstanciateFeature(Identity(), QORMfGenericFeatureStartUps::kSecondaryResult,
                                                             QORMfGenericFeatureStartUps::kSecondaryResultCatalog,
                                                             instantiation, made)))
    return trail.Fail(100);
  if (!made) return trail.Fail(200);
  if (FAILED(AddLinkOnGenericFeatureSecondaryResult(made))) return trail.Fail(300);
  if (FAILED(AddGenericFeatureSecondaryResultInSet(made))) return trail.Fail(400);
  result = As<QORI3DGeometricalElement>(made);
  if (!result) return trail.Fail(500);
  return S_OK;
}

HRESULT QOREZviGenericFeatureAccess::AddLinkOnGenericFeatureSecondaryResult(const QORISpecObject_var& result) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::AddLinkOnGenericFeatureSecondaryResult"};
  if (!result) return trail.Fail(100);
  const auto link = As<QORIZviGenericFeatureSecondaryResult>(result);
  if (!link) return trail.Fail(200);
  if (FAILED(link->SetGeometricalElement3DWithASet(As<QORI3DGeometricalElement>(Identity())))) return trail.Fail(300);
  return S_OK;
}

HRESULT QOREZviGenericFeatureAccess::AddGenericFeatureSecondaryResultInSet(const QORISpecObject_var& result) {
  constexpr QORTrail trail{"QOREZviGenericFeatureAccess::AddGenericFeatureSecondaryResultInSet"};
  const auto withASet = As<QORIZviGeometricalElement3DWithASet>(Identity());
  if (!withASet) return trail.Fail(200);
  if (FAILED(withASet->AddSecondaryResult(As<QORI3DGeometricalElement>(result)))) return trail.Fail(300);
  return S_OK;
}
