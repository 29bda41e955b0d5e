// Which features a moved feature must stay after and which must stay after it: its parents and main inputs,
// what its B-rep features designate and the junctions of contextual features, its children, its modifiers
// and the users of its B-rep features; for solids, the same through their external parents.

#include <algorithm>

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

using List = QORListValQORBaseUnknown_var;
using Nav = QORHBNavigServices;
using BRepRecords = QORListValQORZvrReorderBRepInfo;
using FamilyRecords = QORListValQORZvrReorderParentChildInfo;

namespace {

// GetDirectParentsOrChildren tests for this value alone, so a mode other than 0 takes the branch
// for children.
constexpr int kParents = 0;
constexpr int kChildren = 1;
// A success code other than S_OK: SUCCEEDED holds for both, so Placed compares with each value to
// tell a feature that is in the list from one held there by a father.
constexpr HRESULT kHeld = 1;

using FeatureType = QORIInputDescription::FeatureType;

/// The feature's type of input description; false when it has none or it cannot be read.
bool TypeOf(const QORBaseUnknown_var& feature, FeatureType& type) {
  const auto description = As<QORIInputDescription>(feature);
  return description && SUCCEEDED(description->GetFeatureType(type));
}

bool IsSet(const QORBaseUnknown_var& object) { return QORZvrSetServices::IsASet(object) == S_OK; }

// The result code is dropped: a feature without structure analysis gives an empty list, as one
// without relatives does. The call may add to or complete `records`.
List DirectOf(const QORBaseUnknown_var& feature, int mode, FamilyRecords& records) {
  List found;
  QORZvrReorderGraphServices::GetDirectParentsOrChildren(feature, mode, records, found);
  return found;
}

/// Where a feature stands in the list: itself, the father that holds it there, or null when neither.
QORBaseUnknown_var Placed(const QORBaseUnknown_var& feature, const List& list, const List& skip) {
  int index = 0;
  QORBaseUnknown_var holder;
  const HRESULT located = QORZvrReorderGraphServices::LocateInList(feature, list, skip, index, holder);
  if (located == S_OK) return feature;
  if (located == kHeld) return holder;
  return {};
}

/// The lists of one dependency walk, and the adding rule: the feature that gives way leaves the out list
/// unless it is one of the holders, then the new one is appended.
struct Walk {
  // The members are references, so a Walk must not outlive the call that builds it. The recursive
  // steps write to the same `out`, and Add can change it although it is const.
  const QORBaseUnknown_var& feature;
  const List& moved;
  const List& list;
  const List& skip;
  List& out;

  // With `out` = [A, F], F the walked feature and neither holder equal to F, adding P gives [A,
  // P]; with F as a holder it gives [A, F, P]. A null keptB is ignored, while a null keptA simply
  // differs from F, so F leaves. Duplicates are not filtered here.
  void Add(const QORBaseUnknown_var& added, const QORBaseUnknown_var& keptA,
           const QORBaseUnknown_var& keptB = QORBaseUnknown_var()) const {
    if (feature != keptA && (!keptB || feature != keptB)) out.RemoveValue(feature);
    out.Append(added);
  }
  bool Moved(const QORBaseUnknown_var& object) const { return Holds(moved, object); }
  // Positions start at 1, so 0 covers both a null object and one that is absent from the list.
  int IndexOf(const QORBaseUnknown_var& object) const { return object ? list.Locate(object) : 0; }
};

/// What the loop over the children of a modification does with one child.
enum class ChildOfModification { EndLoop, Added, AsAnyChild };

/// The largest index in the list of what the feature's B-rep features designate, without records.
int LatestReferenceIndex(const QORBaseUnknown_var& feature, const List& list) {
  // References at positions 3 and 7 give 7; no B-rep feature, or none that leads to a reference,
  // gives 0. Callers must test for 0 before they use the result as a position.
  List breps;
  QORZvrReorderGraphServices::GetPointingBRepFeatures(feature, breps);
  int latest = 0;
  for (const auto& brep : breps) {
    QORBaseUnknown_var reference;
    BRepRecords fresh;
    QORZvrReorderGraphServices::FindBRepReference(feature, brep, list, reference, 0, fresh);
    latest = std::max(latest, reference ? list.Locate(reference) : 0);
  }
  return latest;
}

/// Among parents only the last modification of a chain stays; among children the modified ones give way
/// to their modifier.
void KeepLastOfModificationChains(List& found) {
  // In [A, B, M], where M modifies A and B, M is read at index 3. Removing A brings the index to 2
  // and removing B brings it to 1, where M now stands, so the loop goes on right after M. A
  // feature removed from behind M leaves the index alone.
  if (found.Size() <= 1) return;
  // The size is read again at each step: a modification takes its modified features out of the list.
  for (int index = 1; index <= found.Size(); ++index) {
    // A copy of the handle, not a reference into the list, because the removals below shift the
    // elements.
    const QORBaseUnknown_var element = found[index];
    if (!IsModification(element)) continue;
    List modified;
    if (const auto description = As<QORIInputDescription>(element)) description->GetListOfModifiedFeatures(modified);
    for (const auto& gone : modified) {
      const int at = gone ? found.Locate(gone) : 0;
      if (at == 0) continue;
      found.RemovePosition(at);
      if (at < index) --index;
    }
  }
}

}  // namespace

