// The part's naming answers: the level of a feature, the initial-feature answer of older features, the
// descent answer of recent ones, and the node questions.

#include "Kivaform/QORZvrBrepAccess/QORNamingPart.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Answers which nodes and cells of an element come from a given feature or from a given node. For
// features, the configuration level of the master feature picks the way: below kDescentLevel each
// node is traced back to its initial feature, and from that level on the fathers of each node are
// followed towards the nodes of the feature's own scope. Questions about a node also follow
// fathers, after the two scopes involved have been settled. Outside the older way, cells come from
// the graphic-property operator of the feature, without which no cells are given.
QOR_REGISTER(QORNamingPart).Kind(2).Extends("MechanicalPart").Answers<QORINamingPart>();

namespace {

using NodeSet = std::unordered_set<const QORBrpObject*>;
/// Answers of the single-node descent, by the key of the node asked.
using DescentMemo = std::unordered_map<std::uint32_t, bool>;

/// Whether the node descends from one of the targets: it is one, or it lies outside the stop scope and one
/// of its fathers descends from one. Each node is examined once per search.
bool DescendsFromSet(const QORBrpObject* node, const NodeSet& targets, const QORBrpScope* stop, NodeSet& visited) {
  // A second visit can answer false at once: had the first visit succeeded, the whole search would
  // already have ended with true.
  if (!node || !visited.insert(node).second) return false;
  // Targets are tested before the stop scope because DescentAnswer takes its targets from that
  // very scope. The other order would reject each of them.
  if (targets.count(node)) return true;
  if (node->GetScope() == stop) return false;
  for (const QORBrpObject* father : node->GetFathers())
    if (DescendsFromSet(father, targets, stop, visited)) return true;
  return false;
}

/// Whether the node descends from the target: it is the target, or it lies outside the stop scope and one
/// of its fathers, in order, descends from it. The memo, when given, keeps the answer for each father.
/// `path` holds the nodes being examined, so that a loop among fathers ends.
bool DescendsFrom(const QORBrpObject* node, const QORBrpObject* target, const QORBrpScope* stop, DescentMemo* memo,
                  NodeSet& path) {
  if (!node) return false;
  // This test must come before the stop scope one: the callers ask about a node that itself lies
  // in the stop scope.
  if (node == target) return true;
  if (node->GetScope() == stop || !path.insert(node).second) return false;
  bool found = false;
  for (const QORBrpObject* father : node->GetFathers()) {
    if (!father) continue;
    bool answer = false;
    // The memo is keyed by father only, so it holds for a single target and a single stop scope.
    // Without a memo the default iterator is never compared, as the next test checks the memo
    // first.
    const auto known = memo ? memo->find(father->GetKey()) : DescentMemo::iterator();
    if (memo && known != memo->end()) {
      answer = known->second;
    } else {
      answer = DescendsFrom(father, target, stop, memo, path);
      if (memo) (*memo)[father->GetKey()] = answer;
    }
    if (answer) {
      found = true;
      break;
    }
  }
  // The node leaves the path once examined, so the path holds just the current chain of fathers.
  // Two sons sharing a father can then both examine it, while a father met again further up its
  // own chain is still cut off.
  path.erase(node);
  return found;
}

/// The nodes of the search scope that descend from the node, with the stop scope.
void CollectDescendants(const QORBrpObject* node, const QORBrpScope* stop, const QORBrpScope* search, DescentMemo* memo,
                        QORListPtrQORBrpObject& collected) {
  for (QORBrpObject* candidate : search->GetNodes()) {
    // The path starts empty for each candidate, while the memo passes from one candidate to the
    // next and spares walking shared fathers again. The node asked about is collected too if the
    // search scope lists it.
    NodeSet path;
    if (candidate && DescendsFrom(candidate, node, stop, memo, path)) collected.Append(candidate);
  }
}

/// Sheet-metal parts start from a root of their own, whose features are found along covering reports.
bool IsSheetMetalRoot(const QORISpecObject_var& master) {
  if (!master) return false;
  for (const char* root : {"TWB_NewRoot", "TwbRoot", "TwbSubRoot"})
    if (master->IsSubTypeOf(root)) return true;
  return false;
}

/// The report type along which the initial features of the nodes are searched.
QORMfNodeReportType SearchedReportType(const QORISpecObject_var& master, int level) {
  // Levels 1 and 2 alone search along covering reports, and only under a sheet-metal root. Level
  // 0, or a null master, gives modification.
  if (IsSheetMetalRoot(master) && (level == 1 || level == 2)) return MfNodeCovering;
  return MfNodeModification;
}

/// The graphic-property operator of the feature, owned by the caller; null when it has none.
std::unique_ptr<QORZvrGPOperator> OperatorOf(const QORISpecObject_var& feature) {
  std::unique_ptr<QORZvrGPOperator> op;
  QORZvrGPOperator::GetGPOperator(feature, op);
  return op;
}

}  // namespace

