// The re-plug analysis of a reorder: before anything moves, the inputs that the features around the moved
// ones must take so that no feature points to a feature placed after it and chains of modifications stay
// chained. The answer is a plan of replacements, run by the move.

#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"
#include "Kivaform/Reorder/src/QORZvrReorderStructure.h"

using Nav = QORHBNavigServices;
using List = QORListValQORBaseUnknown_var;

using QORZvrReorderStructure::ChildrenOf;
using QORZvrReorderStructure::ParentsOf;

namespace {

constexpr int kStrictlyBefore = 1;
constexpr int kAtOrBefore = 0;
constexpr int kOppositeOrientation = -1;

bool SecondBranch() { return QORZvrLevelManagerCommon::ZVR_REORDER_SECBRANCH() != 0; }

/// The feature whose geometry decides an orientation: the restricting feature, or the visible owner of a
/// restricting B-rep feature.
QORBaseUnknown_var GeometryOwner(const QORBaseUnknown_var& restricting) {
  // A feature that is not a B-rep, or a null one, comes back unchanged. So does a B-rep feature
  // whose visible owner cannot be found.
  if (!As<QORIMfBRep>(restricting)) return restricting;
  const auto visible = As<QORISpecVisible>(restricting);
  QORBaseUnknown_var owner;
  if (visible && SUCCEEDED(visible->GetVisibleRepresentative(nullptr, owner)) && owner) return owner;
  return restricting;
}

bool PassesGeometryTest(const QORBaseUnknown_var& restricting) {
  const QORBaseUnknown_var owner = GeometryOwner(restricting);
  const auto implementation = owner ? owner->GetImpl(0) : nullptr;
  // With no restricting feature this is false, so a replacement that applies to every user is
  // never turned into an inverting one.
  return implementation && implementation->IsAKindOf("WFSGeom") && IsAShape(owner);
}

bool IsInverse(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  return spec && spec->IsSubTypeOf("WFSInverse");
}

}  // namespace

// The chaining record.

void QORZvrReorderObject::Record(const QORBaseUnknown_var& from, const QORBaseUnknown_var& to) {
  // The two lists are parallel: the same index holds a feature and what will modify it after the
  // move. Pairs are only added at the end, and Walk depends on that order.
  modifiedFeatures_.Append(from);
  futureModifyings_.Append(to);
}

// Follows the recorded pairs from a feature for as long as keep accepts the next one, and returns
// the last one accepted, or the feature itself if there is none. With pairs A to B and B to C and
// a bound that accepts B but not C, starting at A gives B.
template <class Bound>
QORBaseUnknown_var QORZvrReorderObject::Advance(QORBaseUnknown_var feature, Bound keep) const {
  // Each step takes a pair: a record whose pairs loop cannot hold the walk longer than its size.
  for (int step = 0; feature && step < modifiedFeatures_.Size(); ++step) {
    const int pair = modifiedFeatures_.Locate(feature);
    if (!pair) break;
    const QORBaseUnknown_var next = futureModifyings_[pair];
    if (next == feature || !keep(next)) break;
    feature = next;
  }
  return feature;
}

HRESULT QORZvrReorderObject::Walk(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& goal,
                                  List& collected) const {
  // One forward pass in recording order, unlike Advance, which looks each pair up afresh. With
  // pairs A to B, C to D, B to E, starting at A collects B and E; had B to E been recorded before
  // A to B, only B would be collected.
  QORBaseUnknown_var current = feature;
  bool matched = false;
  for (int pair = 1; pair <= modifiedFeatures_.Size(); ++pair) {
    if (modifiedFeatures_[pair] != current) continue;
    current = futureModifyings_[pair];
    collected.Append(current);
    matched = true;
    if (goal && current == goal) return S_OK;
  }
  // S_OK is kept for a goal that was reached. S_FALSE says that something was collected but the
  // goal was not met or not given, and E_FAIL that no pair starts at the feature.
  return matched ? S_FALSE : E_FAIL;
}

HRESULT QORZvrReorderObject::GetFutureModifyings(const QORBaseUnknown_var& feature, List& out,
                                                 const QORBaseUnknown_var& goal, unsigned char mode) const {
  out.RemoveAll();
  // Mode 0 collects the whole chain, and any other mode just one step without looking at the goal.
  // The output is emptied first, so after E_FAIL it is empty.
  if (mode == 0) return Walk(feature, goal, out);
  const int pair = modifiedFeatures_.Locate(feature);
  if (!pair) return E_FAIL;
  out.Append(futureModifyings_[pair]);
  return S_OK;
}

// The plan.

