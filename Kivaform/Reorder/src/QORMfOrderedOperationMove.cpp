// The move of a group inside an ordered body: the re-plug of the inputs around the group's old and new
// places is planned before anything moves, the group is placed after its target or at the head or the
// tail of a container, the plan is carried out, and a feature near the new place may become current.

#include <algorithm>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORMfOrderedOperation.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

using List = QORListValQORBaseUnknown_var;
using Nav = QORHBNavigServices;

using QORZvrReorderStructure::ChildrenOf;
using QORZvrReorderStructure::ExpandedContentOf;
using QORZvrReorderStructure::ParentsOf;

namespace {

// Equal to S_FALSE, so FAILED() does not catch it: callers must compare with this constant by
// value.
constexpr HRESULT kReplaceRefused = 1;
constexpr const char* kGeometryModified = "GeometryModified";

/// True when the object is a feature of a part container; `part` is then that container's part.
bool InPartContainer(const QORBaseUnknown_var& object, QORISpecObject_var& part) {
  // On false, `part` is left as it was, so a caller must test the result before reading it.
  const auto feature = As<QORISpecObject>(object);
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  if (!container) return false;
  part = container->GetPart();
  return true;
}

/// Whether the feature starts or continues a chain of modifications in the list.
bool IsChained(const List& list, const QORBaseUnknown_var& feature) {
  // A modifier counts only when the call returns S_OK and also fills it in; either half alone is
  // not enough.
  QORBaseUnknown_var modifier;
  return Nav::GetMainInput(list, feature) || (Nav::GetInverseModifying(list, feature, modifier) == S_OK && modifier);
}

// Tells PlaceGroup whether the target can take members inside it, or is a plain feature they can
// only follow.
bool IsContainer(const QORBaseUnknown_var& target) {
  return IsOrderedSet(target, 1) || QORZvrSetServices::IsASolidBody(target) == S_OK;
}

}  // namespace

/// One move: the group, its target and direction, the ordered content the re-plug is read in, the moved
/// entries of that content with the places they leave and take, and the replaces planned.
struct QORMfOrderedOperation::MovePlan {
  List objects;
  QORBaseUnknown_var target;
  int position = AfterTarget;
  bool inWork = false;
  QORISpecObject_var part;
  Group group;
  // True when the group moves towards the end of the content. It selects the planning methods and
  // the meaning of `dest`.
  bool goingDown = false;
  // False when no re-plug is worked out; `moved`, `last` and `dest` then keep their initial
  // values.
  bool analysed = false;
  /// The body's content for the direction, and for the re-plug.
  List directionList;
  // Indexes here and in `directionList` are not interchangeable, because the two lists may be
  // built with different container orders.
  List ordered;
  List moved;
  // `first`, `last` and `dest` are 1-based indexes into `ordered`, with 0 for none, and describe
  // the content as it stood before the move.
  int first = 0;
  int last = 0;
  // Going down, this is the target's own index; going up, it is the index just after the target.
  // With A, B, C, D, moving B after D gives 4, and moving D after A gives 2.
  int dest = 0;
  /// Replace `replaced[i]` by `inputs[i]`, in `restricting[i]` only when that is set.
  List replaced;
  List inputs;
  // Runs parallel to `replaced` and `inputs`; a null entry stands for a replace that is not
  // limited to one feature.
  List restricting;
  // Picked before anything is placed, then handed to SetInWork at the end of the move.
  QORBaseUnknown_var inWorkCandidate;

