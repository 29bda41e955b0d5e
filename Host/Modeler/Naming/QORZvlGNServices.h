#pragma once
// The live modeler's naming services: the graph of a part, the scope of a feature, scopes and nodes made for
// results, and the cells of a body that the graph follows.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORSequenceOctet.h"

class QORIBindParameters;
class QORSoftwareConfiguration;
class QORMathTransformation;

/// The kinds of master feature. The procedural master is the feature whose result absorbs a feature's: the
/// shape feature of the solid it gives out, the master of a slave geometry, else a geometrical element
/// itself; a feature that is neither driven nor a geometrical element (a shape feature, a body) has none.
/// The visible master is the feature that the user sees in its place: the procedural master (else the
/// feature) when it is shown on its own, else that of the nearest father that holds it; a hidden
/// geometrical element gives the final master it names.
enum QORMfMasterType : int { MfProceduralMaster = 0, MfVisibleMaster = 1 };

class QORZvlGNServices {
 public:
  /// The feature's number (its unique identifier in its container); 0 for what is no feature.
  static std::uint32_t GetDiezele(const QORBaseUnknown_var& feature);
  /// Marks the naming data of an object (a feature, geometrical element, scope holder or body) completed in
  /// that mode: 0 after a scope made from a geometry, 1 after a B-rep feature's build, 2 after a scope's
  /// deletion, 3 after a tool's or element's update. Nothing for a null object.
  static void Completed(const QORBaseUnknown_var& object, int mode);
  /// The same for an object whose naming data another feature's report made: a geometrical element that
  /// stores its report for the feature it reports on (`owner`). Only the object is marked; the owner's own
  /// mark stays as it was. The owner is not kept, since nothing asks which report completed an object.
  static void Completed(const QORBaseUnknown_var& object, const QORBaseUnknown_var& owner, int mode);
  /// The mode in which the object was last marked completed; -1 when it never was.
  static int GetCompletedMode(const QORBaseUnknown_var& object);
  /// The naming graph of a feature, a feature container, a B-rep container or a document: the one the document keeps in
  /// its B-rep container; a container outside any document keeps one of its own. A factory, and a body or
  /// cell of one, give the graph of the B-rep container whose factory it is. Null for anything else.
  static QORBrpGraph* GetGraph(const QORBaseUnknown_var& object);
  /// The graph of the document that the bind parameters name, else that of the context; null for neither.
  static QORBrpGraph* GetGraph(QORIBindParameters* parameters, const QORBaseUnknown_var& context);
  /// Whether the bind parameters allow the B-rep container of their document to be loaded; no parameters
  /// allow it.
  static unsigned char AuthorizeLoadBRepContainer(QORIBindParameters* parameters);