void QORZvrReorderObject::AppendPlan(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& input,
                                     const QORBaseUnknown_var& restricting, int kind) {
  // The four lists form one table, and the move reads them at the same index, from the first entry
  // to the last. They must grow together, and the order of the calls is the order in which the
  // replacements run. A null restricting feature makes a plain replacement apply without
  // restriction.
  replaced_.Append(replaced);
  newInputs_.Append(input);
  restricting_.Append(restricting);
  replaceKinds_.Append(kind);
}

// Plans that one feature uses input in place of replaced. The entry stays a plain replacement
// unless the level is on, the new input carries an orientation, neither side is an inverse
// already, and the restricting geometry qualifies; only then is it worth comparing the two
// orientations.
void QORZvrReorderObject::DecideReplaceInput(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& input,
                                             const QORBaseUnknown_var& restricting) {
  int kind = Replace;
  if (QORZvrLevelManagerCommon::ZVR_REORDER_ORIENTATION() >= 1 && As<QORIOrientationFlag>(input) && !IsInverse(input) &&
      !IsInverse(replaced) && PassesGeometryTest(restricting)) {
    // The comparison takes the two features in list order, whichever is the new one. With replaced
    // at 5 and input at 8, replaced is the earlier.
    const bool replacedFirst = PositionOf(replaced) < PositionOf(input);
    const auto earlier = As<QORISpecObject>(replacedFirst ? replaced : input);
    const auto later = As<QORISpecObject>(replacedFirst ? input : replaced);
    int orientation = 0;
    // A failed comparison counts as the same orientation, so the entry remains a plain
    // replacement.
    if (SUCCEEDED(QORMfTopoServices::IsSameOrientation(earlier, later, orientation)) &&
        orientation == kOppositeOrientation)
      kind = RestrictedReplaceWithInversion;
  }
  AppendPlan(replaced, input, restricting, kind);
}

// The analysis.

HRESULT QORZvrReorderObject::AnalyseReplug() {
  // The plan is rebuilt from nothing at each call, so that entries of an earlier analysis are not
  // run again. Both direction flags are worked out anew as well, from the snapshot in ordered_.
  replaced_.RemoveAll();
  newInputs_.RemoveAll();
  restricting_.RemoveAll();
  replaceKinds_.RemoveAll();
  goingUp_ = 0;
  goingDown_ = 0;
  if (objectsToMove_.IsEmpty()) return E_FAIL;
  const int start = PositionOf(objectsToMove_[1]);
  if (position_ != QORZviReorderAfter && position_ != QORZviReorderBefore && position_ != QORZviReorderInside)
    return E_FAIL;
  int dest = DestinationIndex(ordered_);
  if (dest <= 0) return E_FAIL;
  if (dest > start) goingDown_ = 1;
  if (dest < start) goingUp_ = 1;
  // Turns the target's position into the slot where the group arrives. Going up from 7 to after 3
  // gives 4, and going down from 4 to before 9 gives 8. The features jumped over are then dest up
  // to first - 1 when going up, and last + 1 up to dest when going down.
  if (goingUp_ && (position_ == QORZviReorderAfter || position_ == QORZviReorderInside)) ++dest;
  if (goingDown_ && position_ == QORZviReorderBefore) --dest;

  int first = 0;
  int last = 0;
  // The span covers the travelling content too. Members outside the list have no position and must
  // not pull first down to 0.
  for (const auto& object : moved_) {
    const int position = PositionOf(object);
    if (position <= 0) continue;
    if (!first || position < first) first = position;
    if (position > last) last = position;
  }
  if (!first) last = ordered_.Size();
  // The group already stands where it is asked to go. An object at 4 placed after 3 gives dest 4,
  // so no entry is planned.
  if (first == dest) return S_OK;

  List modifying;
  if (SecondBranch())
    QORZvrReorderGraphServices::GetModifyingFeatures(moved_, modifying);
  else
    QORZvrReorderGraphServices::GetUnabsorbedModifyingFeatures(moved_, modifying);
  List others;
  QORZvrReorderGraphServices::RemoveModifyingFeatures(moved_, others);

  const List visited = moved_;
  for (int step = 1; step <= visited.Size(); ++step) {
    // Going down starts with the last moved feature, going up with the first. The order is part of
    // the result: a feature reads the pairs that those before it recorded.
    const QORBaseUnknown_var& feature = visited[goingDown_ ? visited.Size() + 1 - step : step];
    // Tested first, so a feature in both lists is treated as a modification. One found in neither
    // gets no entry of its own.
    if (modifying.Locate(feature)) {
      if (goingDown_)
        AnalyseReplugForModifGoingDown(feature, first, last, dest);
      else
        AnalyseReplugForModifGoingUp(feature, first, last, dest);
    } else if (others.Locate(feature)) {
      if (goingDown_)
        AnalyseReplugForNonModifGoingDown(feature, last, dest);
      else
        AnalyseReplugForNonModifGoingUp(feature, dest);
    }
  }
  // Comes last, over the B-rep records gathered by then. It fills lists of its own and adds
  // nothing to the plan.
  AnalyseReplugForBRepFeatures(dest);
  return S_OK;
}

