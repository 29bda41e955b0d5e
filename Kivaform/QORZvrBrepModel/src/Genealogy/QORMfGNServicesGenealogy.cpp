// The genealogy of naming nodes: report types, fathers and sons, descendant tests, the ancestors of a node in
// a scope or back to its origins, its descendants, and the features of ancestor scopes.

#include <algorithm>
#include <deque>
#include <vector>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The partner types of nodes (`QORBrpObject::GetNodeType`).
constexpr int kOrdinaryNode = 0;
// GetParents reads the fathers of such a partner from the node itself, GetChildrens reads its sons
// from the dual node. As a father it is skipped; as a son it is replaced by its dual.
constexpr int kSameIdentifierPartner = 1;
// The mirror case: fathers come from the dual node, sons from the node itself. As a father it is
// handed out; as a son it is skipped.
constexpr int kBridgePartner = 2;
/// The kind field of a node's status byte that lets the simple grandfather walk go on.
constexpr std::uint32_t kKindField = QORBrpRoot::KindMask;
constexpr std::uint32_t kKindGoOn = QORBrpRoot::KindModification;
/// Scopes with this status bit do not count among a father's sons.
constexpr std::uint32_t kLeftOutScope = 4;
constexpr int kVisitedBuckets = 20;

/// The report-type filter of the walks: asked Modification, the node must be one; asked Generation, any node
/// passes; asked Covering, a Modification or Covering node; any other type, none.
bool PassesWalkFilter(const QORBrpObject* node, int type) {
  const QORMfNodeReportType own = QORMfGNServices::GetReportType(node);
  switch (type) {
    case MfNodeModification:
      return own == MfNodeModification;
    case MfNodeGeneration:
      return true;
    case MfNodeCovering:
      return own == MfNodeModification || own == MfNodeCovering;
    default:
      return false;
  }
}

/// Throws on what a walk raised: errors of the library pass the raise hook first.
[[noreturn]] void PassOn(const QORThrown& thrown) {
  if (thrown->IsAKindOf("QORMfError")) QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
  thrown.Rethrow();
}

/// Appends the found nodes that are not null and not already in the list.
void AppendNewNodes(const QORListPtrQORBrpObject& found, QORListPtrQORBrpObject& out) {
  // Locate looks at the whole list, so entries the caller brought count as well: with A already in
  // `out`, the found nodes A, B, B add a single B.
  for (QORBrpObject* node : found)
    if (node && !out.Locate(node)) out.Append(node);
}

// Both pointers are used without a test, so callers check the scope first. A node belongs to the
// scope it names as its own, and also to a scope that merely lists it.
bool BelongsTo(const QORBrpObject* node, const QORBrpScope* scope) {
  return node->GetScope() == scope || QORMfGNServices::IsInScope(node, scope) != 0;
}

}  // namespace

// The type indexes both tables directly, so the enumerators must run from zero in the order of the
// tables. A number outside that range gives "***ERROR***", which keeps it apart from the valid
// enumerator for an invalid report.
QORString QORMfGNServices::GetReportTypeStr(int type, int shortForm) {
  static constexpr const char* kLong[] = {"Modification", "Generation", "Covering", "***Invalid***"};
  static constexpr const char* kShort[] = {"M", "G", "C", "***Invalid***"};
  if (type < MfNodeModification || type > MfNodeInvalidReport) return QORString("***ERROR***");
  return QORString(shortForm ? kShort[type] : kLong[type]);
}

QORString QORMfGNServices::GetReportTypeStr(const QORBrpObject* node, int shortForm) {
  return GetReportTypeStr(GetReportType(node), shortForm);
}

int QORMfGNServices::IsAReportType(const QORBrpObject* node, QORMfNodeReportType type) {
  return GetReportType(node) == type ? 1 : 0;
}

// Follows the same table as PassesWalkFilter, and the two have to change together. Asked
// Generation, even a node with an invalid report is compatible, unlike in the filtered
// IsDescendantOf.
int QORMfGNServices::IsACompatibleReportType(const QORBrpObject* node, QORMfNodeReportType type) {
  const QORMfNodeReportType own = GetReportType(node);
  switch (type) {
    case MfNodeModification:
      return own == MfNodeModification ? 1 : 0;
    case MfNodeGeneration:
      return 1;
    case MfNodeCovering:
      return own == MfNodeModification || own == MfNodeCovering ? 1 : 0;
    default:
      return 0;
  }
}

