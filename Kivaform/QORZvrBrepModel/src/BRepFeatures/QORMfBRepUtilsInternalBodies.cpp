// The internal body and internal scope of a B-rep feature: at every build the resolved cells become a body
// of the feature's own, and a scope whose nodes tie each of its cells to the nodes of the support's scope.

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The label of a node made without one.
constexpr int kNoLabel = -1;

/// Modes of the orientation computation: edges and faces, or edges only.
constexpr int kEdgesAndFaces = 0;
constexpr int kEdgesOnly = 1;

/// Selection kinds of the cells the live modeler lists: face, border edge, border vertex, wire edge.
constexpr int kFaceKind = 0;
constexpr int kBorderEdgeKind = 3;
constexpr int kBorderVertexKind = 4;
constexpr int kWireEdgeKind = 5;

// The -1 that NameCells passes when the body gives fewer kinds than cells is none of the four, so
// a missing kind is refused like an unknown one.
bool IsValidSelectionKind(int kind) {
  return kind == kFaceKind || kind == kBorderEdgeKind || kind == kBorderVertexKind || kind == kWireEdgeKind;
}

/// The dimension of an object that is a cell; -1 for anything else, a domain too.
int CellDimensionOf(const QORBaseUnknown_var& object) {
  const auto* cell = CellOf(object);
  return cell ? cell->GetDimension() : -1;
}

// A null body or an object that is no cell gives false, so in a build without a support scope,
// where the master is null, each cell counts as lying outside it.
bool LiesIn(const QORBody_var& body, const QORBaseUnknown_var& object) {
  const auto* cell = CellOf(object);
  return body && cell && body->ContainsCell(cell);
}

QORTopology_var TopologyOf(const QORBaseUnknown_var& object) {
  return QORTopology_var(dynamic_cast<QORTopology*>(object.Get()));
}

QORBody_var MasterBodyOf(QORBrpScope* supportScope) {
  const QORBody_var master = QORMfGNServices::GetBody(supportScope);
  QORMfAssume(!!master, "!!MasterBody");
  return master;
}

/// The naming graph of the internal body. The live modeler finds the graph of what belongs to a document's
/// containers; a body made in a feature's geometric factory is named in that feature's graph.
QORBrpGraph* GraphOfBody(const QORBody_var& body, const QORISpecObject_var& feature) {
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(body);
  if (!graph) graph = QORZvlGNServices::GetGraph(feature);
  if (!graph) QORMfRaiseNull(L"graph");
  return graph;
}

void SetDelegationGeometry(const QORListValQORBaseUnknown_var& delegationCells, double version,
                           QORGeometry_var& geometry) {
  // From KVL15 on the flag passed along is 1, before that 0. The list may be empty, as it is when
  // no body was built for the feature.
  const QORBaseUnknown_var delegated =
      QORMfDelegServices::GetCellGeometryForDelegation(delegationCells, version >= MFBRepVersion_KVL15 ? 1 : 0);
  // The caller's geometry is overwritten even when the result is no QORGeometry: the cast then
  // gives null, so a geometry held from an earlier build does not survive.
  geometry = QORGeometry_var(dynamic_cast<QORGeometry*>(delegated.Get()));
}

void AddOrCreateDomainNodes(QORBrpScope* scope, QORBrpScope* supportScope, const QORBody_var& master,
                            const QORListValQORBaseUnknown_var& domains) {
  // Without a master body no domain gets a node at all, not even a new one. A master also implies
  // a support scope, since it is read from that scope, so the history lookup below has one to
  // search.
  if (!master) return;
  for (const auto& domain : domains) {
    if (!domain) continue;
    QORListPtrQORBrpObject nodes;
    const auto* kernelDomain = dynamic_cast<const QORDomain*>(domain.Get());
    // Locate gives a position counted from 1, and 0 when the domain is absent.
    const bool inMaster = kernelDomain && master->GetDomains().Locate(const_cast<QORDomain*>(kernelDomain)) > 0;
    // The support's node is reused only when the history is unambiguous. With no node, or with two
    // or more, the domain gets a new node without label instead.
    if (inMaster && QORReportGNAccess::GetHistoNodes(domain, supportScope, nodes) == 1)
      scope->AddToScope(nodes[1], 1);
    else
      QORMfBRepUtils::CreateBrpObject(TopologyOf(domain), scope, kNoLabel);
  }
}