namespace {

/// Whether the feature starts or continues a chain of modifications in the list.
bool IsChained(const List& list, const QORBaseUnknown_var& feature) {
  QORBaseUnknown_var modifier;
  return Nav::GetMainInput(list, feature) || (Nav::GetInverseModifying(list, feature, modifier) == S_OK && modifier);
}

}  // namespace

// The feature will stand at dest, so a chained parent at or beyond that slot would come after it.
// The feature then takes the state that the parent's chain had before dest. Moving from 8 to 4
// with a chained parent at 6, it needs a member of that chain placed before 4; a parent at 3 is
// kept.
void QORZvrReorderObject::AnalyseReplugForNonModifGoingUp(const QORBaseUnknown_var& feature, int dest) {
  for (const auto& parent : ParentsOf(feature)) {
    // A parent that moves along keeps its place relative to the feature, and one outside the list
    // has no order to respect.
    if (IsMoved(parent) || !PositionOf(parent)) continue;
    if (!IsChained(ordered_, parent) || PositionOf(parent) < dest) continue;
    QORBaseUnknown_var input;
    if (SecondBranch())
      QORZvrReorderGraphServices::FindInputBefore(ordered_, parent, feature, dest, input);
    else
      Nav::FindPreviousMainInput(ordered_, parent, dest, input);
    if (input && input != parent) DecideReplaceInput(parent, input, feature);
  }
}

// Works in two halves. Children that are jumped over and have this feature as main input would
// point forward, so they take an earlier input of the chain. The feature itself then follows its
// parents' chains down, so that it uses the modified form found at its new place.
void QORZvrReorderObject::AnalyseReplugForNonModifGoingDown(const QORBaseUnknown_var& feature, int, int dest) {
  for (const auto& child : ChildrenOf(feature)) {
    if (IsMoved(child) || !PositionOf(child)) continue;
    // Children beyond dest still come after the feature and keep it as their input.
    if (Nav::GetMainInput(ordered_, child) != feature || PositionOf(child) > dest) continue;
    QORBaseUnknown_var input;
    Nav::FindPreviousMainInput(ordered_, child, PositionOf(feature), input);
    if (input && input != feature) DecideReplaceInput(feature, input, child);
  }
  for (const auto& parent : ParentsOf(feature)) {
    if (IsMoved(parent) || !PositionOf(parent)) continue;
    if (!IsChained(ordered_, parent) || PositionOf(parent) > dest) continue;
    QORBaseUnknown_var modifier;
    Nav::FindNextModifyingUntil(ordered_, parent, dest, modifier, kAtOrBefore);
    if (modifier && modifier != parent) DecideReplaceInput(parent, modifier, feature);
  }
}

// Takes a modification out of its chain and puts it back further down. With A at 2, F at 3 and G
// at 5 chained in that order and F moved after G, the first branch plans three things: the jumped
// features use A instead of F, F uses G instead of A, and the features after 5 use F instead of G.
void QORZvrReorderObject::AnalyseReplugForModifGoingDown(const QORBaseUnknown_var& feature, int first, int last,
                                                         int dest) {
  const bool second = SecondBranch();
  const QORBaseUnknown_var oldInput = OldInputGoingDown(feature, first);
  ReplugJumpedGoingDown(feature, oldInput, first, last, dest);
  // Without an old input there is nothing to close the chain with. The call above still comes
  // first, because B-rep features can be repointed even then.
  if (!oldInput) return;

  List newInputs;
  List secondary;
  Nav::GetSecondaryModified(ordered_, feature, secondary);
  const QORBaseUnknown_var input = ReplugMainInputGoingDown(feature, oldInput, first, last, dest, secondary, newInputs);
  if (second) AdvanceSecondaryGoingDown(feature, dest, secondary, newInputs);
  ReplugSecondaryParentsGoingDown(feature, dest);
  if (!second) {
    if (input) HandUsersAfterDestination(input, feature, dest);
    return;
  }
  // Each new input now has this feature behind it, so its users are handed over without
  // restriction. These entries must follow the ones that gave the feature its inputs.
  for (const auto& newInput : newInputs) AppendPlan(newInput, feature, QORBaseUnknown_var(), Replace);
}