// Answers from the feature's record when that side is already memorized; otherwise it analyses the
// structure, filters the result and memorizes it. Parents and children are memorized separately in
// one record, so a record may know only one of them. Later calls do not look at the structure
// again, so records must not be kept across a change of the graph. The result is appended to
// `out`, which is not cleared.
HRESULT QORZvrReorderGraphServices::GetDirectParentsOrChildren(const QORBaseUnknown_var& feature, int mode,
                                                               FamilyRecords& records, List& out) {
  QORZvrReorderParentChildInfo* known = nullptr;
  for (auto& record : records) {
    if (record.GetFeature() != feature) continue;
    const bool memorized =
        mode == kParents ? record.AreDirectParentsMemorized() == 1 : record.AreDirectChildrenMemorized() == 1;
    if (memorized) {
      out.Append(mode == kParents ? record.GetDirectParents() : record.GetDirectChildren());
      return S_OK;
    }
    // The record exists but lacks the requested side, so it is completed below instead of a second
    // one being made for the same feature.
    known = &record;
    break;
  }
  const auto analysis = As<QORIStructureAnalyse>(feature);
  // Nothing is recorded or appended in this case, yet the call succeeds.
  if (!analysis) return S_OK;
  List found;
  if (mode == kParents)
    analysis->AnalyseDirectParents("QORBaseUnknown", found);
  else
    analysis->AnalyseDirectChildren("QORBaseUnknown", found);
  // Filtering comes before memorizing, so a list served from the records is the same as the one
  // first computed.
  KeepLastOfModificationChains(found);
  if (!known) {
    QORZvrReorderParentChildInfo made;
    made.SetFeature(feature);
    records.Append(made);
    // Points at the element in the list, since `made` ends with this block and the setters below
    // must reach the stored record.
    known = &records[records.Size()];
  }
  if (mode == kParents)
    known->SetDirectParents(found);
  else
    known->SetDirectChildren(found);
  out.Append(found);
  return S_OK;
}

// Here `list` is the group that parents are compared with, not necessarily the ordered list: the
// solid walks pass the moved features or a single feature. With direct parents [A, B] and a group
// [A], `out` receives B and `scratch` receives A and B. The parents of the B-rep specifications go
// through the same test but do not enter `scratch`. Neither list is cleared or freed of
// duplicates.
HRESULT QORZvrReorderGraphServices::GetExternalParents(const QORBaseUnknown_var& feature, const List& list, List& out,
                                                       List& scratch, FamilyRecords& records) {
  const List direct = DirectOf(feature, kParents, records);
  scratch.Append(direct);
  List parents = direct;
  if (const auto properties = As<QORIShapeFeatureProperties>(feature)) {
    QORListValQORIZviUseMfBRep_var specifications;
    properties->GiveMeYourBRepSpecifications(specifications);
    for (const auto& specification : specifications)
      if (As<QORISpecObject>(specification)) parents.Append(DirectOf(specification, kParents, records));
  }
  for (const auto& parent : parents)
    if (!list.Locate(parent)) out.Append(parent);
  return S_OK;
}

