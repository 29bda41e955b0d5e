#pragma once
// Services through which other libraries and the rest of the reroute ask the geometric mapping directly on
// kernel bodies and cells, without any feature.
//
// The level families turn a reroute level into a filter list: level 0 switches on the bounding box,
// vivicity, tangency and near-edge tests, level 1 adds the confusion test, levels 2 and 3 keep only the box
// and tangency (3 with confusion), 4 and 5 only the box, 6 and above nothing. The overloads without options
// use the list 1, 1, 1, 0, 0, 0 and the search's default distance. Each answers the search's result: 0 on
// success.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"

class QOREdge;
class QORFace;

class QORGeomRerouteServices {
 public:
  QORGeomRerouteServices() = delete;

  /// @name The cells of a body that stand where the cells of a reference body stood
  ///@{
  static int GetCellsAndDistanceOnBodyFromBodyByMapping(int level, QORGeoFactory_var factory, QORBody* body,
                                                        QORBody* reference, double& distance, QORCellListOut& cells,
                                                        QORDistanceListOut& distances);
  static int GetCellsAndDistanceOnBodyFromBodyByMapping(const QORRawCollint* filters, QORGeoFactory_var factory,
                                                        QORBody* body, QORBody* reference, double& distance,
                                                        QORCellListOut& cells, QORDistanceListOut& distances);
  static int GetCellsAndDistanceOnBodyFromBodyByMapping(QORGeoFactory_var factory, QORBody* body, QORBody* reference,
                                                        QORCellListOut& cells, QORDistanceListOut& distances);
  static int GetCellsOnBodyFromBodyByMapping(int level, QORGeoFactory_var factory, QORBody* body, QORBody* reference,
                                             double& distance, QORCellListOut& cells);
  static int GetCellsOnBodyFromBodyByMapping(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                             QORBody* reference, double& distance, QORCellListOut& cells);
  static int GetCellsOnBodyFromBodyByMapping(QORGeoFactory_var factory, QORBody* body, QORBody* reference,
                                             QORCellListOut& cells);
  ///@}

  /// @name The cells of a body that stand where a cell stood
  ///@{
  static int GetCellsAndDistanceOnBodyFromCellByMapping(int level, QORGeoFactory_var factory, QORBody* body,
                                                        QORCell* cell, double& distance, QORCellListOut& cells,
                                                        QORDistanceListOut& distances);
  static int GetCellsAndDistanceOnBodyFromCellByMapping(const QORRawCollint* filters, QORGeoFactory_var factory,
                                                        QORBody* body, QORCell* cell, double& distance,
                                                        QORCellListOut& cells, QORDistanceListOut& distances);
  static int GetCellsAndDistanceOnBodyFromCellByMapping(QORGeoFactory_var factory, QORBody* body, QORCell* cell,
                                                        QORCellListOut& cells, QORDistanceListOut& distances);
  static int GetCellsOnBodyFromCellByMapping(int level, QORGeoFactory_var factory, QORBody* body, QORCell* cell,
                                             double& distance, QORCellListOut& cells);
  static int GetCellsOnBodyFromCellByMapping(const QORRawCollint* filters, QORGeoFactory_var factory, QORBody* body,
                                             QORCell* cell, double& distance, QORCellListOut& cells);
  static int GetCellsOnBodyFromCellByMapping(QORGeoFactory_var factory, QORBody* body, QORCell* cell,
                                             QORCellListOut& cells);
  ///@}

  /// @name The cell among given cells of a body that stands where a cell stood
  /// Here the level's first three filters run the other way: the box, vivicity and tangency tests come on
  /// with higher levels.
  ///@{
  static int GetCellsAndDistanceOnCellsFromCellByMapping(int level, QORGeoFactory_var factory, QORBody* body,
                                                         QORListPtrQORCell* cellsToSearchIn, QORCell* cell,
                                                         double& distance, QORCellListOut& cells,
                                                         QORDistanceListOut& distances);
  static int GetCellsAndDistanceOnCellsFromCellByMapping(const QORRawCollint* filters, QORGeoFactory_var factory,
                                                         QORBody* body, QORListPtrQORCell* cellsToSearchIn,
                                                         QORRawCollint* orientationList, QORRawCollint* componentList,
                                                         QORCell* cell, int orientation, double& distance,
                                                         QORCellListOut& cells, QORDistanceListOut& distances,
                                                         QORRawCollint* orientations);
  ///@}

  /// The cell of the dimension (0 to 2) of the body at the point, with its distance; S_OK with no cell when
  /// no vertex lies on the point. The filter list holds at least four entries; a negative distance becomes
  /// 100 times the factory's resolution.
  static HRESULT GetCellAndDistanceOnBodyByMapping(QORGeoFactory_var& factory, QORBody_var& body,
                                                   QORRawCollint& filters, double& distance, int dimension,
                                                   QORMathPoint point, QORMathDirection direction, QORCell_var& cell,
                                                   double& cellDistance);

  /// @name Minimum distances from a point; 0 or the code of the failing step
  ///@{
  static int GetMinDistanceEdge(QORGeoFactory_var factory, QORCartesianPoint* point, QOREdge* edge, short* orientation,
                                QORCurve*& curve, double& distance, QORCrvParam& parameter);
  static int GetMinDistanceFace(QORGeoFactory_var factory, QORCartesianPoint*& point, QORFace*& face,
                                short* orientation, QORSurface*& surface, double& distance, QORSurParam& parameter);
  /// Measured topologically, from a vertex on the point.
  static int GetMinDistanceFace_2(QORGeoFactory_var factory, QORCartesianPoint*& point, QORFace*& face,
                                  short* orientation, QORSurface*& surface, double& distance, QORSurParam& parameter);
  ///@}

  /// A representative point of the cell with its direction (an edge's tangent at the middle of its range, a
  /// face's normal at a point inside it, none for a vertex), and the cell's dimension.
  static HRESULT GetPointAndDirectionFromCell(QORCell_var& cell, QORMathPoint& point, QORMathDirection& direction,
                                              int& dimension);

 private:
  friend int GetEdgeEdgeConfusion(QORGeoFactory_var factory, double tolerance, QORCell* edge1, QORCell* edge2);

  /// Whether two edge curves coincide within the tolerance.
  static bool AreCurvesConfused(QORCurve* first, QORCurve* second, double tolerance);
  /// The kernel's confusion of the two curves within their limits: 0 when they are not confused.
  static int TryCurvesConfusion(QORCurve* first, QORCurve* second, double tolerance);
};