  // Gives 0 for a feature outside the content, so callers must rule out 0 or compare with a bound
  // that excludes it.
  int PositionOf(const QORBaseUnknown_var& feature) const { return ordered.Locate(feature); }
  bool IsMoved(const QORBaseUnknown_var& feature) const { return moved.Locate(feature) != 0; }
  // The three lists must grow together, since RunPlan reads them by one shared index. This is why
  // a null `in` is appended too.
  void Add(const QORBaseUnknown_var& from, const QORBaseUnknown_var& to, const QORBaseUnknown_var& in = {}) {
    replaced.Append(from);
    inputs.Append(to);
    restricting.Append(in);
  }
  /// The feature that keeps a main input changed for a moved modification: the modification itself when
  /// one object moves, else the element of its chain at the first moved place.
  QORBaseUnknown_var Restricting(const QORBaseUnknown_var& feature) const {
    // For several objects the walk back along the chain stops at `first`; if it fails or finds
    // nothing, the feature itself is used.
    if (objects.Size() == 1) return feature;
    QORBaseUnknown_var limit;
    if (Nav::FindPreviousMainInputUntil(ordered, feature, first, limit) < 0 || !limit) return feature;
    return limit;
  }
};

// Runs in a fixed order: analyse, place, re-plug, set the current feature. Returns kReplaceRefused
// when a replace is refused, E_FAIL when placing fails, and the analysis result when that is not
// S_OK.
HRESULT QORMfOrderedOperation::Move(const List& objects, const QORBaseUnknown_var& target,
                                    QORListValQORUnicodeString& messages, int* position, unsigned char inWork) {
  if (objects.IsEmpty() || !target) return E_INVALIDARG;
  MovePlan plan;
  plan.inWork = inWork != 0;
  // An absent `position` means AfterTarget. Anything but S_OK ends the move here, before any
  // member has changed place.
  if (const HRESULT analysed = AnalyseMove(objects, target, messages, position ? *position : AfterTarget, plan);
      analysed != S_OK)
    return analysed;
  int modified = 0;
  const HRESULT placed = PlaceGroup(plan, &modified);
  if (modified == 1) messages.Append(QORUnicodeString(kGeometryModified));
  // The plan rewires inputs for the whole group: it is carried out only when the group was placed.
  const HRESULT replaced = FAILED(placed) ? S_OK : RunPlan(plan, messages);
  SetInWork(plan);
  if (replaced == kReplaceRefused) return kReplaceRefused;
  return FAILED(placed) ? E_FAIL : S_OK;
}

// Fills the plan and places nothing itself. The replaces must be worked out here because they
// depend on the old positions, which PlaceGroup makes obsolete.
HRESULT QORMfOrderedOperation::AnalyseMove(const List& objects, const QORBaseUnknown_var& target,
                                           QORListValQORUnicodeString& messages, int position, MovePlan& plan) {
  plan.objects = objects;
  plan.target = target;
  plan.position = position;
  QORISpecObject_var part;
  // Written only when the first object lies in a part container; otherwise the part already held
  // in `part_` is used, and the move is rejected if there is none.
  if (InPartContainer(objects[1], part)) part_ = QORWeakRef<QORBaseUnknown>(part.Get());
  plan.part = As<QORISpecObject>(part_.Get());
  if (!plan.part) return E_INVALIDARG;
  QORISpecObject_var targetPart;
  // A target outside any part container passes this test; only a target known to belong to another
  // part is turned down.
  if (InPartContainer(target, targetPart) && targetPart != plan.part) return E_FAIL;
  const HRESULT classified = ClassifyGroup(objects, plan.group);
  // S_FALSE is the one classification result reported to the user; like every other result but
  // S_OK, it also ends the analysis.
  if (classified == S_FALSE)
    messages.Append(QORMsgCatalog::BuildMessage("KivoError", "MfErrNonConsecutive", nullptr, 0, QORUnicodeString()));
  if (classified != S_OK) return E_FAIL;
  const List& group = plan.group.working;
  const QORBaseUnknown_var& leader = group[1];

  // The container order follows the requested position, so that leader and target are compared in
  // a list suited to a head or to another placement.
  plan.directionList =
      ExpandedContentOf(Body(), position == HeadOfContainer ? Nav::ContainerBeforeContent : Nav::ContainerAfterContent);
  const int leaderAt = plan.directionList.Locate(leader);
  const int targetAt = plan.directionList.Locate(target);
  // Three cases count as going down: the leader precedes the target, the target is not in the
  // list, or the group is placed after the set that holds it.
  plan.goingDown = (leaderAt && targetAt && leaderAt < targetAt) || !targetAt ||
                   (position == AfterTarget && FatherOf(leader) == target);

  plan.ordered = ExpandedContentOf(Body(), Nav::ContainerAfterContent);
  // No re-plug is planned for a single body, or when the target's root set is a solid body.
  plan.analysed =
      plan.group.kind != GroupKind::SingleBody && QORZvrSetServices::IsASolidBody(RootSetOf(target)) != S_OK;
  if (plan.analysed) {
    // Receiving bodies are added only if every member is a solid. This comes before
    // CollectMovedEntries, so that positions are read from `ordered` as the call leaves it.
    bool solidsOnly = true;
    for (const auto& member : group) solidsOnly = solidsOnly && IsASolid(member);
    List tops;
    if (solidsOnly) QORZvrReorderGraphServices::AddReceivingBodies(group, Body(), plan.ordered, tops);
    CollectMovedEntries(plan);
  }
  if (!plan.analysed || plan.moved.IsEmpty()) {
    // Without a re-plug, `first` still serves ChooseInWorkCandidate, which looks at the entry
    // before it; a larger group leaves it at 0.
    plan.first = group.Size() == 1 ? plan.PositionOf(leader) : 0;
  } else {
    PlanReplug(plan);
  }
  if (plan.inWork) ChooseInWorkCandidate(plan);
  return S_OK;
}

