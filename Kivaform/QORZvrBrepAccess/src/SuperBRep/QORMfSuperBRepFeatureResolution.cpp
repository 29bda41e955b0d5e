// The resolution of a super B-rep in a naming scope: the initial B-rep's cells, those of the Inits, or else
// those of the first Secours that resolves, grown by the propagation; then the selectors, B-rep accesses and
// nodes that stand for them. Automatic Secours and secondary Inits are made from the propagated cells.

#include <utility>

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";
constexpr std::uint32_t kResolveMode = 1;
constexpr QORMfBRepSelectInitMode kAccessInitMode = static_cast<QORMfBRepSelectInitMode>(3);

// Separates lost connexity, which the resolution methods absorb as a result without cells, from
// other errors, which they rethrow.
bool IsConnexityError(const QORThrown& thrown) { return thrown->IsAKindOf("QORReportConnexityError") != 0; }
bool IsError(const QORThrown& thrown) { return thrown->IsAKindOf("QORError") != 0; }

/// What a resolution mode asks for; any value outside 0..5 behaves as 5.
struct ModeRules {
  // When a propagation exists it replaces the two steps below; they are read just when the super
  // B-rep has none or the mode doesn't ask for it.
  bool propagation;
  bool inits;
  // Lets the Secours be tried, and then just when the initial selector and the Inits have given no
  // cell.
  bool secours;
};

// Mode 3 differs from 0 and 2 by leaving the Secours out; mode 4 adds the Secours alone to the
// initial selector. Mode 1 and unknown values such as 9 reach the default, where the initial
// selector is resolved and nothing else is tried.
ModeRules RulesOf(int mode) {
  switch (mode) {
    case 0:
    case 2:
      return {true, true, true};
    case 3:
      return {true, true, false};
    case 4:
      return {false, false, true};
    default:
      return {false, false, false};
  }
}

}  // namespace

// ---- One element ------------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::ResolveElement(const QORISpecObject_var& element, QORBrpScope* scope,
                                          QORListValQORBaseUnknown_var& cells) {
  // Cells are appended to what the caller already gathered, and the result is the size of the
  // whole list, not the number added: with 3 cells on entry and 2 found, it is 5. A missing
  // selector or a connexity error gives 0 whatever the list holds, so callers here test the list
  // rather than the result.
  QORMfAssume(bool(element), "!!init", kSource, __LINE__);
  QORMfAssume(scope != nullptr, "scope", kSource, __LINE__);
  try {
    QORReportSelect* selector = SelectorOf(element);
    if (!selector) return 0;
    // In the current initial scope the stored selector itself is resolved, and its cells are
    // recorded so that CachedSelectorOf can find them later. In another scope a derived selector
    // is used and nothing is recorded, which keeps foreign cells out of the caches.
    if (scope == CurrentInitialScope_.Get()) {
      QORMfBRepResolve::Resolve(selector, scope, kResolveMode, cells);
      RecordElementCells(selector, cells);
    } else {
      const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector);
      if (derived) QORMfBRepResolve::Resolve(derived.Get(), scope, kResolveMode, cells);
    }
    return cells.Size();
  } catch (const QORThrown& thrown) {
    if (!IsConnexityError(thrown)) throw;
    thrown.Flush();
    return 0;
  }
}

int QORMfSuperBRepFeature::ResolveInit(int position, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  return ResolveElement(GetInitLabel(position), scope, cells);
}

// ---- Without propagation ---------------------------------------------------------------------------------

