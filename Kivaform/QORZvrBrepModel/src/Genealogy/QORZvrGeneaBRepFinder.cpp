// The ancestors and descendants of an access in another feature's result, found through its genealogy
// supports, and the groups that gather those supports.

#include "Kivaform/QORZvrBrepModel/QORZvrGeneaBRepFinder.h"

#include <iostream>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrGeneaSupportsGrouper.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// Finds the ancestors or descendants of a volume in the result of another feature, working through
// the faces that bound it. The naming nodes of these faces each open a group holding their
// relatives in the target scope, and the relatives are extended to cells of the volume's dimension
// in the target body. A cell is kept when it is the sole one of its group or is reached from more
// than one group, and the kept cells are decoded into accesses. All groups have to be filled
// before the filter runs, because it compares them with one another.
QOR_REGISTER(QORZvrGeneaBRepFinder).Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kFindGenea{"QORZvrGeneaBRepFinder::FindGenea"};
constexpr QORTrail kUsingSupports{"QORZvrGeneaBRepFinder::FindGeneaUsingGeneaSupports"};
constexpr QORTrail kSupports{"QORZvrGeneaBRepFinder::GetGeneaSupports"};
constexpr QORTrail kDecode{"QORZvrGeneaBRepFinder::DecodeToposInScope"};
/// A cell node, as opposed to a domain node (`QORBrpObject::GetTopologyType`).
constexpr int kCellNode = 0;
// The two modes a caller may ask for; the grouper refuses any other value once it has a node to
// treat.
constexpr int kAncestors = 1;
constexpr int kDescendants = 2;

/// "Genea Descendants for group #2/6 : 41, 57"
void TraceGroup(int mode, int group, const QORZvrGeneaSupportsGrouper& grouper,
                const QORListValQORBaseUnknown_var& topologies) {
  std::cout << "Genea " << (mode == kAncestors ? "Ancestors" : "Descendants") << " for group #" << group << "/"
            << grouper.GetGroupCount() << " : ";
  const char* separator = "";
  for (const QORBaseUnknown_var& topology : topologies) {
    if (const auto* geometry = dynamic_cast<const QORGeometry*>(topology.Get()))
      std::cout << separator << geometry->GetTag();
    separator = ", ";
  }
  std::cout << std::endl;
}

}  // namespace

HRESULT QORZvrGeneaBRepFinder::FindGenea(QORListPtrQORIBRepAccess& found, const QORIBRepAccess_var& access,
                                         const QORISpecObject_var& feature, QORMfNodeReportType reportType,
                                         QORMfGNNavigMode navigationMode, int mode) {
  if (!access) return kFindGenea.Fail(1);
  if (!feature) return kFindGenea.Fail(2);
  found.RemoveAll();
  const QORTopology_var topology = access->GetTopology();
  if (!topology) return kFindGenea.Fail(3);
  const QORBrpObject* node = access->GetTopologyNode();
  // An access without a cell, or one whose node is already a cell node, gives success with an
  // empty list. Callers must not read an empty result as a failure.
  if (!CellOf(topology) || (node && node->GetTopologyType() == kCellNode)) return S_OK;
  if (FAILED(FindGeneaUsingGeneaSupports(found, access, feature, reportType, navigationMode, mode)))
    return kFindGenea.Fail(4);
  return S_OK;
}

