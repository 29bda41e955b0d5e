// The B-rep feature factory's points on edges and bounding planes: features that stand on a B-rep feature
// or on a supporting feature without being B-rep features themselves. An edge must be one open wire of a
// single domain; an intersection edge may be closed when the switch allows it.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBoundingPlane.h"
#include "Host/Modeler/BRepFeatures/QORIMfPointOnEdge.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

namespace {

/// Read once when the library loads: nonzero lets a closed intersection edge carry a point.
const int kClosedIntersectionEdgeAllowed = QORMfBRepFLAGS::SEMANTIC_EDGE_MANAGE_CLOSED_MIT_POINT_ON();

/// The breadcrumbs of the points that are not made.
constexpr int kNotAWire = 4995;
constexpr int kNoEdgeForTheReference = 5001;
constexpr int kPointWithoutChildren = 5002;

constexpr const wchar_t* kNotAWireText = L"Not (Open if NOT IntersEdge) MonoDomain Wire";

/// Whether a point may stand on the edge: an edge that is no B-rep feature, or has no body, may carry one.
bool PassesWireTest(const QORIMfBRep_var& edge) {
  if (!edge) return true;
  const QORBody_var body = edge->GetBody();
  if (!body) return true;
  const int acceptClosed = kClosedIntersectionEdgeAllowed != 0 && As<QORIMfIntersectionEdge>(edge) ? 1 : 0;
  return QORMfTopoServices::IsAnOpenMonoDomainWire(body, acceptClosed) != 0;
}

/// A new feature of the start-up in the container, or the errors that say why there is none.
QORISpecObject_var InstanciateIn(const char* type, const QORIContainer_var& container) {
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
  if (!startUp) QORMfRaiseInternal(L"Startup not found");
  const QORISpecObject_var instance = startUp->Instanciate(QORUnicodeString(), container, 0);
  if (!instance) QORMfRaiseInternal(L"Instanciate failed");
  return instance;
}

}  // namespace

void QORMfBRepFactory::CreateMfPointOnEdge(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge, double ratio,
                                           const QORIContainer_var&) {
  created = {};
  if (QORMfBRepFLAGS::CONTROL_WIRE_POINTONEDGE() && !PassesWireTest(edge)) QORMfRaiseInternal(kNotAWireText);
  const QORISpecObject_var instance = InstanciateIn(MfPOINTONEDGE, GetContainer());
  const auto point = As<QORIMfPointOnEdge>(instance);
  QORMfAssume(bool(point), "!!MfPointOnEdge");
  point->Init(edge, ratio);
  created = point;
}

void QORMfBRepFactory::CreateMfPointOnEdgeFromReference(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge,
                                                        const QORBaseUnknown_var& reference) {
  created = {};
  if (!PassesWireTest(edge)) QORMfRaiseInternal(kNotAWireText);
  CreateMfPointOnEdge(created, edge, 0.5, QORIContainer_var());
  if (created) created->SetRatio(created->ComputeRatio(reference));
}

void QORMfBRepFactory::CreateMfPointOnEdgeFromPoint(QORIMfPointOnEdge_var& created, const QORIMfBRep_var& edge,
                                                    double x, double y, double z, const QORIContainer_var&) {
  created = {};
  if (!edge) return;
  if (!PassesWireTest(edge)) {
    QORSysBftier(kNotAWire, "QORMfBRepFactory", 0);
    return;
  }
  CreateMfPointOnEdge(created, edge, 0.5, QORIContainer_var());
  if (created) created->SetRatio(created->ComputeRatio(QORMathPoint(x, y, z)));
}

void QORMfBRepFactory::CreateMfPointOnEdgeFromNamingReference(QORIMfPointOnEdge_var& created,
                                                              QORNamingReference* reference,
                                                              const QORBaseUnknown_var& support) {
  created = {};
  const QORBaseUnknown_var passedOn =
      As<QORISpecAttribute>(support) || As<QORISpecObject>(support) ? support : QORBaseUnknown_var();
  QORUnicodeString label, startUp, labelKind;
  int brepType = MfNoBRepType;
  std::uint32_t superBRepMode = 0;
  std::uint32_t featurizeMode = 0;
  QORBaseUnknown_var decodedSupport;
  double version = 0;
  if (!DecodeBRepJournalingString(reference, passedOn, label, startUp, labelKind, brepType, superBRepMode,
                                  featurizeMode, decodedSupport, version))
    return;
  const double ratio = QORMfJNServices::GetRatioFromNamingReference(reference);
  // The point always stands on a relimited edge of its own, whatever kind the reference names.
  QORIMfBRep_var edge;
  CreateMfBRepFromLabel(edge, label, MfREDGE, MfRelimitedBRepType, featurizeMode, decodedSupport,
                        MFBRepVersion_CURRENT);
  if (!edge) {
    QORSysBftier(kNoEdgeForTheReference, "QORMfBRepFactory", 0);
    return;
  }
  QORIMfPointOnEdge_var point;
  CreateMfPointOnEdge(point, edge, ratio, QORIContainer_var());
  const auto children = As<QORIDescendants>(point);
  if (!children) {
    QORSysBftier(kPointWithoutChildren, "QORMfBRepFactory", 0);
    return;
  }
  children->Append(As<QORISpecObject>(edge));
  created = point;
}

HRESULT QORMfBRepFactory::CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, const QORMathPoint& point,
                                            QORIZviUsePointOnEdge_var& created) {
  created = {};
  HRESULT status = S_OK;
  try {
    QORIMfPointOnEdge_var made;
    CreateMfPointOnEdgeFromPoint(made, As<QORIMfBRep>(As<QORISpecObject>(edge)), point.GetX(), point.GetY(),
                                 point.GetZ(), QORIContainer_var());
    created = As<QORIZviUsePointOnEdge>(made);
  } catch (const QORThrown& error) {
    status = E_FAIL;
    error.Flush();
  }
  return status;
}

HRESULT QORMfBRepFactory::CreatePointOnEdge(const QORIZviUseMfBRep_var& edge, double ratio,
                                            QORIZviUsePointOnEdge_var& created) {
  created = {};
  HRESULT status = S_OK;
  try {
    QORIMfPointOnEdge_var made;
    CreateMfPointOnEdge(made, As<QORIMfBRep>(As<QORISpecObject>(edge)), ratio, QORIContainer_var());
    created = As<QORIZviUsePointOnEdge>(made);
  } catch (const QORThrown& error) {
    status = E_FAIL;
    error.Flush();
  }
  return status;
}

void QORMfBRepFactory::CreateMfBoundingPlane(QORIMfBoundingPlane_var& created, const QORISpecObject_var& support,
                                             const QORUnicodeString& side, const QORIContainer_var& container) {
  created = {};
  const QORIContainer_var target = container ? container : GetContainer();
  created = As<QORIMfBoundingPlane>(InstanciateIn(MfBoundingPlane, target));
  if (created) created->SetSupportAndSide(support, side);
}
