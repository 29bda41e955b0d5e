// The edge half of the point search, its distance and tangency tests, and the dispatchers that send a
// point search to edges or to faces.

#include <algorithm>
#include <memory>
#include <vector>

#include "Host/Kernel/QORDistanceMinOperator.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathConstant.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteVivicity.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Finds, for each point, a near candidate edge that passes the filters. The overloads on a body
// lead into one another: one takes the factory from the body, one makes factory points from
// mathematical ones, one turns a level into an option block and gathers the candidates. The
// dispatcher then sends the search to edges or faces. The edge search measures and filters
// candidates in list order, keeps the nearest and accepts it or fails. The first point that fails
// ends the search, and the layers above leave their own breadcrumbs and hand the result up
// unchanged.
constexpr QORTrail kDispatch{"Erreur GetCellsOnCellsFromPointByGeomReroute;"};
constexpr QORTrail kLevelCartesian{"GetCellsOnBodyFromPointByGeomReroute-1"};
constexpr QORTrail kLevelMath{"GetCellsOnBodyFromPointByGeomReroute-2;"};
constexpr QORTrail kLevelBody{"GetCellsOnBodyFromPointByGeomReroute-3;"};
constexpr QORTrail kEdges{"Erreur GetEdgesFromPoint;"};
constexpr QORTrail kEdge{"Erreur GetEdgeFromPoint;"};
constexpr QORTrail kMinDistance{"Erreur PrivGetMinDistanceEdge;"};
constexpr QORTrail kHistoric{"Erreur GetTangentTest::Historic"};
constexpr QORTrail kSimple{"Erreur GetTangentTest::Simple"};

using namespace QORGeomRerouteCandidates::Results;
using QORGeomRerouteCandidates::Failed;

/// The orientation of a candidate whose sense is not known yet, or that runs perpendicular to the point.
constexpr short kUnknownOrientation = 2;
/// The kernel's sharpness indicator of an edge that is not sharp.
constexpr short kNotSharp = 2;
/// Half-side of the box filter's cube, and the early stop, in search distances.
constexpr double kBoxMargin = 30.0;
// With a search distance of 10 the box reaches 300 to each side of the point, and a candidate
// nearer than 2 can end the search.
constexpr double kEarlyStop = 0.2;
constexpr double kSeparation = 5.0;
/// Below this best distance a search without near-edge factor accepts its best candidate anyway.
constexpr double kLooseAcceptance = 99999.0;

/// The feature whose result the body is, found through the body's naming graph; empty when any step finds
/// nothing.
QORBaseUnknown_var FeatureOfBody(QORBody* body) {
  QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(body));
  if (!graph) return {};
  QORBrpScope* scope = QORMfGNServices::GetScopeBody(static_cast<QORBrpObject*>(nullptr), QORBody_var(body), graph);
  if (!scope) return {};
  return QORMfBRepServices::FindFeature(scope, 0);
}

