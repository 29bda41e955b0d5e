// The parent search of a face: the naming nodes that carry its attributes, their ancestors, and the master
// features that own them, with what each holds for colours and attributes.

#include <memory>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// The bound on the nodes expanded by one ancestor search.
constexpr int kMaxExpanded = 100000;
/// Where the ancestor search of a specific element's node starts its counter.
constexpr int kSpecificElementCounter = 1000;
/// From this retrieving level on, parents are grouped in the ancestor features' own order.
constexpr int kForwardOrderLevel = 100;

// A null access gives an empty list, so callers can loop over the result without a test.
QORListPtrQORBrpObject NamingNodesOf(const QORIBRepAccess_var& access) {
  QORListPtrQORBrpObject nodes;
  if (access) access->GetNodes(nodes);
  return nodes;
}

/// Whether the part's applicative-attribute configuration asks for the ancestor features' own order.
bool ForwardOrder(const QORISpecObject_var& feature) {
  const QORSoftwareConfiguration_var configuration =
      QORZvlApplicativeAttributesAlgoConfig::RetrieveConfigOnPart(QORBaseUnknown_var(feature));
  // A part without a configuration gets the reverse order, as does one whose level is 99 or less.
  return configuration && QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING::GetZvrSoftModifValueInConfig(
                              *configuration) >= kForwardOrderLevel;
}

/// Adds an entry for the nodes and master; a merged entry is freed with the handle.
void Add(QORZvrNodesAndFeatureList& list, std::unique_ptr<QORZvrNodesAndFeature> entry, int type) {
  // The cache is a throwaway one, needed by AddEntry's signature; a reading of many faces passes
  // its own shared cache to AddEntry instead.
  QORZvrFtrBrepsAndFeatureList cache;
  list.AddEntry(entry, cache, type);
}

/// The first node of the element's scope whose first associated object is a face.
QORBrpObject* FaceNodeOf(QORBrpScope* scope) {
  // The host lists count from 1, so GetAssociatedObject(1) is the first object; a face associated
  // further along is not noticed.
  if (!scope) return nullptr;
  for (QORBrpObject* node : scope->GetNodes()) {
    const auto cell = As<QORCell>(node->GetAssociatedObject(1));
    if (cell && cell->GetDimension() == QORCellDimension::Face) return node;
  }
  return nullptr;
}

}  // namespace

// Extends the parent list beyond the feature's own nodes, in one of two ways: through the single
// parent of a node when it has one, or, for a parentless node of a specific element, through the
// object stored under the node's key. Features that are neither specific elements nor sketches add
// nothing.
void QORZvrAddSpecificElementParents(QORZvrNodesAndFeatureList& list, const QORListPtrQORBrpObject& nodes,
                                     const QORISpecObject_var& feature, const QORINamingContext_var& context) {
  const auto specific = As<QORISpecificElement>(feature);
  if (!specific && !As<QORISketch>(feature)) return;
  for (QORBrpObject* node : nodes) {
    QORListPtrQORBrpObject parents;
    if (QORMfGNServices::GetParents(node, parents) == 1) {
      QORListPtrQORBrpObject found;
      // Starting at 1000 leaves this search 99000 expansions out of the 100000 allowed. The
      // counter is new for each node, so one node's search does not use up the next one's.
      int counter = kSpecificElementCounter;
      QORZvrBRepAttributeServices::SearchGranFathers(parents[1], found, counter, 0);
      // The entry made for an ancestor's master carries the whole list found, not that ancestor
      // alone.
      for (QORBrpObject* ancestor : found)
        if (const QORISpecObject_var master = QORZvrMasterOf(QORZvrBRepAttributeServices::GetSpec(ancestor, context)))
          Add(list, std::make_unique<QORZvrNodesAndFeature>(found, master), 0);
      continue;
    }
    // From here on a sketch has nothing to offer, since the key lookup needs the specific element
    // interface. Nodes with several parents stop here too.
    if (node->Type() != 0 || !parents.IsEmpty() || !specific) continue;
    QORUnicodeString key;
    try {
      // A key that cannot be built costs this node only; the remaining nodes are still examined.
      key = QOREtiquetteServices::GetKey(feature, node);
    } catch (const QORThrown& error) {
      error.Flush();
      continue;
    }
    QORListValQORBaseUnknown_var elements;
    bool known = false;
    // The key must lead to exactly one object that is in use under it; with none or several there
    // is no single owner to credit.
    if (FAILED(specific->GetObjectsOfKey(key, elements, known)) || elements.Size() != 1 ||
        specific->IsUsedUnder(elements[1], key) == 0)
      continue;
    QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(elements[1]), nullptr, 0);
    QORBrpObject* face = FaceNodeOf(scope);
    if (!face) continue;
    QORISpecObject_var owner = As<QORISpecObject>(elements[1]);
    QORListPtrQORBrpObject faceParents;
    // A face node without parents is credited to the feature found from its scope; otherwise the
    // object found under the key stays the owner.
    if (QORMfGNServices::GetParents(face, faceParents) == 0) owner = QORMfFindFeature(scope);
    Add(list, std::make_unique<QORZvrNodesAndFeature>(face, owner), 0);
  }
}

