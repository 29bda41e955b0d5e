// The two sorts of a geometrical set's features over the nodes of QORMfAutoSortFeature.

#include <algorithm>
#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"

namespace {

// A feature that does not offer QORIDescendants gives an empty list, so callers can loop over the
// result or test it with IsEmpty.
QORListValQORISpecObject_var DirectChildrenOf(const QORISpecObject_var& feature) {
  const auto descendants = As<QORIDescendants>(feature);
  return descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
}

/// The sort key of a feature: its #id; for a geometrical set with children, that of its first child.
int SortKeyOf(const QORISpecObject_var& feature) {
  // A set is ranked by its content: a set numbered 40 whose first child is 12 gets key 12. An
  // empty set falls through to its own number.
  if (As<QORIWFSTool>(feature)) {
    const auto children = DirectChildrenOf(feature);
    if (!children.IsEmpty()) return static_cast<int>(QORZvlGNServices::GetDiezele(children[1]));
  }
  return static_cast<int>(QORZvlGNServices::GetDiezele(feature));
}

/// Whether the feature's graphic properties say it is not shown (its show attribute is "no show").
bool HasNoShowAttribute(const QORISpecObject_var& feature) {
  // A feature without graphic properties, or whose show attribute cannot be read, counts as shown,
  // because the whole chain of tests must hold.
  const auto properties = As<QORIVisProperties>(feature);
  QORVisPropertiesValues values;
  QORShowAttribut show = QORShowAttr;
  return properties && properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK &&
         values.GetShow(show) == 0 && show == QORNoShowAttr;
}

// Keeps the order of discovery and leaves out the feature itself and those already listed, since
// several parents may share the same children.
void AddSiblings(const QORListValQORISpecObject_var& children, const QORISpecObject_var& self,
                 QORListValQORISpecObject_var& siblings) {
  for (const auto& child : children)
    if (!(child == self) && !siblings.Locate(child)) siblings.Append(child);
}

}  // namespace

/// The state of one placement: the lists being built and the positions that the steps move.
struct QORMfAutoSortFeature::Placement {
  // The lists are held by reference, so each insertion or removal changes the caller's lists at
  // once and stays there even if the sort then returns E_FAIL.
  Placement(QORListValQORISpecObject_var& inFeatures, QORListValQORISpecObject_var& inSubSet,
            QORListPtrQORMfAutoSortFeature& inNodes, int inMode, QORListValQORISpecObject_var& inSorted,
            QORRawCollint& inKeys)
      : features(inFeatures), subSetFeatures(inSubSet), nodes(inNodes), mode(inMode), sorted(inSorted), keys(inKeys) {}

  QORListValQORISpecObject_var& features;
  QORListValQORISpecObject_var& subSetFeatures;
  QORListPtrQORMfAutoSortFeature& nodes;
  int mode;
  QORListValQORISpecObject_var& sorted;
  QORRawCollint& keys;
  // Positions count from 1. Here 0 means that this feature is not in the sorted list, or was
  // lifted out of it.
  int myPos = 0;
  // Position of the last parent placed or found, 0 while there is none; AdjustLastPosition may
  // then move it beyond that parent.
  int lastPos = 0;
  QORListValQORISpecObject_var pending;
  QORListValQORISpecObject_var between;
  QORListValQORISpecObject_var siblingsMod;
  QORListValQORISpecObject_var siblingsNoMod;
  QORListValQORISpecObject_var myKids;
  // Stays true while no parent other than a datum belongs to the features being sorted or to their
  // sub-sets.
  bool allOutside = true;
  // Set when a sibling has decided the place, so that InsertAfterParents uses the next slot
  // without searching further.
  bool fixed = false;
  // Tells that lastPos is merely the end of the list and not the place of a parent, which changes
  // how PlacePending moves it.
  bool atEnd = false;

