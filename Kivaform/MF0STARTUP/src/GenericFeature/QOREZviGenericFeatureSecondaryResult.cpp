// The link of a secondary result to the generic feature that owns it: reading and setting it.

#include "Kivaform/MF0STARTUP/QOREZviGenericFeatureSecondaryResult.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/src/QORMfSpecAttributes.h"

QOR_REGISTER(QOREZviGenericFeatureSecondaryResult)
    .Kind(4)
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIZviGenericFeatureSecondaryResult>();

namespace {

constexpr const char* kOwnerAttribute = "_GeometricalElement3DWithASet";
constexpr const char* kGetText = "QOREZviGenericFeatureSecondaryResult::GetGeometricalElement3DWithASet";
constexpr const char* kSetText = "QOREZviGenericFeatureSecondaryResult::SetGeometricalElement3DWithASet";

}  // namespace

HRESULT QOREZviGenericFeatureSecondaryResult::GetGeometricalElement3DWithASet(QORI3DGeometricalElement_var& owner) {
  constexpr QORTrail trail{kGetText};
  owner = nullptr;
  QORISpecObject_var held;
  const auto outcome = QORMfSpecAttributes::ReadSpecification(Identity(), kOwnerAttribute, held);
  if (outcome != QORMfSpecAttributes::Read::Done) return trail.Fail(QORMfSpecAttributes::Code(outcome));
  owner = As<QORI3DGeometricalElement>(held);
  if (!owner) return trail.Fail(400);
  return S_OK;
}

HRESULT QOREZviGenericFeatureSecondaryResult::SetGeometricalElement3DWithASet(
    const QORI3DGeometricalElement_var& owner) {
  constexpr QORTrail trail{kSetText};
  const auto outcome = QORMfSpecAttributes::WriteSpecification(Identity(), kOwnerAttribute, owner);
  return outcome == QORMfSpecAttributes::Write::Done ? S_OK : trail.Fail(QORMfSpecAttributes::Code(outcome));
}