int QORNamingPart::ComputeLevel(const QORISpecObject_var& feature, QORISpecObject_var& master) {
  master = {};
  try {
    const auto behaviour = As<QORIMf3DBehavior>(feature);
    // A datum is settled before its master is looked for, so the master stays null with
    // kDatumLevel.
    if (behaviour && SUCCEEDED(behaviour->IsADatum())) return kDatumLevel;
    master = QORMfBRepServices::GetMasterFeature(feature);
    // No master, no readable configuration and a thrown error all give level 0. In the
    // configuration case the master found is still handed back.
    if (!master) return 0;
    QORSoftwareConfiguration_var held;
    int toStore = 0;
    const HRESULT read = QORMfAlgoConfigServices::GetConfiguration(master, held, toStore);
    if (FAILED(read) || !held) return 0;
    return QORKivoVersionning::GetKivoVersionningLevel(held.Get());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The master may already be set when the error is thrown; it is cleared so that level 0 after
    // an error comes with no master.
    master = {};
    return 0;
  }
}

unsigned char QORNamingPart::ColorsOnNodes() {
  // The question is put once and its answer kept in colorsOnNodes_, so a later change of the
  // setting is not seen through this object.
  if (!colorsOnNodes_) colorsOnNodes_ = QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(Identity()));
  return *colorsOnNodes_;
}