  int Size() const { return sorted.Size(); }
  bool Inside(const QORISpecObject_var& feature) const {
    return features.Locate(feature) || subSetFeatures.Locate(feature);
  }
  // The feature and its key go in at the same position, as the searches read keys[i] as the key of
  // sorted[i]. Neither myPos nor lastPos is shifted here; callers do that.
  void InsertAt(int position, const QORISpecObject_var& feature) {
    sorted.InsertAt(position, feature);
    keys.InsertAt(position, SortKeyOf(feature));
  }
  void Append(const QORISpecObject_var& feature) { InsertAt(Size() + 1, feature); }
  void RemoveAt(int position) {
    sorted.RemovePosition(position);
    // The key list may be shorter than the feature list, hence the test before removing.
    if (position <= keys.Size()) keys.RemovePosition(position);
  }
  void Remove(const QORISpecObject_var& feature) {
    if (const int position = sorted.Locate(feature)) RemoveAt(position);
  }
  // With keys 3, 7, 9 and key 7 the result is 3, since an equal key is passed over; 0 means that
  // no key is greater.
  int FirstGreaterKey(int key) const {
    for (int position = 1; position <= keys.Size(); ++position)
      if (keys[position] > key) return position;
    return 0;
  }
  /// Inserts right after the first entry below `from` whose key is smaller than `key` (at 1 when none);
  /// gives the position inserted at.
  int InsertBelow(int from, int key, const QORISpecObject_var& feature) {
    // The entry at `from` is not compared, as callers have already found its key greater. With
    // keys 2, 5, 9, `from` 3 and key 4, the walk stops at 1, the entry goes in at 2 and the keys
    // become 2, 4, 5, 9.
    int position = from - 1;
    while (position >= 1 && keys[position] >= key) --position;
    InsertAt(position + 1, feature);
    return position + 1;
  }
  bool SelfPositionValid() const { return myPos != 0 && myPos <= Size(); }
  /// Inserts a parent where this feature stands, which moves one place on.
  void InsertBeforeSelf(const QORISpecObject_var& parent) {
    InsertAt(myPos, parent);
    ++myPos;
  }
  /// Places a parent not sorted yet, after the parents placed so far and before this feature, or keeps it
  /// pending while no parent is placed and this feature is not sorted either.
  void PlaceParent(const QORISpecObject_var& parent, int key) {
    // lastPos stays 0 in this branch, so successive parents line up before this feature: with
    // myPos 4, the first goes to 4 and the second to 5, leaving the feature at 6.
    if (lastPos == 0) {
      if (SelfPositionValid())
        InsertBeforeSelf(parent);
      else
        pending.Append(parent);
    } else if (myPos > lastPos && lastPos + 1 <= Size()) {
      // With lastPos 2 and myPos 5 the parent goes to 3; lastPos becomes 3 and myPos 6, because
      // the insertion pushed this feature along.
      InsertAt(lastPos + 1, parent);
      ++lastPos;
      ++myPos;
    } else if (SelfPositionValid()) {
      InsertBeforeSelf(parent);
    } else if (mode != 0) {
      // Outside mode 0 keys do not count, so the parent simply closes the list.
      Append(parent);
      lastPos = Size();
    } else {
      PlaceParentByKey(parent, key);
    }
  }
  /// Places a parent after the last placed one, among the entries of smaller key.
  void PlaceParentByKey(const QORISpecObject_var& parent, int key) {
    // The new parent goes in above the last placed one, which moves down by one; raising lastPos
    // keeps it on that same parent.
    if (key < keys[lastPos]) {
      InsertBelow(lastPos, key, parent);
      ++lastPos;
      return;
    }
    // With keys 3, 8, 10, 15, lastPos 2 and key 12, the walk passes 10 and stops before 15: the
    // parent goes to 4, which becomes lastPos.
    int position = lastPos;
    while (position + 1 <= Size() && keys[position + 1] < key) ++position;
    InsertAt(position + 1, parent);
    lastPos = position + 1;
  }
  /// The simpler rule: a parent goes where this feature stands, or at the end when it is not sorted.
  void PlaceParentVariant(const QORISpecObject_var& parent) {
    // With myPos 4 the parent takes 4, lastPos becomes 4 and this feature moves to 5, so the next
    // parent lands between the two.
    if (myPos != 0 && (lastPos == 0 || lastPos < myPos)) {
      InsertAt(myPos, parent);
      lastPos = myPos;
      ++myPos;
    } else if (myPos == 0) {
      // This parent may be among the features lifted out by KeepAfterPlacedParent; taking it off
      // that list keeps PutBackBetween from inserting it a second time.
      between.RemoveValue(parent);
      Append(parent);
      lastPos = Size();
    }
  }
  /// Puts the lifted features back, the k-th at `from` + k.
  void PutBackBetween(int from) {
    // With `from` 4 and two lifted features, they go to 5 and 6 in their former order, following a
    // feature that stands at 4.
    for (int k = 1; k <= between.Size(); ++k) {
      if (from + k > Size())
        Append(between[k]);
      else
        InsertAt(from + k, between[k]);
    }
  }
};