/// Whether a candidate that is not sharp stands in a solid, where only sharp edges can be the edge looked for.
bool IsOfASolid(QORBody* body) {
  // A body without a feature, or whose feature lacks this interface, does not count as a solid,
  // and its edges that are not sharp stay candidates.
  const auto behaviour = As<QORIMf3DBehavior>(FeatureOfBody(body));
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

int FlipOrientation(int orientation) { return orientation == 1 ? -1 : orientation == -1 ? 1 : orientation; }

/// The sign of the point's direction along a tangent, and whether the tangent lies within the cone.
int TangentVerdict(int level, const QORMathDirection& direction, const QORMathDirection& tangent, short* orientation) {
  // The squared cosine of the allowed angle: about 20 degrees, 40.5 at level 2.
  const double threshold = level == 2 ? 0.5776 : 0.883;
  // Between unit vectors this is the cosine of their angle. Its sign gives the sense, and its
  // square is compared, so a tangent running the other way passes too. At 30 degrees the square is
  // 0.75: within the cone at level 2, outside it at the other levels.
  const double product = QORMathVector(direction) * QORMathVector(tangent);
  if (orientation) *orientation = product > 0 ? 1 : product < 0 ? -1 : kUnknownOrientation;
  return product * product < threshold ? 1 : 0;
}

/// The filters of one edge search, from an option block or from the older filter list.
struct EdgeFilters {
  bool box = false;
  bool vivicity = false;
  // 0 turns the test off, 2 allows the wide cone, other values the narrow one.
  int tangency = 0;
  /// The near-edge factor; 0 when the test is off.
  int nearEdge = 0;
  bool simpleDistance = false;
  bool orientation = false;
  bool components = false;
  // Refuses candidates only together with the orientation filter, which holds the comparison.
  bool convexity = false;

  // A factor of 3 gives 5 / 3, about 1.67, and a factor of 1 gives 5; 0 also gives 5, which avoids
  // a division by zero.
  double SeparationFactor() const { return nearEdge ? kSeparation / nearEdge : kSeparation; }
};

// Tangency and the near-edge factor keep their numbers, the rest become on or off. The option for
// the confusion test is not taken over, as the search by cell applies it after the point search.
EdgeFilters FiltersOf(const QORGeomRerouteMode& mode) {
  EdgeFilters filters;
  filters.box = mode.Filter01_BoiteEncombrementActive != 0;
  filters.vivicity = mode.Filter02_ViviciteActive != 0;
  filters.tangency = mode.Filter03_TangenteActive;
  filters.nearEdge = mode.Filter04_FacteurTestEdgeProcheActive;
  filters.simpleDistance = mode.Filter06_SimpleDistanceForMin != 0;
  filters.orientation = mode.Filter07_OrientationActive != 0;
  filters.components = mode.Filter08_ComposanteConnexeActive != 0;
  filters.convexity = mode.Filter09_ConvexityActive != 0;
  return filters;
}

/// What the measure of one candidate gave.
struct EdgeMeasure {
  // Each path on which the measure succeeds overwrites this start value. The convexity stays 0
  // unless the vivicity or the convexity filter has it computed.
  double distance = QORMathInfinite + 2;
  int orientation = kUnknownOrientation;
  short convexity = 0;
};

/// Measures one candidate edge against the point under the filters; false when a filter passes it over.
bool MeasureEdge(const EdgeFilters& filters, const QORGeoFactory_var& factory, QORBody* body, QORCartesianPoint* point,
                 const QORMathDirection& direction, QORCell* cell, double margin, EdgeMeasure& measure) {
  // The box test comes first, so a far candidate costs no vivicity or distance computation.
  if (filters.box && !QORGeomRerouteCandidates::IsInBox(cell, point->GetMathPoint(), margin)) return false;
  if (filters.vivicity || filters.convexity) {
    short sharpness = 0;
    const int notSharp = GetGeomRerouteVivicity(body, dynamic_cast<QOREdge*>(cell), sharpness, measure.convexity);
    // The solid is looked up last, and only for a candidate that is not sharp, since it goes
    // through the body's naming graph. Outside a solid such a candidate stays in.
    if (notSharp && filters.vivicity && IsOfASolid(body)) return false;
  }
  short orientation = kUnknownOrientation;
  QORCurve* curve = nullptr;
  QORCrvParam parameter;
  QORMathDirection tangent;
  if (!filters.simpleDistance) {
    // Gives the distance to the edge, the curve and parameter the tangency test needs, and the
    // edge's orientation to its curve as a first orientation.
    if (PrivGetMinDistanceEdge(factory, point, cell, &orientation, &curve, &measure.distance, &parameter) != 0)
      return false;
  } else {
    QORCell_var held(cell);
    QORMathPoint own;
    int dimension = 0;
    if (FAILED(QORGeomRerouteServices::GetPointAndDirectionFromCell(held, own, tangent, dimension))) return false;
    measure.distance = point->GetMathPoint().DistanceTo(own);
  }
  if (filters.tangency) {
    // The test replaces the orientation by the sign of the point's direction along the tangent. An
    // error in it is a non-zero verdict as well, so it passes the candidate over and the search
    // goes on.
    const int verdict = filters.simpleDistance
                            ? GetTangentTest::Simple(filters.tangency, &direction, body, &tangent, &orientation)
                            : GetTangentTest::Historic(filters.tangency, &direction, body, cell, curve, &parameter,
                                                       &orientation, &tangent);
    if (verdict != 0) return false;
  }
  measure.orientation = orientation;
  return true;
}

/// The candidate list of the search, as structures; the component numbers met by every point of a search.
struct EdgeSearch {
  const EdgeFilters& filters;
  int expectedConvexity;
  double distance;
  QORGeoFactory_var factory;
  QORBody* body;
  const QORGeomRerouteCellsToSearchIn& candidates;
  // Not cleared between points: a component met at the first point still counts at the last.
  QORRawCollint components;

  // A parallel list is used only when it has one entry per candidate, which makes a position valid
  // in both lists.
  bool HasAll(const QORRawCollint& list) const { return list.Size() == candidates.Cells.Size(); }

  /// Whether a measured candidate passes the orientation filter; it then counts its component.
  bool PassesOrientation(int position, const EdgeMeasure& measure) {
    if (!filters.orientation) return true;
    if (measure.orientation == -1) return false;
    // An expected convexity other than 1 or -1 means no expectation. The level searches pass 0.
    if (filters.convexity && (expectedConvexity == 1 || expectedConvexity == -1) &&
        expectedConvexity != measure.convexity)
      return false;
    if (HasAll(candidates.Components) && !components.Locate(candidates.Components[position]))
      components.Append(candidates.Components[position]);
    return true;
  }

  // The numbers come from every candidate that passed the orientation filter, chosen or not. With
  // the component filter on, one number agrees; once two have been met, say 4 and 5, later points
  // are refused as well, because the list only grows.
  bool ComponentsAgree() const { return components.IsEmpty() || (filters.components && components.Size() == 1); }

  /// The accepted candidate of one point and its orientation; null when none is accepted.
  QORCell* Scan(QORCartesianPoint* point, const QORMathDirection& direction, double& best, int& orientation) {
    QORGeomRerouteCandidates::Nearest nearest{QORMathInfinite, QORMathInfinite + 1};
    const int count = candidates.Cells.Size();
    for (int position = 1; position <= count; ++position) {
      QORCell* cell = candidates.Cells[position];
      if (!cell) continue;
      EdgeMeasure measure;
      const int sign = HasAll(candidates.Orientations) ? candidates.Orientations[position] : 1;
      if (!MeasureEdge(filters, factory, body, point, direction, cell, kBoxMargin * distance, measure)) continue;
      // The turn comes before the filter: a candidate listed with -1 and measured as -1 becomes 1
      // and passes it, while one measured as 1 is refused by it.
      if (sign == -1) measure.orientation = FlipOrientation(measure.orientation);
      if (!PassesOrientation(position, measure)) continue;
      if (nearest.Offer(cell, measure.distance)) {
        orientation = measure.orientation;
        // The first candidate under the limit wins, not the nearest: at a search distance of 10,
        // an edge at 1.5 ends the scan even if a later one lies at 0.1, so the order of the
        // candidates matters. With the orientation filter on all of them are visited, and their
        // components counted.
        if (measure.distance < kEarlyStop * distance && !filters.orientation) {
          best = nearest.best;
          return cell;
        }
      }
    }
    best = nearest.best;
    // With the near-edge factor at 0, a best distance below 99999 is enough by itself. With a
    // factor set, the near or separated test has to pass.
    const bool accepted = nearest.IsNearOrSeparated(distance, filters.SeparationFactor()) ||
                          (nearest.best < kLooseAcceptance && filters.nearEdge == 0);
    return nearest.cell && accepted && ComponentsAgree() ? nearest.cell : nullptr;
  }
};

/// Leaves the notice of a chosen edge that is not sharp, when no vivicity filter kept such edges out.
void NoticeNotSharp(QORBody* body, QORCell* cell) {
  short sharpness = 0, convexity = 0;
  GetGeomRerouteVivicity(body, dynamic_cast<QOREdge*>(cell), sharpness, convexity);
  if (sharpness == kNotSharp) QORSysBftier(-cell->GetPersistentTag(), "GetEdgesFromPoint choose NON SHARP edge", 0);
}

// Higher levels drop filters. Below 0 all four are on with a near-edge factor of 3, at 0 and 1 the
// factor is 1, at 2 and 3 only box and tangency are left, at 4 and 5 only the box, and from 6 on
// none. The tangency value is at most 1, so the wide cone is not reached from here.
QORGeomRerouteMode ModeOfLevel(int level) {
  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = level < 6 ? 1 : 0;
  mode.Filter02_ViviciteActive = level < 2 ? 1 : 0;
  mode.Filter03_TangenteActive = level < 4 ? 1 : 0;
  mode.Filter04_FacteurTestEdgeProcheActive = level < 0 ? 3 : level < 2 ? 1 : 0;
  return mode;
}

/// The points made in a factory for a search on mathematical points, taken out of it again when they go.
class FactoryPoints {
 public:
  // Stops at the first point that cannot be made, so a `Size()` below the requested count tells of
  // the failure, and the points made until then are still taken out by the destructor.
  FactoryPoints(QORGeoFactory* factory, int count, const QORMathPoint* points) : factory_(factory) {
    for (int index = 0; index < count; ++index) {
      QORPoint_var point = factory->CreatePoint(points[index]);
      if (!point) return;
      held_.push_back(point);
      raw_.push_back(point.Get());
    }
  }
  ~FactoryPoints() {
    for (const QORPoint_var& point : held_) factory_->Remove(point.Get());
  }
  // A copy would take the same points out of the factory a second time.
  FactoryPoints(const FactoryPoints&) = delete;
  FactoryPoints& operator=(const FactoryPoints&) = delete;
  int Size() const { return static_cast<int>(raw_.size()); }
  QORCartesianPoint** Get() { return raw_.data(); }

 private:
  QORGeoFactory* factory_;
  std::vector<QORPoint_var> held_;
  std::vector<QORCartesianPoint*> raw_;
};

}  // namespace

