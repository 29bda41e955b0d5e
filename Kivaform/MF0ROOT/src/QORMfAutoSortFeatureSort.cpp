// The two sorts of a geometrical set's features over the nodes of QORMfAutoSortFeature.

#include <algorithm>
#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/QORIStructureAnalyse.h"
#include "Host/Modeler/QORIWFSTool.h"
#include "Host/Modeler/QORZvlGNServices.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"

namespace {

QORBaseUnknown_var Unknown(const QORISpecObject_var& object) { return QORBaseUnknown_var(object.Get()); }

// A feature without descendants gives an empty list, so callers can loop over the result without a
// test.
QORListValQORISpecObject_var DirectChildrenOf(const QORISpecObject_var& feature) {
  const auto descendants = As<QORIDescendants>(feature);
  return descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
}

/// The sort key of a feature: its #id; for a geometrical set with children, that of its first child.
int KeyOf(const QORISpecObject_var& feature) {
  if (As<QORIWFSTool>(feature)) {
    const auto children = DirectChildrenOf(feature);
    // These lists count from 1, and Locate gives 0 for an absent entry. The child's own #id is
    // taken even if that child is a set in turn; there is no further descent.
    if (!children.IsEmpty()) return static_cast<int>(QORZvlGNServices::GetDiezele(Unknown(children[1])));
  }
  return static_cast<int>(QORZvlGNServices::GetDiezele(Unknown(feature)));
}

// A feature counts as hidden only when its show state can be read and says so; one without visual
// properties, or whose read fails, counts as shown.
bool IsHidden(const QORISpecObject_var& feature) {
  const auto properties = As<QORIVisProperties>(feature);
  QORVisPropertiesValues values;
  QORShowAttribut show = QORShowAttr;
  return properties && properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK &&
         values.GetShow(show) == 0 && show == QORNoShowAttr;
}

void AddSiblings(const QORListValQORISpecObject_var& children, const QORISpecObject_var& self,
                 QORListValQORISpecObject_var& siblings) {
  // Several parents may share a child, so duplicates are dropped; the feature being placed is
  // never its own sibling.
  for (const auto& child : children)
    if (!(child == self) && !siblings.Locate(child)) siblings.Append(child);
}

}  // namespace

/// The state of one placement: the lists being built and the positions that the steps move.
struct QORMfAutoSortFeature::Placement {
  Placement(QORListValQORISpecObject_var& inFeatures, QORListValQORISpecObject_var& inSubSet,
            QORListPtrQORMfAutoSortFeature& inNodes, int inMode, QORListValQORISpecObject_var& inSorted,
            QORRawCollint& inKeys)
      : features(inFeatures), subSetFeatures(inSubSet), nodes(inNodes), mode(inMode), sorted(inSorted), keys(inKeys) {}

  // The lists are references to the caller's, so each step edits them in place and nothing is
  // rolled back when a sort fails.
  QORListValQORISpecObject_var& features;
  QORListValQORISpecObject_var& subSetFeatures;
  QORListPtrQORMfAutoSortFeature& nodes;
  int mode;
  QORListValQORISpecObject_var& sorted;
  // Runs parallel to `sorted`: the key at a position belongs to the feature at that position.
  // Change both through InsertAt and RemoveAt, or the key comparisons will look at the wrong
  // features.
  QORRawCollint& keys;
  // Position of the feature being placed, 0 while it is not in the sorted list. Every insertion
  // ahead of it has to move this number along.
  int myPos = 0;
  // Position after which the feature may stand, normally that of the furthest parent found or
  // placed so far; 0 while there is none.
  int lastPos = 0;
  // Parents absent from the sorted list for which no reference position was known during the scan;
  // PlacePending inserts them.
  QORListValQORISpecObject_var pending;
  // Features that stood between the feature and a parent found behind it. They are taken out
  // during the scan and put back once the feature is placed.
  QORListValQORISpecObject_var between;
  // Other children of the same parents, split into those that modify the parent and those that do
  // not; a non-modifying child belongs ahead of a modifying one.
  QORListValQORISpecObject_var siblingsMod;
  QORListValQORISpecObject_var siblingsNoMod;
  QORListValQORISpecObject_var myKids;
  bool allOutside = true;
  // Set when a sibling decided the position, so that PlaceSelf inserts right after `lastPos`
  // without searching further.
  bool fixed = false;
  // Set when `lastPos` is merely the end of the list and not the position of a parent.
  bool atEnd = false;

