// The geometric mapping asked directly on kernel bodies and cells: the level wrappers over the searches,
// the cell at a point, the point and direction of a cell, and the confusion of two edge curves.

#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTryConfusionCrvCrv.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCellPoint.h"

namespace {

// Shared with VertexAtPoint, whose 9105 therefore fits into the number series of the service that
// calls it.
constexpr QORTrail kAtPoint{"Erreur GetCellAndDistanceOnBodyByMapping(QORMathPoint);"};
constexpr QORTrail kPointAndDirection{"Erreur GetPointAndDirectionFromCell;"};

/// The default search distance, in resolutions of the factory.
constexpr double kDefaultDistance = 100.0;

/// The filter list of a reroute level for the body services: the higher the level, the fewer tests.
QORRawCollint FiltersOfLevel(int level) {
  QORRawCollint filters;
  // The entries follow the option order from Filter01 to Filter06. Level 1 gives 1,1,1,1,1,0,
  // level 3 gives 1,0,1,0,1,0, and level 6 or more gives zeros only. The fifth does not follow the
  // general trend: it is on at 1 and 3 but off at 0 and 2.
  for (const bool on : {level < 6, level < 2, level < 4, level < 2, level == 1 || level == 3, false})
    filters.Append(on ? 1 : 0);
  return filters;
}

/// The filter list of a reroute level for the search among given cells, where the box, vivicity and
/// tangency tests come on with higher levels instead.
QORRawCollint FiltersOfLevelAmongCells(int level) {
  QORRawCollint filters;
  // Level 1 gives 0,0,0,1,1,0, level 4 gives 0,1,1,0,0,0 and level 6 gives 1,1,1,0,0,0. The last
  // three entries follow the same rule as for the body services.
  for (const bool on : {level >= 6, level >= 2, level >= 4, level < 2, level == 1 || level == 3, false})
    filters.Append(on ? 1 : 0);
  return filters;
}

/// The options of the overloads that take none.
const QORRawCollint& DefaultFilters() {
  // Built once and kept for the program's life, so the overloads can pass its address on.
  static const QORRawCollint filters{1, 1, 1, 0, 0, 0};
  return filters;
}

/// The vertex of the list, scanned from the last, whose point the factory does not tell from the point.
HRESULT VertexAtPoint(const QORGeoFactory_var& factory, const QORListPtrQORCell& vertices, const QORMathPoint& point,
                      QORCell_var& cell, double& cellDistance) {
  // The first vertex within the resolution wins, which need not be the nearest one.
  for (int position = vertices.Size(); position >= 1; --position) {
    auto* vertex = dynamic_cast<QORVertex*>(vertices[position]);
    // Only vertices met before a match are checked, so a wrong cell earlier in the list goes
    // unnoticed once a match is found.
    if (!vertex) return kAtPoint.Fail(9105);
    const double distance = vertex->GetMathPoint().DistanceTo(point);
    if (distance <= factory->GetResolution()) {
      cell = QORCell_var(vertex);
      cellDistance = distance;
      return S_OK;
    }
  }
  // Finding no vertex is a success too: the cell stays null and the distance 0 as the caller set
  // them, so the cell has to be tested, not the result.
  return S_OK;
}

/// The point of a vertex; it has no direction.
int PointOfVertex(QORCell* cell, QORMathPoint& point) {
  // Returns 0 or the number that GetPointAndDirectionFromCell then reports on its own trail.
  auto* vertex = dynamic_cast<QORVertex*>(cell);
  if (!vertex) return 9015;
  // The vertex may lack a point, so this is tested before its coordinates are read.
  if (!vertex->GetPoint()) return 9016;
  point = vertex->GetMathPoint();
  return 0;
}

}  // namespace

// The level overloads differ from the list overloads only in where the filters come from. The list
// is a local passed by address, so it serves for the length of this call.
int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromBodyByMapping(int level, QORGeoFactory_var factory,
                                                                       QORBody* body, QORBody* reference,
                                                                       double& distance, QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  const QORRawCollint filters = FiltersOfLevel(level);
  return GetCellsAndDistanceOnBodyFromBodyByReroute(&filters, factory, body, reference, distance, cells, distances);
}