// Appends the node's parents grouped by the ancestor feature whose number their scope carries. For
// parents p1, p2, p3 in features A, B, A and ancestor features A, B, the forward order gives p1,
// p3, p2 and the reverse order p2, p1, p3. Within a group the original order is kept.
int QORZvrBRepAttributeServices::SortParentsOfNode(QORBrpObject* node, QORListPtrQORBrpObject& parents) {
  if (!node) return -1;
  QORListPtrQORBrpObject remaining;
  const int count = QORMfGNServices::GetParents(node, remaining);
  if (count == 0) return 0;
  // A single parent needs no ordering, which saves the configuration and ancestor feature queries.
  if (count == 1) {
    parents.Append(remaining[1]);
    return 1;
  }
  QORListValQORISpecObject_var features;
  const int featureCount =
      QORMfGNServices::GetAncestorsFeatures(node, static_cast<QORMfNodeReportType>(0), MfFathersOrSons_All, features);
  if (featureCount == 0) return count;
  const bool forward = ForwardOrder(features[1]);
  // The caller's list may already hold nodes, so the parents placed here are counted as the growth
  // from this size.
  const int before = parents.Size();
  for (int step = 1; step <= features.Size() && !remaining.IsEmpty(); ++step) {
    const QORISpecObject_var& visited = features[forward ? step : features.Size() - step + 1];
    const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(visited));
    QORListPtrQORBrpObject kept;
    for (QORBrpObject* parent : remaining) {
      if (parent->GetScope() && parent->GetScope()->GetIdentifier().GetULong32() == number)
        parents.Append(parent);
      else
        kept.Append(parent);
    }
    // Parents already placed leave the working list, so a feature that occurs twice cannot append
    // them again, and the loop ends early once none remain.
    remaining = kept;
  }
  // A parent whose scope matches none of the features is not appended, and -1 tells of it; the
  // parents already placed stay in the list.
  return parents.Size() - before == count ? count : -1;
}

// Collects the node and its ancestors depth first, a node ahead of its parents. The result is in
// the list, as the return value is 0 on all paths. An ancestor reached by two paths is appended
// twice, so callers that need single nodes remove the duplicates afterwards.
int QORZvrBRepAttributeServices::SearchGranFathers(QORBrpObject* node, QORListPtrQORBrpObject& nodes, int& counter,
                                                   QORZvrBAS_Type type) {
  if (!node) return 0;
  nodes.Append(node);
  // A node of type 0 ends its branch: it is collected, but its parents are not asked for.
  if (node->Type() == 0) return 0;
  QORListPtrQORBrpObject parents;
  // The order matters where the first holder of an attribute name wins, hence the sorting; colours
  // take the parents as the graph gives them.
  if (type != kColours)
    SortParentsOfNode(node, parents);
  else
    QORMfGNServices::GetParents(node, parents);
  // The bound stops expansion, not collection: past it, nodes still pending in the outer calls are
  // appended without their parents.
  if (parents.IsEmpty() || counter >= kMaxExpanded) return 0;
  ++counter;
  for (QORBrpObject* parent : parents) SearchGranFathers(parent, nodes, counter, type);
  return 0;
}