// Appends to what the list already holds and returns its total size, not the number added: a list
// of 2 that gains 3 fathers gives 5. A null node, an unknown partner type or a missing dual leaves
// the list as it was.
int QORMfGNServices::GetParents(QORBrpObject* node, QORListPtrQORBrpObject& parents) {
  if (!node) return parents.Size();
  QORBrpObject* read = nullptr;
  switch (node->GetNodeType()) {
    case kOrdinaryNode:
    case kSameIdentifierPartner:
      read = node;
      break;
    case kBridgePartner:
      read = GetDualNode(node);
      break;
    default:
      break;
  }
  if (!read) return parents.Size();
  for (QORBrpObject* parent : read->GetFathers()) {
    if (!parent) continue;
    // A same-identifier partner among the fathers is dropped here, whereas GetChildrens swaps such
    // a son for its dual.
    const int partnerType = parent->GetNodeType();
    if (partnerType == kOrdinaryNode || partnerType == kBridgePartner) parents.Append(parent);
  }
  return parents.Size();
}

// Appends and counts like GetParents, but the partner types change roles: here it is the
// same-identifier partner whose links are read on the dual node.
int QORMfGNServices::GetChildrens(QORBrpObject* node, QORListPtrQORBrpObject& children) {
  if (!node) return children.Size();
  QORBrpObject* read = nullptr;
  switch (node->GetNodeType()) {
    case kOrdinaryNode:
    case kBridgePartner:
      read = node;
      break;
    case kSameIdentifierPartner:
      read = GetDualNode(node);
      break;
    default:
      break;
  }
  if (!read) return children.Size();
  for (QORBrpObject* child : read->GetSons()) {
    if (!child) continue;
    if (child->GetNodeType() == kOrdinaryNode) {
      children.Append(child);
    } else if (child->GetNodeType() == kSameIdentifierPartner) {
      // The dual stands in for the partner, so callers get a node whose own sons can be read next.
      // A partner without a dual is left out, which keeps nulls out of the list.
      if (QORBrpObject* partner = GetDualNode(child)) children.Append(partner);
    }
  }
  return children.Size();
}

// Answers whether no other son of the father is a Modification. A null argument leaves its code on
// the trail and answers 1, as if the son were unique. That `son` really is among the father's sons
// is not checked.
unsigned char QORMfGNServices::UniqueSonOfFather(QORBrpObject* son, QORBrpObject* father) {
  constexpr QORTrail trail{"QORMfGNServices::UniqueSonOfFather erreur "};
  if (!son) return trail.Leave(201), 1;
  if (!father) return trail.Leave(202), 1;
  QORListPtrQORBrpObject children;
  GetChildrens(father, children);
  for (QORBrpObject* child : children) {
    const QORBrpScope* scope = child->GetScope();
    if (scope && (scope->GetStatus() & kLeftOutScope) != 0) continue;
    // Generated and covering sons do not compete. With sons S and T, asking for S gives 1 when T
    // is a Generation and 0 when T is a Modification, unless T's scope has the left-out bit. A son
    // without a scope still counts.
    if (child != son && GetReportType(child) == MfNodeModification) return 0;
  }
  return 1;
}

// Takes the node's own mark as a first condition, then rules out marked nodes that merely stem
// from a covering along a chain of single fathers. S_OK comes back for both answers, so callers
// must read the flag; E_FAIL is for a null node alone.
HRESULT QORMfGNServices::IsASimplificationNode(QORBrpObject* node, unsigned char& isSimplification) {
  isSimplification = 0;
  if (!node) return E_FAIL;
  if (!node->IsASimplificationNode()) return S_OK;
  const auto hasOneFather = [](const QORBrpObject* current) { return current->GetFathers().size() == 1; };
  // No father or several fathers settle the answer at once; the climb below is for a marked node
  // with exactly one.
  if (!hasOneFather(node)) {
    isSimplification = 1;
    return S_OK;
  }
  for (const QORBrpObject* current = node;;) {
    const int hostType = QORReportGNAccess::GetNodeType(current);
    if (hostType == static_cast<int>(QORReportNodeType::Covering) ||
        hostType == static_cast<int>(QORReportNodeType::TWBCovering))
      return S_OK;
    const QORBrpObject* parent = current->GetFathers().empty() ? nullptr : current->GetFathers().front();
    // The climb ends below the first father that does not itself have exactly one father, and that
    // father's type is not looked at. If N has the single father P and P has two fathers, just N
    // is tested for covering.
    if (!parent || !hasOneFather(parent)) break;
    current = parent;
  }
  isSimplification = 1;
  return S_OK;
}