// S_OK means the feature itself is in the list; kHeld means that its nearest listed father is,
// returned in `holder`. For F with father G and grandfather S, and a list [A, S], the climb passes
// G and ends with index 2 and holder S.
HRESULT QORZvrReorderGraphServices::LocateInList(const QORBaseUnknown_var& feature, const List& list, const List& skip,
                                                 int& index, QORBaseUnknown_var& holder) {
  holder = QORBaseUnknown_var();
  index = feature ? list.Locate(feature) : 0;
  // The test on `skip` concerns the feature itself and not the fathers climbed below. A skipped
  // feature that is listed leaves its position in `index`, so callers must go by the result code.
  if (!feature || skip.Locate(feature)) return E_FAIL;
  if (index > 0) return S_OK;
  const auto spec = As<QORISpecObject>(feature);
  for (QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var(); father;
       father = father->GetFather()) {
    const QORBaseUnknown_var up = father;
    if (const int at = list.Locate(up)) {
      index = at;
      holder = up;
      return kHeld;
    }
  }
  return E_FAIL;
}

// Looks at each pair of candidates that the feature modifies through separate branches and asks
// for the junction of those branches. A feature of another kind, or one without main inputs,
// yields nothing and still returns S_OK.
HRESULT QORZvrReorderGraphServices::GetContextualJunctions(const QORBaseUnknown_var& feature, const List& list,
                                                           const List& candidates, List& out) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec || !spec->IsAKindOf("MechanicalContextualFeature")) return S_OK;
  List mains;
  Nav::GetAllMainInputs(list, feature, mains);
  if (mains.IsEmpty()) return S_OK;
  auto modifiers = [&](const QORBaseUnknown_var& of) {
    List found;
    Nav::GetInverseModifyingAll(list, of, found);
    return found;
  };
  for (int first = 1; first <= candidates.Size(); ++first) {
    const QORBaseUnknown_var before = candidates[first];
    const List beforeModifiers = modifiers(before);
    // Starting after `first` takes each pair once: three candidates give the pairs 1-2, 1-3 and
    // 2-3.
    for (int second = first + 1; second <= candidates.Size(); ++second) {
      const QORBaseUnknown_var after = candidates[second];
      // The same feature may occur twice among the candidates, and it forms no pair with itself.
      if (before == after) continue;
      const List afterModifiers = modifiers(after);
      // Both candidates must have the contextual feature among their modifiers, otherwise it does
      // not join them.
      if (!beforeModifiers.Locate(feature) || !afterModifiers.Locate(feature)) continue;
      // When one candidate modifies the other they lie on one chain, so there are no two branches
      // to join.
      if (beforeModifiers.Locate(after) || afterModifiers.Locate(before)) continue;
      // The search starts from the candidate that is not a main input when `after` is one;
      // otherwise it starts from `after`.
      const QORBaseUnknown_var junctionOf = mains.Locate(after) ? before : after;
      QORBaseUnknown_var junction;
      Nav::GetJunction(list, junctionOf, feature, junction);
      if (junction) out.Append(junction);
    }
  }
  return S_OK;
}

// Parents.

