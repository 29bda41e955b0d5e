// Searches along the chains of a working list that stop at a place in the list.

#include "Host/Runtime/QORList.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"

using namespace QORHBNavig;

namespace {

/// The step of a forward walk: the next feature of the chain, or the feature that modifies the current one.
using Step = QORBaseUnknown_var (*)(const QORListValQORBaseUnknown_var&, const QORBaseUnknown_var&);

// Gives GetInverseModifying the signature of a Step, so that WalkUntil can take it as it takes
// NextOfChain. The status is dropped: a result left empty is what ends the walks.
QORBaseUnknown_var NextModifying(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature) {
  QORBaseUnknown_var modifying;
  QORHBNavigServices::GetInverseModifying(list, feature, modifying);
  return modifying;
}

/// Walks forward while the current feature lies within the limit, keeping the last one that did.
HRESULT WalkUntil(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature, int limit,
                  QORBaseUnknown_var& out, int mode, Step step) {
  // The start itself must respect the limit before any step is made. With limit 5, BeforeLimit
  // refuses a feature at position 5, while AtOrBeforeLimit accepts 5 and refuses 6.
  const int start = list.Locate(feature);
  if (mode == QORHBNavigServices::BeforeLimit && start >= limit) return E_FAIL;
  if (mode == QORHBNavigServices::AtOrBeforeLimit && start > limit) return E_FAIL;
  Walk walk;
  QORBaseUnknown_var current = feature;
  while (current && WithinLimit(list.Locate(current), limit, mode) && walk.Enter(current)) {
    current = step(list, current);
    // Only a feature reached by a step is stored, never the starting one. Each further step within
    // the limit overwrites the last, so the farthest one remains when the walk ends.
    if (current && WithinLimit(list.Locate(current), limit, mode)) out = current;
  }
  // Success is read from out itself, so it must come in empty for E_FAIL to mean that no step
  // landed within the limit.
  return out ? S_OK : E_FAIL;
}

}  // namespace