/// What the support's scope gives for one cell of the internal body.
struct CellNodes {
  QORListPtrQORBrpObject nodes;
  bool fromSelector = false;
};

void NodesFromSelector(const QORBaseUnknown_var& cell, const QORListValQORBaseUnknown_var& cells,
                       const QORListValQORReportSelect_var& selectors, QORBrpScope* supportScope, CellNodes& found) {
  // Cells and selectors are paired by position, so lists of different lengths cannot be matched
  // and are ignored as a whole.
  if (cells.Size() == 0 || cells.Size() != selectors.Size()) return;
  const int position = cells.Locate(cell);
  if (position == 0 || !selectors[position]) return;
  QORListPtrQORBrpObject unique;
  QORMfBRepResolve::ResolveUniqueBrpObjects(selectors[position].Get(), supportScope, unique);
  // Set for any result, while a node is taken only from a single one. If the selector gives two
  // nodes, the list stays empty but the flag is true, which keeps FindCellNodes from trying the
  // old-version lookup for this cell.
  found.fromSelector = unique.Size() > 0;
  if (unique.Size() == 1) found.nodes.Append(unique[1]);
}

/// The old-version lookup of a cell of the master body; a connexity error is counted and swallowed.
void NodesOfOldVersion(const QORBaseUnknown_var& cell, QORBrpScope* supportScope, CellNodes& found,
                       int& connexityErrors) {
  const QORTopology_var topology = TopologyOf(cell);
  // A node directly associated with the topology wins. The selector-based lookup, which can raise,
  // runs only when there is none.
  if (QORBrpObject* node = QORMfBRepUtils::GetBrpObject(topology, supportScope)) {
    found.nodes.Append(node);
    return;
  }
  try {
    QORMfBRepUtils::GetBrpObjects(topology, found.nodes, supportScope, MfRelimitedBRepType);
  } catch (const QORThrown& thrown) {
    // Only a connexity error is absorbed here. Its count is kept so that NameCell can act on it
    // later, once it is known whether the cell can be named without a support node.
    if (!thrown->IsAKindOf("QORReportConnexityError")) thrown.Rethrow();
    thrown.Flush();
    ++connexityErrors;
  }
}

/// A node of one father node and report type 0 stands for the plane, axis or origin of an axis system
/// whose element code matches the number of nodes and the cell's dimension.
QORMfNodeReportType ReportTypeOf(int axisSystemCode, int nodeCount, int cellDimension) {
  // The code's digits list the elements involved, so 23 is an axis from elements 2 and 3. With two
  // nodes and an edge it gives a modification; the same code and nodes with a vertex give a
  // generation, and CreateBrpObject then clears the node's modification mark.
  const bool plane = axisSystemCode == 1 || axisSystemCode == 2 || axisSystemCode == 3;
  const bool axis = axisSystemCode == 12 || axisSystemCode == 23 || axisSystemCode == 31;
  if (plane && nodeCount == 1 && cellDimension == QORCellDimension::Face) return MfNodeModification;
  if (axis && nodeCount == 2 && cellDimension == QORCellDimension::Edge) return MfNodeModification;
  if (axisSystemCode == 123 && nodeCount == 3 && cellDimension == QORCellDimension::Vertex) return MfNodeModification;
  return MfNodeGeneration;
}

/// The context of one permanent build, shared by the steps over its cells.
struct PermanentBuild {
  QORBrpScope* scope = nullptr;
  QORBrpScope* supportScope = nullptr;
  QORBody_var master;
  int axisSystemCode = 0;
  int dimension = 0;
  double version = 0;
  // The two lists are borrowed from the caller of the build, so this struct must not outlive that
  // call.
  const QORListValQORBaseUnknown_var* givenCells = nullptr;
  const QORListValQORReportSelect_var* selectors = nullptr;
  // Counted over the whole build, not per cell: an error met on one cell still counts when a later
  // cell is named.
  int connexityErrors = 0;
};

