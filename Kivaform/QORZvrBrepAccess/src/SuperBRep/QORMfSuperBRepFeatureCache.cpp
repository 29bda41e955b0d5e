// The selectors of the super B-rep feature's elements and the caches that keep them between resolutions:
// each Init or Secours selector is computed once and kept beside its element until the next full
// resolution, with the cells it gave in the scope of that resolution.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <utility>

#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

// The same string stands in the feature's other source files, so a report made with it needs
// __LINE__ read against the file that raised it.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";

bool IsError(const QORThrown& thrown) { return thrown->IsAKindOf("QORError") != 0; }

}  // namespace

// Finds the selector in two steps: first by the element itself, then, once it has been computed,
// by the selector's own identity. The returned pointer is borrowed from CurrentSelectors_, so a
// caller must not keep it past ForgetSelector or ResetCaches. Null means that the element gave no
// selector, and nothing is then recorded.
QORReportSelect* QORMfSuperBRepFeature::SelectorOf(const QORISpecObject_var& element) {
  QORMfAssume(bool(element), "!!init", kSource, __LINE__);
  QORMfAssume(CurrentSpecs_.Size() == CurrentSelectors_.Size(), "nbSpecs==nbSelectors", kSource, __LINE__);
  for (int position = 1; position <= CurrentSpecs_.Size(); ++position)
    if (CurrentSpecs_[position] && CurrentSpecs_[position] == element) return CurrentSelectors_[position].Get();

  QORReportSelect_var selector;
  if (const auto brep = As<QORIMfBRepPriv>(element)) {
    // The B-rep feature keeps a count of the selectors it hands out: its own is given back to it.
    QORZvrHandedSelector own(*brep, brep->GetSelector());
    // Taken into the local handle before GiveBack, because the cache goes on using the selector
    // after the feature's count has been handed back.
    selector = own.Handle();
    own.GiveBack();
  } else {
    selector = QORMfBRepResolve::GetSelector(element);
  }
  if (!selector) return nullptr;
  // Two elements can yield the same selector object. The second then gets the cached one and adds
  // no entry, so its next lookup by element misses and comes through here again.
  for (int position = 1; position <= CurrentSelectors_.Size(); ++position)
    if (CurrentSelectors_[position] == selector) return CurrentSelectors_[position].Get();
  QORMfAssume(CurrentSelectors_.Size() == CurrentSpecs_.Size(), "nbSelectors==nbSpecs", kSource, __LINE__);
  // Both lists grow together: position n of one describes position n of the other, which the size
  // checks rely on.
  CurrentSpecs_.Append(element);
  CurrentSelectors_.Append(selector);
  return selector.Get();
}

// Compares by selector, so a B-rep feature and a spec label can match although they are different
// objects. A missing selector or a QORError counts as "not the same", and other exceptions go
// through. Selectors computed here stay in the cache.
bool QORMfSuperBRepFeature::IsSameElement(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  try {
    QORReportSelect* firstSelector = SelectorOf(first);
    QORReportSelect* secondSelector = SelectorOf(second);
    return firstSelector && secondSelector && firstSelector->IsEqual(secondSelector);
  } catch (const QORThrown& thrown) {
    if (!IsError(thrown)) throw;
    thrown.Flush();
    return false;
  }
}

bool QORMfSuperBRepFeature::IsAccessElement(const QORIBRepAccess_var& access, const QORISpecObject_var& element) {
  const auto accessPriv = access ? As<QORIBRepAccessPriv>(access) : QORHandle<QORIBRepAccessPriv>();
  if (!accessPriv) return false;
  // Declared outside the try block so that the catch branch can also give the access's selector
  // back. Unlike the element's selector, this one never enters the cache.
  QORZvrHandedSelector accessSelector;
  QORReportSelect* elementSelector = nullptr;
  auto release = [&] { accessSelector.GiveBack(); };
  try {
    accessSelector.Hold(*accessPriv, accessPriv->GetSelector(static_cast<QORMfBRepType>(InitialBRepType())));
    elementSelector = SelectorOf(element);
    const bool same = accessSelector && elementSelector && accessSelector->IsEqual(elementSelector);
    release();
    return same;
  } catch (const QORThrown& thrown) {
    release();
    if (!IsError(thrown)) throw;
    thrown.Flush();
    return false;
  }
}