  int Size() const { return sorted.Size(); }
  bool Inside(const QORISpecObject_var& feature) const {
    return features.Locate(feature) || subSetFeatures.Locate(feature);
  }
  void InsertAt(int position, const QORISpecObject_var& feature) {
    sorted.InsertAt(position, feature);
    keys.InsertAt(position, KeyOf(feature));
  }
  void Append(const QORISpecObject_var& feature) { InsertAt(Size() + 1, feature); }
  void RemoveAt(int position) {
    sorted.RemovePosition(position);
    if (position <= keys.Size()) keys.RemovePosition(position);
  }
  void Remove(const QORISpecObject_var& feature) {
    if (const int position = sorted.Locate(feature)) RemoveAt(position);
  }
  // Scans from the front, so the first match counts even where parents have broken the ascending
  // key order.
  int FirstGreaterKey(int key) const {
    for (int position = 1; position <= keys.Size(); ++position)
      if (keys[position] > key) return position;
    return 0;
  }
  /// Inserts right after the first entry below `from` whose key is smaller than `key` (at 1 when none);
  /// gives the position inserted at.
  int InsertBelow(int from, int key, const QORISpecObject_var& feature) {
    // With keys 5, 9, 12, `from` 3 and key 7, the walk skips 9 and stops at 5, so the feature goes
    // in at position 2. The entry at `from` itself is not compared; callers have already found its
    // key to be greater.
    int position = from - 1;
    while (position >= 1 && keys[position] >= key) --position;
    InsertAt(position + 1, feature);
    return position + 1;
  }
};

