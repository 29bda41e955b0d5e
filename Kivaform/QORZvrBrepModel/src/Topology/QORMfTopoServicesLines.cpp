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

// One trail serves one function, so its failing steps share a text and are told apart by the
// number handed to Fail.
constexpr QORTrail kEdgeLine{"QORMfTopoServices::GetEdgeLine erreur, sortie NULL"};
constexpr QORTrail kPlane{"QORMfTopoServices::GetPlane erreur, sortie NULL"};
constexpr QORTrail kMathLine{"QORMfTopoServices::GetMathLine erreur, sortie 0"};
constexpr QORTrail kMathPlane{"QORMfTopoServices::GetMathPlane erreur, sortie 0"};
constexpr QORTrail kMathPoint{"QORMfTopoServices::GetMathPoint erreur, sortie 0"};
constexpr QORTrail kWireAnalysis{"QORMfTopoServices::WireAnalysis erreur, sortie E_FAIL"};

using QORMfFamilyErrors::FlushFamilyError;

/// The failure of the services that count.
constexpr int kNone = 0;

// An empty handle casts to null. The pointer takes no reference, so the handle it came from must
// outlive it.
QORBody* AsBody(const QORBaseUnknown_var& object) { return dynamic_cast<QORBody*>(object.Get()); }
QORGeometry* AsGeometry(const QORBaseUnknown_var& object) { return dynamic_cast<QORGeometry*>(object.Get()); }

/// The direction of the geometry when it is a line; untouched otherwise.
void LineDirection(const QORGeometry_var& geometry, QORMathDirection& direction) {
  if (auto* line = dynamic_cast<QORLine*>(geometry.Get())) direction = line->GetDirection();
}

/// A plane whose first direction is the line's: the second is taken across the nearest axis that is not the
/// line's own.
void StraightWirePlane(const QORMathPoint& origin, QORMathVector direction, QORMathPlane& plane) {
  // A direction that cannot be normalised falls back on QORMathI, so that the plane still gets a
  // usable first direction.
  if (!direction.Normalize()) direction = QORMathI;
  // Parallel vectors have a null cross product, hence the switch to Y for a wire along X. A wire
  // along (0, 0, 1) gets (0, 0, 1) ^ (1, 0, 0) = (0, 1, 0) as second direction; one along (1, 0,
  // 0) gets (1, 0, 0) ^ (0, 1, 0) = (0, 0, 1).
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
  // With limits 2 and 10 the curve is evaluated at 6. The tangent's length does not matter, since
  // StraightWirePlane normalises it.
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
    // An error before the curve is recognised leaves the answer false, and WireAnalysis then goes
    // on to the affine support.
    FlushFamilyError(thrown);
  }
  // The canonic curve serves only to recognise the shape and fill the plane, so it leaves the
  // factory here. Doing it after the catch also covers an error raised once the curve was fetched.
  // The plane was filled beforehand and does not need it any more.
  if (canonic) factory->Remove(canonic.Get());
  return straight;
}

