#pragma once
// Topological and geometric questions on the bodies and cells that the kernel computes.

#include <cstdint>

class QORSoftwareConfiguration;

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Math/QORMathVector.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORList.h"

class QORSoftwareConfiguration;
class QORRZLJournalList;
class QORRZLCoordSystemBodyAttr;

/// Static services that tell what a topology is in a body, and what its cells lie on.
class QORMfTopoServices {
 public:
  QORMfTopoServices() = delete;

  /// How a duplication goes: 0 the default, 1 always the datumiser, 2 and 3 managers of other kinds, 4 the
  /// datumiser without moving.
  using QORMfDupliMode = int;

  /// What a body is when it is one basic element.
  enum QORMfBaseElementType {
    MfNotABaseElement = 0,
    MfBasePoint = 1,
    MfBaseLine = 2,
    MfBaseCircle = 3,
    MfBasePlane = 4
  };
  /// The class of a wire body.
  enum MfWireType {
    MfWireNotDetermined = 0,
    MfNotAWire = 1,
    MfNotMonoDomain = 2,
    MfSpatialWire = 3,
    MfPlanarWire = 4,
    MfStraightWire = 5
  };

  // QORMfTopoServicesTypes.cpp: element types, dimensions, domains and basic cells of bodies.
  /// The access element type of a topology in the body: face, edge, vertex, their border and wire kinds,
  /// volume, domain; unknown for what is none of them.
  static QORMfBRepAccessElementType GetBRepAccessElementType(const QORTopology_var& topology, const QORBody_var& body);
  static int IsABorderEdge(const QORCell_var& cell, const QORBody_var& body);
  static int IsABorderVertex(const QORCell_var& cell, const QORBody_var& body);
  /// The one high (or low) dimension of the domains considered; -1 when they disagree or none is.
  static short GetHighDimension(const QORBody_var& body);
  static short GetHighDimension(const QORBody_var& body, QORListValQORBaseUnknown_var& cells);
  static short GetHighDimension(const QORCell_var& cell, const QORBody_var& body);
  static short GetLowDimension(const QORBody_var& body, QORListValQORBaseUnknown_var& cells);
  static short GetLowDimension(const QORCell_var& cell, const QORBody_var& body);
  /// Appends the domains of the body that hold the cell.
  static HRESULT GetDomain(const QORCell_var& cell, const QORBody_var& body, QORListValQORBaseUnknown_var& domains);
  /// The kernel tag of a geometry; 0 for anything else.
  static int GetTag(const QORBaseUnknown_var& object);
  /// The only cell of the low dimension of a one-domain body; empty otherwise.
  static QORCell_var GetUniqueCellLowDimBasicBody(const QORBody_var& body);
  /// The start (1) or end (2) vertex of the edge.
  static QORVertex_var GetVertex(const QOREdge_var& edge, int end);
  /// 1 when the cells make one connected set in the body.
  static unsigned char AllCellsConnex(QORListValQORBaseUnknown_var& cells, const QORBody_var& body);
  static unsigned char IsInfinite(const QORBody_var& body);

  // QORMfTopoServicesCells.cpp: the live modeler's answers on cells and bodies, passed on.
  static short GetLowDimension(const QORBody_var& body);

  // QORMfTopoServicesChecks.cpp: checks of cells, basic-element bodies, cells on a geometry.
  static int IsAManifoldCell(const QORCell_var& cell, const QORBody_var& body);
  /// 1 when the cell is of the kind the geometry type name needs and lies on a geometry of that type.
  static int IsAValidCell(const QORCell_var& cell, const char* typeName);
  static int IsAValidFace(const QORFace_var& face, const char* typeName);
  static int IsAValidEdge(const QOREdge_var& edge, const char* typeName);
  static QORMfBaseElementType IsABaseElementBody(const QORBody_var& body);
  /// The bodies of the geometry's factory that are built on it, and their cells on it, in parallel.
  static HRESULT GetPossibleCells(const QORILinkableObject_var& object, QORGeoFactory*& factory,
                                  QORListPtrQORBody& bodies, QORListPtrQORCell& cells);
  /// The B-rep accesses of the cells built on the geometry, in the scopes of their bodies.
  static HRESULT GetPossibleBReps(const QORILinkableObject_var& object, QORListValQORBaseUnknown_var& accesses);