int GetCellsOnCellsFromPointByGeomReroute(const QORGeomRerouteMode* mode, int convexity, double distance,
                                          QORGeoFactory_var factory, short dimension, int pointCount,
                                          QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                                          QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                                          QORDistanceListOut& distances, QORRawCollint* orientations) {
  // This breadcrumb puts the step before the result.
  const auto failed = [](int step, int result) {
    // With step 9003 a result of 4 would leave 90030004.
    kDispatch.Leave(10000 * step + result);
    return result;
  };
  if (!factory || !points || !directions || !cellsToSearchIn) return failed(9001, kInvalidInput);
  if (cellsToSearchIn->Cells.IsEmpty()) return failed(9002, kNoCandidate);
  try {
    // Dimension 1 goes to the edges and any other value to the faces, which take neither convexity
    // nor orientations. The mode and the body are not tested here; the edge search tests both
    // itself.
    const int result = dimension == 1
                           ? GetEdgesFromPoint(mode, convexity, distance, factory, pointCount, points, directions, body,
                                               cellsToSearchIn, cells, distances, orientations)
                           : GetFacesFromPoint(mode, distance, factory, pointCount, points, directions, body,
                                               cellsToSearchIn, cells, distances);
    return result ? failed(9003, result) : kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(9004, kCaught);
  }
}