// Climbs from a modification node to its father as long as UniqueSonOfFather accepts the pair, and
// answers with the last node reached. If M2 comes from M1 and M1 from C, which is no modification
// node, and both steps are accepted, the answer is C. When the first step is refused, the answer
// is the node itself.
HRESULT QORZvrBRepAttributeServices::GetUnikNodeForAttr(QORBrpObject* node, QORBrpObject*& answer) {
  if (!node) return E_FAIL;
  QORBrpObject* current = node;
  while (current->IsAModificationNode()) {
    QORListPtrQORBrpObject parents;
    if (QORMfGNServices::GetParents(current, parents) == 0) break;
    QORBrpObject* father = nullptr;
    if (parents.Size() == 1) {
      father = parents[1];
    } else {
      QORListPtrQORBrpObject sorted;
      SortParentsOfNode(current, sorted);
      // Among several parents the last in the sorted order is taken, so the part's configured
      // feature order decides which way the climb goes.
      if (!sorted.IsEmpty()) father = sorted[sorted.Size()];
    }
    if (!father || !QORMfGNServices::UniqueSonOfFather(current, father)) break;
    current = father;
  }
  answer = current;
  return S_OK;
}

// Appends to the caller's list, and the status reflects the whole list, including nodes it held
// before. Two naming nodes that climb to the same answer add it twice.
HRESULT QORZvrBRepAttributeServices::GetNodesForAttr(const QORIBRepAccess_var& access, QORListPtrQORBrpObject& nodes) {
  for (QORBrpObject* node : NamingNodesOf(access)) {
    QORBrpObject* answer = nullptr;
    if (SUCCEEDED(GetUnikNodeForAttr(node, answer)) && answer) nodes.Append(answer);
  }
  return nodes.IsEmpty() ? E_FAIL : S_OK;
}

// The identifier of the node's scope is the number of the feature that owns it; that number is
// looked up in the naming context.
QORISpecObject_var QORZvrBRepAttributeServices::GetSpec(QORBrpObject* node, const QORINamingContext_var& context) {
  if (!node || !context || !node->GetScope()) return QORISpecObject_var();
  const std::uint32_t number = node->GetScope()->GetIdentifier().GetULong32();
  return As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, QORMfBRepServices::FindAlways, 0));
}

HRESULT QORZvrBRepAttributeServices::GetNamingContext(const QORIBRepAccess_var& access,
                                                      QORINamingContext_var& context) {
  context = QORINamingContext_var();
  QORBrpScope* scope = access ? access->GetScope() : nullptr;
  // An access without a scope succeeds with a null context, so a caller must test the context and
  // not just the status. GetSpec answers null for such a context.
  if (!scope) return S_OK;
  if (!scope->GetGraph()) return E_FAIL;
  context = As<QORINamingContext>(QORMfBRepServices::FindSpecContainer(scope->GetGraph()));
  return S_OK;
}

int QORZvrBRepAttributeServices::FindParents(const QORIBRepAccess_var& access, QORZvrNodesAndFeatureList& list,
                                             QORZvrBAS_Type type) {
  list.Clear();
  if (!access) return 0;
  try {
    QORINamingContext_var context;
    GetNamingContext(access, context);
    QORListPtrQORBrpObject collected;
    for (QORBrpObject* node : NamingNodesOf(access)) {
      int counter = 0;
      SearchGranFathers(node, collected, counter, type);
    }
    // Faces can have several naming nodes with common ancestors; without this step the same node
    // would be looked up and entered repeatedly. The first occurrence sets the place in the list.
    collected.RemoveNulls();
    collected.RemoveDuplicates();
    for (QORBrpObject* node : collected) {
      const QORISpecObject_var master = QORZvrMasterOf(GetSpec(node, context));
      if (!master) continue;
      auto entry = std::make_unique<QORZvrNodesAndFeature>(node, master);
      // The nodes are copied before the entry is handed over, because it is no longer available to
      // this loop afterwards.
      const QORListPtrQORBrpObject nodes = entry->nodes;
      Add(list, std::move(entry), type);
      if (type != kColours) QORZvrAddSpecificElementParents(list, nodes, master, context);
    }
  } catch (const QORThrown& error) {
    error.Flush();
    // A throw midway empties the list, so callers get 0 and not a partial set of parents.
    list.Clear();
  }
  return list.Size();
}

// S_OK is a datum without the internal import interface, S_FALSE a datum that has it, and E_FAIL
// anything that is not a datum. SUCCEEDED would accept both of the first two, so compare with
// S_OK.
HRESULT QORZvrBRepAttributeServices::IsImportWithoutLink(const QORBaseUnknown_var& feature) {
  if (!feature) return E_INVALIDARG;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour || behaviour->IsADatum() != S_OK) return E_FAIL;
  return As<QORIMechanicalImportInternal>(feature) ? S_FALSE : S_OK;
}
