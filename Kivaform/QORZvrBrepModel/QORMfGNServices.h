#pragma once
// The library's way into the naming graph of a part: the scopes of features, their nodes and keys, and the
// attributes kept on nodes.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpGraph;
class QORBrpBridge;
class QORBrpLocation;
class QORBRepAccessFactory;
class QORBrpHashTable;
class QORBrpBucketTable;
class QORSoftwareConfiguration;
class QORMathTransformation;

/// The report type of a naming node.
enum QORMfNodeReportType : std::int32_t {
  MfNodeModification = 0,
  MfNodeGeneration = 1,
  MfNodeCovering = 2,
  MfNodeInvalidReport = 3
};

/// Static services on the naming scopes and nodes of features. Keeps no state.
class QORBrpIntIntHTable;
struct QORZvrDatumData;

class QORMfGNServices {
 public:
  QORMfGNServices() = delete;

  /// @name Scopes
  ///@{
  // QORMfGNServicesForward.cpp: the live modeler's answers on scopes and nodes, passed on.
  /// The feature's naming scope, taken in the feature's graph when none is given; null when it has none.
  static QORBrpScope* GetScope(const QORISpecObject_var& feature, QORBrpGraph* graph, int flag);
  static QORBrpScope* GetScope(std::uint32_t number, QORBrpGraph* graph);
  /// Non-null when the feature already has a scope in the graph.
  static QORBrpScope* FindScope(const QORISpecObject_var& feature, QORBrpGraph* graph);
  static QORBrpScope* CreateScope(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                  const QORListValQORBaseUnknown_var& objects);
  static QORBrpScope* CreateScope(std::uint32_t number, QORBrpGraph* graph,
                                  const QORListValQORBaseUnknown_var& objects);
  static unsigned char ScopeWithSameNodes(const QORBrpScope* first, const QORBrpScope* second);
  static unsigned char Scope1IncluedScope2Nodes(const QORBrpScope* first, const QORBrpScope* second);
  // QORMfGNServicesScopes.cpp: the scopes of features.
  /// The feature's new scope, associated with the body, with a node per cell; null when the feature already
  /// has one.
  static QORBrpScope* CreateScopeAndNodes(int mode, const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                          const QORBody_var& body, const _SEQUENCE_octet* keys);
  static QORBrpScope* CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                          const QORBody_var& body);
  static QORBrpScope* CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& names,
                                          const QORBody_var& body, const _SEQUENCE_octet* keys);
  /// The feature's scope made, or completed, by the live modeler with a node per cell.
  static QORBrpScope* CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          const QORListValQORBaseUnknown_var* cells);
  static QORBrpScope* CreateScopeAndNodes(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                          const QORBaseUnknown_var& object);
  /// The feature's new scope whose nodes take back the keys that `GetScopeKeys` read.
  static QORBrpScope* CreateScopeAndNodesWithKeys(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                                  _SEQUENCE_octet* names, _SEQUENCE_octet* annotations);
  /// A new scope of the feature that lists the source scope's nodes, associated with the body.
  static QORBrpScope* CopyScope(const QORISpecObject_var& feature, QORBrpScope* source, const QORBody_var& body);
  /// A scope of the feature that copies the scope of the geometry feature.
  static QORBrpScope* CreateScopeAndNodesFromGeom(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                                  const QORISpecObject_var& geometryFeature);
  /// Deletes the feature's scope (the scope given when there is no feature), telling the accesses first.
  static HRESULT DeleteScope(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                             QORBRepAccessFactory* factory);
  static void DeleteAllActivesScope(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                                    QORBRepAccessFactory* factory);
  /// Tells the accesses that the feature's result is going away; the scope stays.
  static void RemoveScopeDependences(const QORISpecObject_var& feature);
  static QORBrpScope* GetScopeBody(const QORListPtrQORBrpObject& nodes, const QORBody_var& body, QORBrpGraph* graph);
  static QORBrpScope* GetScopeBody(QORBrpObject* node, const QORBody_var& body, QORBrpGraph* graph);
  /// Appends the scopes of the feature's number; returns how many.
  static int GetAllScopes(QORBrpGraph* graph, const QORISpecObject_var& feature, QORListPtrQORBrpScope& scopes);
  static int GetAllOtherActivesScopes(QORBrpGraph* graph, QORBrpScope* scope, QORListPtrQORBrpScope& scopes);
  /// Appends the live scopes whose feature the naming context does not find; returns how many.
  static int GetInvalidScopes(QORBrpGraph* graph, const QORINamingContext_var& context, QORListPtrQORBrpScope& scopes);
  /// The scope that holds all the nodes; null when none does.
  static QORBrpScope* GetCreatingScope(const QORListPtrQORBrpObject& nodes);
  static int GetInitiatingScopeKey(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                                   QORListValQORUnicodeString& names);
  /// Appends the nodes of the first scope that the second lacks, filtered by report type; returns how many.
  static int DiffScope(QORBrpScope* first, QORBrpScope* second, QORListPtrQORBrpObject& nodes);
  static int DiffScope(QORBrpScope* first, QORBrpScope* second, QORListPtrQORBrpObject& nodes,
                       QORMfNodeReportType type);
  // QORMfGNServicesDatumify.cpp: datumification.
  /// Turns the datum's result into a datum body with its scope and nodes, carrying over the keys of the
  /// source feature's nodes for that domain (-1 for all); a failure when the datum was not made.
  static HRESULT DatumifyResult(const QORISpecObject_var& source, QORISpecObject_var& datum, int domain,
                                QORSoftwareConfiguration* configuration);
  // QORMfGNServicesCheck.cpp: the check that a scope names every cell its body has to follow.
  /// Checks that the scope of the feature (or of its result-out) has as many cell and domain nodes as its
  /// body has cells and domains to follow; `level` is the naming level of the report that stored it.
  static HRESULT CheckNbNodesNbCellsofScope(int level, const QORISpecObject_var& feature, int useFeature);
  ///@}

  /// @name Nodes
  ///@{
  // QORMfGNServicesForward.cpp
  static HRESULT CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells);
  static HRESULT CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                             const QORListValQORUnicodeString& names, const QORBody_var& body,
                             const _SEQUENCE_octet* keys);
  // QORMfGNServicesNodes.cpp: the nodes of scopes.
  /// Nodes for the body's followed cells and domains: given cells take their keys, the others numbers above
  /// every given key.
  static HRESULT CreateNodesWithKeys(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, const QORBody_var& body,
                                     _SEQUENCE_octet* names, _SEQUENCE_octet* annotations);
  /// The topologies of the scope's nodes with their keys and annotations, one of each per topology.
  static int GetScopeKeys(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                          std::vector<_SEQUENCE_octet>& names, std::vector<_SEQUENCE_octet>& annotations);
  static int GetScopeKeys(const QORBrpScope* scope, QORListValQORBaseUnknown_var& topologies,
                          QORListValQORUnicodeString& names);
  // QORMfGNServicesForward.cpp
  /// The body associated with the scope; null when there is none.
  static QORBody_var GetBody(QORBrpScope* scope);
  static QORBaseUnknown_var GetAssociatedGeometry(const QORBrpScope* scope);
  static int GetCellDimension(const QORBrpObject* node);
  static int GetNodesOfSameLabel(const QORBrpObject* node, const QORBrpScope* scope, QORListPtrQORBrpObject& nodes);

  // QORMfGNServicesNodes.cpp
  /// 1 when the attribute was stored.
  static int PutStringAttributeOnNode(QORBrpScope* scope, QORBrpObject* node, const QORUnicodeString& key,
                                      const QORUnicodeString& value);
  static int PutStringAttributeOnNodes(QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                                       const QORUnicodeString& key, const QORUnicodeString& value);
  /// 1 and the value when the node has the key, else 0 and the value left alone.
  static int GetStringAttributeOnNode(QORBrpScope* scope, QORBrpObject* node, const QORUnicodeString& key,
                                      QORUnicodeString& value);
  static int GetNodesOfSameAttributeOnNode(QORBrpScope* scope, const QORUnicodeString& key,
                                           const QORUnicodeString& value, QORListPtrQORBrpObject& nodes);
  /// The node's partner in its same-identifier or imported scope; the node itself for an ordinary node.
  static QORBrpObject* GetDualNode(QORBrpObject* node);
  /// The graph of a feature or container; raises for a null object.
  static QORBrpGraph* GetGraph(const QORBaseUnknown_var& object);
  static QORBrpBridge* GetBridge(const QORISpecObject_var& feature);
  static QORBrpBridge* GetBridge(QORBrpScope* scope, QORBrpGraph* graph);
  static int GetAssociatedObject(const QORBrpObject* node, QORListValQORBaseUnknown_var& objects);
  static int GetAssociatedObject(const QORBrpScope* scope, QORListValQORBaseUnknown_var& objects);
  /// @name Correspondence across a bridge: the nodes or cells of the other side that stand for what the
  /// selector resolves to; appended. E_FAIL for a missing argument or when nothing stands for it.
  ///@{
  // QORMfGNServicesCorrespondence.cpp: the elements that correspond between a scope and its copy.
  static HRESULT FindCorrespNodesInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                    QORBrpScope* reference, QORListPtrQORBrpObject& nodes);
  static HRESULT FindCorrespNodesInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                     QORBrpScope* copy, QORListPtrQORBrpObject& nodes);
  static HRESULT FindCorrespCellsInRefUsingStrategy(QORReportSelect* selector, QORBrpScope* copy,
                                                    QORBrpScope* reference, QORListValQORBaseUnknown_var& cells);
  static HRESULT FindCorrespCellsInCopyUsingStrategy(QORReportSelect* selector, QORBrpScope* reference,
                                                     QORBrpScope* copy, QORListValQORBaseUnknown_var& cells);
  static HRESULT FindCorrespSelectorUsingStrategy(QORReportSelect* selector, QORBrpScope* from, QORBrpScope* to,
                                                  int toCopy, QORList<QORReportSelect_var>& selectors);
  ///@}

  // QORMfGNServicesNodes.cpp
  static QORMfBRepAccessElementType GetBRepAccessElementType(QORBrpObject* node, QORBrpScope* scope);
  ///@}

  // QORMfGNServicesBridges.cpp: results from an access, bridges, body refresh, a scope's number.
  /// @name Results and bridges
  ///@{
  /// Makes the feature's result from the access object placed by the transformation.
  static HRESULT CreateResultBRep(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                  const QORMathTransformation& transformation,
                                  QORMfStoreProcReportNamingType namingType, QORSoftwareConfiguration* configuration);
  /// Takes the body off the feature's scope (the scope given when there is no feature); scope and nodes stay.
  static void DeleteOnlyGeometry(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpScope* scope,
                                 QORBRepAccessFactory* factory);
  static HRESULT DeleteBridge(const QORISpecObject_var& feature);
  /// Asks a caching bridge to forget what it knows of the container's features.
  static HRESULT CleanBridgeCache(QORIContainer_var container, QORBrpBridge* bridge);
  static void RefreshBody(const QORISpecObject_var& feature);
  /// The feature number of the scope; 0 when it has none.
  static unsigned int GetDiezele(const QORBrpScope* scope);
  ///@}

  /// @name Ancestors and initial features
  ///@{
  // QORMfGNServicesAncestorsFeatures.cpp: the features behind support nodes.
  /// Appends the features whose scopes hold the ancestors of the nodes; answers a count.
  static int GetAncestorsFeatures(const QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                  QORListValQORISpecObject_var& features, QORMfNodeReportType type, std::uint32_t mode,
                                  QORMfBRepType brepType);
  static int GetAncestorsFeatures(QORBrpObject* node, QORListValQORISpecObject_var& features);
  static int GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                  QORListValQORISpecObject_var& features);
  /// With the bridge work lists, the search goes on across the bridges into the parts that were imported.
  static int GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                  QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* bridgeNodes,
                                  QORRawCollint* reportCodes, QORRawCollint* crossings);
  /// Mode 0: the common ancestor features of the support nodes; mode 1: the features valid for the geometry.
  static int ListFeatures(int mode, const QORListPtrQORBrpObject& nodes, QORListValQORISpecObject_var& features);
  /// The masters of the features that generated the support nodes, and the ancestor node of each.
  static int GetInitialMasterFeatures(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes,
                                      QORListValQORISpecObject_var& features, QORListPtrQORBrpObject& ancestors);
  // QORMfGNServicesInitialFeatureSelector.cpp: the initial feature of a stored selector.
  /// The initial feature of a selector: the features whose numbers it holds, found in the naming context, the
  /// first of each group in procedural order and, with several groups, their common absorbing feature;
  /// E_FAIL when it finds none.
  static HRESULT GetInitialFeatureFromSelector(QORReportSelect* selector, const QORINamingContext_var& context,
                                               QORISpecObject_var& feature);
  /// The feature that absorbs every feature of the list: one that the chains of absorption of all of them
  /// reach; the only entry of a list of one.
  static HRESULT GetCommonAbsorbingFeature(QORListValQORISpecObject_var& features, QORISpecObject_var& common);
  // QORMfGNServicesScopeSaving.cpp: whether a feature's naming scope must be saved with it.
  /// 1 when the feature's scope stands alone and must be saved with it: a scope of its own, with nodes, none
  /// of them from another scope or made from a parent node; never for a sketch or a feature with a bridge.
  static unsigned char ScopeMustBeSaved(QORISpecObject_var feature);
  // QORMfGNServicesTopoNames.cpp: topological names.
  /// The topological name of a B-rep feature: for each location of its label whose feature is a datum, the
  /// negative of the feature's position in the label's feature list and the fix path of the named cell in
  /// the datum's result. Appended to `name`; emptied on failure.
  static HRESULT GetTopoName(QORISpecObject* feature, QORRawCollint& name);
  /// Names again the datum locations of the B-rep feature's label from a topological name, and keeps the
  /// label so rewritten; an empty name changes nothing. The label is left as it was on failure.
  static HRESULT FixLocLabelFromTopoName(QORISpecObject* feature, const QORRawCollint& name,
                                         QORIContainer_var container);
  // QORMfGNServicesInitialFeature.cpp: the feature that created a piece of topology.
  /// The initial feature of the element the nodes designate; null when none.
  static QORISpecObject_var GetInitialFeature(QORListPtrQORBrpObject& nodes, QORReportSelect* selector,
                                              QORMfNodeReportType type, std::uint32_t mode, QORMfBRepType brepType);
  static QORISpecObject_var GetInitialFeature(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode);
  /// The same, with the ancestor node in the initial feature's scope; the caller sets `initialNode` to null.
  static QORISpecObject_var GetInitialFeature(QORBrpObject* node, QORMfNodeReportType type, QORBrpObject*& initialNode);
  // QORMfGNServicesMovable.cpp: the objects to move for a selection.
  /// Appends the movable objects of the initial master features of the nodes; the size of the list.
  static int GetMovable(QORReportSelect* selector, const QORListPtrQORBrpObject& nodes,
                        QORListValQORBaseUnknown_var& objects);
  ///@}

  /// @name Report types and genealogy
  ///@{
  // QORMfGNServicesScopes.cpp
  static QORMfNodeReportType GetReportType(const QORBrpObject* node);
  // QORMfGNServicesGenealogy.cpp: the genealogy of naming nodes.
  /// "Modification", "Generation", "Covering" (or "M", "G", "C" when short); "***Invalid***" for type 3.
  static QORString GetReportTypeStr(int type, int shortForm);
  static QORString GetReportTypeStr(const QORBrpObject* node, int shortForm);
  static int IsAReportType(const QORBrpObject* node, QORMfNodeReportType type);
  /// 1 when a walk asked for the report type may go through the node.
  static int IsACompatibleReportType(const QORBrpObject* node, QORMfNodeReportType type);
  /// Appends the fathers of the node (through its partner for a bridge node); the size of the list.
  static int GetParents(QORBrpObject* node, QORListPtrQORBrpObject& parents);
  /// Appends the sons of the node, partners standing for same-identifier sons; the size of the list.
  static int GetChildrens(QORBrpObject* node, QORListPtrQORBrpObject& children);
  /// True unless the father has a live modification son other than the son.
  static unsigned char UniqueSonOfFather(QORBrpObject* son, QORBrpObject* father);
  static HRESULT IsASimplificationNode(QORBrpObject* node, unsigned char& isSimplification);
  /// The 1-based position of the node among the scope's nodes, 0 when absent.
  static int IsInScope(const QORBrpObject* node, const QORBrpScope* scope);
  /// 1 when the node descends from the possible ancestor.
  static int IsDescendantOf(QORBrpObject* node, QORBrpObject* ancestor);
  /// 1 when the node descends from the possible ancestor through nodes of the report type.
  static int IsDescendantOf(QORBrpObject* node, QORBrpObject* ancestor, int reportType);
  /// 1 when the feature's scope holds a node inherited from another scope or with fathers.
  static int HasGNHistory(const QORISpecObject_var& feature);
  /// Appends the nodes the walk up from the node ends at, through kind-field modification nodes; the size.
  static int SearchGranFathers(QORBrpObject* node, QORListPtrQORBrpObject& fathers);
  static void SearchGranFathers(QORBrpObject* node, QORMfNodeReportType type, QORBrpScope* scope, std::uint32_t mode,
                                QORListPtrQORBrpObject& fathers, int fatherLimit, QORBrpHashTable* visited);
  static void SearchGranSons(QORBrpObject* node, QORMfNodeReportType type, QORBrpScope* scope, std::uint32_t mode,
                             QORListPtrQORBrpObject& sons);
  static QORCell_var GetFirstCell(const QORBrpObject* node);
  static QORTopology_var GetFirstTopology(const QORBrpObject* node);
  /// The features of the ancestor scopes of the feature's scope.
  static HRESULT GetGNAncestorsFeatures(const QORISpecObject_var& feature, QORListValQORISpecObject_var& features);
  /// The features of the scopes of the object's graph, in the graph's scope order.
  static HRESULT SortFeaturesByScopes(const QORBaseUnknown_var& object, QORListValQORISpecObject_var& features);
  ///@}

  /// @name History of nodes: the nodes of a scope (every scope when null) that a node comes from or became
  /// The list forms give one count per input node: the found nodes are consecutive groups, one per node.
  ///@{
  /// Without report type, the ancestors are Modification ancestors and the descendants Covering descendants.
  static void GetAncestors(QORBrpObject* node, QORBrpScope* scope, int reportType, QORListPtrQORBrpObject& ancestors);
  static void GetAncestors(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpObject& ancestors);
  static void GetAncestors(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, int reportType,
                           QORListPtrQORBrpObject& ancestors, QORRawCollint& counts);
  static void GetAncestors(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, QORListPtrQORBrpObject& ancestors,
                           QORRawCollint& counts);
  /// Appends the cells that all the nodes share as neighbours; their number.
  static int GetCommonNeighborsCells(const QORListPtrQORBrpObject& nodes, QORListValQORBaseUnknown_var& cells);
  // QORMfGNServicesUngroup.cpp: the descendants of naming nodes.
  static void UnGroup(QORBrpObject* node, QORBrpScope* scope, int reportType, QORListPtrQORBrpObject& descendants);
  static void UnGroup(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpObject& descendants);
  static void UnGroup(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, int reportType,
                      QORListPtrQORBrpObject& descendants, QORRawCollint& counts);
  static void UnGroup(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, QORListPtrQORBrpObject& descendants,
                      QORRawCollint& counts);
  ///@}

 private:
  // QORMfGNServicesNodes.cpp
  /// A free key of the dimension code among the pairs, consumed; else one above the largest.
  static HRESULT FindKey(int code, int largest, QORRawCollint& pairs, int& key);
  static void PutBrpeleINOnNode(QORBrpObject* node, int value);
  static unsigned int GetBrpeleINOnNode(QORBrpObject* node);
  static void PutDiezeleIFOnNode(QORBrpObject* node, int value);
  static int GetDiezeleIFOnNode(QORBrpObject* node);

  // QORMfGNServicesDatumify.cpp
  /// Puts the chosen domains of the source's body (-1: all) into a work body, datumises it, and gives the
  /// number of the source body's domains and the graph of the source's B-rep container.
  static HRESULT CreateBodyDatum(const QORISpecObject_var& source, const QORISpecObject_var& target, int domain,
                                 QORSoftwareConfiguration* configuration, QORZvrDatumData& data, int& domainCount,
                                 QORBrpGraph*& graph);
  /// The keys of a datum scope's topologies: (dimension code, key) pairs of the topologies with one node
  /// and of those with several, the largest key and the key of each topology's tag.
  static HRESULT KeyStorageOfScopeDatum(QORBrpScope*& scope, QORRawCollint& single, QORRawCollint& multiple,
                                        int& largest, std::unique_ptr<QORBrpIntIntHTable>& tags);
  /// The images of the source's topologies in the new datum body, each named by the key that the same
  /// topology had in the previous datum (or a free key of its kind).
  static HRESULT SetKeyForNodesToCopy(QORBrpScope*& oldScope, QORBrpScope*& sourceScope, QORZvrDatumData& data,
                                      int domain, int domainCount, QORListValQORBaseUnknown_var& topologies,
                                      QORListValQORUnicodeString& names);
  /// The first datumification: the source's cells by label group, named "1", "2" ..., then the followed
  /// domains of the work body; `keys` takes the nodes' annotations when one of them had one.
  static HRESULT CollectFirstDatumTopologies(QORBrpScope* sourceScope, QORZvrDatumData& data, int domain,
                                             int domainCount, QORBrpGraph* graph,
                                             QORListValQORBaseUnknown_var& topologies,
                                             QORListValQORUnicodeString& names, std::vector<_SEQUENCE_octet>& keys);

  // QORMfGNServicesAncestorsFeatures.cpp
  /// One step up the history of a node under a selector; the node to keep and the next one to visit.
  static HRESULT ValidNode(QORReportSelect* selector, QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                           QORMfBRepType brepType, QORMfNodeReportType& nodeType, QORBrpObject*& kept,
                           QORBrpObject*& next, QORReportSelect_var& derived, QORBrpBucketTable* solvable);
  /// Appends the ancestors of the node, nearest first, and their report types; how many (-3 for no node).
  static int GetAllAncestors(QORReportSelect* selector, QORBrpObject* node, QORMfNodeReportType type,
                             std::uint32_t mode, QORMfBRepType brepType, QORListPtrQORBrpObject& ancestors,
                             QORRawCollint& types);
  /// Where a search of ancestor features across bridges is: the nodes whose features it is searching and the
  /// bridges it is crossing. Bridges that import each other (a damaged part, or two parts that import from
  /// each other) would lead it back to them without end; it goes no further there.
  struct BridgeCrossing {
    std::vector<const QORBrpObject*> nodes;
    std::vector<const QORBrpBridge*> bridges;
  };
  static int GetAncestorsFeatures(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                                  QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* bridgeNodes,
                                  QORRawCollint* reportCodes, QORRawCollint* crossings, BridgeCrossing& crossing);
  static int GetBridgesAncestorsFeatures(QORMfNodeReportType type, std::uint32_t mode, int added,
                                         QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* bridgeNodes,
                                         QORRawCollint* reportCodes, QORRawCollint* crossings,
                                         BridgeCrossing& crossing);
  static void SortNodesBySpecs(const QORListValQORISpecObject_var& found, const QORListPtrQORBrpObject& foundNodes,
                               int added, const QORListValQORISpecObject_var& features,
                               QORListPtrQORBrpObject* bridgeNodes, QORRawCollint* reportCodes,
                               QORRawCollint* crossings);
  static int ValideAncestorFeature(const QORListPtrQORBrpObject* table, const QORListPtrQORBrpObject& nodes,
                                   QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                                   const QORRawCollint& counts, std::uint32_t mode);
  static int ValidFeatureForGeometry(const QORListPtrQORBrpObject* table, const QORListPtrQORBrpObject& nodes,
                                     const QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                                     const QORRawCollint& counts, std::uint32_t mode);
  static int IsInSpecsList(int position, const QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                           const QORRawCollint& counts);
  static unsigned char HasAncestorInReference(const QORListPtrQORBrpObject* table, int position,
                                              const QORBrpScope* scope);
  static HRESULT GetValidInitialFeature(QORISpecObject_var& feature);

  // QORMfGNServicesTopoNames.cpp
  /// @name Topological names
  ///@{
  /// Visits the location and what is below it, each location once, appending the groups of datum locations.
  static HRESULT GetGNFixPathRecursif(QORBrpLocation* location, QORRawCollint& name, int& count,
                                      const QORListValQORISpecObject_var& specs);
  /// The fix path of the location's cell in the feature's result; empty when the feature is no datum.
  static HRESULT GetGNFixPath(QORBrpLocation* location, QORISpecObject_var feature, QORRawCollint& path);
  /// The fix path of the object among the datum's bodies.
  static HRESULT GetGNFixPathForGeomEle(QORISpecObject* datum, QORBaseUnknown* object, QORRawCollint& path);
  /// Extends the path down from the kernel object to the object; true when found, the path as it was if not.
  static unsigned char GetGNFixPathForGeomEle(QORGeometry_var kernelObject, QORBaseUnknown* object,
                                              QORRawCollint& path);
  /// Visits the location and what is below it, naming each datum location from its group of the name.
  static HRESULT FixLocLabelFromTopoNameRecursif(QORBrpLocation* location, const QORRawCollint& name,
                                                 const QORListValQORISpecObject_var& specs, int& position);
  /// Names the location after the one node of the datum's scope on the cell that the fix path leads to.
  static HRESULT FixGNPathForGeomEle(QORBrpLocation* location, QORISpecObject_var feature, const QORRawCollint& path);
  /// The object that the fix path leads to in the datum's result; null when it leads nowhere.
  static QORBaseUnknown_var DecodeGNFixPathForGeomEle(QORISpecObject* datum, const QORRawCollint& path);
  /// The same below a kernel object, from the path's `position`.
  static QORBaseUnknown_var DecodeGNFixPathForGeomEle(QORGeometry_var kernelObject, const QORRawCollint& path,
                                                      int position);
  ///@}

  friend class QORMfGNServicesAccess;
};
