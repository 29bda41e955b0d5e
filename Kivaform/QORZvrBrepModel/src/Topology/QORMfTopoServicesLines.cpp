// The lines, planes and points that bodies, cells and geometries stand for, representative points, and the
// classification of wire bodies.

#include <vector>

#include "Host/Kernel/QORCurveAffineSupportOperator.h"
#include "Host/Kernel/QORCurveToCanonicOperator.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kEdgeLineText = "QORMfTopoServices::GetEdgeLine erreur, sortie NULL";
constexpr const char* kPlaneText = "QORMfTopoServices::GetPlane erreur, sortie NULL";
constexpr const char* kMathLineText = "QORMfTopoServices::GetMathLine erreur, sortie 0";
constexpr const char* kMathPlaneText = "QORMfTopoServices::GetMathPlane erreur, sortie 0";
constexpr const char* kMathPointText = "QORMfTopoServices::GetMathPoint erreur, sortie 0";
constexpr const char* kWireAnalysisText = "QORMfTopoServices::WireAnalysis erreur, sortie E_FAIL";

using QORMfFamilyErrors::FlushFamilyError;

/// Leaves the breadcrumb and answers 0, the failure of the services that count.
int ZeroAfter(int code, const char* text) {
  QORSysBftier(code, text, 0);
  return 0;
}

HRESULT Refuse(int code, const char* text) {
  QORSysBftier(code, text, 0);
  return E_FAIL;
}

QORBody* AsBody(const QORBaseUnknown_var& object) { return dynamic_cast<QORBody*>(object.Get()); }
QORGeometry* AsGeometry(const QORBaseUnknown_var& object) { return dynamic_cast<QORGeometry*>(object.Get()); }

/// The direction of the geometry when it is a line; untouched otherwise.
void LineDirection(const QORGeometry_var& geometry, QORMathDirection& direction) {
  if (auto* line = dynamic_cast<QORLine*>(geometry.Get())) direction = line->GetDirection();
}

/// A plane whose first direction is the line's: the second is taken across the nearest axis that is not the
/// line's own.
void StraightWirePlane(const QORMathPoint& origin, QORMathVector direction, QORMathPlane& plane) {
  if (!direction.Normalize()) direction = QORMathI;
  const QORMathVector across = direction.IsParallel(QORMathI) ? QORMathJ : QORMathI;
  QORMathVector second = direction ^ across;
  if (!second.Normalize()) second = QORMathI;
  plane.SetDirections(direction, second);
  plane.SetOrigin(origin);
}

/// The plane of a straight curve, from its point and tangent halfway through its limits.
void CurvePlane(const QORCurve* curve, QORMathPlane& plane) {
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  QORMathPoint point;
  QORMathVector tangent;
  curve->EvalUpToFirstDerivative(0.5 * (start + end), point, tangent);
  StraightWirePlane(point, tangent, plane);
}

/// Whether the one curve is straight, recognised as a line when it is not one already.
bool IsStraightCurve(QORGeoFactory* factory, const QORCurve_var& curve, QORMathPlane* plane) {
  if (curve->IsATypeOf(QORGeometryType::Line)) {
    if (plane) CurvePlane(curve.Get(), *plane);
    return true;
  }
  bool straight = false;
  QORCurve_var canonic;
  try {
    double limits[2] = {0, 0};
    curve->GetLimits(limits[0], limits[1]);
    const auto conversion = QORPGMCreateCurveToCanonic(factory, curve.Get(), limits, nullptr, 0);
    conversion->Run();
    canonic = conversion->GetCanonicCurve();
    if (canonic && canonic->IsATypeOf(QORGeometryType::Line)) {
      straight = true;
      if (plane) CurvePlane(canonic.Get(), *plane);
    }
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
  }
  if (canonic) factory->Remove(canonic.Get());
  return straight;
}

