// The solid feature base: its naming scope, found on the solid or on the form feature that gives it out.

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr const char* kLoft = "WFSLoft";

/// The scope of the feature's own number in the graph; null when it has none.
QORBrpScope* OwnScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph) {
  return feature ? graph->FindScope(QORMfBRepServices::GetDiezele(feature)) : nullptr;
}

/// The scope of the father's own number. A form feature is no geometrical element, so its number is read
/// from the feature itself.
QORBrpScope* FatherScope(const QORISpecObject_var& father, QORBrpGraph* graph) {
  return OwnScope(QORBaseUnknown_var(father->Identity()), graph);
}

}  // namespace

QORBrpScope* QORMfSolidGeom::GetScope() {
  if (As<QORIMechanicalProperties>(Identity()) && IsInactive()) return nullptr;
  QORBrpGraph* graph = GetGraph();
  if (!graph) return nullptr;
  if (QORBrpScope* scope = OwnScope(QORBaseUnknown_var(Identity()), graph)) return scope;
  if (QORBrpScope* scope = FormFeatureScope(graph)) return scope;
  return ResultScopeOfMaker(graph);
}

QORBrpScope* QORMfSolidGeom::ResultScopeOfMaker(QORBrpGraph* graph) {
  // A shape that takes an earlier solid in gives its output solid no scope of the solid's own number: the
  // host names what the shape made in the shape's scope, and finds it there for the shape's result-out.
  return QORMfGNServices::FindScope(As<QORISpecObject>(Identity()), graph);
}

QORBrpScope* QORMfSolidGeom::FormFeatureScope(QORBrpGraph* graph) {
  const QORISpecObject_var father = GetFather();
  if (!father || !father->IsSubTypeOf(MfFormFeature)) return nullptr;
  QORBrpScope* scope = nullptr;
  const auto inOut = As<QORIShapeInOutAccess>(father);
  QORISpecObject_var output, input;
  if (inOut) inOut->GetFeatureOutOnCurrentContext(output);
  if (output && output->Identity() == Identity()) {
    inOut->GetFeatureInOnCurrentContext(input);
    const bool loft = input && As<QORIGeometricalElement>(input) && input->IsSubTypeOf(kLoft);
    if (loft) scope = OwnScope(QORBaseUnknown_var(input->Identity()), graph);
    if (!input || (loft && !scope)) scope = FatherScope(father, graph);
  }
  if (scope) return scope;

  // An output attribute of the father that holds this solid, while the father takes in no solid: a father
  // that takes one in gives none of its outputs its scope, whatever they hold.
  const auto access = As<QORISpecAttrAccess>(father);
  if (!access) return nullptr;
  const QORISpecAttrKey_var resultIn = access->GetAttrKey(MaResultIN);
  if (resultIn && access->TestAttributeValue(resultIn)) return nullptr;
  const QORListValQORISpecAttrKey_var keys = access->ListAttrKeys();
  for (const QORISpecAttrKey_var& key : keys) {
    if (access->GetQuality(key) != QORAttr::Out || access->GetType(key) != QORAttr::Specobject) continue;
    const QORISpecObject_var value = access->GetSpecObject(key, 0);
    if (value && value->Identity() == Identity()) scope = FatherScope(father, graph);
  }
  return scope;
}

void QORMfSolidGeom::SetScope(QORBrpScope*) { MarkForRebuild(); }

int QORMfSolidGeom::GetGeometricalType() { return 17; }
