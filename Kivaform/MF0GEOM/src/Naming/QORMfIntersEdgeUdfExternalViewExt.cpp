// The external view of intersection edges.

#include "Kivaform/MF0GEOM/QORMfIntersEdgeUdfExternalViewExt.h"

#include <cstdlib>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"

QOR_REGISTER(QORMfIntersEdgeUdfExternalViewExt)
    .Kind(4)
    .Base("QORZvrUdfExternalViewAdapter")
    .Extends("FeatureIntersectionEdge")
    .Answers<QORIUdfExternalView>();

namespace {

/// The resolution modes of a core-cavity fillet's edge: list against list, and by the application.
constexpr int kListAgainstList = 2;
constexpr int kApplication = 10;

}  // namespace

QORZvrUdfExternalViewAdapter::UnknownList QORMfIntersEdgeUdfExternalViewExt::GetParentsAttributes(int mode) {
  UnknownList attributes = QORZvrUdfExternalViewAdapter::GetParentsAttributes(mode);
  if (!attributes) return attributes;
  RemoveCoreCavitySupport(*attributes);
  RemoveSingleFirstOperand(*attributes);
  return attributes;
}

void QORMfIntersEdgeUdfExternalViewExt::RemoveCoreCavitySupport(QORListValQORBaseUnknown_var& attributes) {
  const auto edge = As<QORISpecObject>(Identity());
  const QORISpecObject_var father = edge ? edge->GetFather() : QORISpecObject_var();
  const QORISpecObject_var fillet = father ? father->GetFather() : QORISpecObject_var();
  if (!fillet || !fillet->IsSubTypeOf("EdgeFillet")) return;
  bool coreCavity = false;
  if (FAILED(IsACoreCavityTypeFillet(fillet, coreCavity)) || !coreCavity) return;
  const auto access = As<QORISpecAttrAccess>(edge);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, MaSupport);
  if (!key) return;
  const auto record = QORMake<QORUdfAttributes>(access, key);
  QORSysBftier(-1989, "QORMfIntersEdgeUdfExternalViewExt::GetParentsAttributes : Support of a core cavity fillet", 0);
  QORUdfAttributes::RemoveFromList(attributes, *record);
}

void QORMfIntersEdgeUdfExternalViewExt::RemoveSingleFirstOperand(QORListValQORBaseUnknown_var& attributes) {
  const QORBaseUnknown_var self(Identity());
  const auto edge = As<QORIMfIntersectionEdge>(self);
  const auto priv = As<QORIMfBRepPriv>(self);
  if (!edge || !priv) return;
  int type = 0;
  if (FAILED(edge->GetIntersectionEdgeType(type)) || !QORMfIntersectEdgeServices::IsThisIESemantic(type, 1)) return;
  QORListValQORIZviMechanicalFeature_var operands;
  if (FAILED(edge->GetFirstOperands(operands)) || operands.Size() != 1) return;
  const auto access = As<QORISpecAttrAccess>(self);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, MaIEFirstOperand);
  if (!key) return;
  const auto record = QORMake<QORUdfAttributes>(access, key);
  if (QORUdfAttributes::RemoveFromList(attributes, *record) == 0) return;
  QORSysBftier(-1991, "QORMfIntersEdgeUdfExternalViewExt::GetParentsAttributes : FirstOperand of a semantic edge", 0);
  // Without its published operand, the edge keeps the orientation it has now.
  priv->ComputeOrientation();
}

HRESULT QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet(const QORISpecObject_var& fillet,
                                                                   bool& isCoreCavity) {
  isCoreCavity = false;
  if (std::getenv("Fillet_CCV_Templacopy_No")) {
    QORSysBftier(-1515, "QORMfIntersEdgeUdfExternalViewExt::IsACoreCavityTypeFillet : Fillet_CCV_Templacopy_No", 0);
    return S_OK;
  }
  const auto edgeFillet = As<QORIEdgeFillet>(fillet);
  if (!edgeFillet) return S_OK;
  QORListValQORBaseUnknown_var edges;
  edgeFillet->GetObjectsToFillet(edges);
  const auto edge = edges.Size() == 1 ? As<QORIMfIntersectionEdge>(edges[1]) : QORHandle<QORIMfIntersectionEdge>();
  if (!edge) return S_OK;
  int mode = 1;
  QORISpecObject_var application;
  const HRESULT result = edge->GetIntersectionResolveMode(mode, application);
  if (SUCCEEDED(result) && (mode == kListAgainstList || mode == kApplication)) isCoreCavity = true;
  return result;
}