// Gathers the support's nodes for one cell from sources chosen by version and by whether the cell
// lies in the master body. Below KVL9 these are the selector, then the old lookup; from KVL9 on it
// is the history. A cell outside the master can take the nodes of an axis system in either case.
// The number of nodes found decides what NameCell does.
CellNodes FindCellNodes(PermanentBuild& build, const QORBaseUnknown_var& cell) {
  CellNodes found;
  if (build.version < MFBRepVersion_KVL9)
    NodesFromSelector(cell, *build.givenCells, *build.selectors, build.supportScope, found);
  const bool inMaster = LiesIn(build.master, cell);
  if (!inMaster && build.axisSystemCode != 0) {
    // V1 compares only a node's own label. V2 also reads an unlabelled node through its chain of
    // single fathers, so it can find nodes that V1 passes over. Builds up to and including KVL15
    // keep V1, and so keep its results.
    if (build.version <= MFBRepVersion_KVL15)
      QORMfBRepUtils::GetBrpObjects_V1(build.axisSystemCode, build.supportScope, found.nodes);
    else
      QORMfBRepUtils::GetBrpObjects_V2(build.axisSystemCode, build.supportScope, found.nodes);
  }
  if (inMaster && build.version >= MFBRepVersion_KVL9) {
    QORListPtrQORBrpObject history;
    // An ambiguous history adds nothing, and the cell is then treated as having no support node.
    if (QORReportGNAccess::GetHistoNodes(cell, build.supportScope, history) == 1) found.nodes.Append(history[1]);
  }
  // The last resort of the older versions. It is skipped when the selector gave an answer, even an
  // ambiguous one that added no node.
  if (inMaster && build.version < MFBRepVersion_KVL9 && found.nodes.Size() == 0 && !found.fromSelector)
    NodesOfOldVersion(cell, build.supportScope, found, build.connexityErrors);
  return found;
}

// Ties one cell to the scope by the number of support nodes found: one is shared, several become
// fathers of a new node, and none leads to a new node only for certain pairs of feature dimension
// and cell kind.
void NameCell(PermanentBuild& build, const QORBaseUnknown_var& cell, int kind, const CellNodes& found) {
  const QORCell_var kernelCell(CellOf(cell));
  if (found.nodes.Size() == 1) {
    // The support's own node joins the scope and no new one is made, so the cell keeps the name it
    // has in the support.
    build.scope->AddToScope(found.nodes[1], 1);
    return;
  }
  if (found.nodes.Size() > 1) {
    const QORMfNodeReportType type = ReportTypeOf(build.axisSystemCode, found.nodes.Size(), kernelCell->GetDimension());
    QORMfBRepUtils::CreateBrpObject(kernelCell, build.scope, found.nodes, type);
    return;
  }
  // Borders come before the connexity test on purpose of order: a border edge of a face, or a
  // border vertex of an edge, gets its unlabelled node even when errors have been counted.
  if ((build.dimension == QORCellDimension::Face && kind == kBorderEdgeKind) ||
      (build.dimension == QORCellDimension::Edge && kind == kBorderVertexKind)) {
    QORMfBRepUtils::CreateBrpObject(kernelCell, build.scope, kNoLabel);
    return;
  }
  // Reached only by a cell with no support node that is no such border. The errors swallowed by
  // the old-version lookup matter from here on, whichever cell caused them.
  if (build.connexityErrors > 0) QORMfBRepResolve::ThrowErrorIfUnresolve(nullptr);
  // A wire edge of an edge feature, or a vertex of a vertex feature, is the feature's own cell,
  // and its node is labelled "1". Any other cell without support nodes, a face for instance, gets
  // no node here.
  if ((build.dimension == QORCellDimension::Edge && kind == kWireEdgeKind) ||
      (build.dimension == QORCellDimension::Vertex && kind == kBorderVertexKind))
    QORMfBRepUtils::CreateBrpObject(kernelCell, build.scope, 1);
}