QORBaseUnknown_var QORZvrReorderObject::OldInputGoingDown(const QORBaseUnknown_var& feature, int first) const {
  QORBaseUnknown_var oldInput;
  if (Nav::FindPreviousMainInput(ordered_, feature, first, oldInput) != S_OK) {
    // The search covers only the list before the moved span. A main input from outside the list is
    // still good; one inside the list that the search did not reach is turned down and gives null.
    const QORBaseUnknown_var own = MainInputOf(feature);
    oldInput = own && !PositionOf(own) ? own : QORBaseUnknown_var();
  }
  return oldInput;
}

void QORZvrReorderObject::ReplugJumpedGoingDown(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                                                int first, int last, int dest) {
  const bool second = SecondBranch();
  List modified;
  Nav::GetModified(ordered_, feature, modified);
  List modifiers;
  List allModified;
  if (second) {
    Nav::GetInverseModifyingAll(ordered_, feature, modifiers);
    Nav::GetAllModified(ordered_, feature, allModified);
  }
  // An empty list of children switches the filter below off instead of excluding everything.
  const List children = ChildrenOf(feature);

  // Just the features between the old place and the new one. With last 3 and dest 6 these are 4, 5
  // and 6. The second bound guards against a dest beyond the end of the list.
  for (int index = last + 1; index <= dest && index <= ordered_.Size(); ++index) {
    const QORBaseUnknown_var jumped = ordered_[index];
    if (jumped == feature || IsOrderedSet(jumped)) continue;
    if (!second) {
      if (oldInput) DecideReplaceInput(feature, oldInput, jumped);
      continue;
    }
    // A jumped feature that itself modifies the moved one belongs to the chain and needs its own
    // treatment. The general case below would simply give it the old input.
    if (modifiers.Locate(jumped)) {
      if (!oldInput) continue;
      ReplugJumpedModifier(feature, jumped, index, first, last, modifiers);
      continue;
    }
    if (QORZvrSetServices::IsASet(jumped) == S_OK) continue;
    if (!children.IsEmpty() && !children.Locate(jumped)) continue;
    List breps;
    QORZvrReorderGraphServices::GetPointingBRepFeatures(jumped, breps);
    // Done before the test on oldInput, since a B-rep feature can be sent to a modified feature
    // that stays behind without any old input.
    for (const auto& brep : breps) RepointBRepToModified(feature, jumped, brep, modified, allModified);
    if (!oldInput) continue;
    QORBaseUnknown_var input;
    if (!breps.IsEmpty()) QORZvrReorderGraphServices::FindInputBefore(ordered_, feature, jumped, first, input);
    // For a feature with B-rep inputs, the input looked up for that very feature is preferred, and
    // the old input serves when the search gives none.
    DecideReplaceInput(feature, input ? input : oldInput, jumped);
  }
}

// Plans the feature's own new input and returns it, because the caller needs it to hand over its
// users. A null or unchanged input adds neither an entry nor a pair.
QORBaseUnknown_var QORZvrReorderObject::ReplugMainInputGoingDown(const QORBaseUnknown_var& feature,
                                                                 const QORBaseUnknown_var& oldInput, int first,
                                                                 int last, int dest, const List& secondary,
                                                                 List& newInputs) {
  QORBaseUnknown_var input = NewMainInputGoingDown(feature, oldInput, last, dest, secondary);
  if (!input || input == oldInput) return input;
  QORBaseUnknown_var restricting = feature;
  QORBaseUnknown_var limit;
  // When several objects move in the first branch, the entry is tied to the feature that the
  // search back to first returns, if there is one, rather than to this feature.
  if (moved_.Size() > 1 && !SecondBranch() && Nav::FindPreviousMainInputUntil(ordered_, feature, first, limit) >= 0 &&
      limit)
    restricting = limit;
  DecideReplaceInput(oldInput, input, restricting);
  // Lets the features handled after this one find, through Advance, that the new input is already
  // taken.
  Record(input, restricting);
  newInputs.Append(input);
  return input;
}

void QORZvrReorderObject::AdvanceSecondaryGoingDown(const QORBaseUnknown_var& feature, int dest, const List& secondary,
                                                    List& newInputs) {
  for (const auto& modifiedOne : secondary) {
    // Goes as far along the recorded pairs as the destination allows. A modifier beyond dest would
    // still come after the feature and cannot be its input.
    const QORBaseUnknown_var next =
        Advance(modifiedOne, [&](const QORBaseUnknown_var& candidate) { return PositionOf(candidate) <= dest; });
    if (next != modifiedOne) {
      DecideReplaceInput(modifiedOne, next, feature);
      Record(next, feature);
      newInputs.Append(next);
    } else if (IsMoved(modifiedOne) && IsMoved(feature)) {
      newInputs.Append(modifiedOne);
    }
  }
}

