// The grouped index lists that tie the basic accesses of a replace back to the selectors they stand for,
// and the resolution of a basic selector into an access of the replaced feature.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The start of the group and one past its end, in positions of `values`.
bool GroupBounds(const QORRawCollint& values, const QORRawCollint& starts, int group, int& first, int& end) {
  // On a refused group, first and end keep the caller's values, so callers must test the result
  // before using them.
  if (group < 1 || group > starts.Size()) return false;
  first = starts[group];
  // A group ends where the next one starts, and the last ends past the list. With values {7,8,9}
  // and starts {1,3}, group 1 gives first 1 and end 3, group 2 gives first 3 and end 4.
  end = group < starts.Size() ? starts[group + 1] : values.Size() + 1;
  return true;
}

/// The answer of the access status query: 1 for an access that may be a candidate.
bool IsCandidate(const QORIBRepAccess_var& access) { return access && access->IsValid() == 1; }

/// Whether the access's own selector is the basic selector; the access's selector is given back.
bool NamesTheSelector(const QORIBRepAccess_var& access, QORReportSelect* selector, bool& hadSelector) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  QORZvrHandedSelector own;
  if (priv) own.Hold(*priv, priv->GetSelector());
  // Lets the caller tell an access without a selector from one whose selector differs; it has to
  // be read before the selector is given back.
  hadSelector = own.Get() != nullptr;
  const bool equal = own && own->IsEqual(selector) != 0;
  own.GiveBack();
  return equal;
}

/// Of the accesses found elsewhere, the one on the replaced feature that the basic selector names.
QORIBRepAccess_var OnTheReplacedFeature(const QORIBRepAccess_var& found, const QORISpecObject_var& replaced,
                                        QORReportSelect* selector) {
  QORIBRepAccess_var chosen;
  for (const QORBaseUnknown_var& object : found->GetBReps(replaced, MfDefaultBRepType)) {
    const auto candidate = object ? As<QORIBRepAccess>(object) : QORIBRepAccess_var();
    if (!IsCandidate(candidate)) continue;
    bool hadSelector = false;
    const bool equal = NamesTheSelector(candidate, selector, hadSelector);
    // Without an exact match the last candidate that has a selector wins; one without a selector
    // is never chosen here.
    if (hadSelector) chosen = candidate;
    // Equality implies a selector, so the matching candidate has already been stored above.
    if (equal) break;
  }
  return chosen;
}

/// The access that a resolution of the selector in the replaced feature's scope gives for it.
QORIBRepAccess_var ResolvedInReplacedScope(QORReportSelect* selector, QORBrpScope* replacedScope) {
  QORIBRepAccess_var chosen;
  try {
    QORListValQORBaseUnknown_var accesses;
    QORMfBRepResolve::ResolveBRep(selector, replacedScope, 1, MfSelectInitReuseForDecode, BRepAccessVersion_CURRENT,
                                  accesses);
    for (const QORBaseUnknown_var& object : accesses) {
      const auto candidate = object ? As<QORIBRepAccess>(object) : QORIBRepAccess_var();
      if (!IsCandidate(candidate)) continue;
      // Looser than OnTheReplacedFeature: the candidate is kept even when it has no selector, so
      // the last valid one stands if none is equal.
      chosen = candidate;
      bool hadSelector = false;
      if (NamesTheSelector(candidate, selector, hadSelector)) break;
    }
  } catch (const QORThrown& thrown) {
    // Whatever was chosen before the failure is still returned; if the resolution itself threw,
    // that is an empty access.
    thrown.Flush();
  }
  return chosen;
}

}  // namespace

// Gives -1 for a group that does not exist and 0 for an empty one; a loop from 1 to the size runs
// zero times in both cases.
int QORMfRerouteAggregate::GroupSize(const QORRawCollint& values, const QORRawCollint& starts, int group) {
  int first = 0, end = 0;
  return GroupBounds(values, starts, group, first, end) ? end - first : -1;
}

int QORMfRerouteAggregate::GroupValue(const QORRawCollint& values, const QORRawCollint& starts, int group,
                                      int position) {
  int first = 0, end = 0;
  // The same -1 answers a bad group and a bad position, so a stored -1 cannot be told apart from a
  // miss.
  if (!GroupBounds(values, starts, group, first, end) || position < 1 || first + position - 1 >= end) return -1;
  return values[first + position - 1];
}

