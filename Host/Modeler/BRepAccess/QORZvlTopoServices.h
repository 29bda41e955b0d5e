#pragma once
// The live modeler's topology services: dimensions, neighbourhoods and intersections of cells within a
// body, and the geometry a body reduces to.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"

class QORSoftwareConfiguration;
class QORTopData;
class QORRZLCoordSystemBodyAttr;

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
  /// Appends to `cells` the cells of `dimension` of the body that the topology bounds (a higher dimension) or
  /// that bound it (a lower one), each once, going through every dimension between; the topology itself for
  /// its own dimension. E_FAIL for a topology or body missing, or a topology that is not of the body.
  static HRESULT GetUpToDimBoundedOrBoundaryCells(const QORBaseUnknown_var& topology, const QORBody_var& body,
                                                  int dimension, QORListValQORBaseUnknown_var& cells);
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
  /// @name Characteristic elements. The object is a cell, an access to one, or a geometrical element whose
  /// result is one cell. The geometry is made in the factory; empty when the object has no such element.
  ///@{
  /// The axis of a face of revolution (as below) as a line through `origin` along `direction`, bounded by
  /// `start` and `end`, with the dimension of the cell it comes from; 1 when the object has one.
  static int GetMathAxis(const QORBaseUnknown_var& object, int& dimension, QORMathPoint& origin,
                         QORMathDirection& direction, QORMathPoint& start, QORMathPoint& end);
  /// The point of the extremity (as below); 1 when the object has one.
  static int GetMathExtremity(const QORBaseUnknown_var& object, QORMathPoint& point);
  /// The plane of the planar sub-element (as below); 1 when the object has one.
  static int GetMathPlanarSubElem(const QORBaseUnknown_var& object, QORMathPlane& plane);
  /// The axis of a face of revolution (cylinder, cone, sphere through its centre along z, torus) or of a
  /// circular edge, a line bounded by the cell's extent along it.
  static QORGeometry_var CreateAxis(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  /// The start point of an edge (or of an open one-edge wire result), the point of a vertex.
  static QORGeometry_var CreateExtremity(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  /// The plane of a planar face, or the plane of a circular edge.
  static QORGeometry_var CreatePlanarSubElem(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  ///@}

  /// @name Building domains
  ///@{
  /// 1 when the cells can make domains of the body: at least one, every entry a cell, of the body when one
  /// is given, none twice.
  static unsigned char CheckForQORCreateTopCreateDomains(const QORBody_var& body,
                                                         const QORListValQORBaseUnknown_var& cells);
  /// Builds in the body (in its factory, under the top data) the domains made of the cells, turned by the
  /// orientations (1 or -1 per cell, 0 or none for as they lie): faces that share edges make one shell,
  /// edges that share vertices one wire, each vertex a point. The new domains are added to the body and
  /// appended to `domains`. E_INVALIDARG without body or for cells that cannot make domains, E_FAIL when
  /// the kernel makes none. The tolerance is the kernel's own.
  static HRESULT CreateTopCreateDomains(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                        const QORRawCollint& orientations, QORListPtrQORDomain& domains,
                                        double tolerance, QORTopData& topData);
  /// The edge the two faces share; empty when they share none or several, or are the same face. The part
  /// container is kept for callers: the faces know their edges.
  static QOREdge_var GetCommonEdge(const QORFace_var& first, const QORFace_var& second,
                                   const QORIPrtContainer_var& container);
  ///@}

  /// @name Axis systems
  ///@{
  /// 1 when the body carries the coordinate-system attribute, given then.
  static unsigned char GetAxisSystemAttribute(const QORBody_var& body, QORRZLCoordSystemBodyAttr*& attribute);
  /// The code of the cell in the axis system (QORAxisSystemElement); 0 without attribute. `option` is kept for
  /// callers.
  static int GetAxisSystemElemCode(QORRZLCoordSystemBodyAttr* attribute, const QORCell_var& cell, int option);
  /// A body in the factory of the given elements of the axis-system body (planes, axes, its origin), and the
  /// cell of it that stands for the first; 1 when made, 0 for a body that is no axis system or a cell that is
  /// no element of it. The top data is kept for callers.
  static int CreateValidBodyAxisSystem(QORGeoFactory* factory, QORTopData* topData, const QORBody_var& body,
                                       const QORListValQORBaseUnknown_var& cells, QORBody_var& made, QORCell_var& cell);
  ///@}
};