bool QORMfSuperBRepFeature::ResolveInitialSelector(const QORIMfBRepPriv_var& brep, QORBrpScope* scope,
                                                   QORListValQORBaseUnknown_var& cells) {
  QORZvrHandedSelector selector(*brep, brep->GetSelector());
  // Having no selector is not a failure: the caller raises no error on that ground, even if the
  // list stays empty.
  if (!selector) return true;
  // Position, counted from 1, of the first cell this call will add. With 2 cells on entry it is 3,
  // which tells the cache where the initial cells begin.
  const int from = cells.Size() + 1;
  try {
    QORMfBRepResolve::Resolve(selector, scope, kResolveMode, cells);
  } catch (const QORThrown& thrown) {
    // Giving back comes before the test of the error, so it happens whether the error is absorbed
    // or rethrown.
    selector.GiveBack();
    if (!IsConnexityError(thrown)) throw;
    thrown.Flush();
    // The cache is replaced after a lost connexity too, with no selector.
    ReplaceInitialCache(scope, nullptr, cells, from);
    return false;
  }
  // The cache takes the selector while it is still held; giving it back has to come after.
  ReplaceInitialCache(scope, selector, cells, from);
  selector.GiveBack();
  return true;
}

// An Init that has lost its connexity adds nothing and the loop goes on to the next; another kind
// of error ends the resolution.
void QORMfSuperBRepFeature::ResolveInits(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  for (int position = 1; position <= GetNbInits(); ++position)
    ResolveElement(StoredElement(List::Inits, position), scope, cells);
}

// The order of the Secours is their priority: the first that yields a cell ends the search. The
// test looks at the whole list, so the list must be empty on entry, which
// ResolveWithoutPropagation checks before calling.
bool QORMfSuperBRepFeature::ResolveFirstSecours(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  for (int position = 1; position <= GetNbSecours(); ++position) {
    ResolveElement(StoredElement(List::Secours, position), scope, cells);
    if (cells.Size() > 0) return true;
  }
  return false;
}

int QORMfSuperBRepFeature::ResolveWithoutPropagation(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                                     int mode) {
  QORMfAssume(scope != nullptr, "scope", kSource, __LINE__);
  const QORIMfBRepPriv_var brep = RequireInitialBRepPriv();
  const bool initialResolved = ResolveInitialSelector(brep, scope, cells);

  // Set just when Secours exist, were tried and all gave nothing. An initial selector that
  // resolves without error to no cell, with no Secours to try, therefore gives a count of 0 and
  // raises nothing here.
  bool unresolved = false;
  const ModeRules rules = RulesOf(mode);
  if (rules.inits && GetNbInits() > 0) ResolveInits(scope, cells);
  if (rules.secours && cells.Size() == 0 && GetNbSecours() > 0) unresolved = !ResolveFirstSecours(scope, cells);
  // A Secours that resolves makes up for an initial selector whose cells are gone.
  if (unresolved || (!initialResolved && cells.Size() == 0)) QORMfBRepResolve::ThrowErrorIfUnresolve(nullptr);
  // The initial selector and the Inits can give the same cell. Removing repeats before counting
  // matters because GNResolveCells appends one flag per counted cell.
  cells.RemoveDuplicates();
  return cells.Size();
}

// ---- With propagation ------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::ResolvePropagated(const QORIMfPropagation_var& propagation, QORBrpScope* scope,
                                             QORListValQORBaseUnknown_var& cells, QORRawCollint& flags, int mode) {
  propagation->Resolve(scope, cells, mode);
  const int count = cells.Size();
  // Existing Secours are left alone, and a resolution without cells makes none, since there would
  // be nothing to make them from.
  if (IsWithAutomaticSecours() && GetNbSecours() == 0 && count != 0) {
    QORListValQORBaseUnknown_var grown;
    propagation->ResolveSecours(scope, cells, grown, mode);
    MakeAutomaticSecours(grown);
  }
  if (IsWithAutomaticSecondaryInits() && count != 0) {
    QORListValQORBaseUnknown_var grown;
    propagation->ResolveSecondaryInits(scope, cells, grown, mode);
    // Inits are added just for the current initial scope; a resolution elsewhere must not change
    // the list of Inits.
    if (scope == CurrentInitialScope_.Get()) MakeAutomaticSecondaryInits(grown);
  }
  // 0 before the first initial cell, 1 from it on.
  const QORBaseUnknown_var first = CurrentInitialCells_.Size() > 0 ? CurrentInitialCells_[1] : QORBaseUnknown_var();
  // Once raised, the flag stays at 1 for the cells that follow, initial or not. For cells A, B, C,
  // D with C the first initial cell, the flags are 0, 0, 1, 1. With no cached initial cell they
  // are all 0.
  int flag = 0;
  for (const auto& cell : cells) {
    if (first && cell == first) flag = 1;
    flags.Append(flag);
  }
  return count;
}

