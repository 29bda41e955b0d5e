// The targets a reorder may take: every feature of the part that the receiving set accepts for a group free
// of its root, and for a linked group the places of each branch between the last feature it depends on and
// the first feature that depends on it.

#include <algorithm>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

using List = QORListValQORBaseUnknown_var;
using Graph = QORZvrReorderGraphServices;
using QORZvrReorderStructure::ExpandedContentOf;

namespace {

// The mode fixes the rank a set takes in the expanded list: for a set S holding a and b, the first
// gives a, b, S and the second S, a, b. Ranks compared with each other must come from the same
// expansion.
constexpr int kSetAfterContent = 1;
constexpr int kSetBeforeContent = 2;
constexpr const char* kSpecObject = "QORISpecObject";
constexpr const char* kBasicTool = "QORIBasicTool";

// Appends to both lists without clearing them and keeps the incoming order within each.
void Split(const List& objects, List& solids, List& others) {
  for (const auto& object : objects) (IsASolid(object) ? solids : others).Append(object);
}

// With `all` set the search takes every child of the given type, otherwise only the direct ones. A
// father that does not support QORIDescendants gives an empty list, so callers need no check of
// their own.
List Children(const QORISpecObject_var& father, const char* interfaceName, bool all) {
  List children;
  const auto descendants = As<QORIDescendants>(father);
  if (!descendants) return children;
  for (const auto& child :
       all ? descendants->GetAllChildren(interfaceName) : descendants->GetDirectChildren(interfaceName))
    children.Append(child);
  return children;
}

/// The head of a branch followed by its content, a set placed before its own content, with the moved
/// objects as the expansion's exclusion list.
List HeadAndContent(const QORBaseUnknown_var& head, const List& moved) {
  List list{head};
  list.Append(ExpandedContentOf(head, kSetBeforeContent, &moved));
  return list;
}

int RecordMode() { return QORZvrLevelManagerCommon::ZVR_REORDER_SECBRANCH() ? 1 : 0; }

}  // namespace

/// The bounds of one branch of the expanded list, for the solid and the other moved objects; a count of 0
/// leaves its bound missing.
struct QORZvrReorderObject::BranchBounds {
  // First and last rank of the branch in the expanded list, 1-based and both inclusive.
  int head = 0;
  int end = 0;
  // A low is the rank of the last feature the moved objects depend on, a high that of the first
  // feature depending on them.
  int lowOthers = 0;
  int highOthers = 0;
  // Counts the moved objects that gave a bound, not the parents or children found: one object with
  // three parents counts once.
  int lowOthersCount = 0;
  int highOthersCount = 0;
  int lowSolids = 0;
  int highSolids = 0;
  int lowSolidsCount = 0;
  int highSolidsCount = 0;
};

// Fails with E_FAIL before touching the list if a diagnosis was recorded. Otherwise it returns
// S_OK when at least one target remains and S_FALSE when none does. Targets are appended to what
// the caller passes in, and the final filter runs over those entries too.
HRESULT QORZvrReorderObject::ComputeAuthorizedTargets(List& targets) {
  if (diagnosisCount_ > 0) return E_FAIL;
  bool interbranchSets = false;
  // This must precede the dispatch below, since AddLinkedGroupTargets reads
  // interbranchSingleObject_ to decide whether to offer the top-level tools as well.
  if (QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() && interbranch_) {
    interbranchSets = singleOrderedSet_ == 1;
    if (objectsToMove_.Size() == 1 && QORZvrSetServices::IsAnOrderedSet(objectsToMove_[1], 0) == S_OK)
      interbranchSingleObject_ = 1;
  }
  if (orderedProcessing_ == 1 && consecutiveLinkedGroup_ == 1)
    AddLinkedGroupTargets(targets);
  else
    AddFreeTargets(targets, interbranchSets);
  RemoveMovedFromTargets(targets);
  // Set even when the list came out empty: an empty result is still a computed one.
  targetsComputed_ = 1;
  return targets.IsEmpty() ? S_FALSE : S_OK;
}