// Everything goes on unchanged, and the result comes back unchanged, so a null or short list is
// left to the reroute function to judge.
int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromBodyByMapping(const QORRawCollint* filters,
                                                                       QORGeoFactory_var factory, QORBody* body,
                                                                       QORBody* reference, double& distance,
                                                                       QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  return GetCellsAndDistanceOnBodyFromBodyByReroute(filters, factory, body, reference, distance, cells, distances);
}

int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromBodyByMapping(QORGeoFactory_var factory, QORBody* body,
                                                                       QORBody* reference, QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  // The distance starts negative and stays local. A caller who wants to choose it or read it after
  // the call must take an overload with a distance argument.
  double distance = -1.0;
  return GetCellsAndDistanceOnBodyFromBodyByReroute(&DefaultFilters(), factory, body, reference, distance, cells,
                                                    distances);
}

// The forms without distances go to a reroute function of their own; no distance list is made and
// dropped here.
int QORGeomRerouteServices::GetCellsOnBodyFromBodyByMapping(int level, QORGeoFactory_var factory, QORBody* body,
                                                            QORBody* reference, double& distance,
                                                            QORCellListOut& cells) {
  const QORRawCollint filters = FiltersOfLevel(level);
  return GetCellsOnBodyFromBodyByReroute(&filters, factory, body, reference, distance, cells);
}

int QORGeomRerouteServices::GetCellsOnBodyFromBodyByMapping(const QORRawCollint* filters, QORGeoFactory_var factory,
                                                            QORBody* body, QORBody* reference, double& distance,
                                                            QORCellListOut& cells) {
  return GetCellsOnBodyFromBodyByReroute(filters, factory, body, reference, distance, cells);
}

int QORGeomRerouteServices::GetCellsOnBodyFromBodyByMapping(QORGeoFactory_var factory, QORBody* body,
                                                            QORBody* reference, QORCellListOut& cells) {
  // Local as in the form with distances, so its value after the search is lost to the caller.
  double distance = -1.0;
  return GetCellsOnBodyFromBodyByReroute(&DefaultFilters(), factory, body, reference, distance, cells);
}

// Same pattern as for a reference body, with a single cell as the thing to find.
int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromCellByMapping(int level, QORGeoFactory_var factory,
                                                                       QORBody* body, QORCell* cell, double& distance,
                                                                       QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  const QORRawCollint filters = FiltersOfLevel(level);
  return GetCellsAndDistanceOnBodyFromCellByReroute(&filters, factory, body, cell, distance, cells, distances);
}

int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromCellByMapping(const QORRawCollint* filters,
                                                                       QORGeoFactory_var factory, QORBody* body,
                                                                       QORCell* cell, double& distance,
                                                                       QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  return GetCellsAndDistanceOnBodyFromCellByReroute(filters, factory, body, cell, distance, cells, distances);
}

int QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromCellByMapping(QORGeoFactory_var factory, QORBody* body,
                                                                       QORCell* cell, QORCellListOut& cells,
                                                                       QORDistanceListOut& distances) {
  double distance = -1.0;
  return GetCellsAndDistanceOnBodyFromCellByReroute(&DefaultFilters(), factory, body, cell, distance, cells, distances);
}

int QORGeomRerouteServices::GetCellsOnBodyFromCellByMapping(int level, QORGeoFactory_var factory, QORBody* body,
                                                            QORCell* cell, double& distance, QORCellListOut& cells) {
  // Uses the body table of levels, since the search runs over the whole body and not over a given
  // list of cells.
  const QORRawCollint filters = FiltersOfLevel(level);
  return GetCellsOnBodyFromCellByReroute(&filters, factory, body, cell, distance, cells);
}

int QORGeomRerouteServices::GetCellsOnBodyFromCellByMapping(const QORRawCollint* filters, QORGeoFactory_var factory,
                                                            QORBody* body, QORCell* cell, double& distance,
                                                            QORCellListOut& cells) {
  return GetCellsOnBodyFromCellByReroute(filters, factory, body, cell, distance, cells);
}