void NameCells(PermanentBuild& build, const QORListValQORBaseUnknown_var& bodyCells, const QORRawCollint& kinds,
               QORListValQORBaseUnknown_var& delegationCells) {
  // Positions count from 1, and the kind at a position belongs to the cell at the same position.
  for (int position = 1; position <= bodyCells.Size(); ++position) {
    const QORBaseUnknown_var& cell = bodyCells[position];
    QORMfAssume(!!cell, "!!cell");
    // Only cells of the feature's own dimension carry the delegated geometry. For a face feature,
    // the border edges are named below but not listed here.
    if (CellDimensionOf(cell) == build.dimension) delegationCells.Append(cell);
    const int kind = position <= kinds.Size() ? kinds[position] : -1;
    if (!IsValidSelectionKind(kind)) QORMfRaiseInternal(L"type element de selection invalide");
    // The lookup ends before NameCell starts, so a connexity error on this very cell is already in
    // the count that NameCell tests.
    NameCell(build, cell, kind, FindCellNodes(build, cell));
  }
}

/// The scope made by the procedural report for B-reps across a bridge.
QORBrpScope* BridgeScope(const QORISpecObject_var& feature, std::uint32_t diezele, const QORBody_var& body,
                         QORBrpScope* supportScope, int dimension, QORListValQORBaseUnknown_var& delegationCells);

}  // namespace

// ---- The internal body -------------------------------------------------------------------------------------

QORBody_var QORMfBRepUtils::CreateInternalBody(const QORGeoFactory_var& factory, int buildType, int inverseMode,
                                               double version, QORSoftwareConfiguration* configuration,
                                               QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
                                               const QORListValQORReportSelect_var& selectors, int& axisSystemCode,
                                               int& orientationMark) {
  // Both outputs are reset before any return, so a caller never reads values left from an earlier
  // build.
  axisSystemCode = 0;
  orientationMark = 0;
  if (cells.Size() == 0) return {};
  // For any other build type no body is made. The caller only learns whether the support is an
  // axis system, and here 1 is a plain yes rather than an element code.
  if (buildType != MfTemporaryBodyType && buildType != MfPermanentBodyType) {
    const QORBody_var master = MasterBodyOf(supportScope);
    if (QORMfTopoServices::IsAxisSystem(master)) axisSystemCode = 1;
    return {};
  }
  QORBody_var master;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  bool edgesAndFaces = false;
  if (supportScope) {
    master = MasterBodyOf(supportScope);
    // Below KVL3 the orientations and domains stay empty. From KVL3 edges get an orientation, and
    // from KVL9 faces do too. GetCellGNOrientations adds one entry per cell, with 0 where nothing
    // is computed, so the lists stay aligned with the cells.
    if (version >= MFBRepVersion_KVL3) {
      edgesAndFaces = version >= MFBRepVersion_KVL9;
      GetCellGNOrientations(supportScope, cells, selectors, orientations, domains,
                            edgesAndFaces ? kEdgesAndFaces : kEdgesOnly);
    }
  } else if (buildType == MfPermanentBodyType) {
    // A permanent body needs the support's scope; a temporary one may be built without it, with a
    // null master body.
    QORMfRaiseNull(L"iScopeSupport");
  }
  // Inversion flips the sign, so 1 becomes -1, while an orientation of 0 stays 0.
  if (inverseMode == MfInversedMode)
    for (auto& orientation : orientations) orientation = -orientation;
  // The starting value depends on the mode: 0 with edges and faces, 1 otherwise. It is kept apart
  // because the call may alter the other copy, and any difference afterwards is reported as -1.
  const int mark = edgesAndFaces ? 0 : 1;
  int changed = mark;
  const QORBody_var body = QORMfTopoServices::CreateInternalBody(factory.Get(), master, cells, orientations, domains,
                                                                 axisSystemCode, changed, version, configuration);
  if (changed != mark) orientationMark = -1;
  return body;
}

// ---- The internal scope and its nodes ----------------------------------------------------------------------

QORBrpScope* QORMfBRepUtils::CreateInternalScope(QORBrpGraph* graph, std::uint32_t diezele) {
  if (!graph) QORMfRaiseNull(L"graph");
  QORBrpScope* scope = graph->CreateScope(diezele, 0);
  if (!scope) QORMfRaiseInternal(L"cannot create scope");
  scope->NoAutoSave();
  return scope;
}

