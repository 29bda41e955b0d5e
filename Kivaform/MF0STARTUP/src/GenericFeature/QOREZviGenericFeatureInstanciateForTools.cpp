// The creation of a generic feature in a body or geometrical set: the feature, its internal set and its
// attribute, and its reordering under the tool.

#include "Kivaform/MF0STARTUP/QOREZviGenericFeatureInstanciateForTools.h"

#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/src/QORMfGenericFeatureStartUps.h"
#include "Kivaform/MF0STARTUP/src/QORMfSpecAttributes.h"

QOR_REGISTER(QOREZviGenericFeatureInstanciateForTools)
    .Kind(4)
    .Base("QORIZviGenericFeatureInstanciate")
    .Component("Kivaform")
    .Extends("WFSTool", "MechanicalTool", "HybridBody")
    .Answers<QORIZviGenericFeatureInstanciate>();

namespace {

constexpr const char* kSet = "_Set";
constexpr int kPrivateSet = 1;
constexpr int kOrderedSet = 1;

}  // namespace

HRESULT QOREZviGenericFeatureInstanciateForTools::InstanciateGenericFeature(QORIZviGenericFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviGenericFeatureInstanciateForTools::InstanciateGenericFeature"};
  constexpr QORTrail instantiation{"QOREZviGenericFeatureInstanciateForTools::InstanciateFeature"};
  feature = nullptr;
  QORISpecObject_var generic;
  if (FAILED(QORMfGenericFeatureStartUps::InstanciateFeature(Identity(), QORMfGenericFeatureStartUps::kGenericFeature,
                                                             QORMfGenericFeatureStartUps::kGenericFeatureCatalog,
                                                             instantiation, generic)))
    return trail.Fail(100);
  if (!generic) return trail.Fail(200);
  if (FAILED(ManageInternalSet(generic))) return trail.Fail(300);
  if (FAILED(ReorderGenericFeatureUnderThis(generic))) return trail.Fail(400);
  feature = As<QORIZviGenericFeature>(generic);
  if (!feature) return trail.Fail(500);
  return S_OK;
}

HRESULT QOREZviGenericFeatureInstanciateForTools::ManageInternalSet(const QORISpecObject_var& generic) {
  constexpr QORTrail trail{"QOREZviGenericFeatureInstanciateForTools::ManageInternalSet"};
  if (!generic) return trail.Fail(100);
  QORISpecObject_var set;
  if (FAILED(CreateGeometricalSet(set))) return trail.Fail(200);
  if (FAILED(FillSetAttribute(generic, set))) return trail.Fail(300);
  return S_OK;
}

HRESULT QOREZviGenericFeatureInstanciateForTools::CreateGeometricalSet(QORISpecObject_var& set) {
  constexpr QORTrail trail{"QOREZviGenericFeatureInstanciateForTools::CreateGeometricalSet"};
  constexpr QORTrail instantiation{"QOREZviGenericFeatureInstanciateForTools::InstanciateFeature"};
  if (FAILED(QORMfGenericFeatureStartUps::InstanciateFeature(Identity(), QORMfGenericFeatureStartUps::kGeometricalSet,
                                                             QORMfGenericFeatureStartUps::kGeometricalSetCatalog,
                                                             instantiation, set)) ||
      !set)
    return trail.Fail(100);
  const auto tool = As<QORIWFSTool>(set);
  if (!tool) return trail.Fail(200);
  if (FAILED(tool->SetPrivate(kPrivateSet))) return trail.Fail(300);
  // Inside a body or set that does not order its features, the internal set orders its own.
  const HRESULT ordered = QORZvlSetServices::IsAnOrderedSet(QORBaseUnknown_var(Identity()), 0);
  if (FAILED(ordered)) return trail.Fail(400);
  if (ordered != S_OK && FAILED(tool->SetType(kOrderedSet))) return trail.Fail(500);
  if (!set) return trail.Fail(600);
  return S_OK;
}

HRESULT QOREZviGenericFeatureInstanciateForTools::FillSetAttribute(const QORISpecObject_var& generic,
                                                                   const QORISpecObject_var& set) {
  constexpr QORTrail trail{"QOREZviGenericFeatureInstanciateForTools::FillSetAttribute"};
  if (!generic) return trail.Fail(100);
  const auto outcome = QORMfSpecAttributes::WriteSpecification(generic->Identity(), kSet, set);
  return outcome == QORMfSpecAttributes::Write::Done ? S_OK : trail.Fail(QORMfSpecAttributes::Code(outcome, 100));
}

HRESULT QOREZviGenericFeatureInstanciateForTools::ReorderGenericFeatureUnderThis(const QORISpecObject_var& generic) {
  constexpr QORTrail trail{"QOREZviGenericFeatureInstanciateForTools::ReorderGenericFeatureUnderThis"};
  if (!generic) return trail.Fail(100);
  const auto moved = As<QORIZviMechanicalFeature>(generic);
  if (!moved) return trail.Fail(200);
  if (FAILED(moved->ChangeMechanicalFather(As<QORIZviMechanicalFeature>(Identity())))) return trail.Fail(300);
  return S_OK;
}