  // QORMfTopoServicesDimResult.cpp: whether a result, or a body, is of a given dimension.
  /// 1 when the body of the feature (or the body given) is of the expected low dimension.
  static unsigned char IsAValidDimResult(const QORBaseUnknown_var& object, int dimension);

  // QORMfTopoServicesInternal.cpp: internal bodies.
  /// A body of the cells themselves, with their orientations and domains, built in the factory; the live
  /// modeler fills the axis-system element code and may change the orientation mark.
  static QORBody_var CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                        const QORListValQORBaseUnknown_var& cells, const QORRawCollint& orientations,
                                        const QORListValQORBaseUnknown_var& domains, int& axisSystemCode,
                                        int& orientationMark, double version, QORSoftwareConfiguration* configuration);
  /// A body of those cells of the body, as they lie, built in the factory.
  static QORBody_var CreateInternalBody(const QORGeoFactory_var& factory, const QORBody_var& body,
                                        const QORListValQORBaseUnknown_var& cells,
                                        QORSoftwareConfiguration* configuration);
  /// A body around one geometry in the factory: a skin within the limits of a surface, a wire on a curve, a
  /// vertex on a point, a duplicate of a body, the body of a cell; empty on failure.
  static QORBody_var CreateInternalBody(const QORGeoFactory_var& factory, const QORGeometry_var& geometry,
                                        QORSoftwareConfiguration* configuration);
  /// One wire on the curves of the list, in list order; its other entries are skipped.
  static QORBody_var CreateInternalBodyFromCurves(const QORGeoFactory_var& factory,
                                                  QORListValQORBaseUnknown_var& curves,
                                                  QORSoftwareConfiguration* configuration);
  /// The kernel geometry behind a temporary geometry of the host; 1 when found, the out handle untouched else.
  static int GetRZLGeometryTemporaryGeo(const QORBaseUnknown_var& object, QORGeometry_var& geometry);
  /// A journal of modifications from each old cell to the new cell at its position; E_FAIL for no old cell or
  /// lists of different lengths, else 1.
  static HRESULT BuildJournalForPFR(QORListPtrQORCell* oldCells, QORListPtrQORCell* newCells,
                                    QORRZLJournalList* journal);
  /// A temporary copy of the geometry for the object, moved by the transformation when one is given, in
  /// `temporary`; 1 when one was made.
  static int CreateTemporaryGeo(const QORBaseUnknown_var& object, const QORGeometry_var& geometry,
                                QORSoftwareConfiguration* configuration, const QORUnicodeString& name,
                                const QORMathTransformation* transformation, QORBaseUnknown_var& temporary);

  // QORMfTopoServicesDuplicate.cpp: duplicates of bodies and geometry, with their journals.
  /// A duplicate of the body in the factory, moved by the transformation when one is given, with the images
  /// of the input cells and its journal; empty on failure.
  static QORBody_var DuplicateBody(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                   const QORMathTransformation* transformation, const QORGeoFactory_var& factory,
                                   QORListPtrQORCell* outputCells, QORRZLJournalList* journal, int mode,
                                   QORSoftwareConfiguration* configuration, int domainJournal);
  /// The duplicate of an axis-system body: a new system on the moved axis, its planes and other edges
  /// journalled from the source's, and the images of the source's planes among the input cells.
  static QORBody_var DuplicateBodyAxisSystem(const QORBody_var& body, QORListPtrQORCell* inputCells,
                                             const QORMathTransformation* transformation,
                                             const QORGeoFactory_var& factory, QORListPtrQORCell* outputCells,
                                             QORRZLJournalList* journal, int mode,
                                             QORSoftwareConfiguration* configuration);

  // QORMfTopoServicesCopies.cpp: bodies made again over the domains of others.
  /// A new body of the same type holding the source's domains (the domains themselves), completed.
  static QORBody_var CopyBody(const QORBody_var& body, QORSoftwareConfiguration* configuration);

  // Answered by the live modeler.
  // QORMfTopoServicesCells.cpp
  static int GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells);
  static int GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORRawCollint& codes,
                            QORRawCollint& counts);
  static int GetBodyGNCells(const QORBody_var& body, int dimension, QORListValQORBaseUnknown_var& cells,
                            QORRawCollint& elementTypes, QORRawCollint& followedFlags, QORRawCollint& dimensions,
                            int& followed);
  static unsigned char CheckForQORCreateTopCreateDomains(const QORBaseUnknown_var& body,
                                                         const QORListValQORBaseUnknown_var& cells);
  static HRESULT CreateTopCreateDomains(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                        const QORRawCollint& orientations, QORListPtrQORDomain& domains,
                                        double tolerance, QORTopData& topData);
  static QOREdge_var GetCommonEdge(const QORFace_var& first, const QORFace_var& second,
                                   const QORIPrtContainer_var& container);
  static QORGeometry_var GetBodyGeometry(const QORBody_var& body, int mode);
  static QORGeometry_var GetBodyGeometry(const QORBody_var& body, int mode, int dimension);
  static QORListValQORBaseUnknown_var GetBoundaryCells(const QORListValQORBaseUnknown_var& cells);
  /// The boundary of the cells in the body, which a face needs since its edges are the body's to tell.
  static QORListValQORBaseUnknown_var GetBoundaryCells(const QORListValQORBaseUnknown_var& cells,
                                                       const QORBody_var& body);
  static QORListValQORBaseUnknown_var GetBoundedCells(const QORListValQORBaseUnknown_var& cells,
                                                      const QORBody_var& body);
  static QORListValQORBaseUnknown_var GetBoundedCells(const QORBaseUnknown_var& cell, const QORBody_var& body);
  static QORGeometry_var GetCellGeometry(const QORBaseUnknown_var& cell);
  static QORCell_var GetCellIntersection(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second);
  static int GetCommonNeighborsCells(const QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                     QORListValQORBaseUnknown_var& out);
  static int GetFaceOrientation(const QORBaseUnknown_var& face, const QORBody_var& body);
  static int IsABorderCell(const QORCell_var& cell, const QORBody_var& body);
  static int IsAGNCell(const QORCell_var& cell, const QORBody_var& body, QORMfBRepAccessElementType& type);
  static int IsAWireEdge(const QORCell_var& cell, const QORBody_var& body);
  static int IsAWireVertex(const QORCell_var& cell, const QORBody_var& body);
  static unsigned char IsConfused(const QORGeometry_var& first, const QORGeometry_var& second);
  static unsigned char WithSameFond(const QORCell_var& cell, const QORCell_var& reference, QORGeometry_var& geometry);
  /// 1 when all the cells lie on one underlying geometry, given then (the cell's own for a single cell).
  static unsigned char WithSameFond(const QORListValQORBaseUnknown_var& cells, QORGeometry_var& geometry);

  // QORMfTopoServicesSharpness.cpp: the sharpness of an edge between two faces.
  /// Whether the edge is sharp between the two faces, within half a degree: sharp, or smooth (also for an edge
  /// that does not border both); undetermined for a missing argument.
  static QORMfSharpnessType GetSharpness(const QOREdge_var& edge, const QORFace_var& first, const QORFace_var& second);

  // QORMfTopoServicesOrientation.cpp: orientations, sharpness, tangency propagation, projection.
  /// Appends the cells of the body reached from the edges or faces by tangency propagation; 0 after an error.
  static int GetTangencyPropagateCells(const QORBody_var& body, const QORListValQORBaseUnknown_var& cells,
                                       QORListValQORBaseUnknown_var& propagated,
                                       QORSoftwareConfiguration* configuration);
  /// The orientation of a face in the body into `orientation`; E_FAIL for what is not a face.
  static HRESULT GetOrientation(const QORBaseUnknown_var& object, const QORBaseUnknown_var& body, int& orientation);
  /// A point of the cell and the direction that orients it there; 1 when a direction was given, else 0.
  static int GetCellVectorOrientation(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point,
                                      QORMathVector& vector);

  /// @name Orientation, sharpness, tangency and projection
  ///@{
  /// The orientation of an edge or a face in the one domain of the body that holds it (1 or -1), with that
  /// domain; 0 and no domain otherwise.
  static int GetCellDomainOrientation(const QORCell_var& cell, const QORBody_var& body, QORDomain_var& domain);
  /// Whether the results of the two features face the same way: 1 same, -1 opposite, 2 undetermined.
  static HRESULT IsSameOrientation(const QORISpecObject_var& first, const QORISpecObject_var& second, int& orientation);
  static unsigned char IsSameDirection(QORCell_var first, QORCell_var second);
  /// The sharpness of the edge between the first of its faces in the body and the next that decides.
  static QORMfSharpnessType GetSharpness(const QOREdge_var& edge, const QORBody_var& body);
  /// The nearest projection of the point on the face: the normal and the first derivatives there, and the
  /// face's orientation in the body as the answer; 0 when none.
  static int GetFaceProjection(const QORFace_var& face, const QORPoint_var& point, const QORBody_var& body,
                               const QORGeoFactory_var& factory, QORMathDirection& normal,
                               QORMathVector& firstDerivative, QORMathVector& secondDerivative);
  ///@}

  // QORMfTopoServicesLines.cpp: lines, planes and points of bodies, cells and geometries.
  /// A representative point of the object (in the body, when one is given).
  static HRESULT GetFavoritePoint(const QORBaseUnknown_var& object, const QORBaseUnknown_var& body,
                                  QORMathPoint& point);
  /// Whether the body is one domain, a wire, and open (or closed too when `acceptClosed`).
  static unsigned char IsAnOpenMonoDomainWire(const QORBody_var& body, int acceptClosed);

  /// @name Lines, planes, points and wires
  ///@{
  static HRESULT GetEdgeLine(const QOREdge_var& edge, QORMathLine& line);
  static QORMathLine GetEdgeLine(const QOREdge_var& edge);
  static HRESULT GetPlane(const QORFace_var& face, QORMathPlane& plane);
  static QORMathPlane GetPlane(const QORFace_var& face);
  static HRESULT GetVertexPoint(const QORVertex_var& vertex, QORMathPoint& point);
  static QORMathPoint GetVertexPoint(const QORVertex_var& vertex);
  /// The line a body, a cell or a geometry stands for, with its start and end points; 1 when found.
  static int GetMathLine(const QORBaseUnknown_var& object, QORMathPoint& origin, QORMathDirection& direction,
                         QORMathPoint& start, QORMathPoint& end);
  static int GetMathPlane(const QORBaseUnknown_var& object, QORMathPlane& plane);
  static int GetMathPoint(const QORBaseUnknown_var& object, QORMathPoint& point);
  static HRESULT EstimateCenter(const QORCell_var& cell, QORMathPoint& point);
  static HRESULT EstimateCenter(const QORCell_var& cell, const QORBody_var& body, QORMathPoint& point);
  static unsigned char IsALine(const QORBody_var& body);
  static unsigned char IsALine(const QORGeoFactory_var& factory, const QORBody_var& body, QORMathLine* line);
  static unsigned char IsAPlane(const QORBody_var& body);
  static unsigned char IsAPoint(const QORBody_var& body);
  static HRESULT WireAnalysis(const QORBody_var& body, MfWireType& type);
  static HRESULT WireAnalysis(const QORGeoFactory_var& factory, const QORBody_var& body, MfWireType& type,
                              QORMathPlane* plane, int singleDomainCheck, int linePlaneSwitch);
  ///@}

  // QORMfTopoServicesAxes.cpp: characteristic elements in bodies of their own, and axis systems.
  /// 1 when the body carries the axis-system attribute.
  static unsigned char IsAxisSystem(const QORBody_var& body);

  /// @name Characteristic elements and axis systems
  ///@{
  /// A body of its own around the axis, the extremity or the planar sub-element of the object (an access or
  /// a feature); empty when the object has none.
  static QORBody_var CreateAxisBody(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object,
                                    QORSoftwareConfiguration* configuration);
  static QORBody_var CreateExtremityBody(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object,
                                         QORSoftwareConfiguration* configuration);
  static QORBody_var CreatePlanarSubElemBody(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object,
                                             QORSoftwareConfiguration* configuration);
  static QORGeometry_var CreateAxis(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  static QORGeometry_var CreateExtremity(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  static QORGeometry_var CreatePlanarSubElem(const QORGeoFactory_var& factory, const QORBaseUnknown_var& object);
  static int GetMathAxis(const QORBaseUnknown_var& object, int& dimension, QORMathPoint& origin,
                         QORMathDirection& direction, QORMathPoint& start, QORMathPoint& end);
  static int GetMathExtremity(const QORBaseUnknown_var& object, QORMathPoint& point);
  static int GetMathPlanarSubElem(const QORBaseUnknown_var& object, QORMathPlane& plane);
  static unsigned char GetAxisSystemAttribute(const QORBody_var& body, QORRZLCoordSystemBodyAttr*& attribute);
  static int GetAxisSystemElemCode(QORRZLCoordSystemBodyAttr* attribute, const QORCell_var& cell, int option);
  static int CreateValidBodyAxisSystem(QORGeoFactory* factory, QORTopData* topData, const QORBody_var& body,
                                       const QORListValQORBaseUnknown_var& cells, QORBody_var& made, QORCell_var& cell);
  /// The code the axis system gives the cell; 0 when the body is no axis system.
  static int GetAxisSystemElemCode(const QORBody_var& body, const QORCell_var& cell);
  /// Where the three planes of the axis system meet; 1 when found.
  static int GetAxisSystemOrigin(const QORBody_var& body, QORMathPoint& point);
  /// Whether the kernel's datumiser accepts the body.
  static unsigned char DatumiserIsApropriate(const QORBody_var& body, QORSoftwareConfiguration* configuration);
  ///@}

  // QORMfTopoServicesNeighbors.cpp: the common neighbours of cells.
  /// The cells one dimension down that bound every one of the cells in the body.
  static QORListValQORBaseUnknown_var GetCommonNeighbors(const QORListValQORBaseUnknown_var& cells,
                                                         const QORBody_var& body);

  // QORMfTopoServicesDuplicate.cpp
  /// A copy of the geometry moved by the transformation, made in the factory; throws on failure.
  static QORGeometry_var DuplicateGeometryWithThrow(const QORBaseUnknown_var& geometry,
                                                    const QORMathTransformation& transformation, QORGeoFactory* factory,
                                                    int mode, QORSoftwareConfiguration* configuration);
  /// The same, empty instead of a host error.
  static QORGeometry_var DuplicateGeometry(const QORBaseUnknown_var& geometry,
                                           const QORMathTransformation& transformation, QORGeoFactory* factory,
                                           int mode, QORSoftwareConfiguration* configuration);

 private:
  // QORMfTopoServicesLines.cpp
  /// The geometry common to every cell of the body (of its domains of that dimension unless -1); empty
  /// otherwise.
  static QORGeometry_var GetOneGlobalGeometry(QORBody_var body, short dimension);
};