// Datums live in a list of their own: the feature is first taken out of the sorted list, with its
// key, then filed among the datums unless it is there already.
long QORMfAutoSortFeature::PlaceDatum(int mode, QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                                      QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys) {
  if (const int position = sorted.Locate(_Feature)) {
    sorted.RemovePosition(position);
    if (position <= sortedKeys.Size()) sortedKeys.RemovePosition(position);
  }
  if (datums.Locate(_Feature)) return S_OK;
  // In mode 0 the datums follow their numbers: with keys 4 and 9, number 6 goes in before 9. A
  // number above the last key, or another mode, leads to the plain append below.
  if (mode == 0 && !datumKeys.IsEmpty() && _Diezele <= datumKeys[datumKeys.Size()]) {
    for (int position = 1; position <= datumKeys.Size(); ++position)
      if (datumKeys[position] > _Diezele) {
        datums.InsertAt(position, _Feature);
        datumKeys.InsertAt(position, _Diezele);
        break;
      }
    return S_OK;
  }
  datums.Append(_Feature);
  datumKeys.Append(_Diezele);
  return S_OK;
}

// Strikes from the list what the node depends on, directly or through other listed features. Each
// recursion follows a removal, so the list shrinks and even circular parents come to an end.
void QORMfAutoSortFeature::RemoveParentsFromList(QORMfAutoSortFeature* node, QORListValQORISpecObject_var& list) {
  for (QORMfAutoSortFeature* parent : node->_Parents) {
    const QORISpecObject_var feature = parent->_Feature;
    if (!feature) continue;
    if (list.Locate(feature)) {
      list.RemoveValue(feature);
      RemoveParentsFromList(parent, list);
      continue;
    }
    // A parent may be absent while the set that holds it is listed; the set then stands for it and
    // is struck out in its place.
    const QORISpecObject_var father = feature->GetFather();
    if (!father || !As<QORIWFSTool>(father) || !list.Locate(father)) continue;
    // The set needs a node for its own parents to be followed; KeepToDelete takes over its
    // ownership and gives back the pointer used in the recursion.
    QORMfAutoSortFeature* set = KeepToDelete(std::make_unique<QORMfAutoSortFeature>(father));
    list.RemoveValue(father);
    RemoveParentsFromList(set, list);
  }
}