// Climbs from the node through GetParents, last found first, whatever the report types on the way.
// A node counts as its own descendant, because the comparison comes before the climb.
int QORMfGNServices::IsDescendantOf(QORBrpObject* node, QORBrpObject* ancestor) {
  if (!node || !ancestor) return 0;
  // Each node is looked at once: a bridge partner reads its fathers from its partner across the bridge, and
  // a partner that descends from it (a damaged part) would lead the walk back to it without end.
  QORBrpHashTable visited;
  visited.Insert(node);
  std::vector<QORBrpObject*> pending{node};
  while (!pending.empty()) {
    QORBrpObject* current = pending.back();
    pending.pop_back();
    if (current == ancestor) return 1;
    // When both nodes are partners of some kind, the dual of the current one decides. If it is not
    // the ancestor, this branch ends here and the partner's fathers are not read; other pending
    // branches go on.
    if (current->GetNodeType() != kOrdinaryNode && ancestor->GetNodeType() != kOrdinaryNode) {
      if (GetDualNode(current) == ancestor) return 1;
      continue;
    }
    // A node of type 0 has been compared with the ancestor by now, but nothing above it is
    // searched.
    if (current->Type() == 0) continue;
    QORListPtrQORBrpObject parents;
    GetParents(current, parents);
    for (QORBrpObject* parent : parents)
      if (visited.Insert(parent) == 1) pending.push_back(parent);
  }
  return 0;
}

// Climbs breadth first, and the report type restricts the nodes that are climbed through, not the
// ancestor itself. Covering is handed to the unfiltered form, which also brings its rule for
// partners.
int QORMfGNServices::IsDescendantOf(QORBrpObject* node, QORBrpObject* ancestor, int reportType) {
  if (!node || !ancestor) return 0;
  if (node == ancestor) return 1;
  if (reportType == MfNodeCovering) return IsDescendantOf(node, ancestor);
  const auto passes = [reportType](const QORBrpObject* current) {
    const QORMfNodeReportType own = GetReportType(current);
    if (reportType == MfNodeModification) return own == MfNodeModification;
    // Stricter than PassesWalkFilter, where Generation lets every node through: here an invalid
    // report stops the climb.
    if (reportType == MfNodeGeneration) return own != MfNodeInvalidReport;
    return true;
  };
  QORBrpHashTable visited;
  std::deque<QORBrpObject*> queue{node};
  visited.Insert(node);
  while (!queue.empty()) {
    QORBrpObject* current = queue.front();
    queue.pop_front();
    // Compared before the filter, so an ancestor of any type can be found. Asked Modification,
    // with N a Modification, its father F a Generation and F's father G: F is found from N, but G
    // is not, since F is not climbed through.
    if (current == ancestor) return 1;
    if (!passes(current)) continue;
    QORListPtrQORBrpObject parents;
    GetParents(current, parents);
    for (QORBrpObject* parent : parents)
      if (visited.Insert(parent) == 1) queue.push_back(parent);
  }
  return 0;
}

int QORMfGNServices::IsInScope(const QORBrpObject* node, const QORBrpScope* scope) {
  constexpr QORTrail trail{"QORMfGNServices::IsInScope erreur "};
  if (!node) return trail.Leave(4780), 0;
  if (!scope) return trail.Leave(4785), 0;
  return scope->LocateMyNode(node);
}

// A feature has history when its scope lists at least one node that names another scope as its
// own, or that has a father. A feature that is not a geometrical element, or has no scope, answers
// 0.
int QORMfGNServices::HasGNHistory(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  QORBrpScope* scope = element ? GetScope(feature, nullptr, 0) : nullptr;
  if (!scope) return 0;
  // Positions start at 1, so the count itself is a valid position and 0 is not.
  for (int position = scope->GetNbNodes(QORBrpScope::All); position >= 1; --position) {
    const QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::All);
    if (node && (node->GetScope() != scope || !node->GetFathers().empty())) return 1;
  }
  return 0;
}