/// The class of the wire from the affine space its curves span.
HRESULT AffineSupportType(QORGeoFactory* factory, const std::vector<QOREdge*>& edges,
                          QORMfTopoServices::MfWireType& type, QORMathPlane* plane, int linePlaneSwitch) {
  std::vector<QORCurve_var> held;
  std::vector<QORCurve*> curves;
  for (QOREdge* edge : edges) {
    held.push_back(edge->GetCurve());
    curves.push_back(held.back().Get());
  }
  QORSoftwareConfiguration_var configuration;
  if (FAILED(QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration)) || !configuration) {
    QORSysBftier(8022, kWireAnalysisText, 0);
    return E_FAIL;
  }
  const auto support =
      QORPGMCreateCurveAffineSupport(factory, configuration.Get(), curves.data(), static_cast<int>(curves.size()), 1);
  configuration = nullptr;
  if (!support) return S_OK;
  support->Run();
  switch (support->GetDimension()) {
    case 2:
      type = QORMfTopoServices::MfPlanarWire;
      if (plane) *plane = support->GetPlane();
      break;
    case 1:
      type = QORMfTopoServices::MfStraightWire;
      if (plane && linePlaneSwitch == 0) {
        const QORMathLine line = support->GetLine();
        StraightWirePlane(line.GetOrigin(), line.GetDirection().Vector(), *plane);
      }
      break;
    default:
      type = QORMfTopoServices::MfSpatialWire;
  }
  return S_OK;
}

}  // namespace

HRESULT QORMfTopoServices::GetEdgeLine(const QOREdge_var& edge, QORMathLine& line) {
  if (!edge) return Refuse(5680, kEdgeLineText);
  const QORGeometry_var geometry = GetCellGeometry(edge);
  if (!geometry) return Refuse(5681, kEdgeLineText);
  auto* straight = dynamic_cast<QORLine*>(geometry.Get());
  if (!straight) return Refuse(5682, kEdgeLineText);
  line = QORMathLine(straight->GetOrigin(), straight->GetDirection());
  return S_OK;
}

QORMathLine QORMfTopoServices::GetEdgeLine(const QOREdge_var& edge) {
  QORMathLine line;
  if (FAILED(GetEdgeLine(edge, line))) {
    QORSysBftier(5702, "QORMfTopoServices::GetEdgeLine erreur, sortie defaut", 0);
    return QORMathLine();
  }
  return line;
}

HRESULT QORMfTopoServices::GetPlane(const QORFace_var& face, QORMathPlane& plane) {
  if (!face) return Refuse(5690, kPlaneText);
  const QORGeometry_var geometry = GetCellGeometry(face);
  if (!geometry) return Refuse(5682, kPlaneText);
  auto* flat = dynamic_cast<QORPlane*>(geometry.Get());
  if (!flat) return Refuse(5684, kPlaneText);
  plane = flat->GetMathPlane();
  return S_OK;
}

QORMathPlane QORMfTopoServices::GetPlane(const QORFace_var& face) {
  QORMathPlane plane;
  if (FAILED(GetPlane(face, plane))) {
    QORSysBftier(5703, "QORMfTopoServices::GetPlane erreur, sortie defaut", 0);
    return QORMathPlane();
  }
  return plane;
}

HRESULT QORMfTopoServices::GetVertexPoint(const QORVertex_var& vertex, QORMathPoint& point) {
  const QORGeometry_var geometry = vertex ? GetCellGeometry(vertex) : QORGeometry_var();
  auto* position = dynamic_cast<QORPoint*>(geometry.Get());
  if (!position) return Refuse(5670, "QORMfTopoServices::GetVertexPoint erreur, sortie E_FAIL");
  point = position->GetMathPoint();
  return S_OK;
}