namespace {

// `holder` is the caller's variable and outlives the loop. What the search for the last B-rep
// feature leaves in it steers the rest of GetParentsBefore: Add keeps the walked feature in `out`
// when it equals the holder, and AddParentsOfCreation passes over some modifications when the
// holder is set.
void AddBRepParents(const Walk& walk, QORBaseUnknown_var& holder, int recordMode, BRepRecords& brepRecords) {
  List breps;
  QORZvrReorderGraphServices::GetPointingBRepFeatures(walk.feature, breps);
  List designated;
  for (const auto& brep : breps) {
    QORZvrReorderGraphServices::FindBRepReference(walk.feature, brep, walk.list, holder, recordMode, brepRecords);
    // A designated feature that moves too sets no bound on the move.
    if (!holder || walk.Moved(holder)) continue;
    walk.out.Append(holder);
    designated.Append(holder);
  }
  // Several B-rep features may designate one feature. Duplicates go first so that the size test
  // below counts distinct features, since a junction needs two.
  designated.RemoveDuplicates();
  if (!QORZvrLevelManagerCommon::ZVR_REORDER_SECBRANCH() || designated.Size() <= 1) return;
  List junctions;
  QORZvrReorderGraphServices::GetContextualJunctions(walk.feature, walk.list, designated, junctions);
  for (const auto& junction : junctions)
    if (!walk.Moved(junction)) walk.out.Append(junction);
}

// Adds the direct parents and returns the largest position among them: parents added from
// positions 2 and 5 give 5, none gives 0. The modified features are left out because
// AddParentsOfModification deals with them through the main input and the secondary ones.
int LatestDirectParent(const Walk& walk, const List& modified, const QORBaseUnknown_var& holder,
                       FamilyRecords& familyRecords) {
  int latest = 0;
  for (const auto& parent : DirectOf(walk.feature, kParents, familyRecords)) {
    const QORBaseUnknown_var placed = Placed(parent, walk.list, walk.skip);
    const int at = walk.IndexOf(placed);
    if (!placed || modified.Locate(placed) || at == 0 || walk.Moved(placed)) continue;
    walk.Add(placed, holder);
    latest = std::max(latest, at);
  }
  return latest;
}

int LatestSecondaryModified(const Walk& walk, const QORBaseUnknown_var& holder, int recordMode) {
  List secondary;
  Nav::GetSecondaryModified(walk.list, walk.feature, secondary);
  int latest = 0;
  for (const auto& modified : secondary) {
    if (recordMode == 1 && QORZvrAbsorptionServices::IsAbsorbing(modified, nullptr) == S_OK) {
      // An absorbing feature stands for the chain it absorbs: its start is what must stay before.
      QORBaseUnknown_var initial;
      QORZvrAbsorptionServices::GetInitialMainInput(modified, initial);
      // When the start of the absorbed chain is null or moves as well, control falls through and
      // the absorbing feature itself is considered.
      if (initial && !walk.Moved(initial)) {
        // A direct append, unlike Add below, so the walked feature does not give way here.
        walk.out.Append(initial);
        latest = std::max(latest, walk.IndexOf(initial));
        continue;
      }
    }
    if (walk.Moved(modified)) continue;
    walk.Add(modified, holder);
    latest = std::max(latest, walk.IndexOf(modified));
  }
  return latest;
}

void AddParentsOfModification(const Walk& walk, int top, int limit, QORBaseUnknown_var& holder, int recordMode,
                              BRepRecords& brepRecords, FamilyRecords& familyRecords) {
  const QORBaseUnknown_var mainInput = Nav::GetMainInput(walk.list, walk.feature);
  const int mainIndex = walk.IndexOf(mainInput);
  List modified;
  Nav::GetModified(walk.list, walk.feature, modified);
  // Stays 0 on the recursive steps, where neither direct parents nor secondary modified features
  // are looked at; those steps are bounded by `limit` instead.
  int own = 0;
  if (top) {
    // Both functions also add to `out`, so both must run whichever position turns out larger.
    own = std::max(LatestDirectParent(walk, modified, holder, familyRecords),
                   LatestSecondaryModified(walk, holder, recordMode));
  }
  if (mainIndex <= 0) return;
  // The main input lies before a bound already found by the caller, so the feature at that bound
  // counts instead. With limit 3 and the main input at 2, the walked feature gives way to list[3].
  // As the main input's position is at least 1, `limit` is at least 2 here and never indexes
  // position 0.
  if (mainIndex < limit) {
    const QORBaseUnknown_var bound = walk.list[limit];
    // Unlike in Add, the feature gives way even when the bound moves and nothing is appended for
    // it.
    if (walk.feature != holder) walk.out.RemoveValue(walk.feature);
    if (!walk.Moved(bound)) walk.out.Append(bound);
  }
  // A parent at or after the main input is the tighter constraint: with `own` at 6 and the main
  // input at 4, adding the main input would say nothing more.
  if (mainIndex <= own || mainIndex <= limit || walk.Moved(mainInput)) return;
  walk.Add(mainInput, holder);
  // The main input has just been added, and the walk now goes on from it: if its own main input
  // qualifies, that one replaces it in `out`. Passing `own` as the limit keeps the walk from
  // settling on a feature before the parents already found.
  if (IsAShape(mainInput) && IsModification(mainInput))
    QORZvrReorderGraphServices::GetParentsBefore(mainInput, walk.moved, walk.list, 0, walk.skip, walk.out, own, holder,
                                                 recordMode, brepRecords, familyRecords);
}

void AddParentsOfCreation(const Walk& walk, QORBaseUnknown_var& holder, int recordMode, BRepRecords& brepRecords,
                          FamilyRecords& familyRecords) {
  for (const auto& parent : DirectOf(walk.feature, kParents, familyRecords)) {
    const QORBaseUnknown_var placed = Placed(parent, walk.list, walk.skip);
    if (!placed || walk.Moved(placed) || walk.IndexOf(placed) == 0) continue;
    if (!IsModification(placed)) {
      walk.Add(placed, holder);
      continue;
    }
    List modified;
    Nav::GetModified(walk.list, placed, modified);
    // With a holder already found, a modification of two or more features is passed over, and its
    // chain is not followed.
    if (modified.Size() >= 2 && holder) continue;
    // The modification is added first so that the recursive walk can take it out again in favour
    // of what comes before it. If its main input is not listed or moves too, the modification
    // stays.
    walk.Add(placed, holder);
    QORZvrReorderGraphServices::GetParentsBefore(placed, walk.moved, walk.list, 0, walk.skip, walk.out, 0, holder,
                                                 recordMode, brepRecords, familyRecords);
  }
}

}  // namespace