int QORMfSuperBRepFeature::GNResolveCells(QORBrpScope* scope, const QORBaseUnknown_var&,
                                          QORListValQORBaseUnknown_var& cells, QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(kSource, L"scope");
  QORIMfPropagation_var propagation;
  // A mode may ask for propagation where none exists; the handle is then null and the Inits and
  // Secours take over under the same mode.
  if (RulesOf(mode).propagation) propagation = GetPropagation();
  if (propagation) return ResolvePropagated(propagation, scope, cells, flags, mode);
  const int count = ResolveWithoutPropagation(scope, cells, mode);
  for (int index = 0; index < count; ++index) flags.Append(1);
  return count;
}

// ---- Automatic Secours and secondary Inits ----------------------------------------------------------------

void QORMfSuperBRepFeature::MakeAutomaticSecours(const QORListValQORBaseUnknown_var& cells) {
  if (GetNbSecours() > 0 || cells.Size() == 0) return;
  const QORIMfBRepPriv_var brep = InitialBRepPriv();
  QORMfAssume(bool(brep), "!!brepPriv", kSource, __LINE__);
  const QORISpecObject_var initialLabel = brep->GetSpecLabel();
  // The labels are made in the initial resolution scope, whichever scope the cells were resolved
  // in.
  QORBrpScope* scope = InitialResolutionScope();
  if (!scope) return;
  // Labels are gathered first and appended after the loop, so the stored lists do not change while
  // cells are being compared with them.
  QORListValQORISpecObject_var labels;
  for (const auto& cell : cells) {
    int kind = 0;
    // A cell with a cached selector already has something that stands for it; the remaining cells
    // are the candidates.
    if (CachedSelectorOf(cell, kind)) continue;
    const QORCell_var asCell(CellOf(cell));
    const QORIBRepAccess_var access = asCell ? QORBRepDecode(asCell, scope) : QORIBRepAccess_var();
    // A Secours equal to the initial element or to an Init would offer no alternative when those
    // fail to resolve.
    if (!access || IsAccessElement(access, initialLabel) || HoldsAccess(List::Inits, access)) continue;
    const auto accessPriv = As<QORIBRepAccessPriv>(access);
    if (!accessPriv) continue;
    // The label is asked for in the initial B-rep's type, whereas secondary Inits take the
    // access's default label.
    if (const QORISpecObject_var label = accessPriv->GetSpecLabel(static_cast<QORMfBRepType>(InitialBRepType())))
      labels.Append(label);
  }
  for (const auto& label : labels) AppendElement(List::Secours, label);
}

void QORMfSuperBRepFeature::MakeAutomaticSecondaryInits(const QORListValQORBaseUnknown_var& cells) {
  if (cells.Size() == 0) return;
  QORBrpScope* scope = InitialResolutionScope();
  QORListValQORISpecObject_var labels;
  for (const auto& cell : cells) {
    const QORCell_var asCell(CellOf(cell));
    QORMfAssume(bool(asCell), "!!Cell", kSource, __LINE__);
    // Stricter than for the Secours: a cell that cannot be decoded, or a missing initial scope,
    // leads to the assumption below instead of being skipped.
    const QORIBRepAccess_var access = scope ? QORBRepDecode(asCell, scope) : QORIBRepAccess_var();
    const auto accessPriv = access ? As<QORIBRepAccessPriv>(access) : QORHandle<QORIBRepAccessPriv>();
    QORMfAssume(bool(accessPriv), "!!selectPriv", kSource, __LINE__);
    const QORISpecObject_var label = accessPriv->GetSpecLabel();
    if (!label) continue;
    // The comparison needs the label, so the label is made before it is known to be wanted; one
    // that repeats an Init is discarded instead of stored.
    if (!HoldsSameElement(List::Inits, label))
      labels.Append(label);
    else
      DiscardMadeLabel(label);
  }
  for (const auto& label : labels) AppendElement(List::Inits, label);
}