void QORMfOrderedOperation::CollectMovedEntries(MovePlan& plan) {
  const List& group = plan.group.working;
  const int from = plan.PositionOf(group[1]);
  const int to = plan.PositionOf(group[group.Size()]);
  // Takes the whole stretch from the first to the last member, including entries between them. A
  // leader missing from the content gives 0 and nothing is collected.
  for (int index = from; from > 0 && index <= to; ++index) plan.moved.Append(plan.ordered[index]);
  QORZvrReorderGraphServices::AddMovingContent(plan.moved);
  // When the group goes down to the head of an ordered set, entries already in that set's own
  // content do not count as moved.
  if (plan.goingDown && plan.position == HeadOfContainer && IsOrderedSet(plan.target, 1)) {
    const List own = ExpandedContentOf(plan.target, Nav::ContainerBeforeContent);
    List kept;
    for (const auto& entry : plan.moved)
      if (!own.Locate(entry)) kept.Append(entry);
    plan.moved = kept;
  }
  plan.dest = plan.PositionOf(plan.target) + (plan.goingDown ? 0 : 1);
  // Added content may be absent from `ordered`, so `moved` is scanned from each end for the
  // nearest entry that has a position.
  for (const auto& entry : plan.moved)
    if (const int at = plan.PositionOf(entry)) {
      plan.first = at;
      break;
    }
  for (int index = plan.moved.Size(); index >= 1; --index)
    if (const int at = plan.PositionOf(plan.moved[index])) {
      plan.last = at;
      break;
    }
}

void QORMfOrderedOperation::ChooseInWorkCandidate(MovePlan& plan) {
  const QORBaseUnknown_var& leader = plan.group.working[1];
  const QORBaseUnknown_var root = RootSetOf(leader);
  int at = 0;
  if (plan.position == AfterTarget) {
    if (plan.target == root)
      at = 0;
    else if (!plan.goingDown)
      at = std::max(plan.analysed ? plan.PositionOf(plan.target) : plan.directionList.Locate(plan.target), 1);
    else
      at = std::max(plan.first - 1, 1);
  } else {
    at = plan.analysed ? plan.dest + (plan.goingDown ? 0 : 1) : plan.directionList.Locate(plan.target);
  }
  // An index of 0 or beyond the content falls back to the leader's root set.
  plan.inWorkCandidate = at >= 1 && at <= plan.ordered.Size() ? plan.ordered[at] : root;
}

// The plan.