// Adds to found without emptying it; FindGenea does that beforehand. The access needs a node that
// lies in a scope, since the support nodes are looked for there.
HRESULT QORZvrGeneaBRepFinder::FindGeneaUsingGeneaSupports(QORListPtrQORIBRepAccess& found,
                                                           const QORIBRepAccess_var& access,
                                                           const QORISpecObject_var& feature,
                                                           QORMfNodeReportType reportType, QORMfGNNavigMode, int mode) {
  if (!access) return kUsingSupports.Fail(1);
  if (!feature) return kUsingSupports.Fail(2);
  const QORTopology_var topology = access->GetTopology();
  if (!topology) return kUsingSupports.Fail(3);
  QORCell* cell = CellOf(topology);
  if (!cell) return kUsingSupports.Fail(4);

  QORListValQORBaseUnknown_var supports;
  // For a cell that is not a volume this leaves the supports empty: no group is made and the
  // result is an empty success.
  if (FAILED(GetGeneaSupports(topology, access->GetBody(), supports))) return kUsingSupports.Fail(4);
  const QORBrpObject* node = access->GetTopologyNode();
  QORBrpScope* supportScope = node ? node->GetScope() : nullptr;
  if (!supportScope) return kUsingSupports.Fail(5);
  QORBrpScope* targetScope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  if (!targetScope) return kUsingSupports.Fail(6);
  const QORBody_var targetBody = AssociatedBodyOf(targetScope);
  if (!targetBody) return kUsingSupports.Fail(9);
  // Cells are sought in the target at the dimension of the starting cell, so a volume leads to
  // volumes and not to the faces used on the way.
  const int dimension = cell->GetDimension();

  QORZvrGeneaSupportsGrouper grouper;
  if (FAILED(grouper.Init(supports, supportScope, targetScope, reportType, mode))) return kUsingSupports.Fail(7);
  // Groups count from 1. GetGeneaTopos reads 0 as all groups together, which would mix what the
  // filter needs apart.
  for (int group = 1; group <= grouper.GetGroupCount(); ++group) {
    QORListValQORBaseUnknown_var topologies;
    if (FAILED(grouper.GetGeneaTopos(topologies, group))) return kUsingSupports.Fail(8);
    for (const QORBaseUnknown_var& genealogy : topologies) {
      if (!dynamic_cast<QORTopology*>(genealogy.Get())) return kUsingSupports.Fail(11);
      QORListValQORBaseUnknown_var cells;
      if (FAILED(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(genealogy, targetBody, dimension, cells)))
        return kUsingSupports.Fail(10);
      // The cells of all the relatives of one support node are pooled in the same group, where
      // repeats are dropped.
      if (FAILED(grouper.AssociateToposToGroup(cells, group))) return kUsingSupports.Fail(12);
    }
    TraceGroup(mode, group, grouper, topologies);
  }
  QORListValQORBaseUnknown_var result;
  if (FAILED(grouper.GetFilteredAssociatedTopos(result))) return kUsingSupports.Fail(42);
  if (FAILED(DecodeToposInScope(result, targetScope, found))) return kUsingSupports.Fail(11);
  return S_OK;
}

// The supports of a volume are its boundary faces in the body: a box gives six. Without a body
// there are none, which is still a success.
HRESULT QORZvrGeneaBRepFinder::GetGeneaSupports(const QORTopology_var& topology, const QORBody_var& body,
                                                QORListValQORBaseUnknown_var& supports) {
  QORCell* cell = CellOf(topology);
  if (!topology) return kSupports.Fail(1);
  if (!cell || cell->GetDimension() != QORCellDimension::Volume) return S_OK;
  const QORListPtrQORCell faces = body ? body->GetBoundaryCells(cell) : QORListPtrQORCell();
  if (FAILED(QORZvrZNDConversionsServices::ConvertListForZND(faces, supports, 0))) return kSupports.Fail(2);
  return S_OK;
}

// Accesses are appended as they are decoded. When a later topology fails, the earlier ones stay in
// the list, so it should be read only on success.
HRESULT QORZvrGeneaBRepFinder::DecodeToposInScope(const QORListValQORBaseUnknown_var& topologies, QORBrpScope* scope,
                                                  QORListPtrQORIBRepAccess& accesses) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) return kDecode.Fail(1);
  return kDecode.Guard(9999, [&]() -> HRESULT {
    for (const QORBaseUnknown_var& entry : topologies) {
      const auto topology = As<QORTopology>(entry);
      if (!topology) return kDecode.Fail(2);
      const QORIBRepAccess_var access = factory->DecodeInScope(topology, scope, MfSelectInitReuse);
      if (!access) return kDecode.Fail(3);
      accesses.Append(access);
    }
    return S_OK;
  });
}

// ---- The groups ------------------------------------------------------------------------------------------