void QORZvrReorderObject::ReplugSecondaryParentsGoingDown(const QORBaseUnknown_var& feature, int dest) {
  List secondaryParents;
  Nav::GetSecondaryParents(ordered_, feature, secondaryParents);
  for (const auto& parent : secondaryParents) {
    QORBaseUnknown_var built;
    Nav::FindNextMainInputUntil(ordered_, parent, dest, built, kAtOrBefore);
    // Unrestricted, so it is not limited to this feature. A parent for which the search finds
    // nothing up to dest is left alone.
    if (built) AppendPlan(parent, built, QORBaseUnknown_var(), Replace);
  }
}

void QORZvrReorderObject::HandUsersAfterDestination(const QORBaseUnknown_var& input, const QORBaseUnknown_var& feature,
                                                    int dest) {
  // One restricted entry for each feature after the destination: with dest 5 and eight features
  // these are 6, 7 and 8. Ordered sets and mechanical tools are passed over.
  for (int index = dest + 1; index <= ordered_.Size(); ++index) {
    const QORBaseUnknown_var& after = ordered_[index];
    if (IsOrderedSet(after) || As<QORIMechanicalTool>(after)) continue;
    DecideReplaceInput(input, feature, after);
  }
}

QORBaseUnknown_var QORZvrReorderObject::NewMainInputGoingDown(const QORBaseUnknown_var& feature,
                                                              const QORBaseUnknown_var& oldInput, int last, int dest,
                                                              const List& secondary) const {
  QORBaseUnknown_var input;
  if (!SecondBranch()) {
    Nav::FindNextModifyingUntil(ordered_, feature, dest, input, kAtOrBefore);
    return input;
  }
  if (secondary.IsEmpty()) {
    Nav::FindNextModifyingUntil(ordered_, feature, dest, input, kAtOrBefore);
    // A modifier at or before last lies within the span being moved and has not been jumped over,
    // so it is no new input.
    if (input && PositionOf(input) <= last) input = QORBaseUnknown_var();
  } else {
    // With secondary inputs the answer comes from the pairs recorded so far, starting at the old
    // input, and not from a search of the list.
    input = Advance(oldInput, [&](const QORBaseUnknown_var& next) { return PositionOf(next) <= dest; });
  }
  if (input && !moved_.IsEmpty() && moved_[1] != feature) {
    const int rank = moved_.Locate(feature);
    input = Advance(input, [&](const QORBaseUnknown_var& next) {
      const int nextRank = moved_.Locate(next);
      return nextRank && nextRank <= rank;
    });
  }
  return input;
}

// Decides which input of a jumped modifier has to give way, and to what. When nothing qualifies,
// or no input is found before the moved span, neither an entry nor a pair is added.
void QORZvrReorderObject::ReplugJumpedModifier(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& jumped,
                                               int index, int first, int last, const List& modifiers) {
  List absorbed;
  QORZvrAbsorptionServices::GetAbsorbed(jumped, absorbed);
  QORBaseUnknown_var taken;
  if (absorbed.Size() == 1) {
    taken = absorbed[1];
    List collected;
    // Dropped when the recorded pairs already lead from it to the jumped modifier, which means
    // that the link was rewired before, or when it is another moved feature, which is dealt with
    // in its own turn.
    if (Walk(taken, jumped, collected) == S_OK || (IsMoved(taken) && taken != feature)) taken = QORBaseUnknown_var();
  } else if (absorbed.Size() > 1) {
    if (absorbed.Locate(feature)) {
      taken = feature;
    } else {
      const QORBaseUnknown_var& candidate = absorbed[1];
      const int at = PositionOf(candidate);
      // The feature is not among several absorbed ones. The first of them counts only if it
      // modifies the moved feature too and lies strictly between the moved span and the jumped
      // modifier.
      if (modifiers.Locate(candidate) && at > last && at < index) taken = candidate;
    }
  }
  if (!taken) return;
  QORBaseUnknown_var input;
  if (QORZvrReorderGraphServices::FindInputBeforeForModifGoingDown(ordered_, feature, jumped, moved_, first, input) !=
          S_OK ||
      !input)
    return;
  // Modifiers rewired earlier in the loop may already sit on this input, so the walk goes to the
  // last one placed before the jumped feature.
  input = Advance(input, [&](const QORBaseUnknown_var& next) { return PositionOf(next) < index; });
  if (taken != input) DecideReplaceInput(taken, input, jumped);
  // Recorded even when no replacement was needed, so that the next modifier in the loop continues
  // from here.
  Record(input, jumped);
}

