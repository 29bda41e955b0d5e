// The walks of the group tree and the path names of groups.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupServices.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

namespace {

/// The group's father: a group, a set, or empty; false when it cannot be read.
bool ReadParent(const QORIZviSymbolicGroup_var& group, QORIZviSymbolicGroupModelElement_var& parent) {
  return SUCCEEDED(group->GetParentModelElement(parent));
}

/// The name of a group, empty when it cannot be read or is empty.
QORUnicodeString GroupNameOf(const QORIZviSymbolicGroup_var& group) {
  QORUnicodeString name;
  // An unreadable name and an empty one come out alike, so the callers below need one IsEmpty test
  // and treat both as a failure.
  if (!group || FAILED(group->GetName(name))) return {};
  return name;
}

}  // namespace

// Climbs from the group to its topmost father, then turns the collected names round so that the
// path reads from the top down. For a group C in B in A, with A directly in a set, the path is A,
// B, C; the set's own name is not part of it. RetrieveSymbolicGroupByPathName takes paths in this
// form.
HRESULT QORZvrSymbolicGroupServices::RetrieveSGPathName(const QORIZviSymbolicGroup_var& group,
                                                        QORListValQORUnicodeString& path) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveSGPathName"};
  path.RemoveAll();
  if (!group) return trail.Fail(1001);
  QORListValQORUnicodeString upwards;
  for (QORIZviSymbolicGroup_var current = group; current;) {
    const QORUnicodeString name = GroupNameOf(current);
    if (name.IsEmpty()) return trail.Fail(1002);
    // Names gather in a separate list, so a failure further up leaves the caller's path empty, not
    // half filled.
    upwards.Append(name);
    QORIZviSymbolicGroupModelElement_var parent;
    if (!ReadParent(current, parent)) return trail.Fail(1003);
    if (As<QORIZviSymbolicGroupSet>(parent)) break;
    // Empty when the parent is empty or no group, which ends the loop: a group outside any set
    // still gets a path.
    current = As<QORIZviSymbolicGroup>(parent);
  }
  // Lists count from 1, so the topmost group's name sits at Size() and goes first.
  for (int position = upwards.Size(); position >= 1; --position) path.Append(upwards[position]);
  if (path.Size() == 0) return trail.Fail(1004);
  return S_OK;
}

// Tries the path from each top-level group in turn. S_FALSE means that no group matches; since it
// passes SUCCEEDED, a caller must compare with S_OK before it uses the group.
HRESULT QORZvrSymbolicGroupServices::RetrieveSymbolicGroupByPathName(const QORIZviSymbolicGroupSet_var& set,
                                                                     const QORListValQORUnicodeString& path,
                                                                     QORIZviSymbolicGroup_var& group) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveSymbolicGroupByPathName"};
  group = {};
  if (!set || path.Size() == 0) return trail.Fail(1001);
  QORListValQORIZviSymbolicGroup_var topLevel;
  set->GetDirectGroups(topLevel);
  for (const QORIZviSymbolicGroup_var& start : topLevel) {
    const HRESULT found = RetrieveSymbolicGroupByPathName(start, path, group);
    if (FAILED(found)) return trail.Fail(1002);
    // S_FALSE goes on to the next top-level group, so when two share the first name, the second is
    // searched if the path does not lead on below the first.
    if (found == S_OK) return S_OK;
  }
  return S_FALSE;
}

// Walks down one level per name, the first name being that of the start group itself. With path A,
// B, C and start A, position 2 finds B among A's children and position 3 finds C among B's; with
// path A alone the loop does not run and the start group is the result.
HRESULT QORZvrSymbolicGroupServices::RetrieveSymbolicGroupByPathName(const QORIZviSymbolicGroup_var& start,
                                                                     const QORListValQORUnicodeString& path,
                                                                     QORIZviSymbolicGroup_var& group) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveSymbolicGroupByPathName"};
  group = {};
  if (!start || path.Size() == 0) return trail.Fail(2001);
  const QORUnicodeString startName = GroupNameOf(start);
  if (startName.IsEmpty() || path[1].IsEmpty()) return trail.Fail(2002);
  if (!(startName == path[1])) return S_FALSE;
  QORIZviSymbolicGroup_var current = start;
  for (int position = 2; position <= path.Size(); ++position) {
    if (path[position].IsEmpty()) return trail.Fail(2003);
    QORListValQORIZviSymbolicGroup_var children;
    if (FAILED(current->GetDirectChildGroups(children))) return trail.Fail(2004);
    QORIZviSymbolicGroup_var matched;
    for (const QORIZviSymbolicGroup_var& child : children) {
      const QORUnicodeString childName = GroupNameOf(child);
      if (childName.IsEmpty()) return trail.Fail(2005);
      if (childName == path[position]) {
        matched = child;
        // The first child of that name is taken for good: a later sibling of the same name is not
        // tried if the path breaks off further down.
        break;
      }
    }
    if (!matched) return S_FALSE;
    current = matched;
  }
  // Set only once the whole path has matched, so S_FALSE and failures leave the group empty.
  group = current;
  return S_OK;
}