/// Places the inside parents, or finds them, for each parent node in order.
long QORMfAutoSortFeature::ScanParents(Placement& state, bool variant) {
  for (QORMfAutoSortFeature* parent : _Parents) {
    QORISpecObject_var pf = parent->_Feature;
    if (!pf || !state.Inside(pf)) continue;
    if (variant && parent->_IsDatum) continue;
    // This must come before pf is replaced by its set, because the modified features are compared
    // with the parent itself.
    MarkModifiedParentShown(state, pf);
    AddSiblings(parent->_ModifChildren, _Feature, state.siblingsMod);
    AddSiblings(parent->_NoModifChildren, _Feature, state.siblingsNoMod);
    // Datum parents take no place in the sorted list, but in the non-variant sort their children
    // have just been gathered as siblings and can still limit this feature's position.
    if (parent->_IsDatum) continue;
    if (state.subSetFeatures.Locate(pf)) {
      // A parent inside a sub-set is represented by its set, which may not depend on this feature.
      if (const QORISpecObject_var set = pf->GetFather()) {
        // Placing before this feature a set that itself needs it would contradict the order, so
        // the sort gives up. Parents handled earlier in the loop keep the places they were given.
        if (SetDependsOnThis(state, set)) return E_FAIL;
        pf = set;
      }
    }
    // Computed after the replacement, so a parent in a sub-set is ranked by the key of its set.
    const int key = SortKeyOf(pf);
    if (const int at = state.sorted.Locate(pf))
      KeepAfterPlacedParent(state, *parent, at);
    else if (variant)
      state.PlaceParentVariant(pf);
    else
      state.PlaceParent(pf, key);
  }
  return S_OK;
}

void QORMfAutoSortFeature::MarkModifiedParentShown(Placement& state, const QORISpecObject_var& parent) {
  if (!_IsModificationFeature || !_ListOfModifiedFeatures.Locate(parent) || !HasNoShowAttribute(_Feature)) return;
  // The position in the features serves as index into the nodes, so the two lists must run in
  // parallel. A parent known only from a sub-set gives 0 and is passed over.
  const int at = state.features.Locate(parent);
  if (at >= 1 && at <= state.nodes.Size()) state.nodes[at]->_ToBeShown = 1;
}

// Answers true when placing the set first is impossible: it is not a set, gathering its parents
// meets a cycle, or it uses this feature.
bool QORMfAutoSortFeature::SetDependsOnThis(const Placement& state, const QORISpecObject_var& set) {
  if (!As<QORIWFSTool>(set)) return true;
  const auto descendants = As<QORIDescendants>(set);
  if (!descendants) return false;
  QORListValQORBaseUnknown_var all;
  for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
    if (!GatherAllParents(child, all)) return true;
  if (all.Locate(_Feature)) return true;
  // When this feature is itself a set, using one of its direct children counts as using it.
  for (const auto& kid : state.myKids)
    if (all.Locate(kid)) return true;
  return false;
}

// False stands for a cycle alone. A feature that cannot be analysed adds nothing, and other
// QORMfError failures are absorbed, leaving whatever was gathered up to then.
bool QORMfAutoSortFeature::GatherAllParents(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& all) {
  const auto analysis = As<QORIStructureAnalyse>(feature);
  if (!analysis) return true;
  try {
    analysis->AnalyseParents(QORBaseUnknown::InterfaceName(), all);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    // The kind of error is read before Flush disposes of it.
    const bool cycle = thrown->IsAKindOf("QORMfErrInOutCycle");
    thrown.Flush();
    if (cycle) return false;
  }
  return true;
}

void QORMfAutoSortFeature::KeepAfterPlacedParent(Placement& state, QORMfAutoSortFeature& parent, int at) {
  if (state.myPos != 0 && at > state.myPos) {
    // The parent sits after this feature: this feature, and what lies between that the parent does not
    // need, are lifted out to be put back after it.
    state.between.RemoveAll();
    // Take A, F, X, P with F this feature, at 2, and P its parent, at 4. If P does not need X,
    // both X and F come out and `at` becomes 4 - 2 = 2, leaving A, P. If P needs X, only F comes
    // out and `at` is 3.
    for (int position = state.myPos + 1; position < at; ++position) state.between.Append(state.sorted[position]);
    RemoveParentsFromList(&parent, state.between);
    for (const auto& feature : state.between) state.Remove(feature);
    state.Remove(_Feature);
    at -= state.between.Size() + 1;
    // With 0 here, later parents no longer compare themselves with the old place, and the lifting
    // happens at most once in a scan.
    state.myPos = 0;
  }
  // The maximum is kept because parents come in node order, not in sorted order, and this feature
  // must follow the furthest one.
  state.lastPos = std::max(state.lastPos, at);
}