void QORZvrReorderObject::RepointBRepToModified(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& jumped,
                                                const QORBaseUnknown_var& brep, const List& modified,
                                                const List& allModified) {
  QORBaseUnknown_var reference;
  // Called for the record it leaves in brepRecords_; the reference it returns is not used. The
  // lookup below has to come after it.
  QORZvrReorderGraphServices::FindBRepReference(jumped, brep, ordered_, reference, 1, brepRecords_);
  const QORZvrReorderBRepInfo* record = nullptr;
  for (const auto& candidate : brepRecords_)
    if (candidate.GetBRep() == brep) {
      // Points into brepRecords_, so it holds only until that list is changed.
      record = &candidate;
      break;
    }
  if (!record) return;
  const auto resolvable = As<QORIMfBRep>(brep);
  const QORListValQORISpecObject_var referenced = record->GetListOfOrderedReferenced();
  // Tried from the end, and the first fit wins: with three referenced features the order is 3, 2,
  // 1. A candidate has to stay behind, be modified by the moved feature, and be solvable for this
  // B-rep.
  for (int index = referenced.Size(); index >= 1; --index) {
    const QORBaseUnknown_var candidate = referenced[index];
    if (!allModified.Locate(candidate) || IsMoved(candidate) || !modified.Locate(candidate)) continue;
    if (!resolvable || resolvable->IsSolvable(candidate) != 1) continue;
    DecideReplaceInput(feature, candidate, brep);
    return;
  }
}

// Takes a modification out of its chain and puts it back further up. The steps share state: the
// new input is planned first and may be advanced, the pairs it records steer the secondary and
// rechaining steps, and gaps collects the inputs whose jumped users are rewired at the very end.
void QORZvrReorderObject::AnalyseReplugForModifGoingUp(const QORBaseUnknown_var& feature, int first, int last,
                                                       int dest) {
  const bool second = SecondBranch();
  QORBaseUnknown_var oldInput;
  if (second)
    oldInput = MainInputOf(feature);
  else if (Nav::FindPreviousMainInput(ordered_, feature, first, oldInput) != S_OK)
    return;
  List modified;
  Nav::GetModified(ordered_, feature, modified);
  const bool several = modified.Size() > 1;

  QORBaseUnknown_var limit;
  Nav::FindPreviousMainInputUntil(ordered_, feature, first, limit);
  // Set when the search back to first ends at the feature itself. It then has no moved feature
  // ahead of it in its chain.
  const unsigned char ownLimit = limit && limit == feature ? 1 : 0;
  QORBaseUnknown_var input;
  const HRESULT found = second ? QORZvrReorderGraphServices::FindInputBeforeWithOwnLimit(
                                     ordered_, feature, ownLimit, dest, input, QORBaseUnknown_var())
                               : Nav::FindPreviousMainInput(ordered_, feature, dest, input);
  const bool changed = found == S_OK && input && input != oldInput;

  List gaps;
  // The returned input may differ from the one passed in, and the step that hands over its users
  // needs the returned one.
  if (changed)
    input = ReplugNewInputGoingUp(feature, oldInput, input, limit, dest, several);
  else if (oldInput && !IsMoved(oldInput))
    KeepOldInputGoingUp(feature, oldInput, ownLimit, gaps);

  List secondary;
  Nav::GetSecondaryModified(ordered_, feature, secondary);
  ReplugSecondaryGoingUp(feature, dest, ownLimit, secondary, gaps);
  if (second && !secondary.IsEmpty()) RechainAbove(feature, first, dest);
  if (second && changed) HandUsersBelowDestination(input, feature, first, dest);
  ReplugParentsGoingUp(feature, dest);
  if (second) CloseGapsGoingUp(feature, first, last, dest, modified, gaps, several);
}

// Puts the feature between its new input and that input's users. With A at 2, B at 4 and F at 6
// moving up to slot 3, the first branch plans that F uses A instead of B, that users of A use F,
// and, as B lies at or beyond 3, that users of F use B. The entries keep this order.
QORBaseUnknown_var QORZvrReorderObject::ReplugNewInputGoingUp(const QORBaseUnknown_var& feature,
                                                              const QORBaseUnknown_var& oldInput,
                                                              QORBaseUnknown_var input, const QORBaseUnknown_var& limit,
                                                              int dest, bool several) {
  const bool second = SecondBranch();
  const QORBaseUnknown_var restricting = moved_.Size() > 1 && !second && limit ? limit : feature;
  if (second) {
    const int rank = moved_.Locate(feature);
    // Moved features that stand earlier in the group may already sit on this input. The walk takes
    // the last of them and stops before the feature itself, so the group keeps its inner order.
    input = Advance(input, [&](const QORBaseUnknown_var& next) {
      const int nextRank = moved_.Locate(next);
      return nextRank && nextRank < rank;
    });
  }
  if (oldInput && oldInput != input) DecideReplaceInput(oldInput, input, restricting);
  Record(input, restricting);
  // The moved feature now sits between its new input and that input's users.
  if (!second || !several) AppendPlan(input, feature, QORBaseUnknown_var(), Replace);
  if (!second && oldInput && !IsMoved(oldInput) && PositionOf(oldInput) >= dest)
    AppendPlan(feature, oldInput, QORBaseUnknown_var(), Replace);
  return input;
}