void QORMfOrderedOperation::PlanReplug(MovePlan& plan) {
  // Splits the moved entries in two: modifications not absorbed within the group, and features
  // that modify nothing. An entry in neither list gets no replaces of its own.
  List ends;
  QORZvrReorderGraphServices::GetUnabsorbedModifyingFeatures(plan.moved, ends);
  List plain;
  QORZvrReorderGraphServices::RemoveModifyingFeatures(plan.moved, plain);
  const List visited = plan.moved;
  for (const auto& feature : visited) {
    if (ends.Locate(feature)) {
      if (plan.goingDown)
        PlanModificationGoingDown(plan, feature);
      else
        PlanModificationGoingUp(plan, feature);
    } else if (plain.Locate(feature)) {
      if (plan.goingDown)
        PlanCreationGoingDown(plan, feature);
      else
        PlanCreationGoingUp(plan, feature);
    }
  }
}

// Handles a moved feature that will come after entries it used to precede. Jumped children must
// stop using it, and it must take up the later state of its jumped parents.
void QORMfOrderedOperation::PlanCreationGoingDown(MovePlan& plan, const QORBaseUnknown_var& feature) {
  const List& ordered = plan.ordered;
  for (const auto& child : ChildrenOf(feature)) {
    if (plan.IsMoved(child) || !plan.PositionOf(child) || plan.PositionOf(child) > plan.dest) continue;
    // Only a child built directly on the feature as its main input is re-plugged; it receives the
    // chain's input from before the feature.
    if (Nav::GetMainInput(ordered, child) != feature) continue;
    QORBaseUnknown_var input;
    Nav::FindPreviousMainInput(ordered, child, plan.PositionOf(feature), input);
    if (input && input != feature) plan.Add(feature, input, child);
  }
  for (const auto& parent : ParentsOf(feature)) {
    if (plan.IsMoved(parent) || !plan.PositionOf(parent) || plan.PositionOf(parent) > plan.dest) continue;
    if (!IsChained(ordered, parent)) continue;
    QORBaseUnknown_var modifier;
    // With P, F, M at 1, 2, 3, where F uses P and M modifies P, moving F after M gives `dest` 3: M
    // is found and replaces P, in F only.
    Nav::FindNextModifyingUntil(ordered, parent, plan.dest, modifier, Nav::AtOrBeforeLimit);
    if (modifier && modifier != parent) plan.Add(parent, modifier, feature);
  }
}

void QORMfOrderedOperation::PlanCreationGoingUp(MovePlan& plan, const QORBaseUnknown_var& feature) {
  for (const auto& parent : ParentsOf(feature)) {
    // A parent before the new place stays valid as it is; one outside the content has position 0
    // and is skipped as well.
    if (plan.IsMoved(parent) || !plan.PositionOf(parent) || plan.PositionOf(parent) < plan.dest) continue;
    if (!IsChained(plan.ordered, parent)) continue;
    QORBaseUnknown_var input;
    // With P, M, F at 1, 2, 3, where M modifies P and F uses M, moving F after P gives `dest` 2. M
    // would then follow F, so P replaces M in F.
    Nav::FindPreviousMainInput(plan.ordered, parent, plan.dest, input);
    if (input && input != parent) plan.Add(parent, input, feature);
  }
}