void QORMfAutoSortFeature::AdjustLastPosition(Placement& state) {
  if (state.allOutside) {
    state.lastPos = 0;
    return;
  }
  // Some parent counts but none has fixed a position, so the end of the list serves as starting
  // point.
  if (state.lastPos == 0) {
    state.atEnd = true;
    state.lastPos = state.Size();
    if (state.lastPos == 0) return;
  }
  // The parents still waiting will move lastPos in PlacePending, so adjusting it now would be
  // premature.
  if (!state.pending.IsEmpty()) return;
  const int start = state.lastPos;
  // With lastPos 2, keys 3, 8, 10, 15 and number 12, lastPos moves to 3, so that this feature can
  // follow the lower-numbered entry 10.
  if (state.mode == 0)
    while (state.lastPos + 1 <= state.Size() && state.keys[state.lastPos + 1] < _Diezele) ++state.lastPos;
  // The advance by number must not carry an ordinary feature past a sibling that modifies their
  // common parent; lastPos falls back to just before the first such sibling.
  if (!_IsModificationFeature && state.lastPos != start) {
    for (int position = start + 1; position <= state.lastPos; ++position)
      if (state.siblingsMod.Locate(state.sorted[position])) {
        state.lastPos = position - 1;
        state.fixed = true;
        break;
      }
  }
  if (_IsModificationFeature && !state.siblingsNoMod.IsEmpty()) {
    if (state.mode == 2) {
      state.fixed = true;
      return;
    }
    // A modification goes after the siblings that use the parent without modifying it, so lastPos
    // rises to the furthest of them.
    for (const auto& sibling : state.siblingsNoMod) {
      const int position = state.sorted.Locate(sibling);
      if (position > state.lastPos) {
        state.lastPos = position;
        state.fixed = true;
      }
    }
  }
}

void QORMfAutoSortFeature::PlacePending(Placement& state) {
  QORListValQORISpecObject_var ordered;
  QORRawCollint orderedKeys;
  for (const auto& parent : state.pending) {
    // Two parents in the same sub-set are both represented by that set, which can therefore be
    // waiting twice.
    if (ordered.Locate(parent)) continue;
    const int key = SortKeyOf(parent);
    // In mode 0 the waiting parents are first put in ascending key order, for instance 5, 8, 12;
    // in other modes they keep the order in which they were scanned.
    if (state.mode != 0 || ordered.IsEmpty() || key > orderedKeys[orderedKeys.Size()]) {
      ordered.Append(parent);
      orderedKeys.Append(key);
      continue;
    }
    for (int position = 1; position <= orderedKeys.Size(); ++position)
      if (orderedKeys[position] > key) {
        ordered.InsertAt(position, parent);
        orderedKeys.InsertAt(position, key);
        break;
      }
  }
  for (const auto& parent : ordered) {
    // The sorted list is still empty here, so the first parent opens it.
    if (state.lastPos == 0) {
      state.Append(parent);
      ++state.lastPos;
      continue;
    }
    const int q = SortKeyOf(parent);
    if (state.mode == 0 && state.lastPos <= state.keys.Size() && q < state.keys[state.lastPos]) {
      const int inserted = state.InsertBelow(state.lastPos, q, parent);
      // At the end of the list no parent holds lastPos, so it follows the inserted one: with keys
      // 5, 20 and key 8, it becomes 2. Otherwise it moves one on, to stay on the parent already
      // placed.
      state.lastPos = state.atEnd ? inserted : state.lastPos + 1;
    } else {
      if (state.lastPos >= state.Size())
        state.Append(parent);
      else
        state.InsertAt(state.lastPos + 1, parent);
      ++state.lastPos;
    }
  }
}