void QORZvrReorderObject::KeepOldInputGoingUp(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                                              unsigned char ownLimit, List& gaps) {
  if (!SecondBranch())
    AppendPlan(oldInput, feature, QORBaseUnknown_var(), Replace);
  else if (PositionOf(oldInput) && ownLimit)
    gaps.Append(oldInput);
}

void QORZvrReorderObject::ReplugSecondaryGoingUp(const QORBaseUnknown_var& feature, int dest, unsigned char ownLimit,
                                                 const List& secondary, List& gaps) {
  const bool second = SecondBranch();
  for (const auto& modifiedOne : secondary) {
    if (!second) {
      for (const auto& child : ChildrenOf(modifiedOne))
        if (PositionOf(child) >= dest) AppendPlan(modifiedOne, feature, QORBaseUnknown_var(), Replace);
      continue;
    }
    // This input already stands above the destination, so the feature can keep it. If it is in the
    // list, its jumped users are still to be rewired; an input outside the list is left alone.
    if (PositionOf(modifiedOne) < dest) {
      if (PositionOf(modifiedOne)) gaps.Append(modifiedOne);
      continue;
    }
    QORBaseUnknown_var next;
    QORZvrReorderGraphServices::FindInputBeforeWithOwnLimit(ordered_, feature, ownLimit, dest, next, modifiedOne);
    // Two features that move together keep the link between them.
    if (!next || next == modifiedOne || (IsMoved(modifiedOne) && IsMoved(feature))) continue;
    List collected;
    // If the recorded pairs already lead from the new input to the old one, the replacement is not
    // repeated.
    if (Walk(next, modifiedOne, collected) != S_OK) {
      DecideReplaceInput(modifiedOne, next, feature);
      Record(next, feature);
    }
  }
}

void QORZvrReorderObject::HandUsersBelowDestination(const QORBaseUnknown_var& input, const QORBaseUnknown_var& feature,
                                                    int first, int dest) {
  const List users = Nav::GetInverseMainInput(ordered_, input);
  const int user = users.IsEmpty() ? 0 : PositionOf(users[1]);
  // Stops at the first user of the input when that lies above the moved span. With dest 3 and
  // first 8, a user at 5 limits the loop to 3 and 4, and with no such user it runs from 3 to 7.
  const int end = user && user < first ? user : first;
  for (int index = dest; index < end; ++index) DecideReplaceInput(input, feature, ordered_[index]);
}

// Walks the modifications that the feature jumps over and chains them again behind it. The
// variable current is the end of the new chain: it starts as the moved feature and passes to each
// modification handled.
void QORZvrReorderObject::RechainAbove(const QORBaseUnknown_var& feature, int first, int dest) {
  List allModified;
  Nav::GetAllModified(ordered_, feature, allModified);
  QORBaseUnknown_var current = feature;
  for (int index = dest; index < first && index <= ordered_.Size(); ++index) {
    const QORBaseUnknown_var jumped = ordered_[index];
    if (!allModified.Locate(jumped) || !IsModification(jumped)) continue;
    QORBaseUnknown_var input = MainInputOf(jumped);
    if (!input) continue;
    List collected;
    const HRESULT walked = Walk(input, jumped, collected);
    // The direct input may have been rewired earlier. A collected chain of X, Y, jumped has size
    // 3, and its second entry, Y, is what now stands just ahead of the jumped feature.
    if (walked == S_OK && collected.Size() > 1) input = collected[collected.Size() - 1];
    const bool matched = walked != E_FAIL;
    // The link crosses the destination, so the moved feature has to come in between. Without a
    // recorded pair no entry is planned, but the jumped feature still becomes the end of the
    // chain.
    if (PositionOf(input) < dest) {
      if (matched) {
        List jumpedModified;
        // When the jumped feature already modifies both the input and current, replacing one by
        // the other would give it the same input twice. The moved feature is used instead.
        Nav::GetModified(ordered_, jumped, jumpedModified);
        if (jumpedModified.Size() > 1 && jumpedModified.Locate(input) && jumpedModified.Locate(current))
          current = feature;
        DecideReplaceInput(input, current, jumped);
        Record(current, jumped);
      }
      current = jumped;
    } else if (IsModification(input)) {
      if (matched) {
        DecideReplaceInput(input, current, jumped);
        Record(current, jumped);
      }
      current = jumped;
    }
  }
}