int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, QORGeoFactory_var factory, short dimension,
                                         int pointCount, QORCartesianPoint** points, QORMathDirection* directions,
                                         QORBody* body, QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations) {
  const QORGeomRerouteMode mode = ModeOfLevel(level);
  const auto failed = [](int step, int result) {
    kLevelCartesian.Leave(step);
    return result;
  };
  if (!factory || !points || !directions || !body) return failed(9001, kInvalidInput);
  try {
    QORGeomRerouteCellsToSearchIn candidates;
    // Only the cells are filled in. Without an orientation list each candidate counts with the
    // sign 1, and without a component list no component is gathered.
    candidates.Cells = body->GetAllCells(dimension);
    if (candidates.Cells.IsEmpty()) return failed(9002, kNoCandidate);
    const int result =
        GetCellsOnCellsFromPointByGeomReroute(&mode, 0, distance, factory, dimension, pointCount, points, directions,
                                              body, &candidates, cells, distances, orientations);
    return result ? failed(9003, result) : kSuccess;
  } catch (const QORThrown& thrown) {
    kLevelCartesian.Leave(9098);
    thrown.Flush();
    return kCaught;
  }
}

int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, QORGeoFactory_var factory, short dimension,
                                         int pointCount, QORMathPoint* points, QORMathDirection* directions,
                                         QORBody* body, QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations) {
  const auto failed = [](int step, int result) {
    kLevelMath.Leave(step);
    return result;
  };
  if (pointCount < 0 || !points || !factory) return failed(9101, kInvalidInput);
  try {
    // Made inside the block, so its destructor takes the points out of the factory on success, on
    // failure and on a throw.
    FactoryPoints made(factory.Get(), pointCount, points);
    if (made.Size() != pointCount) return failed(9103, kCannotCreate);
    const int result = GetCellsOnBodyFromPointByGeomReroute(level, distance, factory, dimension, pointCount, made.Get(),
                                                            directions, body, cells, distances, orientations);
    return result ? failed(9104, result) : kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(9199, kCaught);
  }
}