// ---- Full resolution ----------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::GNResolve(QORBrpScope* scope, const QORBaseUnknown_var& context,
                                     QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                                     QORRawCollint& kinds, int mode) {
  ResetCaches();
  // Must be set before the cells are resolved: ResolveElement, ResolvePropagated and
  // ResolveEachCell compare their scope with it to decide whether the caches and secondary Inits
  // apply.
  CurrentInitialScope_ = QORHandle<QORBrpScope>(scope);
  QORRawCollint flags;
  const int count = GNResolveCells(scope, context, cells, flags, mode);
  // Selectors and kinds get one entry per cell, in the same order. If the second of 3 cells has no
  // selector, there are still 3 entries, with a null second one, so positions stay matched.
  for (int position = 1; position <= count; ++position) {
    int kind = 0;
    // The kind says where the selector comes from: 0 made here, 1 and 2 the caches.
    QORReportSelect_var selector(CachedSelectorOf(cells[position], kind));
    if (!selector) {
      // One cell whose selector cannot be made must not lose the others: a QORError leaves a null
      // entry, and other exceptions pass through.
      try {
        const QORCell_var cell(CellOf(cells[position]));
        if (cell) selector = QORMfBRepResolve::GetSelector(scope, QORTopology_var(cell), InitialBRepType());
      } catch (const QORThrown& thrown) {
        if (!IsError(thrown)) throw;
        thrown.Flush();
        selector = nullptr;
      }
      kind = 0;
    }
    selectors.Append(selector);
    kinds.Append(kind);
  }
  return count;
}

// Solvable means that no connexity error was raised; a resolution that ends with no cell still
// answers 1. This is not a pure query: it runs GNResolve, which resets the caches, changes the
// current initial scope and may add automatic Secours or Inits.
int QORMfSuperBRepFeature::IsSolvable(QORBrpScope* scope, const QORBaseUnknown_var& context, int mode) {
  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var selectors;
  QORRawCollint kinds;
  try {
    GNResolve(scope, context, cells, selectors, kinds, mode);
  } catch (const QORThrown& thrown) {
    if (!IsConnexityError(thrown)) throw;
    thrown.Flush();
    return 0;
  }
  return 1;
}

// ---- Accesses and nodes ----------------------------------------------------------------------------------

template <class Add>
void QORMfSuperBRepFeature::ResolveEachCell(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                            const QORRawCollint& flags, Add&& add) {
  // The cached selectors belong to the scope last given to GNResolve; in another scope each cell
  // is decoded instead.
  const bool cached = scope == CurrentInitialScope_.Get();
  for (int position = 1; position <= cells.Size(); ++position) {
    // A cell beyond the end of the flags counts as flag 0.
    const int flag = position <= flags.Size() ? flags[position] : 0;
    int kind = 0;
    QORReportSelect* selector = cached ? CachedSelectorOf(cells[position], kind) : nullptr;
    const QORCell_var cell(CellOf(cells[position]));
    const QORIBRepAccess_var access = selector || !cell ? QORIBRepAccess_var() : QORBRepDecode(cell, scope);
    // The callback receives a selector or an access, never both and never neither; a cell that
    // gives neither is passed over.
    if (selector || access) add(selector, access, flag);
  }
}

int QORMfSuperBRepFeature::GNResolveBReps(QORBrpScope* scope, const QORBaseUnknown_var& context,
                                          QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(kSource, L"scope");
  QORListValQORBaseUnknown_var cells;
  QORRawCollint cellFlags;
  GNResolveCells(scope, context, cells, cellFlags, mode);
  ResolveEachCell(scope, cells, cellFlags, [&](QORReportSelect* selector, const QORIBRepAccess_var& access, int flag) {
    if (selector) {
      QORMfBRepResolve::ResolveBRep(selector, scope, kResolveMode, kAccessInitMode, AccessVersion(), accesses);
      return;
    }
    accesses.Append(access);
    flags.Append(flag);
  });
  // Several cells can lead to the same access, so the count returned may be lower than the number
  // of cells.
  accesses.RemoveDuplicates();
  return accesses.Size();
}