// Moves a datum out of the sorted list into the datum list, so datums never take part in the
// placement of the other features.
long QORMfAutoSortFeature::PlaceDatum(int mode, QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                                      QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys) {
  if (const int position = sorted.Locate(_Feature)) {
    sorted.RemovePosition(position);
    if (position <= sortedKeys.Size()) sortedKeys.RemovePosition(position);
  }
  if (datums.Locate(_Feature)) return S_OK;
  // In mode 0 the datum list is kept ascending: with keys 10 and 20, a datum of 15 goes in at
  // position 2. In other modes datums stay in order of arrival.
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

// Strikes from the list the ancestors of the node, because they have to stay ahead of it. A parent
// that is not listed itself may be represented by the geometrical set that holds it. Recursion
// continues only after an entry was removed, so the shrinking list bounds its depth.
void QORMfAutoSortFeature::RemoveParentsFromList(QORMfAutoSortFeature* node, QORListValQORISpecObject_var& list) {
  for (QORMfAutoSortFeature* parent : node->_Parents) {
    const QORISpecObject_var feature = parent->_Feature;
    if (!feature) continue;
    if (list.Locate(feature)) {
      list.RemoveValue(feature);
      RemoveParentsFromList(parent, list);
      continue;
    }
    const QORISpecObject_var father = feature->GetFather();
    if (!father || !As<QORIWFSTool>(father) || !list.Locate(father)) continue;
    // The set has no node at hand, so one is made to reach its parents. It is kept in
    // `_ListToDelete`, created on first need, and not freed here.
    auto* set = new QORMfAutoSortFeature(father);
    if (!_ListToDelete) _ListToDelete = new QORListPtrQORMfAutoSortFeature;
    if (!_ListToDelete->Locate(set)) _ListToDelete->Append(set);
    list.RemoveValue(father);
    RemoveParentsFromList(set, list);
  }
}

/// Step 5 of both sorts: places the inside parents, or finds them, for each parent node in order.
long QORMfAutoSortFeature::ScanParents(Placement& state, bool variant) {
  for (QORMfAutoSortFeature* parent : _Parents) {
    QORISpecObject_var pf = parent->_Feature;
    if (!pf || !state.Inside(pf)) continue;
    // The variant ignores a datum parent entirely, whereas the other sort still collects its
    // siblings below before skipping it.
    if (variant && parent->_IsDatum) continue;
    // A hidden modification feature would leave its modified parent without a visible successor,
    // so that parent's node is marked to be shown. `nodes` is indexed like `features`; a parent
    // found only in the subset gives 0 and is passed over.
    if (_IsModificationFeature && _ListOfModifiedFeatures.Locate(pf) && IsHidden(_Feature)) {
      const int at = state.features.Locate(pf);
      if (at >= 1 && at <= state.nodes.Size()) state.nodes[at]->_ToBeShown = 1;
    }
    AddSiblings(parent->_ModifChildren, _Feature, state.siblingsMod);
    AddSiblings(parent->_NoModifChildren, _Feature, state.siblingsNoMod);
    if (parent->_IsDatum) continue;
    // A parent in the subset is represented by the set that contains it. The set can precede this
    // feature only if none of the set's children depends on the feature or on its own children;
    // otherwise each would have to come before the other, and the sort fails.
    if (state.subSetFeatures.Locate(pf)) {
      const QORISpecObject_var set = pf->GetFather();
      if (set) {
        if (!As<QORIWFSTool>(set)) return E_FAIL;
        if (const auto descendants = As<QORIDescendants>(set)) {
          QORListValQORBaseUnknown_var all;
          for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName())) {
            const auto analysis = As<QORIStructureAnalyse>(child);
            if (!analysis) continue;
            try {
              analysis->AnalyseParents(QORBaseUnknown::InterfaceName(), all);
            } catch (const QORThrown& thrown) {
              // Only modeler errors are absorbed. An in/out cycle among them ends the sort; after
              // any other, the check goes on with the parents gathered so far.
              if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
              const bool cycle = thrown->IsAKindOf("QORMfErrInOutCycle");
              thrown.Flush();
              if (cycle) return E_FAIL;
            }
          }
          if (all.Locate(Unknown(_Feature))) return E_FAIL;
          for (const auto& kid : state.myKids)
            if (all.Locate(Unknown(kid))) return E_FAIL;
        }
        pf = set;
      }
    }
    // Computed after the possible swap above, so for a subset parent this is the key of its set.
    const int k = KeyOf(pf);
    const int pPos = state.sorted.Locate(pf);
    if (!pPos) {
      const bool myPosValid = state.myPos != 0 && state.myPos <= state.Size();
      if (variant) {
        // The feature is already listed, so the parent takes its position and pushes it back. With
        // A, F and `myPos` 2, parent P gives A, P, F, and `myPos` becomes 3; a second parent then
        // lands between P and F.
        if (state.myPos != 0 && (state.lastPos == 0 || state.lastPos < state.myPos)) {
          state.InsertAt(state.myPos, pf);
          state.lastPos = state.myPos;
          ++state.myPos;
        } else if (state.myPos == 0) {
          // The parent may be among the features taken out earlier; left in `between`, it would be
          // inserted a second time behind the feature.
          state.between.RemoveValue(pf);
          state.Append(pf);
          state.lastPos = state.Size();
        }
      } else if (state.lastPos == 0) {
        if (myPosValid) {
          state.InsertAt(state.myPos, pf);
          ++state.myPos;
        } else {
          state.pending.Append(pf);
        }
      } else if (state.myPos > state.lastPos && state.lastPos + 1 <= state.Size()) {
        state.InsertAt(state.lastPos + 1, pf);
        ++state.lastPos;
        ++state.myPos;
      } else if (myPosValid) {
        state.InsertAt(state.myPos, pf);
        ++state.myPos;
      } else if (state.mode != 0) {
        state.Append(pf);
        state.lastPos = state.Size();
      } else if (k < state.keys[state.lastPos]) {
        state.InsertBelow(state.lastPos, k, pf);
        // The insertion lies ahead of the last parent and shifts it by one, hence the increment.
        ++state.lastPos;
      } else {
        // With keys 4, 8, 10, 15, `lastPos` 2 and a parent of key 12, the walk passes 10 and the
        // parent goes in at position 4, which becomes the new `lastPos`.
        int position = state.lastPos;
        while (position + 1 <= state.Size() && state.keys[position + 1] < k) ++position;
        state.InsertAt(position + 1, pf);
        state.lastPos = position + 1;
      }
      continue;
    }
    int at = pPos;
    // The parent stands behind the feature. The feature and what lies between them are removed,
    // except ancestors of the parent, which must stay ahead of it. In A, F, B, C, P with C a
    // parent of P, only B and F leave; `at` drops from 5 to 3 and A, C, P remain.
    if (state.myPos != 0 && at > state.myPos) {
      state.between.RemoveAll();
      for (int position = state.myPos + 1; position < at; ++position) state.between.Append(state.sorted[position]);
      RemoveParentsFromList(parent, state.between);
      for (const auto& feature : state.between) state.Remove(feature);
      state.Remove(_Feature);
      at -= state.between.Size() + 1;
      state.myPos = 0;
    }
    state.lastPos = std::max(state.lastPos, at);
  }
  return S_OK;
}