  /// @name The containers that go with an object (a feature, or any container of its document): its
  /// specification container, the naming graph, the B-rep container and the geometry container. Those that
  /// cannot be found are left empty.
  ///@{
  static void GetAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                      QORBrpGraph*& graph, QORIContainer_var& brep, QORIContainer_var& geometry);
  static void GetInternalAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                              QORIContainer_var& geometry, QORIContainer_var& brep);
  static QORIContainer_var GetBRepContainer(const QORBaseUnknown_var& object);
  static QORIContainer_var GetSpecContainer(const QORBaseUnknown_var& object);
  ///@}
  /// @name What a naming graph stands for: the B-rep container whose graph it is (its naming context), the
  /// specification container of that container's document, and the feature whose number a scope carries in
  /// it. Empty when the graph or scope belongs to no such container.
  ///@{
  static QORIContainer_var FindBRepContainer(QORBrpGraph* graph);
  static QORIContainer_var FindSpecContainer(QORBrpGraph* graph);
  static QORBaseUnknown_var FindFeatureFromSpecID(QORBrpScope* scope);
  /// Removes the graph's break of the colour propagation from surface design into part design; E_FAIL for
  /// no graph, S_FALSE when there was none.
  static HRESULT RemoveGraphBreakHYXToJNWPropag(QORBrpGraph* graph);
  ///@}
  /// Whether the features of a document may be reached: the document (or the document of a linkable object)
  /// holds a specification container. An object outside any document is not forbidden.
  static bool SpecContainerAuthorized(const QORBaseUnknown_var& object);
  /// The scope of the object's result-out feature; the view is kept for callers, the host has one.
  static QORBrpScope* GetScopeResultOut(const QORBaseUnknown_var& object, int view);
  /// @name Named views of results: 1 the default 3D view, 2 the unfolded view, 3 the simulation view (the
  /// names of Host/Visualization/QORViews.h). Any other number or name is refused (E_FAIL).
  ///@{
  static HRESULT GetNameView(int number, QORUnicodeString& name);
  static HRESULT GetNumView(const QORUnicodeString& name, int& number);
  ///@}
  /// The geometrical element that stands for a B-rep feature: its father, when that is one; else empty.
  static QORISpecObject_var GetFatherGeomElemEquivalent(const QORBaseUnknown_var& brep);

  /// The feature whose result stands for this one: "ResultOUT" followed as far as it leads, else the feature; in
  /// last-solid mode 0 a deactivated solid's kept result is skipped, in mode 1 it may be a body's last solid.
  static QORBaseUnknown_var GetFeatResultOut(const QORBaseUnknown_var& feature, int unchanged, int lastSolidMode);
  /// The feature that holds the feature's result, one step and no further: what a shape feature gives out,
  /// else the feature its "ResultOUT" attribute names; null when it names none.
  static QORISpecObject_var GetResultOut(const QORBaseUnknown_var& feature);
  /// The same in a view: the default 3D view gives the feature's result-out, another view the feature that
  /// shows its result there (`QORIMfViewResult`), none for a feature that keeps no results by view.
  static QORBaseUnknown_var GetFeatResultOut(const QORBaseUnknown_var& feature, const QORUnicodeString& view,
                                             int lastSolidMode);
  /// The master feature of that type (`QORMfMasterType`); null for what is no feature, for an unknown type,
  /// and when the chain of masters loops.
  static QORISpecObject_var GetMasterFeature(const QORBaseUnknown_var& feature, int type);
  /// The feature that the specification tree shows for the feature's master of that type (for the feature
  /// itself when it has none): the master when it is shown on its own, else the nearest father shown that
  /// holds it; null when none is shown, and for an unknown type.
  static QORISpecObject_var GetVisibleFeature(const QORBaseUnknown_var& feature, int type);
  /// The nearest father of the feature that is a public set (a body or a set that is not private); empty when
  /// none is.
  static QORISpecObject_var GetFirstPublicToolFather(const QORBaseUnknown_var& feature);
  static QORBaseUnknown_var GetFeatRO_or_ROC(const QORBaseUnknown_var& feature, int mode);
  /// The feature that stands for the feature's result: its procedural master, else the feature itself; null
  /// for what is no feature.
  static QORISpecObject_var GetMasterFeatForRO_or_ROC(const QORBaseUnknown_var& feature);
  /// The scope of that feature.
  static QORBrpScope* GetScopeRO_or_ROC(const QORBaseUnknown_var& feature, int mode);

  /// The current scope of the feature in the graph (the feature's own graph when null); null when none. A
  /// feature with no scope of its own that is the result-out of its father (a shape feature's solid) is named
  /// in its father's scope, which made it; a user feature, in the scope of the member it gives out. `option`
  /// is kept for callers.
  static QORBrpScope* GetScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph, int option);
  static QORBrpScope* GetScope(std::uint32_t number, QORBrpGraph* graph);
  /// Non-null when the feature already has a scope in the graph.
  static QORBrpScope* FindScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  /// A new scope of the feature (or number) associated with the objects, in order.
  static QORBrpScope* CreateScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph,
                                  const QORListValQORBaseUnknown_var& objects);
  static QORBrpScope* CreateScope(std::uint32_t number, QORBrpGraph* graph,
                                  const QORListValQORBaseUnknown_var& objects);
  /// One node per cell, numbered in the order of the cells.
  static HRESULT CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells);
  /// One node per cell with its name (a decimal key becomes its label) and, when given, its key bytes as
  /// annotation; `mode` is kept for callers.
  static HRESULT CreateNodes(int mode, QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                             const QORListValQORUnicodeString& names, const QORBody_var& body,
                             const _SEQUENCE_octet* keys);
  /// The scope of the feature made, or completed, with one node per cell it does not name yet. A body in the
  /// list is associated with the scope, and each cell and domain of it that the graph follows gets a node; a
  /// geometry that is no topology is associated with the scope and gets none.
  static QORBrpScope* CreateScopeAndNodes(const QORBaseUnknown_var& feature, QORBrpGraph* graph,
                                          const QORListValQORBaseUnknown_var& cells);
  /// The body associated with a scope (its first associated object that is a body), empty when none.
  static QORBody_var GetBody(const QORBrpScope* scope);
  /// The scope's first associated object, whatever it is.
  static QORBaseUnknown_var GetAssociatedGeometry(const QORBrpScope* scope);
  /// The dimension of a node's cell (of the domain's highest cells for a domain), -1 without one.
  static int GetCellDimension(const QORBrpObject* node);
  /// 1 when both scopes list the same nodes.
  static unsigned char ScopeWithSameNodes(const QORBrpScope* first, const QORBrpScope* second);
  /// 1 when every node of the second scope is listed by the first.
  static unsigned char Scope1IncluedScope2Nodes(const QORBrpScope* first, const QORBrpScope* second);

  /// The cells of the body the graph follows (faces, border edges, wire edges, border vertices).
  static int GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells);
  /// The same with a code per cell (0 face, 3 border edge, 5 wire edge, 4 border vertex) and the count of
  /// each code: entry 1 the faces, 2 the border edges, 3 the wire edges, 4 the border vertices.
  static int GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORRawCollint& codes,
                            QORRawCollint& counts);
  /// Every cell of the body up to the dimension (volumes left out below 3), in the body's order, with per
  /// cell its access element type (0 face, 1 edge, 2 vertex, 3 border edge, 4 border vertex, 5 wire edge,
  /// 6 wire vertex, 10 volume), 1 when the graph follows it (else 0), and its dimension; `followed` is the
  /// number of followed cells listed. Returns the number of cells listed.
  static int GetBodyGNCells(const QORBody_var& body, int dimension, QORListValQORBaseUnknown_var& cells,
                            QORRawCollint& elementTypes, QORRawCollint& followedFlags, QORRawCollint& dimensions,
                            int& followed);
  /// The followed cells and, when the graph follows them, the domains.
  static int GetBodyGNTopologies(const QORBody_var& body, QORListValQORBaseUnknown_var& topologies,
                                 const QORBrpGraph* graph);
  static int GetBodyGNDomains(const QORBody_var& body, QORListValQORBaseUnknown_var& domains, const QORBrpGraph* graph);
  /// Appends the objects of the body that the graph gives nodes of a topology type (0 cells, 1 domains);
  /// returns how many. The configuration is kept for callers: the host follows the same cells in every one.
  static int GetBodyToFollowGNObjects(const QORBody_var& body, QORSoftwareConfiguration* configuration,
                                      const QORBrpGraph* graph, int topologyType,
                                      QORListValQORBaseUnknown_var& objects);
  /// The topology type (0 cell, 1 domain) and access element type (0 face, 3 border edge, 4 border vertex,
  /// 5 wire edge, 11 domain) under which the graph follows the object in the body; E_FAIL when it does not
  /// follow it there.
  static HRESULT GetGNObjectTypes(const QORBaseUnknown_var& object, const QORBody_var& body, const QORBrpGraph* graph,
                                  QORSoftwareConfiguration* configuration, int& topologyType, int& elementType);
  /// The names of those types: the topology ("Cell", "Domain"), the element ("Face", "BorderEdge",
  /// "BorderVertex", "WireEdge", "Domain") and the plural of the topology ("cells", "domains").
  static void GetGNObjectTypesName(int topologyType, int elementType, QORUnicodeString& topology,
                                   QORUnicodeString& element, QORUnicodeString& plural);

  // How the colours of a part synchronise: four switches kept in the part's graph (the graph of `part` when
  // `graph` is null), 0 until set. E_FAIL when there is no graph.
  /// @name The colour modes of a graph, kept as graph data (the decimal text of the value under
  /// "TrueColorGraph" and "BreakHYXToJNWColorPropag", each key with its terminating zero) and in the graph's
  /// memory. The feature forms write into the given graph, else the feature's. E_FAIL for no graph.
  ///@{
  static HRESULT SetGraphColorInheritanceMode(QORBrpGraph* graph, int value);
  static HRESULT SetTrueColorMode(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  static HRESULT SetGraphBreakHYXToJNWPropag(QORBrpGraph* graph, int value);
  static HRESULT SetGraphBreakHYXToJNWPropag(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  ///@}
  /// The colour synchronisation switches of copies, kept as graph data: the decimal text of 1 or 0 (any
  /// non-zero value stores 1) under the keys of QORBrpAttribute. E_FAIL for no graph.
  static HRESULT SetColorSynchroMode(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value);
  static HRESULT SetColorSynchroModeManage(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value);
  static HRESULT SetColorSynchroModeOnSubElements(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value);
  static HRESULT SetColorSynchroModeOnFeature(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value);

  static short GetLowDimension(const QORBody_var& body);
  /// The cell's geometry (a point, a curve or a surface), empty when none.
  static QORGeometry_var GetCellGeometry(const QORBaseUnknown_var& cell);
  /// The geometry that the cells stand on together: the geometry of every cell when all share one; null
  /// for no cell or for cells on different geometries. `flag` is accepted and not used.
  static QORGeometry_var GetCellGeometryForDelegation(const QORListValQORBaseUnknown_var& cells, int flag);
  /// A temporary geometry for the object: a copy of the geometry moved by the transformation (none: as it
  /// lies), in `temporary`; 1 when one was made. The configuration and the class name are kept for callers.
  static int CreateTemporaryGeo(const QORBaseUnknown_var& object, const QORGeometry_var& geometry,
                                QORSoftwareConfiguration* configuration, const QORUnicodeString& name,
                                const QORMathTransformation* transformation, QORBaseUnknown_var& temporary);
  /// 1 or -1 as the face lies in its domain of the body, 0 when it lies in none.
  static int GetFaceOrientation(const QORBaseUnknown_var& face, const QORBody_var& body);
  static int IsAWireEdge(const QORBaseUnknown_var& cell, const QORBody_var& body);
  static int IsAWireVertex(const QORBaseUnknown_var& cell, const QORBody_var& body);
  /// 1 for an edge of one face only, or a vertex on such an edge.
  static int IsABorderCell(const QORBaseUnknown_var& cell, const QORBody_var& body);
  /// 1 when the graph follows the cell, with its access element type (0 face, 3 border edge, 4 border
  /// vertex, 5 wire edge).
  static int IsAGNCell(const QORBaseUnknown_var& cell, const QORBody_var& body, int& elementType);
  /// 1 when both geometries are one underlying geometry: the same object, or confused within the
  /// factory's resolution.
  static unsigned char IsConfused(const QORGeometry_var& first, const QORGeometry_var& second);
  /// 1 when both cells lie on one underlying geometry, given then.
  static unsigned char WithSameFond(const QORBaseUnknown_var& cell, const QORBaseUnknown_var& reference,
                                    QORGeometry_var& geometry);
};

/// The feature's naming scope in its own graph, as GetScope finds it; null for a null feature or one that has
/// none.
inline QORBrpScope* ScopeOf(const QORBaseUnknown_var& feature) {
  return QORZvlGNServices::GetScope(feature, nullptr, 0);
}
