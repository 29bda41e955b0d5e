// The searches by distance: a lost cell is reduced to a point and a direction, the point searches run on the
// candidates, and the confusion test may confirm what they found.

#include <memory>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCellPoint.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteConfusion.h"

namespace {

// Finds, for a lost cell or for each top cell of a lost body, the nearest fitting cell among the
// candidates of another body. The body searches gather the candidates and go through the older
// call form into the cell search, which makes a temporary point, runs the point search with it and
// checks what was added. The search distance is passed by reference down the chain, so a default
// filled in for one cell stays for the next. Cells and distances are lists kept in step, and a
// search that fails once begun deletes both.
constexpr QORTrail kOnCells{"Erreur GetCellsAndDistanceOnCellsFromCellByReroute;"};
constexpr QORTrail kBodyFromCell{"Erreur GetCellsAndDistanceOnBodyFromCellByReroute;"};
constexpr QORTrail kBodyFromBody{"Erreur GetCellsAndDistanceOnBodyFromBodyByReroute;"};
constexpr QORTrail kPointDirection{"Erreur GetDimPointDirFromCell;"};

/// The default search distance, in resolutions of the factory.
constexpr double kDefaultDistance = 100.0;

/// A step that failed because a function it called answered `answer`: the breadcrumb carries both.
int FailedOn(const QORTrail& trail, int step, int answer) {
  // With step 9006 and answer 9002 the breadcrumb gets 90029006: the last four digits are this
  // function's step, those before them the callee's. The caller gets the plain step only.
  trail.Leave(step + 10000 * answer);
  return step;
}

/// The dimension, a representative point made in the factory and a direction of a cell; in a mode other
/// than 0, the dimension only. The default search distance goes to `distance`.
int GetDimPointDirFromCell(int mode, QORGeoFactory_var factory, QORCell* cell, int orientation, int,
                           QORPoint_var* points, QORMathDirection* directions, short* dimension, double* distance) {
  // `points[0]` has to be empty on entry, because the handler below removes from the factory
  // whatever it holds. On success the point stays in the factory, and removing it is the caller's
  // task.
  if (!factory || !cell || !points || !directions) return kPointDirection.Leave(9001), 9001;
  if (mode == 0 && distance) *distance = kDefaultDistance * factory->GetResolution();
  try {
    const short found = cell->GetDimension();
    if (dimension) *dimension = found;
    if (found != 1 && found != 2) return kPointDirection.Leave(9002), 9002;
    if (mode != 0) return 0;
    QORMathPoint point;
    QORMathDirection direction;
    if (found == 1) {
      auto* edge = dynamic_cast<QOREdge*>(cell);
      if (!edge) return kPointDirection.Leave(9003), 9003;
      if (const int step = QORGeomRerouteCellPoint::OfEdge(edge, point, direction))
        return kPointDirection.Leave(step), step;
    } else {
      auto* face = dynamic_cast<QORFace*>(cell);
      if (!face) return kPointDirection.Leave(9005), 9005;
      if (const int step = QORGeomRerouteCellPoint::OfFace(face, point, direction))
        return kPointDirection.Leave(step), step;
    }
    points[0] = factory->CreatePoint(point);
    if (!points[0]) return kPointDirection.Leave(9015), 9015;
    directions[0] = orientation == -1 ? -direction : direction;
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The throw may come after the point was made, and the caller has no guard on it yet, so it is
    // taken out here.
    if (points[0]) factory->Remove(points[0].Get());
    points[0] = {};
    return kPointDirection.Leave(9016), 9016;
  }
}

/// The cells of a domain that make it: its cells of its highest dimension.
QORListPtrQORCell TopCellsOf(const QORDomain* domain) { return domain->GetCells(domain->GetHighDimension()); }

/// Runs the search of one cell to find, which may add to the lists; a failure empties and deletes them.
int SearchOnCells(const QORGeomRerouteMode* mode, const QORGeoFactory_var& factory, QORBody* body,
                  QORGeomRerouteCellsToSearchIn* cellsToSearchIn, const QORGeomRerouteCellToFind& cellToFind,
                  double& distance, QORCellListOut& cells, QORDistanceListOut& distances, QORRawCollint* orientations) {
  if (!mode || !factory || !cellToFind.Cell || !body || !cellsToSearchIn) return kOnCells.Leave(9001), 9001;
  if (!cells) cells = std::make_unique<QORListPtrQORCell>();
  if (!distances) distances = std::make_unique<QORRawColldouble>();
  // The lists may already hold the results of earlier cells, so the success tests below count from
  // here.
  const int already = cells->Size();
  QORPoint_var point;
  try {
    QORMathDirection direction;
    short dimension = 0;
    double defaultDistance = 0;
    if (const int answer = GetDimPointDirFromCell(0, factory, cellToFind.Cell, cellToFind.Orientation, 1, &point,
                                                  &direction, &dimension, &defaultDistance))
      return FailedOn(kOnCells, 9006, answer);
    const QORGeomRerouteCandidates::Temporary removal(factory.Get(), point.Get());
    // Zero or less asks for the default, and the caller's variable takes it: at a resolution of
    // 0.001 a 0 becomes 0.1.
    if (distance <= 0) distance = defaultDistance;
    QORCartesianPoint* points[1] = {point.Get()};
    if (const int answer =
            GetCellsOnCellsFromPointByGeomReroute(mode, cellToFind.Convexity, distance, factory, dimension, 1, points,
                                                  &direction, body, cellsToSearchIn, cells, distances, orientations))
      return FailedOn(kOnCells, 9007, answer);
    if (!cells || !distances) return kOnCells.Leave(9007), 9007;
    // A search that answers success without adding a cell counts as a failure. With 2 cells there
    // before, at least 3 are needed now.
    if (cells->Size() < already + 1) return kOnCells.Leave(9008), 9008;
    // Entry n of one list belongs to entry n of the other, so their sizes have to match.
    if (cells->Size() != distances->Size()) return kOnCells.Leave(9009), 9009;
    // Positions start at 1, so `already + 1` is the first cell this search added, and it alone is
    // tested. The search distance serves as the tolerance, which the edge test uses and the face
    // test does not.
    if (mode->Filter05_ConfusionCellule)
      if (const int answer = GetCellsConfusion(factory, distance, cellToFind.Cell, (*cells)[already + 1]))
        return FailedOn(kOnCells, 9010, answer);
    return 0;
  } catch (const QORThrown& thrown) {
    kOnCells.Leave(9011);
    thrown.Flush();
    return 9011;
  }
}

}  // namespace