int QORMfSuperBRepFeature::GNResolveNodes(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                                          QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(kSource, L"scope");
  QORListValQORBaseUnknown_var cells;
  QORRawCollint cellFlags;
  GNResolveCells(scope, context, cells, cellFlags, mode);
  ResolveEachCell(scope, cells, cellFlags, [&](QORReportSelect* selector, const QORIBRepAccess_var& access, int flag) {
    // A fresh list for each cell lets its flag be repeated for the nodes it gave: a cell of flag 1
    // with 3 nodes appends three 1s, which keeps nodes and flags parallel.
    QORListValQORBaseUnknown_var found;
    if (selector) {
      QORMfBRepResolve::ResolveNodes(selector, scope, cardIndex, kAccessInitMode, AccessVersion(), found);
    } else if (auto* impl = dynamic_cast<QORBRepAccessImpl*>(access.Get())) {
      found = impl->GetNodeAccesses();
    }
    for (const auto& node : found) {
      accesses.Append(node);
      flags.Append(flag);
    }
  });
  // The result is 0 however many nodes were found; callers read the size of the list.
  return 0;
}

int QORMfSuperBRepFeature::GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                                               QORListPtrQORBrpObject& nodes, QORRawCollint& flags, int mode) {
  if (!scope) QORMfRaiseNull(kSource, L"scope");
  QORListValQORBaseUnknown_var cells;
  QORRawCollint cellFlags;
  GNResolveCells(scope, context, cells, cellFlags, mode);
  ResolveEachCell(scope, cells, cellFlags, [&](QORReportSelect* selector, const QORIBRepAccess_var& access, int flag) {
    // The nodes of one cell are collected apart so that each gets that cell's flag. The access
    // needs no null test below, because ResolveEachCell calls back with an access whenever there
    // is no selector.
    QORListPtrQORBrpObject found;
    if (selector)
      QORMfBRepResolve::ResolveBrpObjects(selector, scope, cardIndex, found);
    else
      access->GetNodes(found);
    for (QORBrpObject* node : found) {
      nodes.Append(node);
      flags.Append(flag);
    }
  });
  return 0;
}

// ---- Cells for a scope ------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) {
  if (!scope) QORMfRaiseNull(kSource, L"scope");
  QORMfAssume(bool(GetInitialBRep()), "!!initialBRep", kSource, __LINE__);
  // Tested before the shortcut below, so cells kept from earlier are not returned while the
  // initial B-rep is in update error.
  if (IsInitialBRepInUpdateError()) QORMfBRepResolve::ThrowErrorIfUnresolve(nullptr);
  if (scope == InitialResolutionScope()) {
    // Only mode 0 may be answered from the cells already held; other modes resolve again, since
    // their rules can give a different result.
    if (mode == 0) {
      const int count = InternalCells(cells, -2);
      if (count > 0) return count;
    }
    // Leftover cells would be counted as resolved and would keep the Secours from being tried. In
    // other scopes the caller's list is kept and added to.
    cells.RemoveAll();
  }
  QORRawCollint flags;
  return GNResolveCells(scope, QORBaseUnknown_var(), cells, flags, mode);
}

int QORMfSuperBRepFeature::GetCells(const QORISpecObject_var& context, QORListValQORBaseUnknown_var& cells, int mode) {
  const QORIMfBRep_var brep = GetInitialBRep();
  const QORIMfBRepPriv_var brepPriv = InitialBRepPriv();
  // The initial B-rep translates the context into a scope. Without a B-rep or a scope the answer
  // is 0 cells, where the overload on a scope raises an error for null.
  QORBrpScope* scope = brepPriv ? brepPriv->GetResolutionScope(context) : nullptr;
  if (!brep || !scope) return 0;
  return GetCells(scope, cells, mode);
}

int QORMfSuperBRepFeature::GetCells(QORListValQORBaseUnknown_var& cells, int mode) {
  QORBrpScope* scope = InitialResolutionScope();
  return scope ? GetCells(scope, cells, mode) : 0;
}
