// Whether the links of a B-rep sub-element feature to its support and operands are ordered.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepOrderedLink.h"

#include <cstring>

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

QOR_REGISTER(QORMfBRepOrderedLink)
    .Kind(4)
    .Base("QORIZviOrderedLink")
    .Extends("GeometricalSubElement")
    .Answers<QORIZviOrderedLink>();

namespace {

constexpr QORTrail kSupportLastTrail{"QORMfBRepOrderedLink::ReferencesSpecification Support_Last"};

bool IsRole(const char* attributeName, const char* role) {
  return attributeName && std::strcmp(attributeName, role) == 0;
}

/// A support that is the initial feature is not ordered.
int SupportIsOrdered(QORBaseUnknown* feature) {
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv) return 1;
  const std::uint32_t featurizeMode = priv->GetFeaturizeMode();
  if (QORMfBRepUtils::GetBRepSupportType(featurizeMode) != MfInitialSupportType) return 1;
  kSupportLastTrail.Leave(-13451);
  return 0;
}

/// The operands of a standard intersection edge are not ordered; those of the other types follow the switch.
int OperandIsOrdered(QORBaseUnknown* feature) {
  const auto edge = As<QORIMfPrivIntersectionEdge>(feature);
  if (!edge) return 1;
  int type = 0;
  edge->GetIntersectionEdgeType(type);
  if (type == 0) return 0;
  return QORMfBRepFLAGS::SEMANTIC_EDGE_ORDEREDLINK() != 0 ? 1 : 0;
}

}  // namespace

int QORMfBRepOrderedLink::ReferencesSpecification(const char* attributeName) {
  if (IsRole(attributeName, "Support")) return SupportIsOrdered(Identity());
  if (IsRole(attributeName, "FirstOperand") || IsRole(attributeName, "SecondOperand"))
    return OperandIsOrdered(Identity());
  return 1;
}