void QORZvrReorderObject::ReplugParentsGoingUp(const QORBaseUnknown_var& feature, int dest) {
  List listed;
  // Listed modified features belong to the main and secondary steps. Only the other parents are
  // dealt with here, and those above the destination or outside the list, at position 0, are kept.
  if (const auto description = As<QORIInputDescription>(feature)) description->GetListOfModifiedFeatures(listed);
  for (const auto& parent : ParentsOf(feature)) {
    if (listed.Locate(parent) || PositionOf(parent) < dest) continue;
    QORBaseUnknown_var input;
    if (Nav::FindPreviousMainInput(ordered_, parent, dest, input) == S_OK && input)
      DecideReplaceInput(parent, input, feature);
  }
}

void QORZvrReorderObject::CloseGapsGoingUp(const QORBaseUnknown_var& feature, int first, int last, int dest,
                                           const List& modified, const List& gaps, bool several) {
  QORBaseUnknown_var earliest;
  for (const auto& modifiedOne : modified) {
    const int at = PositionOf(modifiedOne);
    if (IsMoved(modifiedOne) || at < dest) continue;
    // Among the modified features that were jumped over, the one nearest to the destination stands
    // for the start of the chain that now follows the feature.
    if (!earliest || at < PositionOf(earliest)) earliest = modifiedOne;
  }
  if (earliest) {
    List collected;
    Walk(earliest, QORBaseUnknown_var(), collected);
    // The last one collected is the end of the recorded chain. Users of the moved feature get that
    // end, so they still see every modification. The entry is selective: when it runs, the moved
    // features are passed along with it.
    if (!collected.IsEmpty()) earliest = collected[collected.Size()];
    AppendPlan(feature, earliest, QORBaseUnknown_var(), SelectiveReplace);
  }
  for (const auto& gap : gaps) {
    QORBaseUnknown_var closing;
    Nav::FindNextModifyingUntil(ordered_, feature, last, closing, kAtOrBefore);
    if (!closing) closing = feature;
    for (int index = dest; index < first && index <= ordered_.Size(); ++index) {
      // Carried from one index to the next, so closing only moves forward. For each jumped feature
      // it is the latest link placed before that feature, which keeps the new input from pointing
      // forward.
      closing = Advance(closing, [&](const QORBaseUnknown_var& next) { return PositionOf(next) < index; });
      DecideReplaceInput(gap, closing, ordered_[index]);
    }
  }
  // With several modified features, the first block has already planned what the users of the
  // feature take.
  if (several) return;
  QORBaseUnknown_var modifier;
  Nav::GetInverseModifying(ordered_, feature, modifier);
  if (!modifier || IsMoved(modifier)) return;
  QORBaseUnknown_var previous;
  Nav::FindPreviousMainInput(ordered_, feature, first, previous);
  // The single former input was jumped over and now comes after the feature, so the users of the
  // feature are sent to it. One above dest needs no such entry.
  if (previous && PositionOf(previous) >= dest) AppendPlan(feature, previous, QORBaseUnknown_var(), SelectiveReplace);
}

void QORZvrReorderObject::AnalyseReplugForBRepFeatures(int dest) {
  // Going down, B-rep features are repointed while the jumped features are analysed.
  if (!goingUp_) return;
  for (const auto& record : brepRecords_) {
    const QORBaseUnknown_var brep = record.GetBRep();
    const auto access = As<QORIMfBRep>(brep);
    if (!access) continue;
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(access->GetSupport(), 1);
    const QORBaseUnknown_var masterObject = master;
    if (!PositionOf(masterObject) || IsMoved(masterObject)) continue;
    const QORListValQORISpecObject_var referenced = record.GetListOfOrderedReferenced();
    QORBaseUnknown_var support;
    for (int index = referenced.Size(); index >= 1; --index) {
      const QORBaseUnknown_var candidate = referenced[index];
      // A moved feature met first ends the search with no support, so the B-rep feature keeps the
      // one it has.
      if (IsMoved(candidate)) break;
      const int at = PositionOf(candidate);
      // The last referenced feature that remains above the destination. With references at 2, 5
      // and 9 and dest 6, the scan skips 9 and takes 5.
      if (at > 0 && at < dest) {
        support = candidate;
        break;
      }
    }
    if (!support || support == masterObject) continue;
    QORBaseUnknown_var modifier;
    Nav::FindNextModifyingUntil(ordered_, support, dest, modifier, kStrictlyBefore);
    // Something placed before the destination already modifies this support, so it is not the last
    // state there and no new support is noted.
    if (modifier) continue;
    // Three parallel lists, read at the same index once the plan has run. They have to grow
    // together.
    resupported_.Append(brep);
    resupportedMasters_.Append(masterObject);
    newSupports_.Append(support);
  }
}