// `top` is nonzero for the feature whose parents are asked for and 0 for the steps back along a
// chain, which skip the B-rep features. A `limit` of 0 means no bound. Results add up in `out`,
// which is not cleared.
HRESULT QORZvrReorderGraphServices::GetParentsBefore(const QORBaseUnknown_var& feature, const List& moved,
                                                     const List& list, int top, const List& skip, List& out, int limit,
                                                     QORBaseUnknown_var& holder, int recordMode,
                                                     BRepRecords& brepRecords, FamilyRecords& familyRecords) {
  const Walk walk{feature, moved, list, skip, out};
  // This must run before the branches below, because it sets the `holder` they read.
  if (top && !IsSet(feature) && !As<QORIBasicTool>(feature)) AddBRepParents(walk, holder, recordMode, brepRecords);
  if (IsModification(feature))
    AddParentsOfModification(walk, top, limit, holder, recordMode, brepRecords, familyRecords);
  else
    AddParentsOfCreation(walk, holder, recordMode, brepRecords, familyRecords);
  return S_OK;
}

// Children.

namespace {

// Fills the two dependents that GetChildrenAfter then uses as holders in its adding rule, so it
// must run before any child is added. For a set, `firstDependent` keeps the value the caller gave
// it.
void AddBRepDependents(const Walk& walk, QORBaseUnknown_var& firstDependent, int recordMode,
                       QORBaseUnknown_var& secondaryDependent) {
  if (!IsSet(walk.feature)) {
    firstDependent = QORZvrReorderGraphServices::GetFirstDependentAfter(walk.feature, walk.list, walk.moved, walk.skip);
    // The last moved feature is accepted as a dependent although it moves; other moved ones are
    // not appended.
    const bool lastMoved = !walk.moved.IsEmpty() && firstDependent == walk.moved[walk.moved.Size()];
    if (firstDependent && (!walk.Moved(firstDependent) || lastMoved)) walk.out.Append(firstDependent);
  }
  List secondary;
  Nav::GetSecondaryModified(walk.list, walk.feature, secondary);
  // The second search is needed only when the feature has secondary modified features.
  if (secondary.IsEmpty()) return;
  QORZvrReorderGraphServices::GetSecondaryDependentAfter(walk.feature, walk.moved, walk.list, recordMode,
                                                         secondaryDependent);
  if (secondaryDependent) walk.out.Append(secondaryDependent);
}

// Decides whether the modifier itself is the child to stay before. That holds when the modifier is
// a direct child and the search for a main input earlier than this feature does not return S_OK,
// or when some child is no modification and this feature has no previous main input. Otherwise
// GetChildrenAfter follows the chain from the modifier.
bool KeepsModifierAsChild(const Walk& walk, const QORBaseUnknown_var& modifier, FamilyRecords& familyRecords) {
  const int own = walk.IndexOf(walk.feature);
  for (const auto& child : DirectOf(walk.feature, kChildren, familyRecords)) {
    const QORBaseUnknown_var placed = Placed(child, walk.list, walk.skip);
    if (!placed || walk.IndexOf(placed) == 0) continue;
    QORBaseUnknown_var previous;
    if (IsModification(placed)) {
      if (placed == modifier && Nav::FindPreviousMainInput(walk.list, placed, own, previous) != S_OK) return true;
    } else {
      Nav::FindPreviousMainInput(walk.list, walk.feature, own, previous);
      if (!previous) return true;
    }
  }
  return false;
}

// EndLoop drops this child and the remaining ones, so the order of the direct children matters.
// AsAnyChild hands the child to the general placement, and Added takes it as it is, without
// looking for its place in the list.
ChildOfModification JudgeChildOfModification(const Walk& walk, const QORBaseUnknown_var& child) {
  FeatureType type = QORIInputDescription::FeatureType_Creation;
  // A child whose type cannot be read ends the loop just as a modification does; the initial value
  // of `type` does not make it a creation.
  if (!TypeOf(child, type) || type == QORIInputDescription::FeatureType_Modification)
    return ChildOfModification::EndLoop;
  List modified;
  Nav::GetModified(walk.list, walk.feature, modified);
  if (modified.Size() > 1) return ChildOfModification::EndLoop;
  List mains;
  Nav::GetAllMainInputs(walk.list, walk.feature, mains);
  if (walk.Moved(child) || mains.IsEmpty()) return ChildOfModification::AsAnyChild;
  const QORBaseUnknown_var last = mains[mains.Size()];
  // A child that stays is added only when the feature's last main input is among the moved
  // features.
  if (!last || !walk.Moved(last)) return ChildOfModification::EndLoop;
  return ChildOfModification::Added;
}

// Handles a child that moves along: it sets no bound itself, but what uses it may. This applies
// only when the child is the shape that modifies the walked feature; the search then turns to the
// next modifier or, failing one, to the child's own children.
template <class Add>
void AddAfterMovedModifier(const Walk& walk, const QORBaseUnknown_var& child, FamilyRecords& familyRecords, Add add) {
  QORBaseUnknown_var modifier;
  Nav::GetInverseModifying(walk.list, walk.feature, modifier);
  if (child != modifier || !IsAShape(child)) return;
  const int lastMovedIndex = walk.moved.IsEmpty() ? 0 : walk.IndexOf(walk.moved[walk.moved.Size()]);
  QORBaseUnknown_var next;
  // The search starts past both the child and the last moved feature: with these at 5 and 8 it
  // starts at 9.
  Nav::FindNextModifying(walk.list, child, std::max(lastMovedIndex, walk.IndexOf(child)) + 1, next);
  if (next) {
    List mains;
    Nav::GetAllMainInputs(walk.list, next, mains);
    if (!mains.IsEmpty() && walk.Moved(mains[mains.Size()])) add(next);
    // Finding a next modifier settles the matter even if it was not added, so the grandchildren
    // are not examined.
    return;
  }
  int lastInList = 0;
  // Keeps the position of the last moved feature, in the order of `moved`, that is in the list:
  // positions 4, 0, 7, 0 give 7. It is not the maximum, and it differs from `lastMovedIndex`,
  // which is 0 when the very last one is absent.
  for (const auto& object : walk.moved) lastInList = walk.IndexOf(object) > 0 ? walk.IndexOf(object) : lastInList;
  const int firstMovedIndex = walk.moved.IsEmpty() ? 0 : walk.IndexOf(walk.moved[1]);
  for (const auto& grandChild : DirectOf(child, kChildren, familyRecords)) {
    if (lastInList <= 0 || walk.IndexOf(grandChild) <= lastInList) continue;
    List breps;
    QORZvrReorderGraphServices::GetPointingBRepFeatures(grandChild, breps);
    if (breps.IsEmpty()) {
      walk.out.Append(grandChild);
      continue;
    }
    const int latest = LatestReferenceIndex(grandChild, walk.list);
    // With the first moved feature at 4, a grandchild whose latest reference is at 3 is left out,
    // and one at 6 is appended. When no reference is found at all, the grandchild is kept as a
    // dependent.
    if (latest == 0 || firstMovedIndex <= latest) walk.out.Append(grandChild);
  }
}

}  // namespace

