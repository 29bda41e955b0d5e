// The semantic B-rep base: resolution through the derived class's cell resolution, and the selector, label
// and super-B-rep operations of the B-rep feature, which mean nothing for a feature defined by its meaning.

#include "Kivaform/QORZvrBrepAccess/QORMfSemanticBrep.h"

#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

// ---- Resolution ----------------------------------------------------------------------------------------------

int QORMfSemanticBrep::ResolveCachedOrAfresh(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, Reuse reuse) {
  // Zero doubles as "nothing resolved yet": whatever leaves it at 0 below leads to a fresh
  // resolution.
  int count = 0;
  // Cached cells belong to one scope, so they are reused only when the caller asks for that same
  // scope; another scope goes straight to a fresh resolution.
  if (reuse != Reuse::Never && scope == GetResolutionScope(QORBaseUnknown_var())) {
    int cached = 0;
    // InternalCells skips the cache count test and asks for the cells directly, while CachedCells
    // needs a successful count above 0.
    if (reuse == Reuse::InternalCells || (SUCCEEDED(CachedCellsCount(cached)) && cached > 0))
      count = GetInternalCells(cells, 0, -2, 1);
  }
  // Also reached when reuse was allowed but gave no cell. The list is emptied first, so nothing
  // from the first attempt mixes with the fresh cells.
  if (count == 0) {
    cells.RemoveAll();
    QORRawCollint orientations;
    count = GNResolveCells(scope, cells, orientations, 1, 0, MfIE_Unknown);
  }
  return count;
}

// Raises on a null scope and throws a recorded update error before it looks at any cell. A scope
// whose container check fails gives 0 and leaves the list as it was. Unlike GNResolve, it does not
// record the scope as the cached one.
int QORMfSemanticBrep::Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int) {
  if (!scope) {
    QORSysBftier(5001, "QORMfSemanticBrep::Resolve;", 0);
    QORMfRaiseNull(L"scope");
  }
  if (HasUpdateError()) ThrowRecordedUpdateError();
  if (FAILED(CheckScopeContainer(scope))) return 0;
  return ResolveCachedOrAfresh(scope, cells, Reuse::CachedCells);
}

// Does not throw a recorded update error as Resolve does: the error only rules out reuse, so the
// cells are resolved afresh.
int QORMfSemanticBrep::GNResolve(QORBrpScope* scope, QORSoftwareConfiguration*, QORListValQORBaseUnknown_var& cells,
                                 QORListValQORReportSelect_var&, QORRawCollint&, int) {
  if (!scope) QORMfRaiseNull(L"scope");
  if (FAILED(CheckScopeContainer(scope))) return 0;
  const auto feature = As<QORISpecObject>(this);
  // An object that answers no QORISpecObject counts as not up to date, which also forces the fresh
  // resolution.
  const bool upToDate = !HasUpdateError() && feature && feature->IsUpToDate(QORBaseUnknown_var());
  // A feature with nothing to build answers its internal cells, cached or not: resolving it afresh could
  // recover it into another definition it does not need.
  const int count = ResolveCachedOrAfresh(scope, cells, upToDate ? Reuse::InternalCells : Reuse::Never);
  // Recorded after the resolution and even when it gave 0 cells; a failed container check returns
  // earlier and leaves the cached scope alone.
  SetCacheScope(scope);
  return count;
}

// Turns the cells of the scope into B-rep accesses. It goes through Resolve, so a recorded update
// error is thrown here and the cached scope is not changed.
int QORMfSemanticBrep::GNResolveBReps(QORBrpScope* scope, QORSoftwareConfiguration*,
                                      QORListValQORBaseUnknown_var& accesses, std::uint32_t, int mode) {
  // Features older than MFBRepVersion_KVL15 get accesses of unknown version, the others the
  // current one.
  const double version =
      GetBRepVersion() >= MFBRepVersion_KVL15 ? BRepAccessVersion_CURRENT : BRepAccessVersion_UNKNOWN;
  QORListValQORBaseUnknown_var cells;
  const int count = Resolve(scope, cells, mode);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) QORMfRaiseNull(L"factory");
  for (const auto& cell : cells) {
    const auto topology = As<QORTopology>(cell);
    // One access is appended per cell, in cell order, after whatever the caller's list already
    // holds.
    accesses.Append(factory->GetBRep(topology, scope, nullptr, MfREdgeElement, MfSelectRelimited,
                                     MfSelectInitReuseForDecode, version));
  }
  return count;
}