int GetCellsAndDistanceOnCellsFromCellByReroute(const QORGeomRerouteMode* mode, const QORGeoFactory_var& factory,
                                                QORBody* body, QORGeomRerouteCellsToSearchIn* cellsToSearchIn,
                                                const QORGeomRerouteCellToFind& cellToFind, double& distance,
                                                QORCellListOut& cells, QORDistanceListOut& distances,
                                                QORRawCollint* orientations) {
  const int result =
      SearchOnCells(mode, factory, body, cellsToSearchIn, cellToFind, distance, cells, distances, orientations);
  // Both lists go, including what earlier calls had put in them, so a caller never reads part of a
  // result.
  if (result) {
    cells.reset();
    distances.reset();
  }
  return result;
}

int OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(const QORRawCollint* filters, const QORGeoFactory_var& factory,
                                                        QORBody* body, QORListPtrQORCell* cellsToSearchIn,
                                                        QORRawCollint* orientationList, QORRawCollint* componentList,
                                                        QORCell* cellToFind, int orientation, double& distance,
                                                        QORCellListOut& cells, QORDistanceListOut& distances,
                                                        QORRawCollint* orientations) {
  QORGeomRerouteOldCall call(filters, cellToFind, orientation, cellsToSearchIn, orientationList, componentList);
  return GetCellsAndDistanceOnCellsFromCellByReroute(call.Mode(), factory, body, call.CellsToSearchIn(),
                                                     call.CellToFind(), distance, cells, distances, orientations);
}

// Every cell of the body with the dimension of the lost cell is a candidate, so an edge is looked
// for among edges and a face among faces. No orientation or component list goes along. The first
// two failures leave the caller's lists untouched, a failed search deletes them. Nothing is caught
// here, so a throw while gathering the candidates reaches the caller.
int GetCellsAndDistanceOnBodyFromCellByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                               QORCell* cellToFind, double& distance, QORCellListOut& cells,
                                               QORDistanceListOut& distances) {
  if (!body || !cellToFind) return kBodyFromCell.Leave(9001), 9001;
  QORListPtrQORCell candidates = body->GetAllCells(cellToFind->GetDimension());
  if (candidates.IsEmpty()) return kBodyFromCell.Leave(9002), 9002;
  if (const int answer = OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(
          filters, factory, body, &candidates, nullptr, nullptr, cellToFind, 0, distance, cells, distances, nullptr))
    return FailedOn(kBodyFromCell, 9003, answer);
  return 0;
}

int GetCellsAndDistanceOnBodyFromBodyByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                               QORBody* bodyToFind, double& distance, QORCellListOut& cells,
                                               QORDistanceListOut& distances) {
  const auto failed = [&](int step) {
    kBodyFromBody.Leave(step);
    cells.reset();
    distances.reset();
    return step;
  };
  if (!factory || !bodyToFind || !body) return failed(9001);
  // Fresh lists replace what the caller passed in, and each lost cell then adds to them. A body
  // without domains therefore answers 0 with two empty lists.
  cells = std::make_unique<QORListPtrQORCell>();
  distances = std::make_unique<QORRawColldouble>();
  try {
    for (QORDomain* domain : bodyToFind->GetDomains()) {
      if (!domain) return failed(9004);
      // A domain topped by vertices or volumes ends the whole search, since only edges and faces
      // can be reduced to a point and a direction.
      for (QORCell* cell : TopCellsOf(domain)) {
        if (!cell) return failed(9005);
        // All or nothing: one lost cell without a match deletes the matches of the cells before
        // it.
        if (GetCellsAndDistanceOnBodyFromCellByReroute(filters, factory, body, cell, distance, cells, distances))
          return failed(9006);
        if (!cells) return failed(9007);
      }
    }
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return failed(9008);
  }
}

// The distances are kept only for this call. They start empty, and the cell search compares the
// full sizes of both lists, so `cells` should come in null or empty.
int GetCellsOnBodyFromCellByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                    QORCell* cellToFind, double& distance, QORCellListOut& cells) {
  QORDistanceListOut distances;
  return GetCellsAndDistanceOnBodyFromCellByReroute(filters, factory, body, cellToFind, distance, cells, distances);
}

int GetCellsOnBodyFromBodyByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                    QORBody* bodyToFind, double& distance, QORCellListOut& cells) {
  QORDistanceListOut distances;
  return GetCellsAndDistanceOnBodyFromBodyByReroute(filters, factory, body, bodyToFind, distance, cells, distances);
}