HRESULT QORZvrReorderGraphServices::GetChildrenAfter(const QORBaseUnknown_var& feature, const List& moved,
                                                     const List& list, int top, const List& skip, List& out,
                                                     QORBaseUnknown_var& firstDependent, int recordMode,
                                                     QORBaseUnknown_var& secondaryDependent,
                                                     FamilyRecords& familyRecords) {
  const Walk walk{feature, moved, list, skip, out};
  // Captures by reference, so it uses the dependents as AddBRepDependents sets them on the next
  // line and not their values at this point.
  const auto add = [&](const QORBaseUnknown_var& child) { walk.Add(child, firstDependent, secondaryDependent); };
  if (top) AddBRepDependents(walk, firstDependent, recordMode, secondaryDependent);
  const bool modification = IsModification(feature);
  if (modification) {
    QORBaseUnknown_var modifier;
    Nav::GetInverseModifying(list, feature, modifier);
    if (modifier && !walk.Moved(modifier)) {
      if (!top || !KeepsModifierAsChild(walk, modifier, familyRecords)) {
        if (feature != firstDependent && feature != secondaryDependent) out.RemoveValue(feature);
        // With `top` at 0 the step follows the modifiers only: for a modification it returns
        // before the loop over the children.
        GetChildrenAfter(modifier, moved, list, 0, skip, out, firstDependent, recordMode, secondaryDependent,
                         familyRecords);
      } else {
        out.Append(modifier);
      }
    }
    if (!top) return S_OK;
  }
  // DirectOf returns its own list, so calls in the loop may extend `familyRecords` without
  // disturbing the iteration.
  for (const auto& child : DirectOf(feature, kChildren, familyRecords)) {
    if (!child) continue;
    if (modification) {
      const ChildOfModification verdict = JudgeChildOfModification(walk, child);
      if (verdict == ChildOfModification::EndLoop) break;
      if (verdict == ChildOfModification::Added) {
        add(child);
        continue;
      }
    }
    const QORBaseUnknown_var placed = Placed(child, list, skip);
    if (!placed || walk.IndexOf(placed) == 0) continue;
    if (!walk.Moved(placed)) {
      add(placed);
      continue;
    }
    AddAfterMovedModifier(walk, placed, familyRecords, add);
  }
  return S_OK;
}