QORBrpScope* QORMfBRepUtils::CreateInternalScopeAndNodes(const QORISpecObject_var& feature, const QORBody_var& body,
                                                         int axisSystemCode, int buildType, int dimension,
                                                         double version, QORBrpScope* supportScope,
                                                         const QORListValQORBaseUnknown_var& cells,
                                                         const QORListValQORReportSelect_var& selectors,
                                                         const QORRawCollint& orientations, QORGeometry_var& geometry) {
  // Any type other than permanent takes the temporary path, which makes a scope only for the
  // temporary type and returns null for the rest. The earlier results are released below only
  // after the build has returned, so an exception during it leaves them in place.
  QORBrpScope* scope =
      buildType == MfPermanentBodyType
          ? CreateInternalScopeAndNodesPermanent(feature, body, axisSystemCode, buildType, dimension, version,
                                                 supportScope, cells, selectors, orientations, geometry)
          : CreateInternalScopeAndNodesTemporary(feature, body, axisSystemCode, buildType, dimension, version,
                                                 supportScope, cells, selectors, orientations, geometry);
  // The feature's new internal result is whole: the internal bodies it replaced go.
  if (scope && scope->GetGraph()) scope->GetGraph()->LetGoResultsBefore(*scope);
  return scope;
}

QORBrpScope* QORMfBRepUtils::CreateInternalScopeAndNodes(const QORISpecObject_var& feature, const QORBody_var& body,
                                                         int buildType, int dimension, double version,
                                                         QORGeometry_var& geometry) {
  // Without a support there is no master body: a permanent build then names no domain and searches
  // no history, and its cells get only the new nodes that NameCell makes by kind.
  return CreateInternalScopeAndNodes(feature, body, 0, buildType, dimension, version, nullptr, {}, {}, {}, geometry);
}

QORBrpScope* QORMfBRepUtils::CreateInternalScopeAndNodesTemporary(const QORISpecObject_var& feature,
                                                                  const QORBody_var& body, int, int buildType,
                                                                  int dimension, double version, QORBrpScope*,
                                                                  const QORListValQORBaseUnknown_var& cells,
                                                                  const QORListValQORReportSelect_var&,
                                                                  const QORRawCollint&, QORGeometry_var& geometry) {
  if (!feature) QORMfRaiseNull(L"Feature");
  if (!body) QORMfRaiseNull(L"body");
  QORBrpScope* scope = nullptr;
  QORListValQORBaseUnknown_var delegationCells;
  // For other build types the scope stays null and the geometry is computed from an empty list.
  if (buildType == MfTemporaryBodyType) {
    QORBrpGraph* graph = GraphOfBody(body, feature);
    scope = graph->CreateScope(QORMfBRepServices::GetDiezele(feature), 0);
    if (!scope) QORMfRaiseNull(L"newScope");
    // Cells given by the caller are taken as they are, with no filter on dimension; the body is
    // searched only when there are none.
    if (cells.Size() > 0) {
      delegationCells = cells;
    } else {
      QORListValQORBaseUnknown_var bodyCells;
      QORMfTopoServices::GetBodyGNCells(body, bodyCells);
      for (const auto& cell : bodyCells)
        // A negative dimension filters nothing: every named cell of the body.
        if (dimension < 0 || CellDimensionOf(cell) == dimension) delegationCells.Append(cell);
    }
    // One node stands for all the cells together, unlike the permanent build, which names them one
    // by one.
    if (delegationCells.Size() > 0) CreateBrpObject(scope, delegationCells, kNoLabel);
    scope->SetAssociatedObject(body);
  }
  SetDelegationGeometry(delegationCells, version, geometry);
  return scope;
}