/// The class of the wire from the affine space its curves span.
HRESULT AffineSupportType(QORGeoFactory* factory, const std::vector<QOREdge*>& edges,
                          QORMfTopoServices::MfWireType& type, QORMathPlane* plane, int linePlaneSwitch) {
  // The operator is given raw pointers, which hold no reference; this vector keeps a handle on
  // each curve until the function returns.
  std::vector<QORCurve_var> held;
  std::vector<QORCurve*> curves;
  for (QOREdge* edge : edges) {
    held.push_back(edge->GetCurve());
    curves.push_back(held.back().Get());
  }
  QORSoftwareConfiguration_var configuration;
  if (FAILED(QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration)) || !configuration) {
    kWireAnalysis.Leave(8022);
    return E_FAIL;
  }
  const auto support =
      QORPGMCreateCurveAffineSupport(factory, configuration.Get(), curves.data(), static_cast<int>(curves.size()), 1);
  configuration = nullptr;
  // No operator means no answer rather than a failure: the type stays at the undetermined value
  // that WireAnalysis set before the call.
  if (!support) return S_OK;
  support->Run();
  // The dimension is that of the space the curves span together: 2 for a square outline, 1 for
  // three edges end to end on one line. Whatever is neither 2 nor 1 is classed as spatial.
  switch (support->GetDimension()) {
    case 2:
      type = QORMfTopoServices::MfPlanarWire;
      if (plane) *plane = support->GetPlane();
      break;
    case 1:
      type = QORMfTopoServices::MfStraightWire;
      // A line alone does not fix a plane, so a non-zero switch leaves the caller's plane
      // untouched here. The single-edge shortcut in WireAnalysis does not look at the switch and
      // fills the plane whenever one is given.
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

// The line is written only once all the tests have passed. The last one is on the type of the
// geometry: a spline that happens to be straight fails here, while WireAnalysis would try to
// recognise it as a line.
HRESULT QORMfTopoServices::GetEdgeLine(const QOREdge_var& edge, QORMathLine& line) {
  if (!edge) return kEdgeLine.Fail(5680);
  const QORGeometry_var geometry = GetCellGeometry(edge);
  if (!geometry) return kEdgeLine.Fail(5681);
  auto* straight = dynamic_cast<QORLine*>(geometry.Get());
  if (!straight) return kEdgeLine.Fail(5682);
  line = QORMathLine(straight->GetOrigin(), straight->GetDirection());
  return S_OK;
}

// This form cannot signal a failure in its result, which is then a default line. A caller that
// must tell the two apart needs the form that returns an HRESULT.
QORMathLine QORMfTopoServices::GetEdgeLine(const QOREdge_var& edge) {
  QORMathLine line;
  if (FAILED(GetEdgeLine(edge, line))) {
    QORSysBftier(5702, "QORMfTopoServices::GetEdgeLine erreur, sortie defaut", 0);
    return QORMathLine();
  }
  return line;
}

// The plane is that of the surface as it stands; the orientation of the face is not applied,
// unlike in GetMathPlane for a body.
HRESULT QORMfTopoServices::GetPlane(const QORFace_var& face, QORMathPlane& plane) {
  if (!face) return kPlane.Fail(5690);
  const QORGeometry_var geometry = GetCellGeometry(face);
  if (!geometry) return kPlane.Fail(5682);
  auto* flat = dynamic_cast<QORPlane*>(geometry.Get());
  if (!flat) return kPlane.Fail(5684);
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
  // A null vertex, a vertex without geometry and a geometry that is not a point all end in the
  // same null cast, hence one number for the three.
  auto* position = dynamic_cast<QORPoint*>(geometry.Get());
  if (!position) return QORTrail("QORMfTopoServices::GetVertexPoint erreur, sortie E_FAIL").Fail(5670);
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

// Returns 1 on success and 0 on failure. The origin is an estimated centre for a body or a cell,
// but the line's own origin for a geometry. The direction is set only from a line, and the ends
// only from an edge with both vertices or from a line, so callers should initialise what they
// read.
int QORMfTopoServices::GetMathLine(const QORBaseUnknown_var& object, QORMathPoint& origin, QORMathDirection& direction,
                                   QORMathPoint& start, QORMathPoint& end) {
  if (!object) return kMathLine.Fail(5001, kNone);
  if (QORBody* body = AsBody(object)) {
    const QORBody_var held(body);
    if (GetLowDimension(held) != QORCellDimension::Edge) return kMathLine.Fail(5004, kNone);
    const QORListPtrQORCell edges = body->GetAllCells(QORCellDimension::Edge);
    if (edges.IsEmpty()) return kMathLine.Fail(5006, kNone);
    // Lists count from 1, and only the first edge is read: it alone stands for a body that has
    // several.
    auto* edge = dynamic_cast<QOREdge*>(edges[1]);
    if (!edge) return kMathLine.Fail(5008, kNone);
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
    // A cell given without its body has no domain to be oriented in, so the ends keep the edge's
    // own order.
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
  if (!geometry) return kMathLine.Fail(5003, kNone);
  auto* line = dynamic_cast<QORLine*>(geometry);
  if (!line) return kMathLine.Fail(5010, kNone);
  origin = line->GetOrigin();
  direction = line->GetDirection();
  double first = 0, last = 0;
  line->GetLimits(first, last);
  start = line->Eval(first);
  end = line->Eval(last);
  return 1;
}

int QORMfTopoServices::GetMathPlane(const QORBaseUnknown_var& object, QORMathPlane& plane) {
  if (!object) return kMathPlane.Fail(5030, kNone);
  if (QORBody* body = AsBody(object)) {
    const QORBody_var held(body);
    if (GetLowDimension(held) != QORCellDimension::Face) return kMathPlane.Fail(5032, kNone);
    const QORListPtrQORCell faces = body->GetAllCells(QORCellDimension::Face);
    if (faces.IsEmpty()) return kMathPlane.Fail(5034, kNone);
    auto* flat = dynamic_cast<QORPlane*>(faces[1]->GetGeometry().Get());
    // A surface that is not a plane is an ordinary negative answer: it gives 0 without a number,
    // whereas a body of the wrong dimension goes through the trail.
    if (!flat) return 0;
    QORDomain_var domain;
    const int inDomain = GetCellDomainOrientation(QORCell_var(faces[1]), held, domain);
    auto* face = dynamic_cast<QORFace*>(faces[1]);
    // The value 2 stands for an unknown sense. Multiplied by 1, -1 or 0 it gives 2, -2 or 0, which
    // all reach the default case below.
    const int toSurface = face ? face->GetOrientationToSurface() : 2;
    const QORMathPlane surface = flat->GetMathPlane();
    // The two senses multiply. A face against both its domain and its surface gives -1 * -1 = 1
    // and keeps the surface's plane; a single reversal gives -1 and turns the normal over. An
    // undetermined domain sense gives 0 and no plane.
    switch (inDomain * toSurface) {
      case 1:
        plane = surface;
        return 1;
      case -1:
        // The reversed plane is rebuilt from the origin and the normal alone, so the surface's two
        // in-plane directions are not carried over.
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
  if (!geometry) return kMathPlane.Fail(5038, kNone);
  auto* flat = dynamic_cast<QORPlane*>(geometry.Get());
  if (!flat) return 0;
  plane = flat->GetMathPlane();
  return 1;
}

int QORMfTopoServices::GetMathPoint(const QORBaseUnknown_var& object, QORMathPoint& point) {
  if (!object) return kMathPoint.Fail(5020, kNone);
  // A geometry is used directly, while a body or a vertex replaces this value below. An object
  // that is none of these leaves it empty and ends in the last failure.
  QORGeometry_var geometry(AsGeometry(object));
  if (QORBody* body = AsBody(object)) {
    if (GetLowDimension(QORBody_var(body)) != 0) return kMathPoint.Fail(5022, kNone);
    const QORListPtrQORCell vertices = body->GetAllCells(QORCellDimension::Vertex);
    if (vertices.IsEmpty()) return kMathPoint.Fail(5023, kNone);
    geometry = vertices[1]->GetGeometry();
  } else if (auto* vertex = dynamic_cast<QORVertex*>(object.Get())) {
    geometry = vertex->GetGeometry();
  }
  auto* position = dynamic_cast<QORPoint*>(geometry.Get());
  if (!position) return kMathPoint.Fail(5025, kNone);
  point = position->GetMathPoint();
  return 1;
}

HRESULT QORMfTopoServices::EstimateCenter(const QORCell_var& cell, QORMathPoint& point) {
  return EstimateCenter(cell, QORBody_var(), point);
}

HRESULT QORMfTopoServices::EstimateCenter(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point) {
  // An axis system is represented by its origin, whatever the cell. With neither such a body nor a
  // cell, the point keeps the caller's value and the result is still S_OK.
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
    // The cell's centre is the fallback at each step: no second object, one that is not a body, a
    // body that is no axis system, or an origin that cannot be obtained.
    if (!(body && IsAxisSystem(body) && GetAxisSystemOrigin(body, point))) point = cell->EstimateCenter();
    return S_OK;
  }
  // A second object is supported only alongside a cell; with anything else it is refused before
  // the geometry types are tried.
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
    // The first cell may have an empty geometry, so a flag, not the candidate itself, tells
    // whether there is a reference to compare with.
    bool met = false;
    for (QORDomain* domain : body->GetDomains()) {
      // A dimension of -1 accepts any domain. Otherwise one domain with another low dimension is
      // enough to refuse the whole body.
      if (dimension != -1 && domain->GetLowDimension() != dimension) return {};
      // A domain's own cells are those of its top dimension: the faces of a shell, the edges of a wire.
      for (QORCell* cell : domain->GetCells(domain->GetHighDimension())) {
        const QORGeometry_var geometry = cell->GetGeometry();
        if (!met) {
          candidate = geometry;
          reference = cell->GetDimension();
          met = true;
        } else if (cell->GetDimension() != reference || !IsConfused(candidate, geometry)) {
          // Each later cell is compared with the first one, and a single mismatch empties the
          // answer: two faces cut from one plane can share it, but a third at right angles to them
          // cannot.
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
  // The HRESULT can be ignored, because a failure leaves the type undetermined, which reads as not
  // a line.
  WireAnalysis(QORGeoFactory_var(), body, type, &plane, 1, 0);
  return type == MfStraightWire ? 1 : 0;
}

unsigned char QORMfTopoServices::IsALine(const QORGeoFactory_var& factory, const QORBody_var& body, QORMathLine* line) {
  if (!body) return QORTrail("QORMfTopoServices::IsALine erreur, sortie 0").Fail(7777, kNone);
  MfWireType type = MfWireNotDetermined;
  QORMathPlane plane;
  // The final 0 matters: it makes a straight wire of several edges fill the plane, whose first
  // direction is then that of the line. For a single edge the plane's origin is the point halfway
  // through the curve's limits.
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
  if (!body) return kWireAnalysis.Fail(8002);
  // This comes before the cells are looked at, so two separate segments are reported as several
  // domains and never reach the straightness tests. A body without a domain gets the same type.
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
    // Vertices are passed over. The dimension test is what allows the static_cast.
    if (cell->GetDimension() == QORCellDimension::Edge) edges.push_back(static_cast<QOREdge*>(cell));
  }
  if (edges.empty()) {
    type = MfNotAWire;
    return S_OK;
  }
  // The operators need a factory to work in; without one from the caller, the body's own is used.
  QORGeoFactory* working = factory ? factory.Get() : body->GetFactory();
  if (!working) return kWireAnalysis.Fail(8012);
  // A lone edge that is not straight, such as a circle, falls through to the affine support, which
  // can still class it as planar.
  if (edges.size() == 1 && IsStraightCurve(working, edges.front()->GetCurve(), plane)) {
    type = MfStraightWire;
    return S_OK;
  }
  return AffineSupportType(working, edges, type, plane, linePlaneSwitch);
}

unsigned char QORMfTopoServices::IsAnOpenMonoDomainWire(const QORBody_var& body, int acceptClosed) {
  if (!body || body->GetNbDomains() != 1) return 0;
  QORDomain* domain = body->GetDomain(1);
  // Both bounds must be at edge level, which rules out a shell as well as a lone vertex.
  if (!domain || domain->GetLowDimension() != QORCellDimension::Edge ||
      domain->GetHighDimension() != QORCellDimension::Edge)
    return 0;
  if (!domain->IsClosed()) return 1;
  const int edges = domain->GetNbCells(QORCellDimension::Edge);
  // Only the exact value 1 accepts closed wires, and then only those of several edges: a full
  // circle made of one edge is still refused. A closed outline of four edges is accepted and
  // leaves -4 as its number.
  if (acceptClosed == 1 && edges > 1) {
    QORSysBftier(-edges, "QORMfTopoServices::IsAnOpenMonoDomainWire OpenWire autorise ici", 0);
    return 1;
  }
  return 0;
}