// The feature itself is tested first and can be the answer. For a chain at positions 2, 4 and 7
// with start 4, the element at 4 is returned; with start 5, the one at 7.
HRESULT QORHBNavigServices::FindNextMainInput(const QORListValQORBaseUnknown_var& list,
                                              const QORBaseUnknown_var& feature, int start, QORBaseUnknown_var& out) {
  Walk walk;
  for (QORBaseUnknown_var current = feature; current && walk.Enter(current); current = NextOfChain(list, current))
    if (list.Locate(current) >= start) {
      out = current;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QORHBNavigServices::FindNextMainInputUntil(const QORListValQORBaseUnknown_var& list,
                                                   const QORBaseUnknown_var& feature, int limit,
                                                   QORBaseUnknown_var& out, int mode) {
  return WalkUntil(list, feature, limit, out, mode, NextOfChain);
}

HRESULT QORHBNavigServices::FindNextModifying(const QORListValQORBaseUnknown_var& list,
                                              const QORBaseUnknown_var& feature, int index, QORBaseUnknown_var& out) {
  Walk walk;
  // The feature is entered before the loop, so it takes part in the walk's record of features met
  // without being a possible answer, unlike in FindNextMainInput.
  walk.Enter(feature);
  for (QORBaseUnknown_var modifying = NextModifying(list, feature); modifying && walk.Enter(modifying);
       modifying = NextModifying(list, modifying))
    if (list.Locate(modifying) > index) {
      out = modifying;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QORHBNavigServices::FindNextModifyingUntil(const QORListValQORBaseUnknown_var& list,
                                                   const QORBaseUnknown_var& feature, int limit,
                                                   QORBaseUnknown_var& out, int mode) {
  return WalkUntil(list, feature, limit, out, mode, NextModifying);
}

HRESULT QORHBNavigServices::FindPreviousMainInput(const QORListValQORBaseUnknown_var& list,
                                                  const QORBaseUnknown_var& feature, int limit,
                                                  QORBaseUnknown_var& out) {
  Walk walk;
  for (QORBaseUnknown_var current = feature; walk.Enter(current);) {
    // The input is taken without regard to the list, which is what lets the walk notice that the
    // chain has left it. A feature without input ends the search with E_FAIL and out untouched.
    const QORBaseUnknown_var input = RawMainInput(current);
    if (!input) return E_FAIL;
    const int position = list.Locate(input);
    // Position 0 has to be tested before the limit, since 0 is also below any positive limit and
    // would otherwise return S_OK. S_FALSE passes SUCCEEDED, so a caller that needs an element of
    // the list must compare with S_OK.
    if (position == 0) {
      // The chain leaves the list: its first element outside it is the answer, told apart by 1.
      out = input;
      return S_FALSE;
    }
    if (position < limit) {
      out = input;
      return S_OK;
    }
    current = input;
  }
  return E_FAIL;
}

// Goes back along the main inputs to the earliest element that is still at or after the limit.
// From position 9 with inputs at 7 and then 3, limit 5 gives the element at 7: it is stored, and
// the next input falls below the limit.
HRESULT QORHBNavigServices::FindPreviousMainInputUntil(const QORListValQORBaseUnknown_var& list,
                                                       const QORBaseUnknown_var& feature, int limit,
                                                       QORBaseUnknown_var& out) {
  const int start = list.Locate(feature);
  if (start < limit) return E_FAIL;
  if (start == limit) {
    out = feature;
    return S_OK;
  }
  Walk walk;
  for (QORBaseUnknown_var current = feature; walk.Enter(current);) {
    const QORBaseUnknown_var input = GetMainInput(list, current);
    // A chain that ends here keeps whatever out holds so far, and the method still returns S_OK.
    if (!input) break;
    const int position = list.Locate(input);
    if (position < limit) {
      out = current;
      break;
    }
    out = input;
    // Exactly on the limit no earlier element can qualify, so the walk stops without asking for
    // another input.
    if (position == limit) break;
    current = input;
  }
  return S_OK;
}

// Goes back from modification to modification until everything one of them modifies lies in the
// list before the limit, and returns that whole list. With limit 5, modified features at 3 and 6
// fail because of the 6; the walk goes on from that feature, and if it modifies those at 2 and 4,
// these two are the answer. The last parameter is not written.
HRESULT QORHBNavigServices::FindPreviousModified(const QORListValQORBaseUnknown_var& list,
                                                 const QORBaseUnknown_var& feature, int limit,
                                                 QORListValQORBaseUnknown_var& out, QORBaseUnknown_var&) {
  Walk walk;
  for (QORBaseUnknown_var current = feature; walk.Enter(current);) {
    const auto modification = Modification(current);
    if (!modification) return E_FAIL;
    const QORListValQORBaseUnknown_var modified = ModifiedFeatures(modification);
    bool allBefore = true;
    QORBaseUnknown_var last;
    // Starting at -1 lets even an entry at position 0, outside the list, become the one the walk
    // goes on from.
    int lastPosition = -1;
    for (const auto& entry : modified) {
      const int position = list.Locate(entry);
      if (position < 1 || position >= limit) allBefore = false;
      if (position > lastPosition) {
        lastPosition = position;
        last = entry;
      }
    }
    // A modification with an empty list of modified features also passes, giving an empty out and
    // S_OK.
    if (allBefore) {
      out = modified;
      return S_OK;
    }
    current = last;
  }
  return E_FAIL;
}

HRESULT QORHBNavigServices::FindNextModificationFeatureRelatedTo(const QORListValQORBaseUnknown_var& list, int start,
                                                                 const QORBaseUnknown_var& feature,
                                                                 QORBaseUnknown_var& out) {
  if (start >= list.Size()) return E_FAIL;
  const QORListValQORBaseUnknown_var parents = DirectParents(feature, QORBaseUnknown::InterfaceName());
  if (parents.Size() == 0) return E_FAIL;
  // List positions begin at 1, so a start of 0 or less is raised to 1. The first modification at
  // or after it that is also a direct parent of the feature wins.
  for (int index = start < 1 ? 1 : start; index <= list.Size(); ++index)
    if (Modification(list[index]) && parents.Locate(list[index])) {
      out = list[index];
      return S_OK;
    }
  return E_FAIL;
}