QORBrpScope* QORMfBRepUtils::CreateInternalScopeAndNodesPermanent(
    const QORISpecObject_var& feature, const QORBody_var& body, int axisSystemCode, int buildType, int dimension,
    double version, QORBrpScope* supportScope, const QORListValQORBaseUnknown_var& cells,
    const QORListValQORReportSelect_var& selectors, const QORRawCollint&, QORGeometry_var& geometry) {
  if (!feature) QORMfRaiseNull(L"Feature");
  if (!body) QORMfRaiseNull(L"body");
  const std::uint32_t diezele = QORMfBRepServices::GetDiezele(feature);
  QORListValQORBaseUnknown_var delegationCells;
  if (buildType != MfPermanentBodyType) {
    SetDelegationGeometry(delegationCells, version, geometry);
    return nullptr;
  }
  // The version must be exactly KVL13; earlier and later versions take the general path even
  // across a bridge.
  if (version == MFBRepVersion_KVL13 && supportScope && HasBridge(feature, 0)) {
    QORBrpScope* scope = BridgeScope(feature, diezele, body, supportScope, dimension, delegationCells);
    SetDelegationGeometry(delegationCells, version, geometry);
    return scope;
  }
  QORBrpGraph* graph = GraphOfBody(body, feature);
  QORBrpScope* scope = CreateInternalScope(graph, diezele);
  if (!scope) QORMfRaiseNull(L"newScope");
  QORListValQORBaseUnknown_var domains, bodyCells;
  QORRawCollint kinds, counts;
  // Domains and cells are read against the graph in which the new scope was made, the feature's
  // graph if the body has none of its own.
  QORZvlGNServices::GetBodyGNDomains(body, domains, graph);
  QORZvlGNServices::GetBodyGNCells(body, bodyCells, kinds, counts);

  PermanentBuild build;
  build.scope = scope;
  build.supportScope = supportScope;
  // With no support scope the master stays null, which switches off both the domain nodes and the
  // history lookup.
  if (supportScope) build.master = MasterBodyOf(supportScope);
  build.axisSystemCode = axisSystemCode;
  build.dimension = dimension;
  build.version = version;
  build.givenCells = &cells;
  build.selectors = &selectors;
  if (domains.Size() > 0) AddOrCreateDomainNodes(scope, supportScope, build.master, domains);
  NameCells(build, bodyCells, kinds, delegationCells);
  scope->SetAssociatedObject(body);
  SetDelegationGeometry(delegationCells, version, geometry);
  return scope;
}

namespace {

// The host's procedural report for B-reps across a bridge is not part of the live modeler: the scope is made
// as an internal scope of the #id whose cells take the support's nodes, as the report would.
QORBrpScope* BridgeScope(const QORISpecObject_var& feature, std::uint32_t diezele, const QORBody_var& body,
                         QORBrpScope* supportScope, int dimension, QORListValQORBaseUnknown_var& delegationCells) {
  QORBrpScope* scope = QORMfBRepUtils::CreateInternalScope(GraphOfBody(body, feature), diezele);
  QORListValQORBaseUnknown_var bodyCells;
  QORMfTopoServices::GetBodyGNCells(body, bodyCells);
  for (const auto& cell : bodyCells) {
    if (CellDimensionOf(cell) == dimension) delegationCells.Append(cell);
    QORListPtrQORBrpObject nodes;
    // Only a cell with exactly one node in the support's history is named. Others get no new node,
    // yet still count for the delegated geometry if their dimension fits.
    if (QORReportGNAccess::GetHistoNodes(cell, supportScope, nodes) == 1) scope->AddToScope(nodes[1], 1);
  }
  scope->SetAssociatedObject(body);
  return scope;
}

}  // namespace

// ---- Lookups ----------------------------------------------------------------------------------------------

QORBody_var QORMfBRepUtils::GetBody(const QORBaseUnknown_var& object) {
  QORMfAssume(!!object, "!!ScopeAccess");
  QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(object), nullptr, 0);
  return scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
}

// Looks first at the support's own scope, then for a scope associated with the body in the same
// graph. An object that is no B-rep feature, or whose support has no scope, gives null.
QORBrpScope* QORMfBRepUtils::GetScopeBody(const QORBaseUnknown_var& object, const QORBody_var& body) {
  const auto brep = As<QORIMfBRep>(object);
  if (!brep) return nullptr;
  const QORISpecObject_var support = brep->GetSupport();
  QORBrpScope* supportScope = support ? QORMfGNServices::GetScope(support, nullptr, 0) : nullptr;
  QORBrpGraph* graph = nullptr;
  if (supportScope) {
    graph = supportScope->GetGraph();
    if (!graph) QORMfRaiseNull(L"graph");
    if (body && QORMfGNServices::GetBody(supportScope) == body) return supportScope;
  }
  return graph ? graph->FindScopeAssociatedTo(body.Get()) : nullptr;
}