void QORMfGNServices::GetAncestors(QORBrpObject* node, QORBrpScope* scope, int reportType,
                                   QORListPtrQORBrpObject& ancestors) {
  if (!node) return;
  // With a scope the question is turned round: each node listed there is tested as an ancestor.
  // The node itself is appended when the scope lists it, since it counts as its own descendant,
  // and nothing is checked against what the list already holds.
  if (scope) {
    for (QORBrpObject* candidate : scope->GetNodes(QORBrpScope::All))
      if (candidate && IsDescendantOf(node, candidate, reportType)) ancestors.Append(candidate);
    return;
  }
  // This is equality, not the walk's filter. A Modification node asked for Generation does not add
  // its direct parents here, though the walk below still climbs through them.
  if (GetReportType(node) == reportType) {
    QORListPtrQORBrpObject parents;
    GetParents(node, parents);
    for (QORBrpObject* parent : parents) ancestors.Append(parent);
  }
  QORListPtrQORBrpObject fathers;
  // One table serves the whole walk, so an ancestor shared by several branches is climbed once.
  QORBrpHashTable visited(kVisitedBuckets);
  SearchGranFathers(node, static_cast<QORMfNodeReportType>(reportType), nullptr, MfFathersOrSons_InitialOnly, fathers,
                    0, &visited);
  AppendNewNodes(fathers, ancestors);
}

void QORMfGNServices::GetAncestors(QORBrpObject* node, QORBrpScope* scope, QORListPtrQORBrpObject& ancestors) {
  GetAncestors(node, scope, MfNodeModification, ancestors);
}

// Adds one count per node, in node order, so that a caller can cut the common list into slices:
// counts 3, 0, 2 mean that the second node added nothing. Without a scope, an ancestor from the
// grandfather walk that an earlier node already brought is not added again and is missing from the
// later count. A null node raises here, while the single-node form ignores it.
void QORMfGNServices::GetAncestors(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope, int reportType,
                                   QORListPtrQORBrpObject& ancestors, QORRawCollint& counts) {
  for (QORBrpObject* node : nodes) {
    if (!node) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"nodeAppui");
    const int before = ancestors.Size();
    try {
      GetAncestors(node, scope, reportType, ancestors);
    } catch (const QORThrown& thrown) {
      PassOn(thrown);
    }
    counts.Append(ancestors.Size() - before);
  }
}

void QORMfGNServices::GetAncestors(const QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                                   QORListPtrQORBrpObject& ancestors, QORRawCollint& counts) {
  GetAncestors(nodes, scope, MfNodeModification, ancestors, counts);
}

// Climbs the raw father links, without the partner rules of GetParents, as long as the node's kind
// is Modification. The first node of another kind, or without fathers, is appended on each branch,
// so a start node that stops at once yields itself.
int QORMfGNServices::SearchGranFathers(QORBrpObject* node, QORListPtrQORBrpObject& fathers) {
  if (!node) return fathers.Size();
  const auto& parents = node->GetFathers();
  if ((node->GetStatus() & kKindField) != kKindGoOn || parents.empty()) {
    fathers.Append(node);
    return fathers.Size();
  }
  for (QORBrpObject* parent : parents)
    if (parent) SearchGranFathers(parent, fathers);
  // Branches can meet again above several fathers. If N comes from A and B, and both modify O,
  // each branch appends O and one is dropped here. The whole list is cleaned, including what the
  // caller brought.
  if (parents.size() >= 2) fathers.RemoveDuplicates();
  return fathers.Size();
}

namespace {

/// Whether the grandfather walk goes on above a node, given its parents.
bool GoesOnAbove(QORBrpObject* node, const QORListPtrQORBrpObject& parents, std::uint32_t mode, int fatherLimit) {
  // SameConnexity comes first and returns in every case, so StopAtSimplif has no effect when both
  // are set. Without parents it answers false, which makes the walk keep the node as an end point.
  if (HasEveryBit(mode, MfFathersOrSons_SameConnexity)) {
    if (parents.Size() == 1) {
      if (!parents[1]) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"father");
      return QORMfGNServices::UniqueSonOfFather(node, parents[1]) != 0;
    }
    // The limit works as a switch: any positive value admits several fathers, provided the node is
    // the unique Modification son of each one. Zero ends the walk at the join.
    if (parents.Size() > 1 && fatherLimit > 0) {
      for (QORBrpObject* parent : parents) {
        if (!parent) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"father");
        if (!QORMfGNServices::UniqueSonOfFather(node, parent)) return false;
      }
      // The breadcrumb carries the number of fathers negated: three fathers give -3.
      QORSysBftier(-parents.Size(), "QORMfGNServices::SearchGranFathers > continueAlgo mit many fathers", 0);
      return true;
    }
    return false;
  }
  // StopAtSimplif asks for exactly one parent, so a node without parents stops the walk as a join
  // does. In the other modes the answer is true even when there is nothing above.
  return !(HasEveryBit(mode, MfFathersOrSons_StopAtSimplif) && parents.Size() != 1);
}

}  // namespace