// No dependency bounds are worked out here; candidates are gathered by case and IsAuthorizedTarget
// alone decides. The part itself is a candidate in each case that gets past the early return.
void QORZvrReorderObject::AddFreeTargets(List& targets, bool interbranchSets) {
  List candidates{part_};
  bool blockCheck = false;
  if (autonomousGroup_ == 1 || !singleOrderedSet_) {
    // A linked group in an ordered root that is not consecutive has nowhere to go.
    if (autonomousGroup_ != 1 && orderedProcessing_ == 1) return;
    candidates.Append(Children(part_, kSpecObject, true));
  } else if (interbranchSets) {
    // Tools at any depth are gathered here, and this is the one case that turns the block check
    // on.
    candidates.Append(Children(part_, kBasicTool, true));
    blockCheck = true;
  } else {
    // Only direct tools of the part without children are kept; one that does not support
    // QORIDescendants counts as childless.
    for (const auto& tool : Children(part_, kBasicTool, false)) {
      const auto members = As<QORIDescendants>(tool);
      if (!members || members->GetNumberOfChildren() == 0) candidates.Append(tool);
    }
  }
  for (const auto& candidate : candidates)
    if (Graph::IsAuthorizedTarget(objectsToMove_, candidate, position_, blockCheck, interbranch_))
      targets.Append(candidate);
}

// Builds one flat list of the root and its content, possibly followed by other branches, then
// turns dependencies into rank limits within it. Each entry of `tops` heads a branch, and the root
// is always rank 1.
void QORZvrReorderObject::AddLinkedGroupTargets(List& targets) {
  const QORBaseUnknown_var root = orderedRoot_;
  List full{root};
  List skipped;
  const int mode = position_ == QORZviReorderBefore ? kSetBeforeContent : kSetAfterContent;
  full.Append(ExpandedContentOf(root, mode, &objectsInRootOrder_, &skipped));

  List solids;
  List others;
  Split(objectsInRootOrder_, solids, others);
  List tops{root};
  if (!solids.IsEmpty() && others.IsEmpty()) Graph::AddReceivingBodies(objectsInRootOrder_, root, full, tops);
  if (!others.IsEmpty() && (QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() || interbranch_))
    Graph::AddOtherRootBranches(objectsInRootOrder_, root, full, tops);
  // Stored only after the calls above have had their chance to extend the list, so that the
  // members hold the same ranks as the bounds below.
  ordered_ = full;
  expandedRoot_ = full;

  // moved_ has to be complete before the loop, because BoundOthers and BoundSolids pass it to the
  // graph queries.
  moved_ = objectsInRootOrder_;
  Graph::AddMovingContent(moved_);
  List movedSolids;
  List movedOthers;
  Split(moved_, movedSolids, movedOthers);

  for (int rank = 1; rank <= tops.Size(); ++rank) {
    BranchBounds bounds = BoundsOfBranch(full, tops, rank, skipped, movedOthers, movedSolids);
    if (rank == 1)
      OfferRootBranch(targets, full, bounds, solids);
    else
      OfferOtherBranch(targets, full, As<QORISpecObject>(tops[rank]), bounds, solids);
  }
  if (QORZvrLevelManagerCommon::ZVR_REORDER_INTERBRANCH() && interbranchSingleObject_ == 1 && interbranch_)
    OfferTopLevelTools(targets);
}

// Needs every head to be present in `full`, in the same order as in `tops`, because a branch ends
// just before the next head. With 10 entries and heads at 1 and 7, the root branch spans 1 to 6
// and the second 7 to 10.
QORZvrReorderObject::BranchBounds QORZvrReorderObject::BoundsOfBranch(const List& full, const List& tops, int rank,
                                                                      const List& skipped, const List& movedOthers,
                                                                      const List& movedSolids) {
  BranchBounds bounds;
  bounds.head = full.Locate(tops[rank]);
  bounds.end = rank < tops.Size() ? full.Locate(tops[rank + 1]) - 1 : full.Size();
  // Defaults used while no dependency is found. In the example above the root gets 0 and 10, the
  // second branch 7 and 11. The root's upper default covers the whole list, not just its branch;
  // OfferRange later drops entries that are not the root's own content.
  bounds.lowOthers = bounds.lowSolids = rank == 1 ? 0 : bounds.head;
  bounds.highOthers = bounds.highSolids = rank == 1 ? full.Size() : bounds.end + 1;
  List branch;
  for (int index = bounds.head; index <= bounds.end; ++index) branch.Append(full[index]);
  BoundOthers(full, branch, skipped, movedOthers, bounds);
  BoundSolids(full, branch, skipped, movedSolids, bounds);
  return bounds;
}