int QORMfRerouteAggregate::GroupInsert(QORRawCollint& values, QORRawCollint& starts, int group, int value) {
  // The number just past the last group opens a new one. With values {7,8} and starts {1},
  // inserting 9 into group 2 gives values {7,8,9} and starts {1,3}: after the append, the size is
  // the position of the new value.
  if (group == starts.Size() + 1) {
    values.Append(value);
    starts.Append(values.Size());
    return 1;
  }
  if (group < 1 || group > starts.Size()) return 0;
  // The value goes to the front of its group, so the group's start stays and its older values move
  // up one position; only later groups need their starts raised.
  values.InsertAt(starts[group], value);
  for (int later = group + 1; later <= starts.Size(); ++later) starts[later] += 1;
  return 1;
}

int QORMfRerouteAggregate::GroupRemoveValue(QORRawCollint& values, QORRawCollint& starts, int group, int position) {
  int first = 0, end = 0;
  if (!GroupBounds(values, starts, group, first, end)) return 0;
  if (position < 1 || first + position - 1 >= end) return 0;
  values.RemovePosition(first + position - 1);
  // The group keeps its entry even when its last value goes; it then has size 0 and the numbers of
  // the other groups do not change.
  for (int later = group + 1; later <= starts.Size(); ++later) starts[later] -= 1;
  return 1;
}

int QORMfRerouteAggregate::GroupRemove(QORRawCollint& values, QORRawCollint& starts, int group) {
  int first = 0, end = 0;
  if (!GroupBounds(values, starts, group, first, end)) return 0;
  const int size = end - first;
  // The position stays at first because each removal brings the next value down to it.
  for (int count = 0; count < size; ++count) values.RemovePosition(first);
  // Starts are lowered while the group numbers still match, then the group's own entry goes.
  // Removing group 1 from values {7,8,9} and starts {1,3} leaves values {9}, starts {1,1}, then
  // {1}. Later groups are renumbered down by one, so lists kept parallel to them must drop the
  // same position, as MergeDuplicate does.
  for (int later = group + 1; later <= starts.Size(); ++later) starts[later] -= size;
  starts.RemovePosition(group);
  return 1;
}

QORIBRepAccess_var QORMfRerouteAggregate::ResolveSelectorInScope(QORReportSelect* selector, QORBrpScope* scope) {
  if (!selector || !scope) return {};
  QORBrpGraph* graph = scope->GetGraph();
  // Raised ahead of the try blocks, so this error reaches the caller, whereas failures of the
  // selector or the decoding end as an empty access.
  if (!graph) QORMfRaiseInternal(L"scope not in graph");
  const bool traced = QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN) != 0;
  QORCell_var first;
  try {
    if (traced) {
      QORMfTrace::trace << "*** Resolution GN *** ("
                        << "cells"
                        << ")" << QORMfTraceManip::endl;
      QORZvrBrepDump::DumpScope("scope", QORBaseUnknown_var(), scope);
      QORZvrBrepDump::DumpSelector(selector, QORINamingContext_var(), 0);
    }
    const std::unique_ptr<QORListValQORBaseUnknown_var> cells = selector->GetBrep(scope, graph);
    if (cells && traced) QORZvrBrepDump::DumpOBJS("cells", *cells);
    // Only the first cell is decoded, even when the selector gives several.
    if (cells && !cells->IsEmpty()) first = QORMfKernelCast<QORCell>((*cells)[1]);
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
    thrown.Flush();
  }
  // Reached alike after a failed selector, a null or empty list, and a first object that is not a
  // cell.
  if (!first) return {};
  try {
    return QORBRepDecode(first, scope);
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) QORZvrBrepDump::DumpERR("Selector KO", thrown.Get());
    thrown.Flush();
    return {};
  }
}

void QORMfRerouteAggregate::ResolveBasicSelector(const QORISpecObject_var& replacedFeature, QORBrpScope* scope,
                                                 QORReportSelect* selector, QORIBRepAccess_var& access) {
  // Cleared first so that no early return leaves the caller with an access from before.
  access = {};
  QORBrpScope* replacedScope = ElementScopeOf(replacedFeature);
  // A null scope stands for the replaced feature's own scope, as when DesignatedElement calls; the
  // scope comparison below then holds.
  if (!scope) scope = replacedScope;
  if (!scope) return;
  const QORIBRepAccess_var found = ResolveSelectorInScope(selector, scope);
  // What was found in the replaced feature's own scope is taken as it is; only a find from another
  // scope has to be carried over to that feature.
  if (found && scope == replacedScope) {
    access = found;
    return;
  }
  if (found) access = OnTheReplacedFeature(found, replacedFeature, selector);
  // Last resort, both when the carrying over chose nothing and when the first resolution found
  // nothing, even if that one already ran in this same scope.
  if (!access && replacedScope) access = ResolvedInReplacedScope(selector, replacedScope);
}
