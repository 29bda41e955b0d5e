#pragma once
// Geometric utilities on kernel cells and bodies, for choosing or comparing geometry without naming.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Static geometric utilities on cells and bodies; each answers S_OK or E_FAIL with a breadcrumb. Each takes
/// the caller's topological data, or makes one of its own for the call when given none.
class QORZvrGeomUtil {
 public:
  QORZvrGeomUtil() = delete;

  /// The position (from 1) of the candidate edge nearest to a reference point of the body (mode 0 its centre
  /// of gravity, 1 the centre of its box, 2 the origin), ties broken on coordinates; `criterion` tells which
  /// test decided.
  static HRESULT ChooseBestCellVersusBody(const QORListPtrQORCell& cells, QORBody* body, int mode, int& index,
                                          int& criterion);
  /// Whether two wires given as ordered cells with orientations are one: 1 same orientations, -1 opposite,
  /// 0 not the same. Closed wires are compared from any start.
  static HRESULT ComparePseudoWireBodies(const QORListPtrQORCell& cellsA, const QORListPtrQORCell& cellsB,
                                         const QORRawCollint& orientationsA, const QORRawCollint& orientationsB,
                                         int closedA, int closedB, int& result, int alreadyRotated);
  /// Whether two wire bodies are one, by their cells, else by their lengths, ends and deviation within the
  /// tolerance (`factor` times `tolerance`, or the relative tolerance for factor 0): 1, -1 reversed, 0 not.
  static HRESULT CompareWireBodies(QORTopData* data, QORGeoFactory* factory, QORBody* first, QORBody* second,
                                   int factor, double tolerance, int& result, int* firstClosed, int* secondClosed,
                                   QORListPtrQORCell* secondCells = nullptr,
                                   QORRawCollint* secondOrientations = nullptr);
  static HRESULT CumulLengthCellEdges(QORTopData* data, const QORListPtrQORCell& edges, double& length);
  static HRESULT ExactLengthEdge(QORTopData* data, QOREdge* edge, double& length);
  /// The positions of the candidates of the cell's kind whose length (or area) is the cell's, those whose
  /// centre is the cell's too when there are any.
  static HRESULT FindMatchingCell(QORTopData* data, QORCell* cell, const QORListPtrQORCell& candidates,
                                  QORRawCollint& positions);
  /// The centre of gravity of a body, a face or an edge, with its volume, area, length and inertia when
  /// asked.
  static HRESULT GetTheGravityCenter(QORTopData* data, QORGeometry* object, QORMathPoint& centre,
                                     double* volume = nullptr, double* area = nullptr, double* length = nullptr,
                                     QORMath3x3Matrix* inertia = nullptr);
  /// A lower bound of the edge's length that is exact for edges shorter than the threshold (the length
  /// tolerance when not above 0).
  static HRESULT MinorLengthEdge(QORTopData* data, QOREdge* edge, double threshold, double& length);
};