namespace {

/// Appends each group, followed depth first by every group below it.
void AppendWithTheirGroups(const QORListValQORIZviSymbolicGroup_var& direct,
                           QORListValQORIZviSymbolicGroup_var& groups) {
  for (const QORIZviSymbolicGroup_var& group : direct) {
    groups.Append(group);
    // The group overload calls back into this function for the next level down. With A holding B
    // and D, and B holding C, the order is A, B, C, D.
    QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup(group, groups);
  }
}

}  // namespace

HRESULT QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup(const QORIZviSymbolicGroupSet_var& set,
                                                                        QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup"};
  groups.RemoveAll();
  if (!set) return trail.Fail(1001);
  QORListValQORIZviSymbolicGroup_var topLevel;
  set->GetDirectGroups(topLevel);
  AppendWithTheirGroups(topLevel, groups);
  return S_OK;
}

// Appends without clearing, unlike the overload for a set: the recursion passes one list down
// through every level, and clearing it here would drop the groups found so far. The group itself
// is not added.
HRESULT QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                                        QORListValQORIZviSymbolicGroup_var& groups) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveAllAggregatedSymbolicGroup"};
  if (!group) return trail.Fail(2001);
  QORListValQORIZviSymbolicGroup_var children;
  group->GetDirectChildGroups(children);
  AppendWithTheirGroups(children, groups);
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::RetrieveAllFatherSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                                    QORListValQORIZviSymbolicGroup_var& fathers) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveAllFatherSymbolicGroup"};
  fathers.RemoveAll();
  if (!group) return trail.Fail(1001);
  QORIZviSymbolicGroup_var current = group;
  while (true) {
    QORIZviSymbolicGroupModelElement_var parent;
    // An unreadable parent ends the climb as the top does, so S_OK can come with just the fathers
    // found up to there.
    if (!ReadParent(current, parent)) break;
    current = As<QORIZviSymbolicGroup>(parent);
    if (!current) break;
    // Nearest father first, topmost last; RetrieveRootFatherSymbolicGroup relies on this order.
    fathers.Append(current);
  }
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::RetrieveRootFatherSymbolicGroup(const QORIZviSymbolicGroup_var& group,
                                                                     QORIZviSymbolicGroup_var& root) {
  if (!group) return S_OK;
  QORListValQORIZviSymbolicGroup_var fathers;
  RetrieveAllFatherSymbolicGroup(group, fathers);
  // The last father is the topmost; a group with no father group is its own root.
  root = fathers.Size() == 0 ? group : fathers[fathers.Size()];
  return S_OK;
}

HRESULT QORZvrSymbolicGroupServices::RetrieveSymbGroupSetFromSymbGroup(const QORIZviSymbolicGroup_var& group,
                                                                       QORIZviSymbolicGroupSet_var& set) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveSymbGroupSetFromSymbGroup"};
  set = {};
  if (!group) return trail.Fail(1001);
  for (QORIZviSymbolicGroup_var current = group; current;) {
    QORIZviSymbolicGroupModelElement_var parent;
    // A chain that ends without a set, or cannot be read further, gives S_FALSE with an empty set.
    if (!ReadParent(current, parent) || !parent) return S_FALSE;
    if ((set = As<QORIZviSymbolicGroupSet>(parent))) return S_OK;
    current = As<QORIZviSymbolicGroup>(parent);
  }
  return S_FALSE;
}

// Adds to targets without clearing it or dropping duplicates, so a target held directly by two of
// the groups is listed twice.
HRESULT QORZvrSymbolicGroupServices::RetrieveAllTargetInSGChildren(const QORIZviSymbolicGroup_var& group,
                                                                   QORListValQORIZviSymbolicGroupTarget_var& targets,
                                                                   unsigned char elementsOnly) {
  constexpr QORTrail trail{"Erreur QORZvrSymbolicGroupServices::RetrieveAllTargetInSGChildren"};
  if (!group) return trail.Fail(1001);
  QORListValQORIZviSymbolicGroup_var groups;
  RetrieveAllAggregatedSymbolicGroup(group, groups);
  // Appended last, so the targets of the groups below come before the group's own.
  groups.Append(group);
  for (const QORIZviSymbolicGroup_var& member : groups) {
    QORListValQORIZviSymbolicGroupTarget_var direct;
    if (FAILED(member->GetGroupDirectTargets(direct))) return trail.Fail(1002);
    for (const QORIZviSymbolicGroupTarget_var& target : direct)
      targets.Append(elementsOnly ? ElementOf(target) : target);
  }
  return S_OK;
}