// Each moved object yields at most one low and one high. The group moves as a whole, so the
// tightest values win: the largest low and the smallest high.
void QORZvrReorderObject::BoundOthers(const List& full, const List& branch, const List& skipped,
                                      const List& movedOthers, BranchBounds& bounds) {
  const int recordMode = RecordMode();
  std::vector<int> lows;
  std::vector<int> highs;
  for (const auto& object : movedOthers) {
    const int at = full.Locate(object);
    // An object absent from the expanded list has no rank to compare parents with, so it gives no
    // low; its children are still searched.
    if (at > 0) {
      List parents;
      QORBaseUnknown_var holder;
      Graph::GetParentsBefore(object, moved_, branch, 1, skipped, parents, 0, holder, recordMode, brepRecords_,
                              parentChildRecords_);
      parents.RemoveDuplicates();
      int low = 0;
      for (const auto& parent : parents) {
        const int index = full.Locate(parent);
        // Parents that move along with the group set no limit, nor do those ranked after the
        // object. For an object at 8 with parents at 3 and 5, the low is 5.
        if (!objectsInRootOrder_.Locate(parent) && index > 0 && index < at) low = std::max(low, index);
      }
      if (low > 0) lows.push_back(low);
    }
    List children;
    QORBaseUnknown_var first;
    QORBaseUnknown_var secondary;
    Graph::GetChildrenAfter(object, moved_, branch, 1, skipped, children, first, recordMode, secondary,
                            parentChildRecords_);
    int high = 0;
    for (const auto& child : children)
      if (const int index = full.Locate(child); index > 0 && (high == 0 || index < high)) high = index;
    if (high > 0) highs.push_back(high);
  }
  if (!lows.empty()) {
    bounds.lowOthersCount = static_cast<int>(lows.size());
    bounds.lowOthers = *std::max_element(lows.begin(), lows.end());
  }
  if (!highs.empty()) {
    bounds.highOthersCount = static_cast<int>(highs.size());
    bounds.highOthers = *std::min_element(highs.begin(), highs.end());
  }
}

// Unlike BoundOthers, a solid missing from the expanded list is skipped altogether, children
// included.
void QORZvrReorderObject::BoundSolids(const List& full, const List& branch, const List& skipped,
                                      const List& movedSolids, BranchBounds& bounds) {
  const int recordMode = RecordMode();
  const bool orderedRoot = QORZvrSetServices::IsAnOrderedSet(orderedRoot_, 0) == S_OK;
  std::vector<int> lows;
  std::vector<int> highs;
  for (const auto& solid : movedSolids) {
    const int at = full.Locate(solid);
    if (at <= 0) continue;
    List parents;
    Graph::GetSolidParentsBefore(solid, moved_, branch, skipped, parents, recordMode, brepRecords_,
                                 parentChildRecords_);
    int low = 0;
    for (const auto& parent : parents)
      if (const int index = full.Locate(parent); index > 0 && (index <= at || orderedRoot)) low = std::max(low, index);
    if (low > 0) lows.push_back(low);
    List children;
    Graph::GetSolidChildrenAfter(solid, moved_, branch, skipped, children, brepRecords_, parentChildRecords_);
    int high = 0;
    for (const auto& child : children) {
      int index = full.Locate(child);
      // An unlocated child has index 0 and enters this branch too.
      if (position_ == QORZviReorderBefore && index < at) {
        // Before a set that holds the solid, the bound is the end of that set's content.
        if (!QORMfGraphServices::IsAggregatedBy(As<QORISpecObject>(solid), As<QORISpecObject>(child))) continue;
        const List content = ExpandedContentOf(child, kSetBeforeContent);
        // With a set at 4, its content at 5 to 7 and the solid at 6, the bound becomes 7 instead
        // of 4. Empty content gives 0, which the test below ignores.
        index = content.IsEmpty() ? 0 : full.Locate(content[content.Size()]);
      }
      if (index > 0 && (high == 0 || index < high)) high = index;
    }
    if (high > 0) highs.push_back(high);
  }
  if (!lows.empty()) {
    bounds.lowSolidsCount = static_cast<int>(lows.size());
    bounds.lowSolids = *std::max_element(lows.begin(), lows.end());
  }
  if (!highs.empty()) {
    bounds.highSolidsCount = static_cast<int>(highs.size());
    bounds.highSolids = *std::min_element(highs.begin(), highs.end());
  }
}