void QORMfOrderedOperation::PlanModificationGoingDown(MovePlan& plan, const QORBaseUnknown_var& feature) {
  const List& ordered = plan.ordered;
  QORBaseUnknown_var oldInput;
  if (Nav::FindPreviousMainInput(ordered, feature, plan.first, oldInput) != S_OK) {
    // The chain leaves the content: the feature's own input stands in when it lies outside it.
    oldInput = QORBaseUnknown_var();
    const auto description = As<QORIInputDescription>(feature);
    QORBaseUnknown_var own;
    if (description && SUCCEEDED(description->GetMainInput(own)) && own && !plan.PositionOf(own)) oldInput = own;
  }
  // Without an input to hand over, the jumped entries cannot be re-plugged, so nothing is planned
  // for this feature.
  if (!oldInput) return;
  // With the chain S, M1, M2, M3 at 1 to 4 and M1 moved after M2, `dest` is 3: M2 takes S instead
  // of M1, then M1 takes M2 instead of S, and the loop further down makes M3 take M1 instead of
  // M2.
  for (int index = plan.last + 1; index <= plan.dest && index <= ordered.Size(); ++index) {
    const QORBaseUnknown_var jumped = ordered[index];
    if (jumped != feature && QORZvrSetServices::IsAnOrderedSet(jumped, 0) == S_FALSE)
      plan.Add(feature, oldInput, jumped);
  }
  QORBaseUnknown_var next;
  Nav::FindNextModifyingUntil(ordered, feature, plan.dest, next, Nav::AtOrBeforeLimit);
  if (next) {
    if (next != oldInput) plan.Add(oldInput, next, plan.Restricting(feature));
    // What used the modification the feature now follows uses the feature instead.
    for (int index = plan.dest + 1; index <= ordered.Size(); ++index) {
      const QORBaseUnknown_var& after = ordered[index];
      // Only entries whose root set is this body are re-plugged; ordered sets and tools are passed
      // over.
      if (RootSetOf(after, Body()) != Body() || IsOrderedSet(after, 0) || As<QORIMechanicalTool>(after)) continue;
      plan.Add(next, feature, after);
    }
  }
  List secondary;
  Nav::GetSecondaryParents(ordered, feature, secondary);
  for (const auto& parent : secondary) {
    QORBaseUnknown_var built;
    Nav::FindNextMainInputUntil(ordered, parent, plan.dest, built, Nav::AtOrBeforeLimit);
    if (built) plan.Add(parent, built);
  }
}

void QORMfOrderedOperation::PlanModificationGoingUp(MovePlan& plan, const QORBaseUnknown_var& feature) {
  const List& ordered = plan.ordered;
  QORBaseUnknown_var oldInput;
  if (Nav::FindPreviousMainInput(ordered, feature, plan.first, oldInput) < 0 || !oldInput) return;
  QORBaseUnknown_var input;
  if (Nav::FindPreviousMainInput(ordered, feature, plan.dest, input) >= 0 && input && input != oldInput) {
    plan.Add(oldInput, input, plan.Restricting(feature));
    // The feature now sits between its new input and that input's users, and its old users close the gap.
    plan.Add(input, feature);
    plan.Add(feature, oldInput);
  } else {
    plan.Add(oldInput, feature);
  }
  List secondary;
  Nav::GetSecondaryModified(ordered, feature, secondary);
  for (const auto& modified : secondary)
    for (const auto& child : ChildrenOf(modified))
      if (plan.PositionOf(child) >= plan.dest) plan.Add(modified, feature);
  List listed;
  if (const auto description = As<QORIInputDescription>(feature)) description->GetListOfModifiedFeatures(listed);
  for (const auto& parent : ParentsOf(feature)) {
    // Features that this one modifies are left out here, as are parents before the new place or
    // outside the content, whose position is 0.
    if (listed.Locate(parent) || plan.PositionOf(parent) < plan.dest) continue;
    QORBaseUnknown_var previous;
    if (Nav::FindPreviousMainInput(ordered, parent, plan.dest, previous) >= 0 && previous)
      plan.Add(parent, previous, feature);
  }
}

// Placing the group and carrying out the plan.