void QORMfAutoSortFeature::PlaceSelf(Placement& state) {
  if (state.sorted.Locate(_Feature)) return;
  if (state.sorted.IsEmpty()) {
    state.Append(_Feature);
    return;
  }
  // No parent imposes a place; a position of 0 from the search leads to the append.
  if (state.allOutside) {
    if (const int position = PositionWithoutPlacedParents(state)) state.InsertAt(position, _Feature);
    if (!state.sorted.Locate(_Feature)) state.Append(_Feature);
    return;
  }
  const int first = state.lastPos + 1;
  InsertAfterParents(state, first);
  if (!state.sorted.Locate(_Feature)) state.Append(_Feature);
  // The lifted features come back after `first`, the slot following the last parent, once this
  // feature has been inserted.
  state.PutBackBetween(first);
}

// Siblings can exist even though no parent was placed, as datum parents inside the sort contribute
// theirs. In mode 0 the search starts from the number order, and a modifying sibling found earlier
// wins.
int QORMfAutoSortFeature::PositionWithoutPlacedParents(const Placement& state) {
  int position = state.mode == 0 ? FirstLaterPosition(state) : 0;
  // The feature goes no further than its first sibling that modifies what it uses.
  const int last = position ? position : state.Size();
  for (int candidate = 1; candidate <= last; ++candidate)
    if (state.siblingsMod.Locate(state.sorted[candidate])) return candidate;
  return position;
}

int QORMfAutoSortFeature::FirstLaterPosition(const Placement& state) {
  const int greater = state.FirstGreaterKey(_Diezele);
  if (!greater || !_IsModificationFeature) return greater;
  // A modification feature passes before a later feature only when that one modifies too.
  const QORISpecObject_var entry = state.sorted[greater];
  if (QORMfAutoSortFeature* node = RetrieveAutoSortFeatureFor(entry)) return node->_IsModificationFeature ? greater : 0;
  // An entry without a node gets a temporary one, just to learn whether it modifies; it is
  // destroyed on return.
  const auto made = std::make_unique<QORMfAutoSortFeature>(entry);
  return made->_IsModificationFeature ? greater : 0;
}

void QORMfAutoSortFeature::InsertAfterParents(Placement& state, int first) {
  if (first > state.Size()) {
    state.Append(_Feature);
  } else if (state.fixed) {
    state.InsertAt(first, _Feature);
  } else if (const int position = PositionAmongSiblings(state, first)) {
    state.InsertAt(position, _Feature);
  }
}

// Gives the slot for this feature from `first` on, or 0 to let PlaceSelf append it. In mode 0 the
// first sibling of either kind, or the first higher number, stops the search.
int QORMfAutoSortFeature::PositionAmongSiblings(const Placement& state, int first) {
  // Outside mode 0 the siblings that do not modify are passed over, each moving the fallback one on.
  int fallback = first;
  for (int position = first; position <= state.Size(); ++position) {
    const QORISpecObject_var entry = state.sorted[position];
    const bool mod = state.siblingsMod.Locate(entry) != 0;
    const bool noMod = state.siblingsNoMod.Locate(entry) != 0;
    if (mod || noMod) {
      if (state.mode == 0 || !noMod) return position;
      ++fallback;
    } else if (state.mode == 0 && state.keys[position] > _Diezele) {
      return position;
    }
  }
  // With `first` 3, non-modifying siblings at 3 and 4 and plain entries after them, the result is
  // 5. Were the list to end at 4, 5 would lie beyond it and the result would be 0.
  return fallback != first && fallback <= state.Size() ? fallback : 0;
}

void QORMfAutoSortFeature::PlaceSelfVariant(Placement& state) {
  if (!state.sorted.Locate(_Feature)) {
    if (state.lastPos == 0 || state.lastPos >= state.Size())
      state.Append(_Feature);
    else
      state.InsertAt(state.lastPos + 1, _Feature);
  }
  state.PutBackBetween(state.sorted.Locate(_Feature));
}