// With the last parent at 5 and the first child at 9, a move after a target may use 5 to 8, and a
// move before a target 6 to 9.
void QORZvrReorderObject::OfferRootBranch(List& targets, const List& full, const BranchBounds& bounds,
                                          const List& solids) {
  int high = std::min(bounds.highOthers, bounds.highSolids);
  bool inside = true;
  const bool bounded = bounds.highSolidsCount > 0 || bounds.highOthersCount > 0;
  // Landing after or inside the child itself would put the group behind it, so the range stops one
  // short. The root is then withheld as well, since the group may not go to the end of its
  // content.
  if (position_ != QORZviReorderBefore && bounded) {
    --high;
    inside = false;
  }
  // Rank 1 is the root, which OfferRange adds separately for an inside move.
  int low = 2;
  if (bounds.lowSolidsCount > 0 || bounds.lowOthersCount > 0) {
    low = std::max({bounds.lowOthers, bounds.lowSolids, 2});
    if (position_ == QORZviReorderBefore) ++low;
  }
  const QORBaseUnknown_var root = orderedRoot_;
  OfferRange(targets, full, root, low, high, inside, solids, false);
}

void QORZvrReorderObject::OfferOtherBranch(List& targets, const List& full, const QORISpecObject_var& head,
                                           const BranchBounds& bounds, const List& solids) {
  const int next = bounds.end + 1;
  const int highOthers = bounds.highOthersCount > 0 ? bounds.highOthers : next;
  const int highSolids = bounds.highSolidsCount > 0 ? bounds.highSolids : next;
  int high = std::min(highOthers, highSolids);
  // With no child in the branch, `high` stays one past its end and the head may be offered. For a
  // branch from 7 to 10, that leaves 10 as the last target; a child at 9 leaves 8, or 9 for a move
  // before, and withholds the head.
  const bool inside = next <= high;
  if (position_ != QORZviReorderBefore || inside) --high;
  const int lowOthers = bounds.lowOthersCount > 0 ? bounds.lowOthers : bounds.head + 1;
  const int lowSolids = bounds.lowSolidsCount > 0 ? bounds.lowSolids : bounds.head + 1;
  const int bound = std::max(lowOthers, lowSolids);
  int low = std::max(bounds.head + 1, bound);
  if (position_ == QORZviReorderBefore && bound > bounds.head + 1) ++low;
  OfferRange(targets, full, head, low, high, inside, solids, true);
}

// Walks the ranks low to high, both inclusive and clamped to the list, and offers those that
// belong to this head and pass the authorization check. A low above the high offers nothing from
// the range, yet the head can still be added.
void QORZvrReorderObject::OfferRange(List& targets, const List& full, const QORBaseUnknown_var& head, int low, int high,
                                     bool inside, const List& solids, bool blockCheck) {
  List candidates = HeadAndContent(head, objectsInRootOrder_);
  Graph::FilterSolidCandidates(head, solids, position_, candidates);
  // The solid filter may have removed the head, in which case it must not come back through the
  // final step.
  if (position_ == QORZviReorderInside && !candidates.Locate(head)) inside = false;
  for (int index = std::max(low, 1); index <= std::min(high, full.Size()); ++index)
    if (candidates.Locate(full[index]) &&
        Graph::IsAuthorizedTarget(objectsToMove_, full[index], position_, blockCheck, interbranch_))
      targets.Append(full[index]);
  // Callers start the range past the head, so this does not offer it twice.
  if (position_ == QORZviReorderInside && inside &&
      Graph::IsAuthorizedTarget(objectsToMove_, head, position_, blockCheck, interbranch_))
    targets.Append(head);
}

// The part is a candidate only for an inside move, and the block check follows the same condition.
void QORZvrReorderObject::OfferTopLevelTools(List& targets) {
  const bool inside = position_ == QORZviReorderInside;
  List candidates;
  if (inside) candidates.Append(part_);
  candidates.Append(Children(part_, kBasicTool, false));
  for (const auto& candidate : candidates)
    if (Graph::IsAuthorizedTarget(objectsToMove_, candidate, position_, inside, interbranch_))
      targets.Append(candidate);
}

// A feature cannot be placed relative to itself or to something that hangs below it, so the moved
// objects and all their graph children are dropped. The order of the remaining targets is kept.
void QORZvrReorderObject::RemoveMovedFromTargets(List& targets) const {
  List below;
  for (const auto& object : objectsToMove_)
    for (const auto& child : QORMfGraphServices::GetAllGraphChildren(object))
      if (!below.Locate(child)) below.Append(child);
  List kept;
  for (const auto& target : targets)
    if (!below.Locate(target) && !objectsToMove_.Locate(target)) kept.Append(target);
  targets = kept;
}