QORMathPoint QORMfTopoServices::GetVertexPoint(const QORVertex_var& vertex) {
  QORMathPoint point(0, 0, 0);
  if (FAILED(GetVertexPoint(vertex, point))) {
    QORSysBftier(5701, "QORMfTopoServices::GetVertexPoint erreur, sortie defaut", 0);
    return QORMathPoint(0, 0, 0);
  }
  return point;
}

int QORMfTopoServices::GetMathLine(const QORBaseUnknown_var& object, QORMathPoint& origin, QORMathDirection& direction,
                                   QORMathPoint& start, QORMathPoint& end) {
  if (!object) return ZeroAfter(5001, kMathLineText);
  if (QORBody* body = AsBody(object)) {
    const QORBody_var held(body);
    if (GetLowDimension(held) != QORCellDimension::Edge) return ZeroAfter(5004, kMathLineText);
    const QORListPtrQORCell edges = body->GetAllCells(QORCellDimension::Edge);
    if (edges.IsEmpty()) return ZeroAfter(5006, kMathLineText);
    auto* edge = dynamic_cast<QOREdge*>(edges[1]);
    if (!edge) return ZeroAfter(5008, kMathLineText);
    EstimateCenter(QORCell_var(edge), held, origin);
    LineDirection(edge->GetGeometry(), direction);
    const QORVertex_var first = edge->GetStartVertex(), last = edge->GetEndVertex();
    if (first && last) {
      QORDomain_var domain;
      // An edge that runs against its domain gives its ends the other way round; its line keeps its sense.
      const bool along = GetCellDomainOrientation(QORCell_var(edge), held, domain) == 1;
      start = (along ? first : last)->GetMathPoint();
      end = (along ? last : first)->GetMathPoint();
    }
    return 1;
  }
  if (QORCell* cell = CellOf(object)) {
    EstimateCenter(QORCell_var(cell), origin);
    LineDirection(cell->GetGeometry(), direction);
    if (auto* edge = dynamic_cast<QOREdge*>(cell)) {
      const QORVertex_var first = edge->GetStartVertex(), last = edge->GetEndVertex();
      if (first && last) {
        start = first->GetMathPoint();
        end = last->GetMathPoint();
      }
    }
    return 1;
  }
  QORGeometry* geometry = AsGeometry(object);
  if (!geometry) return ZeroAfter(5003, kMathLineText);
  auto* line = dynamic_cast<QORLine*>(geometry);
  if (!line) return ZeroAfter(5010, kMathLineText);
  origin = line->GetOrigin();
  direction = line->GetDirection();
  double first = 0, last = 0;
  line->GetLimits(first, last);
  start = line->Eval(first);
  end = line->Eval(last);
  return 1;
}

int QORMfTopoServices::GetMathPlane(const QORBaseUnknown_var& object, QORMathPlane& plane) {
  if (!object) return ZeroAfter(5030, kMathPlaneText);
  if (QORBody* body = AsBody(object)) {
    const QORBody_var held(body);
    if (GetLowDimension(held) != QORCellDimension::Face) return ZeroAfter(5032, kMathPlaneText);
    const QORListPtrQORCell faces = body->GetAllCells(QORCellDimension::Face);
    if (faces.IsEmpty()) return ZeroAfter(5034, kMathPlaneText);
    auto* flat = dynamic_cast<QORPlane*>(faces[1]->GetGeometry().Get());
    if (!flat) return 0;
    QORDomain_var domain;
    const int inDomain = GetCellDomainOrientation(QORCell_var(faces[1]), held, domain);
    auto* face = dynamic_cast<QORFace*>(faces[1]);
    const int toSurface = face ? face->GetOrientationToSurface() : 2;
    const QORMathPlane surface = flat->GetMathPlane();
    switch (inDomain * toSurface) {
      case 1:
        plane = surface;
        return 1;
      case -1:
        plane = QORMathPlane(surface.GetOrigin(), -surface.GetNormal());
        return 1;
      default:
        return 0;
    }
  }
  QORGeometry_var geometry;
  if (QORCell* cell = CellOf(object))
    geometry = cell->GetGeometry();
  else
    geometry = QORGeometry_var(AsGeometry(object));
  if (!geometry) return ZeroAfter(5038, kMathPlaneText);
  auto* flat = dynamic_cast<QORPlane*>(geometry.Get());
  if (!flat) return 0;
  plane = flat->GetMathPlane();
  return 1;
}