void QORMfSuperBRepFeature::ForgetSelector(const QORISpecObject_var& element) {
  QORMfAssume(CurrentSpecs_.Size() == CurrentSelectors_.Size(), "nbSpecs==nbSelectors", kSource, __LINE__);
  if (!element) return;
  // The entry is emptied in place: positions in the cell cache stay valid until the next reset.
  for (int position = 1; position <= CurrentSpecs_.Size(); ++position)
    if (CurrentSpecs_[position] == element) {
      // With three entries, forgetting the second leaves the size at 3: a cell recorded with index
      // 3 still finds its selector, while one with index 2 meets an empty handle.
      CurrentSpecs_[position] = QORISpecObject_var();
      CurrentSelectors_[position] = QORReportSelect_var();
      return;
    }
}

// The lists must go together, since CurrentCellsIndiceSelector_ holds positions in
// CurrentSelectors_. With the scope cleared, ValidInternalScope answers null and
// ReplaceInitialCache stores nothing until a scope is set again.
void QORMfSuperBRepFeature::ResetCaches() {
  CurrentSelectors_.RemoveAll();
  CurrentSpecs_.RemoveAll();
  CurrentCells_.RemoveAll();
  CurrentCellsIndiceSelector_.RemoveAll();
  CurrentInitialCells_.RemoveAll();
  CurrentInitialScope_ = QORHandle<QORBrpScope>();
  CurrentInitialSelector_ = QORReportSelect_var();
}

// Sets kind to 1 for a cell of the initial selector and 2 for a cell of an Init or Secours. The
// initial cells are tried first, so they win when a cell is in both. A null result can still come
// with kind 1, when the cell is known but no initial selector is held.
QORReportSelect* QORMfSuperBRepFeature::CachedSelectorOf(const QORBaseUnknown_var& cell, int& kind) {
  kind = 0;
  if (CurrentInitialCells_.Locate(cell)) {
    kind = 1;
    if (CurrentInitialSelector_) return CurrentInitialSelector_.Get();
  }
  QORMfAssume(CurrentCells_.Size() == CurrentCellsIndiceSelector_.Size(), "nbCells == nbCurrentCellsIndiceSelector_",
              kSource, __LINE__);
  for (int position = 1; position <= CurrentCells_.Size(); ++position) {
    const int selectorPosition = CurrentCellsIndiceSelector_[position];
    if (CurrentCells_[position] != cell || selectorPosition == 0) continue;
    if (selectorPosition <= CurrentSelectors_.Size() && CurrentSelectors_[selectorPosition]) {
      kind = 2;
      return CurrentSelectors_[selectorPosition].Get();
    }
    // RecordElementCells stores a cell once, so when its selector has been forgotten there is no
    // later entry to look for.
    break;
  }
  return nullptr;
}

// The selector is matched by address, so it has to be one that SelectorOf returned; another is
// ignored. The first selector to give a cell keeps it: if position 2 gives A and B, then position
// 3 gives B and C, the indices are A 2, B 2 and C 3.
void QORMfSuperBRepFeature::RecordElementCells(QORReportSelect* selector, const QORListValQORBaseUnknown_var& cells) {
  int selectorPosition = 0;
  for (int position = 1; position <= CurrentSelectors_.Size() && !selectorPosition; ++position)
    if (CurrentSelectors_[position].Get() == selector) selectorPosition = position;
  if (!selectorPosition) return;
  for (const auto& cell : cells)
    if (!CurrentCells_.Locate(cell)) {
      CurrentCells_.Append(cell);
      CurrentCellsIndiceSelector_.Append(selectorPosition);
    }
}

void QORMfSuperBRepFeature::ReplaceInitialCache(QORBrpScope* scope, QORReportSelect* selector,
                                                const QORListValQORBaseUnknown_var& cells, int from) {
  // Emptied before the checks, so a refused call leaves no initial cache rather than the previous
  // one.
  CurrentInitialSelector_ = QORReportSelect_var();
  CurrentInitialCells_.RemoveAll();
  if (!selector || !scope || scope != CurrentInitialScope_.Get() || cells.Size() < from) return;
  CurrentInitialSelector_ = QORReportSelect_var(selector);
  // The start is 1-based: with five cells and from = 3, cells 3, 4 and 5 are kept; with from = 6
  // the check above has already returned.
  for (int position = from; position <= cells.Size(); ++position)
    if (!CurrentInitialCells_.Locate(cells[position])) CurrentInitialCells_.Append(cells[position]);
}
