// A feature with a set of its own: the set, the input component, and the adding, removing and listing
// of its secondary results.

#include "Kivaform/MF0STARTUP/QOREZviGeometricalElement3DWithASet.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/src/QORMfSpecAttributes.h"

QOR_REGISTER(QOREZviGeometricalElement3DWithASet)
    .Kind(4)
    .Base("QORIZviGeometricalElement3DWithASet")
    .Component("Kivaform")
    .Extends("GeometricalElement3DWithASet")
    .Answers<QORIZviGeometricalElement3DWithASet>();

namespace {

constexpr const char* kInputComponent = "_InputComponent";
constexpr const char* kSet = "_Set";

using Read = QORMfSpecAttributes::Read;

}  // namespace

HRESULT QOREZviGeometricalElement3DWithASet::GetSet(QORISpecObject_var& set) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::GetSet"};
  const Read outcome = QORMfSpecAttributes::ReadSpecification(Identity(), kSet, set);
  return outcome == Read::Done ? S_OK : trail.Fail(QORMfSpecAttributes::Code(outcome));
}

HRESULT QOREZviGeometricalElement3DWithASet::GetInputComponent(QORISpecObject_var& component) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::GetInputComponent"};
  const Read outcome = QORMfSpecAttributes::ReadSpecification(Identity(), kInputComponent, component);
  if (outcome == Read::Done || outcome == Read::NoValue) return S_OK;
  return trail.Fail(QORMfSpecAttributes::Code(outcome));
}

HRESULT QOREZviGeometricalElement3DWithASet::SetInputComponent(const QORISpecObject_var& component) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::SetInputComponent"};
  const auto outcome = QORMfSpecAttributes::WriteSpecification(Identity(), kInputComponent, component);
  return outcome == QORMfSpecAttributes::Write::Done ? S_OK : trail.Fail(QORMfSpecAttributes::Code(outcome));
}

QORISpecObject_var QOREZviGeometricalElement3DWithASet::OwnSet(const QORTrail& trail, HRESULT& failure) {
  failure = S_OK;
  const auto own = As<QORIZviGeometricalElement3DWithASet>(Identity());
  if (!own) {
    failure = trail.Fail(200);
    return {};
  }
  QORISpecObject_var set;
  if (FAILED(own->GetSet(set)) || !set) failure = trail.Fail(300);
  return set;
}

HRESULT QOREZviGeometricalElement3DWithASet::AddSecondaryResult(const QORI3DGeometricalElement_var& result) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::AddSecondaryResult"};
  if (!result) return trail.Fail(100);
  HRESULT failure = S_OK;
  const auto set = OwnSet(trail, failure);
  if (FAILED(failure)) return failure;
  const auto moved = As<QORIZviMechanicalFeature>(result);
  if (!moved) return trail.Fail(400);
  if (FAILED(moved->ChangeMechanicalFather(As<QORIZviMechanicalFeature>(set)))) return trail.Fail(500);
  return S_OK;
}

HRESULT QOREZviGeometricalElement3DWithASet::RemoveSecondaryResult(const QORI3DGeometricalElement_var& result) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::RemoveSecondaryResult"};
  if (!result) return trail.Fail(100);
  HRESULT failure = S_OK;
  const auto set = OwnSet(trail, failure);
  if (FAILED(failure)) return failure;
  const auto children = As<QORIDescendants>(set);
  if (!children) return trail.Fail(400);
  // The result leaves the set whether or not the set held it.
  children->RemoveChild(As<QORISpecObject>(result));
  return S_OK;
}

HRESULT QOREZviGeometricalElement3DWithASet::GetSecondaryResults(QORListValQORBaseUnknown_var& results) {
  constexpr QORTrail trail{"QOREZviGeometricalElement3DWithASet::GetSecondaryResults"};
  results.RemoveAll();
  QORISpecObject_var set;
  if (FAILED(GetSet(set)) || !set) return trail.Fail(100);
  const auto children = As<QORIDescendants>(set);
  if (!children) return trail.Fail(200);
  for (const auto& child : children->GetDirectChildren(QORISpecObject::InterfaceName())) results.Append(child);
  return S_OK;
}