// ---- Operations without meaning for a semantic feature ---------------------------------------------------------

int QORMfSemanticBrep::GNResolveNodes(QORBrpScope*, QORSoftwareConfiguration*, int, QORListValQORBaseUnknown_var&,
                                      std::uint32_t, int) {
  // Like the operations after it, makes a numbered QORSysBftier call and returns a neutral value.
  // The node list is not touched.
  QORSysBftier(2020, "QORMfSemanticBrep::GNResolveNodes;", 0);
  return 0;
}

QORReportSelect* QORMfSemanticBrep::GetCacheCurrentSelector() {
  QORSysBftier(2030, "QORMfSemanticBrep::GetCacheCurrentSelector;", 0);
  return nullptr;
}

QORReportSelect* QORMfSemanticBrep::GetCacheRerouteSelector() {
  QORSysBftier(9002, "QORMfSemanticBrep::GetSelector;", 0);
  return nullptr;
}

// Gives a null selector whatever the scope, so a caller has to test the result before using it.
QORReportSelect_var QORMfSemanticBrep::GetSelector(QORBrpScope*) {
  QORSysBftier(2080, "QORMfSemanticBrep::GetSelector;", 0);
  return nullptr;
}

QORReportSelect_var QORMfSemanticBrep::GetSelector() {
  QORSysBftier(9001, "QORMfSemanticBrep::GetSelector;", 0);
  return nullptr;
}

QORISpecObject_var QORMfSemanticBrep::GetSpecLabel() {
  QORSysBftier(2070, "QORMfSemanticBrep::GetSpecLabel;", 0);
  return {};
}

void QORMfSemanticBrep::SetCacheRerouteSelector(QORReportSelect*) {
  QORSysBftier(2040, "QORMfSemanticBrep::SetCacheRerouteSelector;", 0);
}

// The mode is constant and no field backs it, which is why SetSuperBRepMode has nothing to store.
std::uint32_t QORMfSemanticBrep::GetSuperBRepMode() { return MfSimpleBRep; }

QORUnicodeString QORMfSemanticBrep::GetEtiquette() {
  QORSysBftier(2050, "QORMfSemanticBrep::GetEtiquette;", 0);
  return {};
}

void QORMfSemanticBrep::SetEtiquette(const QORUnicodeString&) {
  QORSysBftier(2060, "QORMfSemanticBrep::SetEtiquette;", 0);
}

// The label is dropped: GetSpecLabel still answers an empty one afterwards.
void QORMfSemanticBrep::SetSpecLabel(const QORISpecObject_var&) {
  QORSysBftier(2065, "QORMfSemanticBrep::SetSpecLabel;", 0);
}

// Answers 0 for every object, so the result says nothing about real dependencies.
int QORMfSemanticBrep::IsImpactedBy(const QORISpecObject_var&) {
  QORSysBftier(2075, "QORMfSemanticBrep::IsImpactedBy;", 0);
  return 0;
}

QORBaseUnknown_var QORMfSemanticBrep::GetSuperBRepFeature() {
  QORSysBftier(2010, "QORMfSemanticBrep::GetSuperBRepFeature;", 0);
  return {};
}

// Setting MfSimpleBRep is accepted silently because it is what GetSuperBRepMode already answers;
// another mode is reported and otherwise ignored.
void QORMfSemanticBrep::SetSuperBRepMode(std::uint32_t mode) {
  if (mode != MfSimpleBRep) QORSysBftier(2001, "QORMfSemanticBrep::SetSuperBRepType;", 0);
}