int QORGeomRerouteServices::GetCellsOnBodyFromCellByMapping(QORGeoFactory_var factory, QORBody* body, QORCell* cell,
                                                            QORCellListOut& cells) {
  double distance = -1.0;
  return GetCellsOnBodyFromCellByReroute(&DefaultFilters(), factory, body, cell, distance, cells);
}

// A level means something else here than in the body services: level 1 turns the box, vivicity and
// tangency entries off, where FiltersOfLevel turns them on. Orientations and components are passed
// as null and the cell's orientation as 0, so a caller who needs them must use the list overload.
int QORGeomRerouteServices::GetCellsAndDistanceOnCellsFromCellByMapping(
    int level, QORGeoFactory_var factory, QORBody* body, QORListPtrQORCell* cellsToSearchIn, QORCell* cell,
    double& distance, QORCellListOut& cells, QORDistanceListOut& distances) {
  const QORRawCollint filters = FiltersOfLevelAmongCells(level);
  return OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(&filters, factory, body, cellsToSearchIn, nullptr, nullptr,
                                                             cell, 0, distance, cells, distances, nullptr);
}

// The full form: orientations and components go in beside the cells, and the last argument is
// passed on for the orientations coming out.
int QORGeomRerouteServices::GetCellsAndDistanceOnCellsFromCellByMapping(
    const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body, QORListPtrQORCell* cellsToSearchIn,
    QORRawCollint* orientationList, QORRawCollint* componentList, QORCell* cell, int orientation, double& distance,
    QORCellListOut& cells, QORDistanceListOut& distances, QORRawCollint* orientations) {
  return OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(filters, factory, body, cellsToSearchIn, orientationList,
                                                             componentList, cell, orientation, distance, cells,
                                                             distances, orientations);
}

// Finds one cell of the given dimension at a point: vertices by comparing coordinates, edges and
// faces through the point searches. Filters, distance and direction play no part for a vertex, yet
// the filter list must still hold four entries.
HRESULT QORGeomRerouteServices::GetCellAndDistanceOnBodyByMapping(QORGeoFactory_var& factory, QORBody_var& body,
                                                                  QORRawCollint& filters, double& distance,
                                                                  int dimension, QORMathPoint point,
                                                                  QORMathDirection direction, QORCell_var& cell,
                                                                  double& cellDistance) {
  // Cleared before the checks, so a refused call does not leave an old cell behind.
  cell = {};
  cellDistance = 0;
  if (!factory || !body) return kAtPoint.Fail(9101);
  if (dimension > 2) return kAtPoint.Fail(9102);
  if (filters.Size() < 4) return kAtPoint.Fail(9103);
  // The default is written back to the caller's variable: a resolution of 0.001 turns any negative
  // distance into 0.1. The refusals above leave the distance as it was.
  if (distance < 0) distance = kDefaultDistance * factory->GetResolution();
  // A local list lent to the search by address. An empty one is refused here, before any search is
  // started.
  QORListPtrQORCell candidates = body->GetAllCells(static_cast<short>(dimension));
  if (candidates.IsEmpty()) return kAtPoint.Fail(9104);
  if (dimension == 0) return VertexAtPoint(factory, candidates, point, cell, cellDistance);
  if (dimension == 1) {
    int orientation = 0;
    // The orientation the edge search gives is not handed on. Its own result number is replaced by
    // 9107.
    if (GetEdgeFromPoint(&filters, distance, factory, point, direction, body, &candidates, cell, cellDistance,
                         orientation))
      return kAtPoint.Fail(9107);
  } else if (dimension == 2) {
    // After a failed face search the distance is infinite and not 0, because GetFaceFromPoint
    // resets it for itself.
    if (GetFaceFromPoint(&filters, distance, factory, point, direction, body, &candidates, cell, cellDistance))
      return kAtPoint.Fail(9108);
  }
  return S_OK;
}

// Curve, distance and parameter are references here, so the inner function gets addresses that are
// never null. Only the orientation can be left out.
int QORGeomRerouteServices::GetMinDistanceEdge(QORGeoFactory_var factory, QORCartesianPoint* point, QOREdge* edge,
                                               short* orientation, QORCurve*& curve, double& distance,
                                               QORCrvParam& parameter) {
  return PrivGetMinDistanceEdge(factory, point, edge, orientation, &curve, &distance, &parameter);
}