HRESULT QORMfOrderedOperation::PlaceGroup(const MovePlan& plan, int* modified) {
  const List& group = plan.group.working;
  const QORISpecObject_var target = As<QORISpecObject>(plan.target);
  QORISpecObject_var anchor = target;
  int from = 1;
  if (IsContainer(plan.target)) {
    const auto children = As<QORIDescendants>(plan.target);
    if (!children) return S_OK;
    const bool underPart = target && target->GetFather() == plan.part;
    const bool isRoot = RootSetOf(group[1]) == plan.target;
    // Placing after a body directly under the part means going inside it: a leader already in that
    // body goes to its head, one from elsewhere to its tail. Other containers asked for with
    // AfterTarget are simply followed by the group.
    const bool head = plan.position == HeadOfContainer || (plan.position == AfterTarget && underPart && isRoot);
    const bool tail = plan.position == TailOfContainer || (plan.position == AfterTarget && underPart && !isRoot);
    if (head || tail) {
      const auto leader = As<QORISpecObject>(group[1]);
      const int count = children->GetNumberOfChildren();
      HRESULT placed = S_OK;
      if (count == 0) {
        placed = PutInside(leader, target);
      } else if (head) {
        // The member goes after the first child, then the child after it, so that the member comes first.
        const QORISpecObject_var firstChild = children->GetChildAtPosition(1);
        placed = Nav::ChangeAggregation(leader, firstChild, modified);
        // From X, Y the first call gives X, L, Y for a leader L, and this one gives L, X, Y.
        if (SUCCEEDED(placed)) placed = Nav::ChangeAggregation(firstChild, leader, modified);
      } else {
        placed = Nav::ChangeAggregation(leader, children->GetChildAtPosition(count), modified);
      }
      if (FAILED(placed)) return E_FAIL;
      // The leader is now in place, so the loop below starts with the second member and anchors it
      // to the leader.
      anchor = leader;
      from = 2;
    }
  }
  // Each member is anchored to the one before it, which keeps the group's order: A, B placed after
  // T gives T, A, B.
  for (int index = from; index <= group.Size(); ++index) {
    const auto member = As<QORISpecObject>(group[index]);
    if (FAILED(Nav::ChangeAggregation(member, anchor, modified))) return E_FAIL;
    anchor = member;
  }
  return S_OK;
}

// Serves the empty container, where no child exists to place the member next to, so its father is
// changed instead.
HRESULT QORMfOrderedOperation::PutInside(const QORISpecObject_var& member, const QORISpecObject_var& container) {
  if (!member) return E_FAIL;
  if (const auto mechanical = As<QORIMechanicalFeature>(member)) {
    if (const auto view = As<QORIPrtProceduralView>(member)) {
      // The member leaves its present place in the procedural view before it is inserted under the
      // new container.
      view->ExtractFromProceduralView();
      view->InsertInProceduralView(container);
      return S_OK;
    }
    return mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(container));
  }
  if (!member->GetFather()) return S_OK;
  // Only an exact S_OK counts as done; other success codes are turned into E_FAIL too.
  return QORZvrReorderServicesPriv::ChangeFatherInFtrList(member, container) == S_OK ? S_OK : E_FAIL;
}

HRESULT QORMfOrderedOperation::RunPlan(const MovePlan& plan, QORListValQORUnicodeString& messages) {
  // Entries run in the order they were planned, since a later replace may rely on the inputs left
  // by an earlier one.
  for (int entry = 1; entry <= plan.replaced.Size(); ++entry) {
    // Reset for each entry, so the message is appended once for every replace that reports a
    // modified geometry.
    int modified = 0;
    const QORBaseUnknown_var& restricting = plan.restricting[entry];
    const HRESULT replaced = restricting ? QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeat(
                                               plan.replaced[entry], plan.inputs[entry], restricting, &modified, 1)
                                         : QORZvrReorderServicesPriv::ReplaceFeatByFeat(
                                               plan.replaced[entry], plan.inputs[entry], &modified, 1);
    if (modified == 1) messages.Append(QORUnicodeString(kGeometryModified));
    // A refusal stops the run: the replaces already made stay, and the later ones are not tried.
    if (replaced == kReplaceRefused) return kReplaceRefused;
  }
  return S_OK;
}

void QORMfOrderedOperation::SetInWork(const MovePlan& plan) {
  if (!plan.inWork) return;
  QORISpecObject_var candidate = As<QORISpecObject>(plan.inWorkCandidate);
  QORISpecObject_var instead;
  const HRESULT settable = QORMfGraphServices::CanBeSetInWork(candidate, instead);
  // A negative answer leaves the current feature alone, while S_FALSE means that the feature
  // returned in `instead` is to be used.
  if (settable < 0) return;
  if (settable == S_FALSE) candidate = instead;
  if (const auto management = As<QORIPrtManagement>(plan.part)) management->SetCurrentFeature(candidate);
}