QORBrpScope* QORMfBRepUtils::GetScopeBody(QORBrpObject* node, const QORBody_var& body) {
  if (!node) QORMfRaiseNull(L"node");
  if (!body) QORMfRaiseNull(L"body");
  QORBrpGraph* graph = node->GetGraph();
  if (!graph) QORMfRaiseNull(L"graph");
  QORBrpScope* creatingScope = node->GetScope();
  if (!creatingScope) QORMfRaiseNull(L"creatingScope");
  // The scope that made the node is tried first. Otherwise the first scope of the graph with this
  // body wins, in graph order, and null means that the node's graph has none.
  if (QORMfGNServices::GetBody(creatingScope) == body) return creatingScope;
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    if (!scope) QORMfRaiseNull(L"scope");
    if (QORMfGNServices::GetBody(scope) == body) return scope;
  }
  return nullptr;
}

int QORMfBRepUtils::GetDomain(const QORCell_var& cell, QORBrpScope* scope, QORListValQORBaseUnknown_var& domains) {
  if (cell && scope)
    if (const QORBody_var body = QORMfGNServices::GetBody(scope)) QORMfTopoServices::GetDomain(cell, body, domains);
  // The size of the whole list is returned. With a null cell or scope the list is untouched, so
  // entries the caller had already put in it are still counted.
  return domains.Size();
}

namespace {
bool IsProfileLike(const QORISpecObject_var& owner) {
  return owner->IsSubTypeOf("Profile") || owner->IsSubTypeOf("ExtendedProfile") || owner->IsSubTypeOf("CenterCurve");
}
}  // namespace

// Climbs from the sketch through the objects that refer to it until one answers as
// QORIShapeInOutAccess. For a sketch used by a profile that a shape uses, the first pass moves to
// the profile and the second returns the shape.
QORISpecObject_var QORMfBRepUtils::GetFirstEmpreinte(const QORISpecObject_var& sketch) {
  QORISpecObject_var current = sketch;
  while (current) {
    QORISpecObject_var next;
    for (const auto& attribute : current->InverseAttrLink("QORISpecObject", "", nullptr)) {
      const QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
      // An object that refers to itself is passed over, or the climb could stay on the same
      // object.
      if (!owner || owner == current) continue;
      if (As<QORIShapeInOutAccess>(owner)) return owner;
      if (IsProfileLike(owner)) {
        next = owner;
        // The first profile-like owner ends the scan at this level, so a shape listed after it is
        // not considered, while one listed before it has already been returned.
        break;
      }
    }
    current = next;
  }
  return {};
}

int QORMfBRepUtils::Evaluate(const QORBaseUnknown_var& object, QORSoftwareConfiguration* configuration,
                             const QORUnicodeString& name, const QORMathTransformation* transformation,
                             QORListValQORBaseUnknown_var& results) {
  if (!transformation) QORMfRaiseInternal(L"Matrice is Null");
  // Asked through the object model: an access answers for the geometry it delegates to.
  QORGeometry_var geometry = As<QORGeometry>(object);
  if (!geometry)
    if (const auto geom = As<QORIMfGeom>(object)) {
      QORListValQORBaseUnknown_var geometries;
      geom->GetQORGeometry(geometries);
      // Several geometries would leave the choice open, so only a single one is taken; otherwise
      // the method returns 0.
      if (geometries.Size() == 1) geometry = QORGeometry_var(dynamic_cast<QORGeometry*>(geometries[1].Get()));
    }
  if (!geometry) return 0;
  QORBaseUnknown_var temporary;
  const int made =
      QORMfTopoServices::CreateTemporaryGeo(object, geometry, configuration, name, transformation, temporary);
  // The result is added only for a return of 1. Any other value goes back to the caller with the
  // list unchanged.
  if (made == 1) results.Append(temporary);
  return made;
}

int QORMfBRepUtils::Evaluate(const QORListValQORBaseUnknown_var& objects, QORSoftwareConfiguration* configuration,
                             const QORUnicodeString& name, const QORMathTransformation* transformation,
                             QORListValQORBaseUnknown_var& results) {
  if (!transformation) QORMfRaiseInternal(L"Matrice is Null");
  if (objects.Size() == 0) return 0;
  // Only the first object is evaluated, and it must answer as a geometry itself: the QORIMfGeom
  // route of the single-object overload is not tried for it.
  if (!As<QORGeometry>(objects[1])) return 0;
  return Evaluate(objects[1], configuration, name, transformation, results);
}