// Refines `lastPos` once all parents are scanned, moving it over smaller keys and around siblings.
void QORMfAutoSortFeature::AdjustLastPosition(Placement& state) {
  if (state.allOutside) {
    state.lastPos = 0;
    return;
  }
  if (state.lastPos == 0) {
    state.atEnd = true;
    state.lastPos = state.Size();
    if (state.lastPos == 0) return;
  }
  // With parents still pending, `lastPos` is about to move, so key and sibling refinement would be
  // premature.
  if (!state.pending.IsEmpty()) return;
  const int start = state.lastPos;
  if (state.mode == 0)
    while (state.lastPos + 1 <= state.Size() && state.keys[state.lastPos + 1] < _Diezele) ++state.lastPos;
  // A feature that modifies nothing must not slip behind a modifying sibling. If the key walk went
  // from 2 to 6 and such a sibling is at 4, `lastPos` goes back to 3.
  if (!_IsModificationFeature && state.lastPos != start) {
    for (int position = start + 1; position <= state.lastPos; ++position)
      if (state.siblingsMod.Locate(state.sorted[position])) {
        state.lastPos = position - 1;
        state.fixed = true;
        break;
      }
  }
  // A modification feature goes behind its furthest non-modifying sibling. In mode 2 the siblings
  // do not move the position; it is only frozen where the parents put it.
  if (_IsModificationFeature && !state.siblingsNoMod.IsEmpty()) {
    if (state.mode == 2) {
      state.fixed = true;
      return;
    }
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
  // Parents are first put in order among themselves, ascending by key in mode 0 and as they
  // arrived otherwise, then inserted one by one.
  QORListValQORISpecObject_var ordered;
  QORRawCollint orderedKeys;
  for (const auto& parent : state.pending) {
    if (ordered.Locate(parent)) continue;
    const int key = KeyOf(parent);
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
    if (state.lastPos == 0) {
      state.Append(parent);
      ++state.lastPos;
      continue;
    }
    const int q = KeyOf(parent);
    if (state.mode == 0 && state.lastPos <= state.keys.Size() && q < state.keys[state.lastPos]) {
      const int inserted = state.InsertBelow(state.lastPos, q, parent);
      // When `lastPos` was only the end of the list, it now moves to the inserted parent, so the
      // feature can follow it directly. With keys 10, 20, 30 and a parent of 15, that is position
      // 2. Otherwise a real parent was shifted from `lastPos` and must still be passed.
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
  if (state.allOutside) {
    // No parent restricts the place here, so the key and the modifying siblings decide; 0 stands
    // for the end of the list. Siblings can still exist, because an inside datum parent
    // contributes its children without clearing `allOutside`.
    int p = 0;
    if (state.mode == 0) {
      const int greater = state.FirstGreaterKey(_Diezele);
      if (greater && !_IsModificationFeature) p = greater;
      // A modification feature takes the place before a greater key only if the entry there is
      // also a modification feature. A temporary node is built to find out when the entry has
      // none.
      if (greater && _IsModificationFeature) {
        const QORISpecObject_var entry = state.sorted[greater];
        if (QORMfAutoSortFeature* node = RetrieveAutoSortFeatureFor(entry)) {
          if (node->_IsModificationFeature) p = greater;
        } else {
          const auto made = std::make_unique<QORMfAutoSortFeature>(entry);
          if (made->_IsModificationFeature) p = greater;
        }
      }
    }
    // The first modifying sibling up to the chosen place wins over the key, so the feature ends up
    // ahead of it.
    const int last = p ? p : state.Size();
    for (int position = 1; position <= last; ++position)
      if (state.siblingsMod.Locate(state.sorted[position])) {
        p = position;
        break;
      }
    if (p) state.InsertAt(p, _Feature);
    if (!state.sorted.Locate(_Feature)) state.Append(_Feature);
    return;
  }
  const int p = state.lastPos + 1;
  if (p > state.Size()) {
    state.Append(_Feature);
  } else if (state.fixed) {
    state.InsertAt(p, _Feature);
  } else {
    // Outside mode 0, `c` advances past each non-modifying sibling while a modifying one ends the
    // search. With `p` 3, non-modifying siblings at 3 and 4 and nothing else to stop at, the
    // feature goes in at 5.
    int c = p;
    bool inserted = false;
    for (int j = p; j <= state.Size() && !inserted; ++j) {
      const QORISpecObject_var entry = state.sorted[j];
      const bool mod = state.siblingsMod.Locate(entry) != 0;
      const bool noMod = state.siblingsNoMod.Locate(entry) != 0;
      if (mod || noMod) {
        if (state.mode == 0 || !noMod) {
          state.InsertAt(j, _Feature);
          inserted = true;
        } else {
          ++c;
        }
      } else if (state.mode == 0 && state.keys[j] > _Diezele) {
        state.InsertAt(j, _Feature);
        inserted = true;
      }
    }
    if (!inserted && c != p && c <= state.Size()) state.InsertAt(c, _Feature);
  }
  if (!state.sorted.Locate(_Feature)) state.Append(_Feature);
  for (int k = 1; k <= state.between.Size(); ++k) {
    if (p + k > state.Size())
      state.Append(state.between[k]);
    else
      state.InsertAt(p + k, state.between[k]);
  }
}

void QORMfAutoSortFeature::PlaceSelfVariant(Placement& state) {
  if (!state.sorted.Locate(_Feature)) {
    if (state.lastPos == 0 || state.lastPos >= state.Size())
      state.Append(_Feature);
    else
      state.InsertAt(state.lastPos + 1, _Feature);
  }
  // Looked up afresh because the feature may have been listed already, appended or inserted; the
  // features taken out follow it in their former order.
  const int at = state.sorted.Locate(_Feature);
  for (int k = 1; k <= state.between.Size(); ++k) {
    if (at + k > state.Size())
      state.Append(state.between[k]);
    else
      state.InsertAt(at + k, state.between[k]);
  }
}

// Has to run before ScanParents, which relies on `myPos`. A datum parent does not clear
// `allOutside`, since datums are kept in their own list.
void QORMfAutoSortFeature::LocateAmongParents(Placement& state) {
  state.myPos = state.sorted.Locate(_Feature);
  for (QORMfAutoSortFeature* parent : _Parents)
    if (parent->_Feature && state.Inside(parent->_Feature) && !parent->_IsDatum) state.allOutside = false;
}

// Places one feature and its inside parents, using keys in mode 0. The steps depend on their
// order: the scan places or defers parents, the adjustment fixes the reference position, pending
// parents go in after it, and the feature comes last.
long QORMfAutoSortFeature::SortAllParents(QORListValQORISpecObject_var& features,
                                          QORListValQORISpecObject_var& subSetFeatures,
                                          QORListPtrQORMfAutoSortFeature& nodes, int mode,
                                          QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                                          QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys) {
  if (!_Feature) return E_FAIL;
  if (_IsDatum) return PlaceDatum(mode, sorted, sortedKeys, datums, datumKeys);
  Placement state(features, subSetFeatures, nodes, mode, sorted, sortedKeys);
  if (As<QORIWFSTool>(_Feature)) state.myKids = DirectChildrenOf(_Feature);
  if (_Parents.IsEmpty()) {
    if (sorted.IsEmpty()) {
      state.Append(_Feature);
    } else if (!sorted.Locate(_Feature)) {
      // Without parents only the key matters: with keys 10 and 30, a feature of 20 goes in at
      // position 2.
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

// Places one feature behind its parents without comparing keys; a missing parent is inserted or
// appended during the scan, so nothing is ever pending.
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
  if (state.allOutside || state.lastPos == 0) state.lastPos = state.Size();
  if (state.lastPos != 0) {
    auto raise = [&](const QORListValQORISpecObject_var& siblings) {
      // An absent sibling gives position 0, which the maximum ignores.
      for (const auto& sibling : siblings) state.lastPos = std::max(state.lastPos, state.sorted.Locate(sibling));
    };
    // Mode 2 puts a newly placed feature behind its siblings of both kinds; otherwise only a
    // modification feature is moved, behind the non-modifying ones.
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