int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, short dimension, int pointCount,
                                         QORMathPoint* points, QORMathDirection* directions, QORBody* body,
                                         QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations) {
  const auto failed = [](int step, int result) {
    kLevelBody.Leave(step);
    return result;
  };
  if (!body) return failed(9201, kInvalidInput);
  try {
    const QORGeoFactory_var factory(body->GetFactory());
    if (!factory) return failed(9202, kInvalidInput);
    const int result = GetCellsOnBodyFromPointByGeomReroute(level, distance, factory, dimension, pointCount, points,
                                                            directions, body, cells, distances, orientations);
    return result ? failed(9203, result) : kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(9299, kCaught);
  }
}

// Handles the points in order and records one cell with its distance for each. It stops at the
// first point without an accepted edge, and what was recorded for the points before it stays in
// the lists; the search by cell deletes them on failure.
int GetEdgesFromPoint(const QORGeomRerouteMode* mode, int convexity, double distance, QORGeoFactory_var factory,
                      int pointCount, QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                      QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                      QORDistanceListOut& distances, QORRawCollint* orientations) {
  const auto failed = [](int step, int result) {
    kEdges.Leave(step);
    return result;
  };
  if (!factory || !points || pointCount < 1 || !directions || !body || !cellsToSearchIn || !mode)
    return failed(9001, kInvalidInput);
  try {
    const EdgeFilters filters = FiltersOf(*mode);
    EdgeSearch search{filters, convexity, distance, factory, body, *cellsToSearchIn, {}};
    if (cellsToSearchIn->Cells.Size() < 1) return failed(9011, kCaught);
    // The scan would quietly ignore an incomplete list, so a filter that depends on one fails here
    // instead.
    if (filters.orientation && !search.HasAll(cellsToSearchIn->Orientations)) return failed(9012, kCaught);
    if (filters.components && !search.HasAll(cellsToSearchIn->Components)) return failed(9013, kCaught);
    for (int index = 0; index < pointCount; ++index) {
      if (!points[index]) return failed(9014, kCaught);
      double best = QORMathInfinite;
      int orientation = kUnknownOrientation;
      QORCell* chosen = search.Scan(points[index], directions[index], best, orientation);
      if (!chosen) return failed(9024, kNoneAccepted);
      QORGeomRerouteCandidates::Record(cells, distances, chosen, best);
      if (!filters.vivicity) NoticeNotSharp(body, chosen);
      // A caller that asks for orientations needs 1 or -1. The unknown value 2 ends the search
      // here, after the cell and distance were recorded; without the list it is no failure.
      if (orientations) {
        if (orientation != 1 && orientation != -1) return failed(9023, kCannotCreate);
        orientations->Append(orientation);
      }
    }
    return kSuccess;
  } catch (const QORThrown& thrown) {
    kEdges.Leave(9099);
    thrown.Flush();
    return kCaught;
  }
}

