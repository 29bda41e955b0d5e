#pragma once
// The live modeler's topology services: dimensions, neighbourhoods and intersections of cells within a
// body, and the geometry a body reduces to.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORSoftwareConfiguration;

class QORZvlTopoServices {
 public:
  /// 0 vertex, 1 edge, 2 face, 3 volume; a domain answers its highest dimension; -1 for anything else.
  static short GetTopoDimension(const QORBaseUnknown_var& topology);
  /// The cells of the body that the given cells bound, one dimension up, each once, in the body's order.
  static QORListValQORBaseUnknown_var GetBoundedCells(const QORListValQORBaseUnknown_var& cells,
                                                      const QORBody_var& body);
  static QORListValQORBaseUnknown_var GetBoundedCells(const QORBaseUnknown_var& cell, const QORBody_var& body);
  /// The cells one dimension down that bound the given cells, each once: the vertices of an edge (which
  /// an edge knows itself); the boundary of a face is that of the body it lies in (the body form).
  static QORListValQORBaseUnknown_var GetBoundaryCells(const QORListValQORBaseUnknown_var& cells);
  static QORListValQORBaseUnknown_var GetBoundaryCells(const QORListValQORBaseUnknown_var& cells,
                                                       const QORBody_var& body);
  /// The cell that both cells bound or share: the common edge of two faces, the common vertex of two edges;
  /// empty when they have none or several.
  static QORCell_var GetCellIntersection(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second);
  /// The cells of the same dimension that are next to every one of the given cells in the body (through a
  /// boundary cell), appended to `out`; returns the size of `out`.
  static int GetCommonNeighborsCells(const QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                     QORListValQORBaseUnknown_var& out);
  /// The cells one dimension down that bound every one of the given cells in the body: the edge two faces
  /// share, the vertex two edges share. Empty for no cells, or cells that are not all in the body.
  static QORListValQORBaseUnknown_var GetCommonNeighbors(const QORListValQORBaseUnknown_var& cells,
                                                         const QORBody_var& body);
  /// The geometry of a body made of one cell of `dimension` (-1: of its lowest dimension): its point, curve
  /// or surface; `mode` is kept for callers. Empty for a body of several such cells.
  static QORGeometry_var GetBodyGeometry(const QORBody_var& body, int mode, int dimension = -1);

  /// A body in the factory made of the given cells themselves (faces join into shells through their common
  /// edges, edges into wires), each turned by the sign of its orientation (0: as it lies). The cells must be
  /// cells of `body` when one is given; others are left out. With an orientation list that does not give one
  /// per cell the body is built as the cells lie, and an orientation mark of 0 (oriented) becomes 1. No body
  /// here is an axis system, so the element code is 0. Empty for no cell or no factory; the kernel's errors
  /// are thrown on.
  static QORBody_var CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                        const QORListValQORBaseUnknown_var& cells, const QORRawCollint& orientations,
                                        const QORListValQORBaseUnknown_var& domains, int& axisSystemCode,
                                        int& orientationMark, double version, QORSoftwareConfiguration* configuration);
  /// The same with the cells as they lie.
  static QORBody_var CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                        const QORListValQORBaseUnknown_var& cells,
                                        QORSoftwareConfiguration* configuration);
};