// Returns S_OK whether or not a dependent is found and leaves `out` untouched when there is none,
// so the caller must test `out`.
HRESULT QORZvrReorderGraphServices::GetSecondaryDependentAfter(const QORBaseUnknown_var& feature, const List& moved,
                                                               const List& list, int mode, QORBaseUnknown_var& out) {
  const int start = list.Locate(feature);
  if (mode == 0) {
    for (int index = start + 1; index <= list.Size(); ++index) {
      const QORBaseUnknown_var element = list[index];
      if (moved.Locate(element)) continue;
      const int latest = LatestReferenceIndex(element, list);
      // The feature must be the latest reference, not just one of them. In [A, B, C, D], with B as
      // the feature, C designating A and B matches, whereas D designating B and C does not, since
      // its latest reference is C.
      if (latest > 0 && list[latest] == feature) {
        out = element;
        return S_OK;
      }
    }
    return S_OK;
  }
  List modifiers;
  Nav::GetInverseModifyingAll(list, feature, modifiers);
  if (modifiers.IsEmpty()) return S_OK;
  for (int index = start + 1; index <= list.Size(); ++index) {
    const QORBaseUnknown_var element = list[index];
    const auto spec = As<QORISpecObject>(element);
    // In this mode a candidate must stay in place, modify the feature and be a contextual feature.
    if (moved.Locate(element) || !modifiers.Locate(element) || !spec || !spec->IsAKindOf("MechanicalContextualFeature"))
      continue;
    List breps;
    GetPointingBRepFeatures(element, breps);
    List before;
    for (const auto& brep : breps) {
      QORBaseUnknown_var reference;
      QORListValQORZvrReorderBRepInfo fresh;
      FindBRepReference(element, brep, list, reference, 1, fresh);
      if (reference && moved.Locate(reference)) {
        out = element;
        return S_OK;
      }
      // Collects the distinct references standing no later than the feature; at least two are
      // needed for a junction.
      if (reference && list.Locate(reference) <= start)
        if (!before.Locate(reference)) before.Append(reference);
    }
    if (before.Size() <= 1) continue;
    List junctions;
    GetContextualJunctions(element, list, before, junctions);
    // The element designates features from both branches, and the feature is where they join, so
    // the element depends on it without designating it.
    if (junctions.Locate(feature)) {
      out = element;
      return S_OK;
    }
  }
  return S_OK;
}