int QORMfTopoServices::GetMathPoint(const QORBaseUnknown_var& object, QORMathPoint& point) {
  if (!object) return ZeroAfter(5020, kMathPointText);
  QORGeometry_var geometry(AsGeometry(object));
  if (QORBody* body = AsBody(object)) {
    if (GetLowDimension(QORBody_var(body)) != 0) return ZeroAfter(5022, kMathPointText);
    const QORListPtrQORCell vertices = body->GetAllCells(QORCellDimension::Vertex);
    if (vertices.IsEmpty()) return ZeroAfter(5023, kMathPointText);
    geometry = vertices[1]->GetGeometry();
  } else if (auto* vertex = dynamic_cast<QORVertex*>(object.Get())) {
    geometry = vertex->GetGeometry();
  }
  auto* position = dynamic_cast<QORPoint*>(geometry.Get());
  if (!position) return ZeroAfter(5025, kMathPointText);
  point = position->GetMathPoint();
  return 1;
}

HRESULT QORMfTopoServices::EstimateCenter(const QORCell_var& cell, QORMathPoint& point) {
  return EstimateCenter(cell, QORBody_var(), point);
}

HRESULT QORMfTopoServices::EstimateCenter(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point) {
  if (body && IsAxisSystem(body)) {
    GetAxisSystemOrigin(body, point);
  } else if (cell) {
    point = cell->EstimateCenter();
  }
  return S_OK;
}

HRESULT QORMfTopoServices::GetFavoritePoint(const QORBaseUnknown_var& object, const QORBaseUnknown_var& second,
                                            QORMathPoint& point) {
  if (QORCell* cell = CellOf(object)) {
    const QORBody_var body(AsBody(second));
    if (!(body && IsAxisSystem(body) && GetAxisSystemOrigin(body, point))) point = cell->EstimateCenter();
    return S_OK;
  }
  if (second) {
    QORSysBftier(6100, "QORMfTopoServices::GetFavoritePoint erreur, NotYetImplemented pour AxisImpl", 0);
    return E_FAIL;
  }
  if (auto* line = dynamic_cast<QORLine*>(object.Get())) {
    double start = 0, end = 0;
    line->GetLimits(start, end);
    point = line->Eval(start + 0.5 * (end - start));
    return S_OK;
  }
  if (auto* position = dynamic_cast<QORPoint*>(object.Get())) {
    point = position->GetMathPoint();
    return S_OK;
  }
  if (auto* plane = dynamic_cast<QORPlane*>(object.Get())) {
    point = plane->GetOrigin();
    return S_OK;
  }
  return E_FAIL;
}

QORGeometry_var QORMfTopoServices::GetOneGlobalGeometry(QORBody_var body, short dimension) {
  try {
    QORGeometry_var candidate;
    short reference = -1;
    bool met = false;
    for (QORDomain* domain : body->GetDomains()) {
      if (dimension != -1 && domain->GetLowDimension() != dimension) return {};
      // A domain's own cells are those of its top dimension: the faces of a shell, the edges of a wire.
      for (QORCell* cell : domain->GetCells(domain->GetHighDimension())) {
        const QORGeometry_var geometry = cell->GetGeometry();
        if (!met) {
          candidate = geometry;
          reference = cell->GetDimension();
          met = true;
        } else if (cell->GetDimension() != reference || !IsConfused(candidate, geometry)) {
          return {};
        }
      }
    }
    return candidate;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    QORSysBftier(5555, "QORMfTopoServices::GetOneGlobalGeometry erreur, sortie 0", 0);
    return {};
  }
}