// Recursive climb that appends ancestors before the node itself. The node refused by the filter
// may still be kept, but nothing above it is read.
void QORMfGNServices::SearchGranFathers(QORBrpObject* node, QORMfNodeReportType type, QORBrpScope* scope,
                                        std::uint32_t mode, QORListPtrQORBrpObject& fathers, int fatherLimit,
                                        QORBrpHashTable* visited) {
  // A second arrival at a node returns at once and adds nothing. With no table, a shared ancestor
  // is climbed once per path, and the cleaning after the loop removes the repeats.
  if (visited && visited->Insert(node) == 0) return;
  if (!node) return;
  QORListPtrQORBrpObject parents;
  const bool parentsRead = PassesWalkFilter(node, type);
  if (parentsRead) GetParents(node, parents);
  const bool goesOn = GoesOnAbove(node, parents, mode, fatherLimit);
  if (goesOn) {
    for (QORBrpObject* parent : parents) {
      if (!parent) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"father");
      try {
        SearchGranFathers(parent, type, scope, mode, fathers, fatherLimit, visited);
      } catch (const QORThrown& thrown) {
        PassOn(thrown);
      }
      // With InitialOnly in a scope, one find is enough and the other parents are left alone. The
      // test looks at the whole list, so entries the caller brought count as finds too.
      if (HasEveryBit(mode, MfFathersOrSons_InitialOnly) && scope && !fathers.IsEmpty()) break;
    }
    fathers.RemoveDuplicates();
  }
  const QORMfNodeReportType own = GetReportType(node);
  bool kept = false;
  if (!scope) {
    // Without a scope the end points of the climb are kept. A refused node needs its own test,
    // because its empty parent list can still make GoesOnAbove answer true.
    kept = !parentsRead || !goesOn || HasEveryBit(mode, MfFathersOrSons_All) ||
           (HasEveryBit(mode, MfFathersOrSons_AllInitial) && own == MfNodeGeneration);
  } else {
    // In a scope, membership decides, and where the climb ended plays no part. InitialOnly then
    // also demands a Generation or Covering node.
    kept = BelongsTo(node, scope) &&
           (!HasEveryBit(mode, MfFathersOrSons_InitialOnly) || own == MfNodeGeneration || own == MfNodeCovering);
  }
  if (kept) fathers.Append(node);
}

namespace {

/// The walk down of SearchGranSons, with the nodes it is below. A same-identifier partner hands its father
/// the partner's place among its sons; when that partner is the father itself (a damaged part), the father
/// is its own son, and the walk does not go down into a node it is already below.
void SearchSonsBelow(QORBrpObject* node, QORMfNodeReportType type, QORBrpScope* scope, std::uint32_t mode,
                     QORListPtrQORBrpObject& sons, std::vector<const QORBrpObject*>& above) {
  if (!node) return;
  QORListPtrQORBrpObject children;
  QORMfGNServices::GetChildrens(node, children);
  // GetChildrens adds no nulls, so this is a guard; a null would end the walk here before the node
  // itself could be kept.
  for (QORBrpObject* child : children)
    if (!child) return;
  // Holds the current path and not all visited nodes. A son reached by two routes is therefore
  // walked twice, and RemoveDuplicates below drops the repeats.
  above.push_back(node);
  // The filter is put to the son, whereas the walk up puts it to the node it stands on. The start
  // node of the walk down is thus never filtered.
  for (QORBrpObject* child : children)
    if (PassesWalkFilter(child, type) && std::find(above.begin(), above.end(), child) == above.end())
      SearchSonsBelow(child, type, scope, mode, sons, above);
  above.pop_back();
  sons.RemoveDuplicates();
  bool kept = false;
  // With a scope, membership alone decides and the mode is not read.
  if (scope) {
    kept = BelongsTo(node, scope);
  } else {
    // The first condition looks at the sons before filtering: a node whose sons were all refused
    // is not a leaf, and needs one of the mode bits to be kept.
    kept =
        children.IsEmpty() || HasEveryBit(mode, MfFathersOrSons_All) ||
        (HasEveryBit(mode, MfFathersOrSons_AllInitial) && QORMfGNServices::GetReportType(node) == MfNodeGeneration) ||
        (HasEveryBit(mode, MfFathersOrSons_InitialOnly) && node->GetFathers().empty());
  }
  if (kept) sons.Append(node);
}

}  // namespace