HRESULT QORNamingPart::InitialFeatureAnswer(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                            int level, const QORISpecObject_var& master,
                                            QORListPtrQORBrpObject& selected) {
  const auto access = As<QORIMfGeometryAccess>(feature);
  if (!access) return E_FAIL;
  HRESULT result = E_FAIL;
  QORListPtrQORBrpScope scopes;
  QORListPtrQORBrpObject nodes;
  try {
    access->GetNodes(As<QORIGeometricalElement>(element), scopes, nodes);
    // The result tells whether the nodes of the element could be read, not whether one was
    // selected: S_OK can come with nothing appended.
    result = S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  const QORMfNodeReportType type = SearchedReportType(master, level);
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    // Each node has its own try, so an error on one node leaves out that node and the others are
    // still examined.
    try {
      const QORISpecObject_var initial = QORMfGNServices::GetInitialFeature(node, type, MfFathersOrSons_InitialOnly);
      if (!initial) continue;
      // A node belongs to the feature if its initial feature is the feature itself or has the
      // feature as its master.
      if (access->IsEqual(initial.Get()) || access->IsEqual(QORMfBRepServices::GetMasterFeature(initial).Get()))
        selected.Append(node);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  return result;
}

void QORNamingPart::DescentAnswer(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                  QORListPtrQORBrpObject& selected) {
  QORBrpScope* search = QORZvlGNServices::GetScopeResultOut(element, 0);
  QORBrpScope* own = ElementScopeOf(feature);
  // Without a scope for the element or for the feature nothing is appended; callers see this as an
  // empty answer.
  if (!search || !own) return;
  NodeSet targets;
  targets.reserve(2 * static_cast<std::size_t>(own->GetNbNodes(QORBrpScope::All)));
  for (const QORBrpObject* node : own->GetNodes()) {
    // Nodes listed by the scope but belonging to another one are no targets. Of its own nodes,
    // only generated and covering ones count.
    if (!node || node->GetScope() != own) continue;
    const QORMfNodeReportType type = QORMfGNServices::GetReportType(node);
    if (type == MfNodeGeneration || type == MfNodeCovering) targets.insert(node);
  }
  for (QORBrpObject* node : search->GetNodes()) {
    // Visited nodes must be forgotten between candidates. If A and B both have the target T as
    // father, a shared set would select A, then find T already visited and miss B.
    NodeSet visited;
    if (node && DescendsFromSet(node, targets, own, visited)) selected.Append(node);
  }
}

HRESULT QORNamingPart::GetNodesFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                           QORListPtrQORBrpObject& nodes) {
  if (!feature) return E_FAIL;
  QORISpecObject_var master;
  const int level = ComputeLevel(feature, master);
  if (level < kDescentLevel) return InitialFeatureAnswer(feature, element, level, master, nodes);
  // The caller's list may already hold nodes, so only growth counts: 3 nodes before and 5 after
  // give S_OK, 3 before and 3 after give E_FAIL.
  const int before = nodes.Size();
  DescentAnswer(feature, element, nodes);
  // Nodes found are an answer, whichever way they were found.
  return nodes.Size() > before ? S_OK : E_FAIL;
}

HRESULT QORNamingPart::GetCellsFromFeature(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                           QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup) {
  if (!feature) return E_FAIL;
  QORISpecObject_var master;
  const int level = ComputeLevel(feature, master);
  if (level < kDescentLevel) {
    QORListPtrQORBrpObject selected;
    const HRESULT result = InitialFeatureAnswer(feature, element, level, master, selected);
    // A node without a first cell is passed over. The result remains that of the node search, so
    // S_OK does not promise cells.
    for (const QORBrpObject* node : selected)
      if (const QORCell_var cell = QORMfGNServices::GetFirstCell(node)) cells.Append(cell);
    return result;
  }
  // With an ungroup operator the graphic-property operator does the whole search from feature and
  // element, and the descent below is not run.
  if (ungroup) {
    const auto op = OperatorOf(feature);
    if (!op) return E_FAIL;
    return op->GetCellsForColors(feature, As<QORISpecObject>(element), cells, ungroup);
  }
  QORListPtrQORBrpObject nodes;
  DescentAnswer(feature, element, nodes);
  return CellsOfNodes(nodes, feature, cells);
}

HRESULT QORNamingPart::CellsOfNodes(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                                    QORListValQORBaseUnknown_var& cells) {
  // An empty node list is a failure here, which is how a descent that found nothing turns into
  // E_FAIL for the cell questions.
  if (nodes.IsEmpty()) return E_FAIL;
  const auto op = OperatorOf(feature);
  if (!op) return E_FAIL;
  return op->GetCellsToColor(nodes, feature, cells, nullptr, 1);
}

HRESULT QORNamingPart::NodeQuestionScopes(QORBrpObject* node, const QORISpecObject_var& feature,
                                          const QORBaseUnknown_var& object, QORBrpScope*& nodeScope,
                                          QORBrpScope*& searchScope) {
  if (!node || !feature || !As<QORIMfGeometryAccess>(feature)) return E_FAIL;
  // Scopes given by the caller are kept and only null ones are looked up. Both pointers are
  // references, so the calling method goes on with the scopes filled in here.
  if (!searchScope) searchScope = QORZvlGNServices::GetScopeResultOut(object, 0);
  if (!searchScope) return E_FAIL;
  if (!nodeScope) nodeScope = ElementScopeOf(feature);
  if (!nodeScope) return E_FAIL;
  return S_OK;
}

void QORNamingPart::TakeLoneNode(QORBrpObject* node, QORBrpScope* nodeScope, QORBrpScope* searchScope,
                                 QORBrpBucketTable* table, QORListPtrQORBrpObject& nodes) {
  // With one and the same scope on both sides the node is in the search scope already, and neither
  // the table nor the scope is asked.
  if (searchScope == nodeScope) {
    nodes.Append(node);
    return;
  }
  // A given table replaces the Holds test altogether: the node is taken when Find returns zero for
  // its key, and left out otherwise.
  if (table) {
    int answer = 0;
    if (!table->Find(node->GetKey(), answer)) nodes.Append(node);
    return;
  }
  if (searchScope->Holds(node)) nodes.Append(node);
}

HRESULT QORNamingPart::GetNodesFromNode(QORBrpObject* node, const QORISpecObject_var& feature,
                                        const QORBaseUnknown_var& object, QORListPtrQORBrpObject& nodes,
                                        QORBrpScope* nodeScope, QORBrpScope* searchScope, QORBrpBucketTable* table) {
  if (FAILED(NodeQuestionScopes(node, feature, object, nodeScope, searchScope))) return E_FAIL;
  // The node must belong to the node scope, which is also where the descent stops, and must be a
  // generated one. GetCellsFromNode is wider on the second point.
  if (node->GetScope() != nodeScope || QORMfGNServices::GetReportType(node) != MfNodeGeneration) return E_FAIL;
  if (node->GetSons().empty() &&
      QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(QORBaseUnknown_var(feature)) != S_OK) {
    // A node that nothing came from stands for itself; the answer still says no descendant was found.
    TakeLoneNode(node, nodeScope, searchScope, table, nodes);
    return E_FAIL;
  }
  const int before = nodes.Size();
  // No memo is passed here, so the fathers of each candidate are walked afresh.
  CollectDescendants(node, nodeScope, searchScope, nullptr, nodes);
  return nodes.Size() > before ? S_OK : E_FAIL;
}

HRESULT QORNamingPart::GetCellsFromNode(QORBrpObject* node, const QORISpecObject_var& feature,
                                        const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                                        QORBrpScope* nodeScope, QORBrpScope* searchScope, QORBrpBucketTable* table) {
  if (FAILED(NodeQuestionScopes(node, feature, object, nodeScope, searchScope))) return E_FAIL;
  if (node->GetScope() != nodeScope) return E_FAIL;
  // Nodes of other report types are accepted when colors are carried on nodes. The report type is
  // tested first, so a generated node does not cause the setting to be read.
  if (QORMfGNServices::GetReportType(node) != MfNodeGeneration && ColorsOnNodes() == 0) return E_FAIL;
  QORListPtrQORBrpObject collected;
  if (!node->GetSons().empty()) {
    // The memo lives for this call only, since its answers hold for this node and this node scope.
    DescentMemo memo;
    CollectDescendants(node, nodeScope, searchScope, &memo, collected);
  } else {
    // Unlike in GetNodesFromNode, a lone node is taken without asking the color settings, and its
    // cells can make the call succeed.
    TakeLoneNode(node, nodeScope, searchScope, table, collected);
  }
  return CellsOfNodes(collected, feature, cells);
}