int GetEdgeFromPoint(const QORRawCollint* filterList, double distance, QORGeoFactory_var factory,
                     const QORMathPoint& point, const QORMathDirection& direction, QORBody_var& body,
                     QORListPtrQORCell* candidates, QORCell_var& cell, double& cellDistance, int& orientation) {
  // Reset before the inputs are tested, so an early failure leaves no cell, an infinite distance
  // and orientation 0.
  cell = {};
  cellDistance = QORMathInfinite;
  orientation = 0;
  if (!factory || !body || !candidates || candidates->IsEmpty() || !filterList || filterList->Size() < 4)
    return Failed(kEdge, kInvalidInput, 9001);
  try {
    const QORPoint_var made = factory->CreatePoint(point);
    // The point of the search cannot be made: a failure, not a search that found nothing.
    if (!made) return Failed(kEdge, kCannotCreate, 9006);
    const QORGeomRerouteCandidates::Temporary removal(factory.Get(), made.Get());
    // The list gives four settings from position 1 on: box, vivicity, tangency and near-edge
    // factor. The other filters stay off, so the distance is measured here along the curve.
    EdgeFilters filters;
    filters.box = (*filterList)[1] != 0;
    filters.vivicity = (*filterList)[2] != 0;
    filters.tangency = (*filterList)[3];
    filters.nearEdge = (*filterList)[4];
    QORGeomRerouteCandidates::Nearest nearest{QORMathInfinite, QORMathInfinite + 1};
    int bestOrientation = kUnknownOrientation;
    bool stopped = false;
    for (QORCell* candidate : *candidates) {
      EdgeMeasure measure;
      if (!candidate ||
          !MeasureEdge(filters, factory, body.Get(), made.Get(), direction, candidate, kBoxMargin * distance, measure))
        continue;
      if (nearest.Offer(candidate, measure.distance)) {
        bestOrientation = measure.orientation;
        // Breaking off counts as acceptance, so an edge this near needs no comparison with the
        // others.
        if ((stopped = measure.distance < kEarlyStop * distance)) break;
      }
    }
    const bool accepted = stopped || nearest.IsNearOrSeparated(distance, filters.SeparationFactor()) ||
                          (nearest.best < kLooseAcceptance && filters.nearEdge == 0);
    if (!nearest.cell || !accepted) return Failed(kEdge, kNoneAccepted, 9006);
    cell = QORCell_var(nearest.cell);
    cellDistance = nearest.best;
    orientation = bestOrientation;
    // Cell and distance are already set at this point, so a caller has to go by the result and not
    // by the cell alone.
    if (orientation != 1 && orientation != -1) return Failed(kEdge, kCannotCreate, 9010);
    return kSuccess;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return Failed(kEdge, kCaught, 9099);
  }
}