// Must run before ScanParents, which relies on myPos to decide whether a parent goes before this
// feature or waits.
void QORMfAutoSortFeature::LocateAmongParents(Placement& state) {
  state.myPos = state.sorted.Locate(_Feature);
  for (QORMfAutoSortFeature* parent : _Parents)
    if (parent->_Feature && state.Inside(parent->_Feature) && !parent->_IsDatum) state.allOutside = false;
}

// Places one feature and its parents in the shared sorted list. The steps build on each other:
// ScanParents places or defers the parents, AdjustLastPosition settles how far this feature may
// go, PlacePending inserts the deferred parents, and PlaceSelf finally adds the feature after
// them.
long QORMfAutoSortFeature::SortAllParents(QORListValQORISpecObject_var& features,
                                          QORListValQORISpecObject_var& subSetFeatures,
                                          QORListPtrQORMfAutoSortFeature& nodes, int mode,
                                          QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                                          QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys) {
  if (!_Feature) return E_FAIL;
  if (_IsDatum) return PlaceDatum(mode, sorted, sortedKeys, datums, datumKeys);
  Placement state(features, subSetFeatures, nodes, mode, sorted, sortedKeys);
  // Needed by SetDependsOnThis, which also looks for the children of this feature.
  if (As<QORIWFSTool>(_Feature)) state.myKids = DirectChildrenOf(_Feature);
  if (_Parents.IsEmpty()) {
    if (sorted.IsEmpty()) {
      state.Append(_Feature);
    } else if (!sorted.Locate(_Feature)) {
      // Without parents the number alone decides in mode 0: among keys 3, 9, number 5 goes in
      // before 9.
      if (mode == 0)
        if (const int greater = state.FirstGreaterKey(_Diezele)) state.InsertAt(greater, _Feature);
      if (!sorted.Locate(_Feature)) state.Append(_Feature);
    }
    return S_OK;
  }
  LocateAmongParents(state);
  if (ScanParents(state, false) == E_FAIL) return E_FAIL;
  AdjustLastPosition(state);
  PlacePending(state);
  PlaceSelf(state);
  return S_OK;
}

// The simpler sort ignores keys when choosing positions: parents go before this feature or at the
// end, nothing is left waiting, and siblings can only push the feature further down.
long QORMfAutoSortFeature::NewSortParents(QORListValQORISpecObject_var& features,
                                          QORListValQORISpecObject_var& subSetFeatures,
                                          QORListPtrQORMfAutoSortFeature& nodes, int mode,
                                          QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                                          QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys) {
  if (!_Feature) return E_FAIL;
  if (_IsDatum) return PlaceDatum(mode, sorted, sortedKeys, datums, datumKeys);
  Placement state(features, subSetFeatures, nodes, mode, sorted, sortedKeys);
  if (As<QORIWFSTool>(_Feature)) state.myKids = DirectChildrenOf(_Feature);
  if (_Parents.IsEmpty()) {
    if (!sorted.Locate(_Feature)) state.Append(_Feature);
    return S_OK;
  }
  LocateAmongParents(state);
  if (ScanParents(state, true) == E_FAIL) return E_FAIL;
  // With no parent to follow, the feature goes to the end; lastPos remains 0 only if the list is
  // empty.
  if (state.allOutside || state.lastPos == 0) state.lastPos = state.Size();
  if (state.lastPos != 0) {
    auto raise = [&](const QORListValQORISpecObject_var& siblings) {
      for (const auto& sibling : siblings) state.lastPos = std::max(state.lastPos, state.sorted.Locate(sibling));
    };
    // In mode 2 the feature follows its siblings of both kinds; in other modes only a modification
    // is moved, past the siblings that do not modify.
    if (mode == 2) {
      raise(state.siblingsNoMod);
      raise(state.siblingsMod);
    } else if (_IsModificationFeature && !state.siblingsNoMod.IsEmpty()) {
      raise(state.siblingsNoMod);
    }
  }
  PlaceSelfVariant(state);
  return S_OK;
}