// The start node is a candidate as well: called without a scope on a node that has no sons, it
// yields that node.
void QORMfGNServices::SearchGranSons(QORBrpObject* node, QORMfNodeReportType type, QORBrpScope* scope,
                                     std::uint32_t mode, QORListPtrQORBrpObject& sons) {
  std::vector<const QORBrpObject*> above;
  SearchSonsBelow(node, type, scope, mode, sons, above);
}

// Positions start at 1. The first object alone is tried, so callers get null when it is not a
// cell, even if a later one would be.
QORCell_var QORMfGNServices::GetFirstCell(const QORBrpObject* node) {
  if (!node || node->GetNbAssociatedObjects() == 0) return {};
  return As<QORCell>(node->GetAssociatedObject(1));
}

QORTopology_var QORMfGNServices::GetFirstTopology(const QORBrpObject* node) {
  if (!node || node->GetNbAssociatedObjects() == 0) return {};
  return As<QORTopology>(node->GetAssociatedObject(1));
}

namespace {

/// The body of the latest scope of the first node that holds every cell, for the neighbourhood of the cells.
QORBody_var BodyHoldingAll(const QORBrpObject* first, const QORListValQORBaseUnknown_var& cells) {
  // Searches from the last scope back to the first and skips scopes without a body. For bodies B1,
  // B2, B3 where B3 lacks one of the cells, B2 is tested next and returned if it holds them all.
  const auto& scopes = first->GetScopes();
  for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
    const QORBody_var body = QORMfGNServices::GetBody(*scope);
    if (!body) continue;
    bool holdsAll = true;
    for (const QORBaseUnknown_var& cell : cells) holdsAll = holdsAll && body->ContainsCell(As<QORCell>(cell).Get());
    if (holdsAll) return body;
  }
  return {};
}

}  // namespace

// Takes the first cell of each node that has an associated object and passes over the others. The
// body is sought in the scopes of the first such node alone; if none holds all cells, a null body
// goes to the topology service.
int QORMfGNServices::GetCommonNeighborsCells(const QORListPtrQORBrpObject& nodes, QORListValQORBaseUnknown_var& cells) {
  QORListValQORBaseUnknown_var firsts;
  const QORBrpObject* first = nullptr;
  for (const QORBrpObject* node : nodes) {
    if (!node || node->GetNbAssociatedObjects() == 0) continue;
    const QORCell_var cell = GetFirstCell(node);
    if (!first) first = node;
    firsts.Append(cell);
  }
  const QORBody_var body = first ? BodyHoldingAll(first, firsts) : QORBody_var();
  return QORMfTopoServices::GetCommonNeighborsCells(firsts, body, cells);
}

namespace {

// Keeps the order of the scopes. A scope without a feature is passed over, so positions in the two
// lists need not match.
void AppendFeaturesOfScopes(const QORListPtrQORBrpScope& scopes, QORListValQORISpecObject_var& features) {
  for (QORBrpScope* scope : scopes)
    if (const QORISpecObject_var feature = FeatureOfScope(scope)) features.Append(feature);
}

}  // namespace

// The list is emptied first, so each failure leaves it empty. S_OK can also come with an empty
// list, when no ancestor scope has a feature.
HRESULT QORMfGNServices::GetGNAncestorsFeatures(const QORISpecObject_var& feature,
                                                QORListValQORISpecObject_var& features) {
  features.RemoveAll();
  QORBrpScope* scope = feature ? GetScope(feature, nullptr, 0) : nullptr;
  if (!scope) return E_FAIL;
  QORListPtrQORBrpScope ancestors;
  const HRESULT found = scope->GetAncestorsScope(ancestors);
  if (FAILED(found)) return found;
  AppendFeaturesOfScopes(ancestors, features);
  return S_OK;
}

// The order comes entirely from the graph's sorted scopes; nothing is sorted here. A failure of
// the graph is passed on unchanged, while a missing object or graph gives E_FAIL.
HRESULT QORMfGNServices::SortFeaturesByScopes(const QORBaseUnknown_var& object,
                                              QORListValQORISpecObject_var& features) {
  features.RemoveAll();
  QORBrpGraph* graph = object ? GetGraph(object) : nullptr;
  if (!graph) return E_FAIL;
  QORListPtrQORBrpScope sorted;
  const HRESULT found = graph->GetSortedScopes(sorted);
  if (FAILED(found)) return found;
  AppendFeaturesOfScopes(sorted, features);
  return S_OK;
}