namespace {
constexpr QORTrail kAddTopos{"QORZvrGeneaSupportsGroup::AddAssociatedTopos"};
constexpr QORTrail kInit{"QORZvrGeneaSupportsGrouper::Init"};
constexpr QORTrail kSupportsNodes{"QORZvrGeneaSupportsGrouper::GetAssociatedSupportsNodes"};
constexpr QORTrail kGeneaTopos{"QORZvrGeneaSupportsGrouper::GetGeneaTopos"};
constexpr QORTrail kAssociate{"QORZvrGeneaSupportsGrouper::AssociateToposToGroup"};
constexpr QORTrail kFiltered{"QORZvrGeneaSupportsGrouper::GetFilteredAssociatedTopos"};
constexpr QORTrail kAnotherGroup{"QORZvrGeneaSupportsGrouper::IsTopoAssociatedWithAnotherGroup"};

bool IsTopology(const QORBaseUnknown_var& object) { return dynamic_cast<QORTopology*>(object.Get()) != nullptr; }
}  // namespace

// Repeats have to be left out because the filter looks at the size of the group: a cell reached
// through two relatives must still count as one. An object that is not a topology stops the call,
// with those before it already added.
HRESULT QORZvrGeneaSupportsGroup::AddAssociatedTopos(const QORListValQORBaseUnknown_var& topologies) {
  for (const QORBaseUnknown_var& topology : topologies) {
    if (!IsTopology(topology)) return kAddTopos.Fail(1);
    if (!associated_.Locate(topology)) associated_.Append(topology);
  }
  return S_OK;
}

HRESULT QORZvrGeneaSupportsGroup::GetAssociatedTopos(QORListValQORBaseUnknown_var& topologies) const {
  topologies = associated_;
  return S_OK;
}

HRESULT QORZvrGeneaSupportsGroup::GetGeneaNodes(QORListPtrQORBrpObject& nodes) const {
  nodes = genealogyNodes_;
  return S_OK;
}

// Turns the group number, counted from 1, into an index counted from 0. A number out of range
// gives null, which the callers report as a failure.
const QORZvrGeneaSupportsGroup* QORZvrGeneaSupportsGrouper::GetGroup(int group) const {
  return group >= 1 && group <= GetGroupCount() ? groups_[static_cast<std::size_t>(group - 1)].get() : nullptr;
}

// Makes one group per support node, not per support, and keeps a group even if the node has no
// relatives in the target scope. Earlier groups are dropped once the new nodes have been gathered.
HRESULT QORZvrGeneaSupportsGrouper::Init(const QORListValQORBaseUnknown_var& supports, QORBrpScope* supportScope,
                                         QORBrpScope* targetScope, QORMfNodeReportType reportType, int mode) {
  if (!supportScope) return kInit.Fail(1);
  if (!targetScope) return kInit.Fail(2);
  QORListPtrQORBrpObject nodes;
  if (FAILED(GetAssociatedSupportsNodes(supports, supportScope, nodes))) return kInit.Fail(3);
  groups_.clear();
  groups_.reserve(static_cast<std::size_t>(nodes.Size()));
  for (QORBrpObject* node : nodes) {
    if (!node) return kInit.Fail(5);
    // Both searches are limited to the target scope; for descendants this is the branch of UnGroup
    // that tests the nodes of a scope.
    QORListPtrQORBrpObject genealogy;
    if (mode == kAncestors)
      QORMfGNServices::GetAncestors(node, targetScope, reportType, genealogy);
    else if (mode == kDescendants)
      QORMfGNServices::UnGroup(node, targetScope, reportType, genealogy);
    else
      return kInit.Fail(69);
    groups_.push_back(std::make_unique<QORZvrGeneaSupportsGroup>(node, std::move(genealogy)));
  }
  return S_OK;
}

// The nodes are emptied once, before the loop, and then gather the finds of all the supports. A
// support that is not a cell fails the call.
HRESULT QORZvrGeneaSupportsGrouper::GetAssociatedSupportsNodes(const QORListValQORBaseUnknown_var& supports,
                                                               QORBrpScope* scope, QORListPtrQORBrpObject& nodes) {
  if (!scope) return kSupportsNodes.Fail(1);
  nodes.RemoveAll();
  for (const QORBaseUnknown_var& support : supports) {
    if (!CellOf(support)) return kSupportsNodes.Fail(100);
    scope->FindNodesAssociatedToObject(support, nodes);
  }
  return S_OK;
}

