#pragma once
// The searches of the geometric reroute: which cell of a current body stands where a lost cell stood, by
// the distance from the lost cell's point to the candidates under the filters of the option block.
//
// The lost cell is reduced to a point and a direction (the tangent of an edge, the normal of a face); for
// each point the candidate passing nearest is kept when it is near enough (below the search distance d) or
// far enough ahead of the next one. The point searches answer a result code:
//   0 success, 23 no candidate cell, 27 missing or invalid input, 36 an object cannot be made or the
//   orientation found is neither 1 nor -1, 161 a host error caught or candidate structures that do not fit
//   the options, 462 no candidate accepted for a point.
// The searches by distance answer 0 or the code of their failing step. Result lists held by the caller
// are made when null and appended to; one cell and one distance per point.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteMode.h"

using QORCellListOut = std::unique_ptr<QORListPtrQORCell>;
using QORDistanceListOut = std::unique_ptr<QORRawColldouble>;

/// @name Searches by distance
///@{
/// The cell of the candidates that stands where the cell to find stood, and its distance. A distance not
/// above 0 becomes the default, 100 times the factory's resolution, written back. On failure both result
/// lists go, with what earlier calls had put in them.
int GetCellsAndDistanceOnCellsFromCellByReroute(const QORGeomRerouteMode* mode, const QORGeoFactory_var& factory,
                                                QORBody* body, QORGeomRerouteCellsToSearchIn* cellsToSearchIn,
                                                const QORGeomRerouteCellToFind& cellToFind, double& distance,
                                                QORCellListOut& cells, QORDistanceListOut& distances,
                                                QORRawCollint* orientations);
/// The same with the options in filter-list form and the structures given member by member.
int OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(const QORRawCollint* filters, const QORGeoFactory_var& factory,
                                                        QORBody* body, QORListPtrQORCell* cellsToSearchIn,
                                                        QORRawCollint* orientationList, QORRawCollint* componentList,
                                                        QORCell* cellToFind, int orientation, double& distance,
                                                        QORCellListOut& cells, QORDistanceListOut& distances,
                                                        QORRawCollint* orientations);
/// The candidates are all cells of the body of the cell to find's dimension.
int GetCellsAndDistanceOnBodyFromCellByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                               QORCell* cellToFind, double& distance, QORCellListOut& cells,
                                               QORDistanceListOut& distances);
/// One search per cell of the body to find, in its domains' order; the lists are made anew.
int GetCellsAndDistanceOnBodyFromBodyByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                               QORBody* bodyToFind, double& distance, QORCellListOut& cells,
                                               QORDistanceListOut& distances);
int GetCellsOnBodyFromCellByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                    QORCell* cellToFind, double& distance, QORCellListOut& cells);
int GetCellsOnBodyFromBodyByReroute(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                    QORBody* bodyToFind, double& distance, QORCellListOut& cells);
///@}

/// @name Point searches
///@{
/// Dispatches to the edge search for dimension 1, to the face search otherwise.
int GetCellsOnCellsFromPointByGeomReroute(const QORGeomRerouteMode* mode, int convexity, double distance,
                                          QORGeoFactory_var factory, short dimension, int pointCount,
                                          QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                                          QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                                          QORDistanceListOut& distances, QORRawCollint* orientations);
/// Against all cells of the body of the dimension, the filters set from a level: box below 6, vivicity
/// below 2, tangency below 4, near-edge factor 3 below 0 and 1 below 2.
int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, QORGeoFactory_var factory, short dimension,
                                         int pointCount, QORCartesianPoint** points, QORMathDirection* directions,
                                         QORBody* body, QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations);
int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, QORGeoFactory_var factory, short dimension,
                                         int pointCount, QORMathPoint* points, QORMathDirection* directions,
                                         QORBody* body, QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations);
/// With the body's own factory.
int GetCellsOnBodyFromPointByGeomReroute(int level, double distance, short dimension, int pointCount,
                                         QORMathPoint* points, QORMathDirection* directions, QORBody* body,
                                         QORCellListOut& cells, QORDistanceListOut& distances,
                                         QORRawCollint* orientations);
/// The edge search proper, with every filter of the block; one orientation result (1 or -1) per point when
/// a list is given.
int GetEdgesFromPoint(const QORGeomRerouteMode* mode, int convexity, double distance, QORGeoFactory_var factory,
                      int pointCount, QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                      QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                      QORDistanceListOut& distances, QORRawCollint* orientations);
/// The older single-point edge search, its filters in list form (at least four entries).
int GetEdgeFromPoint(const QORRawCollint* filters, double distance, QORGeoFactory_var factory,
                     const QORMathPoint& point, const QORMathDirection& direction, QORBody_var& body,
                     QORListPtrQORCell* candidates, QORCell_var& cell, double& cellDistance, int& orientation);
/// The face search: the face passing nearest each point whose foot lies inside it, under the box and
/// normal filters only.
int GetFacesFromPoint(const QORGeomRerouteMode* mode, double distance, QORGeoFactory_var factory, int pointCount,
                      QORCartesianPoint** points, QORMathDirection* directions, QORBody* body,
                      QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCellListOut& cells,
                      QORDistanceListOut& distances);
/// The older single-point face search; it scans the candidates from the last.
int GetFaceFromPoint(const QORRawCollint* filters, double distance, QORGeoFactory_var factory,
                     const QORMathPoint& point, const QORMathDirection& direction, QORBody_var& body,
                     QORListPtrQORCell* candidates, QORCell_var& cell, double& cellDistance);
///@}

/// @name Distances and tests of one candidate
/// Each answers 0 or the code of its failing step (the tests 1 for a candidate that fails them).
///@{
/// From the point to the edge's curve limited to the edge; the curve's orientation to the edge goes to
/// `orientation`.
int PrivGetMinDistanceEdge(QORGeoFactory_var factory, QORCartesianPoint* point, QORCell* edge, short* orientation,
                           QORCurve** curve, double* distance, QORCrvParam* parameter);
/// From the point to the face's surface, the foot kept inside the surface's limits.
int PrivGetMinDistanceFace(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell** face, short* orientation,
                           QORSurface** surface, double* distance, QORSurParam* parameter);
/// From a vertex on the point to the face, topologically.
int PrivGetMinDistanceFace_2(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell** face, short* orientation,
                             QORSurface** surface, double* distance, QORSurParam* parameter);
/// Whether the face's normal at the parameter lies within about 24 degrees of the direction, either sense.
int GetNormalTest(const QORMathDirection* direction, QORBody* body, QORCell* face, QORSurface* surface,
                  const QORSurParam* parameter, QORMathDirection* normal);
/// Whether the foot parameter lies in the face; the operator's position goes to `position`.
int GetPtInsideFaceTest(QORGeoFactory_var factory, QORCartesianPoint** point, QORCell* face,
                        const QORSurParam* parameter, short* position);
///@}

/// The tangency filter: an edge passes when its tangent lies within about 20 degrees of the point's
/// direction, in either sense (about 40.5 at level 2). `orientation` receives 1, -1, or 2 when perpendicular.
namespace GetTangentTest {
/// The tangent is the edge's own at the parameter, written to `tangent`.
int Historic(int level, const QORMathDirection* direction, QORBody* body, QORCell* edge, QORCurve* curve,
             const QORCrvParam* parameter, short* orientation, QORMathDirection* tangent);
/// The tangent is given.
int Simple(int level, const QORMathDirection* direction, QORBody* body, const QORMathDirection* tangent,
           short* orientation);
}  // namespace GetTangentTest