// Solids.

HRESULT QORZvrReorderGraphServices::GetSolidParentsBefore(const QORBaseUnknown_var& solid, const List& moved,
                                                          const List& list, const List& skip, List& out, int recordMode,
                                                          BRepRecords& brepRecords, FamilyRecords& familyRecords) {
  List external;
  List direct;
  // Passing `moved` as the group makes `external` the parents outside the moved features, whether
  // listed or not. `direct` receives the direct parents unfiltered.
  GetExternalParents(solid, moved, external, direct, familyRecords);
  for (const auto& parent : external)
    if (list.Locate(parent) && !Holds(moved, parent)) out.Append(parent);
  List breps;
  GetPointingBRepFeatures(solid, breps);
  // An external parent may itself be a B-rep feature; it is then resolved to the feature it
  // designates, like the solid's own.
  for (const auto& parent : external)
    if (As<QORIMfBRep>(parent)) breps.Append(parent);
  for (const auto& brep : breps) {
    QORBaseUnknown_var reference;
    FindBRepReference(solid, brep, list, reference, recordMode, brepRecords);
    if (reference && !Holds(moved, reference)) out.Append(reference);
  }
  for (const auto& parent : direct) {
    const QORBaseUnknown_var placed = Placed(parent, list, skip);
    if (!placed) continue;
    const bool inList = list.Locate(placed) != 0 && !Holds(moved, placed);
    FeatureType type = QORIInputDescription::FeatureType_Creation;
    if (IsAShape(placed)) {
      if (!TypeOf(placed, type)) continue;
      if (type == QORIInputDescription::FeatureType_Modification) {
        QORBaseUnknown_var holder;
        // A modification is not appended itself; the walk supplies what lies before it. The holder
        // is new for each parent, so one chain does not affect the adding rule of the next. The
        // walk starts even when the modification moves, as `inList` is not tested here.
        GetParentsBefore(placed, moved, list, 0, skip, out, 0, holder, recordMode, brepRecords, familyRecords);
      } else if (inList) {
        out.Append(placed);
      }
    } else if (As<QORIMechanicalTool>(placed) && inList) {
      out.Append(placed);
    }
  }
  return S_OK;
}

HRESULT QORZvrReorderGraphServices::GetSolidChildrenAfter(const QORBaseUnknown_var& solid, const List& moved,
                                                          const List& list, const List& skip, List& out,
                                                          BRepRecords& brepRecords, FamilyRecords& familyRecords) {
  const QORBaseUnknown_var dependent = GetFirstDependentAfter(solid, list, moved, skip);
  if (dependent && !Holds(moved, dependent)) out.Append(dependent);
  for (const auto& child : DirectOf(solid, kChildren, familyRecords)) {
    const QORBaseUnknown_var placed = Placed(child, list, skip);
    if (!placed || !list.Locate(placed) || Holds(moved, placed)) continue;
    List alone;
    // With the child as the only member of the group, `external` receives all its parents other
    // than itself.
    alone.Append(placed);
    List external;
    List scratch;
    GetExternalParents(placed, alone, external, scratch, familyRecords);
    List referenced;
    GetBRepReferencedFeatures(placed, brepRecords, referenced);
    List others;
    // Keeps the parents that B-rep references do not account for. External parents [S, T] with T
    // referenced leave [S], so the child is added if S is this solid. If S and T are both
    // referenced, nothing is left and the test on the solid body decides.
    if (!external.IsEmpty() && !referenced.IsEmpty())
      for (const auto& parent : external)
        if (!referenced.Locate(parent)) others.Append(parent);
    if (!others.IsEmpty()) {
      // When other parents remain but this solid is not among them, the child is dropped without
      // the solid body test.
      if (others.Locate(solid)) out.Append(placed);
    } else if (QORZvrSetServices::IsASolidBody(RootSetOf(placed)) == S_OK && IsASolid(placed)) {
      out.Append(placed);
    }
  }
  return S_OK;
}