// Group 0 stands for all groups. A negative number passes the first test but finds no group and
// fails in the loop. The topologies are appended to what the list already holds.
HRESULT QORZvrGeneaSupportsGrouper::GetGeneaTopos(QORListValQORBaseUnknown_var& topologies, int group) const {
  if (group > GetGroupCount()) return kGeneaTopos.Fail(1);
  const int first = group == 0 ? 1 : group;
  const int last = group == 0 ? GetGroupCount() : group;
  for (int position = first; position <= last; ++position) {
    const QORZvrGeneaSupportsGroup* current = GetGroup(position);
    if (!current) return kGeneaTopos.Fail(2);
    QORListPtrQORBrpObject nodes;
    current->GetGeneaNodes(nodes);
    for (const QORBrpObject* node : nodes) {
      if (!node) return kGeneaTopos.Fail(4);
      // The first associated object stands for the node. A node without one gives null, which
      // fails the topology test just below.
      const QORBaseUnknown_var object = node->GetNbAssociatedObjects() > 0 ? node->GetAssociatedObject(1) : nullptr;
      if (!IsTopology(object)) return kGeneaTopos.Fail(5);
      topologies.Append(object);
    }
  }
  return S_OK;
}

// Needs a real group, from 1 to the count; the 0 that GetGeneaTopos accepts is refused here.
HRESULT QORZvrGeneaSupportsGrouper::AssociateToposToGroup(const QORListValQORBaseUnknown_var& topologies, int group) {
  if (group < 1 || group > GetGroupCount()) return kAssociate.Fail(1);
  QORZvrGeneaSupportsGroup* current = groups_[static_cast<std::size_t>(group - 1)].get();
  if (!current) return kAssociate.Fail(2);
  if (FAILED(current->AddAssociatedTopos(topologies))) return kAssociate.Fail(3);
  return S_OK;
}

// Takes groups {A, B}, {B, C} and {D} to the list B, D: B is found in two groups, D is alone in
// its own, while A and C are seen once beside other candidates and are left out.
HRESULT QORZvrGeneaSupportsGrouper::GetFilteredAssociatedTopos(QORListValQORBaseUnknown_var& topologies) const {
  topologies.RemoveAll();
  for (int group = 1; group <= GetGroupCount(); ++group) {
    const QORZvrGeneaSupportsGroup* current = GetGroup(group);
    if (!current) return kFiltered.Fail(1);
    QORListValQORBaseUnknown_var candidates;
    current->GetAssociatedTopos(candidates);
    for (const QORBaseUnknown_var& candidate : candidates) {
      if (!IsTopology(candidate)) return kFiltered.Fail(3);
      if (topologies.Locate(candidate)) continue;
      // A sole candidate has no rival in its group and is kept without asking the others.
      bool shared = candidates.Size() == 1;
      // Looking at later groups is enough. A cell shared with an earlier group was kept when that
      // group was read, and the Locate above has already passed over it.
      if (!shared && FAILED(IsTopoAssociatedWithAnotherGroup(group + 1, candidate, shared))) return kFiltered.Fail(4);
      if (shared) topologies.Append(candidate);
    }
  }
  return S_OK;
}

// Searches from the given group to the last and stops at the first match. A start past the last
// group, as happens for the last one, finds nothing and still succeeds.
HRESULT QORZvrGeneaSupportsGrouper::IsTopoAssociatedWithAnotherGroup(int first, const QORBaseUnknown_var& topology,
                                                                     bool& found) const {
  found = false;
  for (int group = first; group <= GetGroupCount(); ++group) {
    const QORZvrGeneaSupportsGroup* current = GetGroup(group);
    if (!current) return kAnotherGroup.Fail(1);
    QORListValQORBaseUnknown_var candidates;
    current->GetAssociatedTopos(candidates);
    if (candidates.Locate(topology)) {
      found = true;
      return S_OK;
    }
  }
  return S_OK;
}