int PrivGetMinDistanceEdge(QORGeoFactory_var factory, QORCartesianPoint* point, QORCell* cell, short* orientation,
                           QORCurve** curve, double* distance, QORCrvParam* parameter) {
  QORSoftwareConfiguration_var configuration;
  QORMfAlgoConfigServices::CreateCurrentConfiguration(configuration);
  if (!configuration) return kMinDistance.Leave(6202), 6202;
  if (curve) *curve = nullptr;
  auto* edge = dynamic_cast<QOREdge*>(cell);
  if (!point || !edge || !factory) return kMinDistance.Leave(9001), 9001;
  double start = 0, end = 0;
  edge->GetParams(start, end);
  const QORVertex_var first = edge->GetStartVertex(), last = edge->GetEndVertex();
  if (!first || !last) return kMinDistance.Leave(9002), 9002;
  if (!first->GetPoint() || !last->GetPoint()) return kMinDistance.Leave(9003), 9003;
  if (orientation) *orientation = static_cast<short>(edge->GetOrientationToCurve());
  const QORGeometry_var geometry = edge->GetGeometry();
  if (!geometry) return kMinDistance.Leave(9004), 9004;
  const QORCurve_var carrier = As<QORCurve>(geometry);
  if (!carrier) return kMinDistance.Leave(9005), 9005;
  if (curve) *curve = carrier.Get();
  double savedStart = 0, savedEnd = 0;
  carrier->GetLimits(savedStart, savedEnd);
  // Narrows the curve to the edge, so the minimum is not found on a part of the curve outside it.
  // The parameters may come in falling order: 5 and 2 give the limits 2 and 5.
  carrier->SetLimits(std::min(start, end), std::max(start, end));
  // Puts the old limits back on every way out. It is declared after `carrier` and so destroyed
  // before it, while the curve is still held.
  const struct Restore {
    QORCurve* curve;
    double start, end;
    ~Restore() { curve->SetLimits(start, end); }
  } restore{carrier.Get(), savedStart, savedEnd};
  // Only the operator is covered here. Its throw passes over one candidate, while a throw from the
  // lines above reaches the handler of the whole search.
  try {
    const std::unique_ptr<QORDistanceMinOperator> minimum =
        QORRZLCreateDistanceMin(factory.Get(), configuration.Get(), point, carrier.Get(), 0);
    if (!minimum) return kMinDistance.Leave(9006), 9006;
    minimum->Run();
    if (parameter) parameter->value = minimum->GetParam();
    if (distance) *distance = minimum->GetDistance();
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kMinDistance.Leave(9007), 9007;
  }
}

namespace GetTangentTest {

int Historic(int level, const QORMathDirection* direction, QORBody* body, QORCell* cell, QORCurve* curve,
             const QORCrvParam* parameter, short* orientation, QORMathDirection* tangent) {
  auto* edge = dynamic_cast<QOREdge*>(cell);
  if (!level || !direction || !body || !edge || !curve || !parameter) return kHistoric.Leave(9001), kInvalidInput;
  try {
    // Taken at the parameter of the nearest point, so on a curved edge the angle is judged where
    // the edge is closest to the point.
    const QORMathDirection own(edge->EvalTangent(parameter->value));
    if (tangent) *tangent = own;
    return TangentVerdict(level, *direction, own, orientation);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kHistoric.Leave(9002), kCaught;
  }
}

int Simple(int level, const QORMathDirection* direction, QORBody* body, const QORMathDirection* tangent,
           short* orientation) {
  // The tangent comes ready from the candidate's representative point, so the verdict holds for
  // that place and not for the nearest one.
  if (!level || !direction || !body || !tangent) return kSimple.Leave(9101), kInvalidInput;
  try {
    return TangentVerdict(level, *direction, *tangent, orientation);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kSimple.Leave(9102), kCaught;
  }
}

}  // namespace GetTangentTest