int QORGeomRerouteServices::GetMinDistanceFace(QORGeoFactory_var factory, QORCartesianPoint*& point, QORFace*& face,
                                               short* orientation, QORSurface*& surface, double& distance,
                                               QORSurParam& parameter) {
  // The inner function wants the address of a cell pointer, and the address of a face pointer does
  // not convert to that, so the pointer is copied into a variable of the base type.
  QORCell* cell = face;
  return PrivGetMinDistanceFace(factory, &point, &cell, orientation, &surface, &distance, &parameter);
}

// Unlike GetMinDistanceFace it fails when the foot lies on the face's boundary, with the distance
// and surface already set but the parameter untouched.
int QORGeomRerouteServices::GetMinDistanceFace_2(QORGeoFactory_var factory, QORCartesianPoint*& point, QORFace*& face,
                                                 short* orientation, QORSurface*& surface, double& distance,
                                                 QORSurParam& parameter) {
  QORCell* cell = face;
  return PrivGetMinDistanceFace_2(factory, &point, &cell, orientation, &surface, &distance, &parameter);
}

// Dispatches on the cell's dimension and gathers each branch's number in one step value. For a
// vertex the direction is left as the caller had it.
HRESULT QORGeomRerouteServices::GetPointAndDirectionFromCell(QORCell_var& cell, QORMathPoint& point,
                                                             QORMathDirection& direction, int& dimension) {
  if (!cell) return kPointAndDirection.Fail(9001);
  try {
    // Written before the refusal of dimension 3 and above, so the caller can still read which
    // dimension was refused.
    dimension = cell->GetDimension();
    if (dimension >= 3) return kPointAndDirection.Fail(9002);
    int step = 0;
    if (dimension == 0) {
      step = PointOfVertex(cell.Get(), point);
    } else if (dimension == 1) {
      auto* edge = dynamic_cast<QOREdge*>(cell.Get());
      // The cast guards against a cell whose dimension says edge but whose type is not; such a
      // cell gives 9003, and the face branch gives 9005 in the same way.
      step = edge ? QORGeomRerouteCellPoint::OfEdge(edge, point, direction) : 9003;
    } else {
      auto* face = dynamic_cast<QORFace*>(cell.Get());
      step = face ? QORGeomRerouteCellPoint::OfFace(face, point, direction) : 9005;
    }
    return step ? kPointAndDirection.Fail(step) : S_OK;
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError kind become a result here; others travel on, so callers must be
    // ready for a throw. The face search, in contrast, catches each QORThrown.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kPointAndDirection.Fail(9016);
  }
}

bool QORGeomRerouteServices::AreCurvesConfused(QORCurve* first, QORCurve* second, double tolerance) {
  // Must come first: TryCurvesConfusion uses both curves without a null check, and two null
  // pointers would otherwise compare as the same curve.
  if (!first || !second) return false;
  // The kernel's curves are each made of one curve: a common curve is the same curve.
  if (first == second) return true;
  return TryCurvesConfusion(first, second, tolerance) != 0;
}

// Both curves must be non-null. A result of 0 does not prove them apart: a missing factory, an
// operator that could not be made and a caught error give 0 as well.
int QORGeomRerouteServices::TryCurvesConfusion(QORCurve* first, QORCurve* second, double tolerance) {
  try {
    double start = 0, end = 0;
    first->GetLimits(start, end);
    second->GetLimits(start, end);
    // The operator is made in the first curve's container; the second curve's is not asked for.
    QORGeoFactory* factory = first->GetContainer();
    if (!factory) return 0;
    const auto configuration = QORMake<QORSoftwareConfiguration>();
    const auto operation = QORPGMCreateTryConfusionCrvCrv(factory, configuration.Get(), first, second, tolerance);
    if (!operation) return 0;
    operation->Run();
    return operation->GetConfusion();
  } catch (const QORThrown& thrown) {
    // As in GetPointAndDirectionFromCell, a throw of another kind passes through, here also out of
    // AreCurvesConfused.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return 0;
  }
}