unsigned char QORMfTopoServices::IsAPlane(const QORBody_var& body) {
  if (!body) return 0;
  const QORGeometry_var geometry = GetOneGlobalGeometry(body, 2);
  return geometry && geometry->IsATypeOf(QORGeometryType::Plane) ? 1 : 0;
}

unsigned char QORMfTopoServices::IsAPoint(const QORBody_var& body) {
  if (!body) return 0;
  const QORGeometry_var geometry = QORZvlTopoServices::GetBodyGeometry(body, 1, 0);
  return geometry && geometry->IsATypeOf(QORGeometryType::Point) ? 1 : 0;
}

unsigned char QORMfTopoServices::IsALine(const QORBody_var& body) {
  if (!body) return 0;
  MfWireType type = MfWireNotDetermined;
  QORMathPlane plane;
  WireAnalysis(QORGeoFactory_var(), body, type, &plane, 1, 0);
  return type == MfStraightWire ? 1 : 0;
}

unsigned char QORMfTopoServices::IsALine(const QORGeoFactory_var& factory, const QORBody_var& body, QORMathLine* line) {
  if (!body) return ZeroAfter(7777, "QORMfTopoServices::IsALine erreur, sortie 0");
  MfWireType type = MfWireNotDetermined;
  QORMathPlane plane;
  WireAnalysis(factory, body, type, &plane, 1, 0);
  if (type != MfStraightWire) return 0;
  if (line) *line = QORMathLine(plane.GetOrigin(), plane.GetFirstDirection());
  return 1;
}

HRESULT QORMfTopoServices::WireAnalysis(const QORBody_var& body, MfWireType& type) {
  return WireAnalysis(QORGeoFactory_var(), body, type, nullptr, 1, 0);
}

HRESULT QORMfTopoServices::WireAnalysis(const QORGeoFactory_var& factory, const QORBody_var& body, MfWireType& type,
                                        QORMathPlane* plane, int singleDomainCheck, int linePlaneSwitch) {
  type = MfWireNotDetermined;
  if (!body) return Refuse(8002, kWireAnalysisText);
  if (singleDomainCheck && body->GetNbDomains() != 1) {
    type = MfNotMonoDomain;
    return S_OK;
  }
  std::vector<QOREdge*> edges;
  for (QORCell* cell : body->GetAllCells()) {
    if (cell->GetDimension() >= QORCellDimension::Face) {
      type = MfNotAWire;
      return S_OK;
    }
    if (cell->GetDimension() == QORCellDimension::Edge) edges.push_back(static_cast<QOREdge*>(cell));
  }
  if (edges.empty()) {
    type = MfNotAWire;
    return S_OK;
  }
  QORGeoFactory* working = factory ? factory.Get() : body->GetFactory();
  if (!working) return Refuse(8012, kWireAnalysisText);
  if (edges.size() == 1 && IsStraightCurve(working, edges.front()->GetCurve(), plane)) {
    type = MfStraightWire;
    return S_OK;
  }
  return AffineSupportType(working, edges, type, plane, linePlaneSwitch);
}

unsigned char QORMfTopoServices::IsAnOpenMonoDomainWire(const QORBody_var& body, int acceptClosed) {
  if (!body || body->GetNbDomains() != 1) return 0;
  QORDomain* domain = body->GetDomain(1);
  if (!domain || domain->GetLowDimension() != QORCellDimension::Edge ||
      domain->GetHighDimension() != QORCellDimension::Edge)
    return 0;
  if (!domain->IsClosed()) return 1;
  const int edges = domain->GetNbCells(QORCellDimension::Edge);
  if (acceptClosed == 1 && edges > 1) {
    QORSysBftier(-edges, "QORMfTopoServices::IsAnOpenMonoDomainWire OpenWire autorise ici", 0);
    return 1;
  }
  return 0;
}
