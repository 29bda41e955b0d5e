// The selector of a cell access, the scope it is resolved in and the cells it resolves to.

#include <utility>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr int kNotFoundConnexity = MfConnexityNotFound;
/// Resolution mode of every resolution of the access's selector.
constexpr std::uint32_t kResolveMode = 1;

/// The types whose selector the access keeps.
bool IsCachedType(QORMfBRepType type) {
  return type == MfRelimitedBRepType || type == MfBorderBRepType || type == MfWireBRepType;
}

/// The graph a scope lies in; null for no scope.
QORBrpGraph* ScopeGraph(QORBrpScope* scope) { return scope ? scope->GetGraph() : nullptr; }

/// Resolves a selector into cells, with their orientations and domains for edges and faces.
void ResolveInto(QORReportSelect* selector, QORBrpScope* scope, int dimension, QORListValQORBaseUnknown_var& cells,
                 QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) {
  // The second branch leaves orientations and domains as they came, so a caller that reuses its
  // lists has to clear them first.
  if (QORDimensionTables::ResolvesWithOrientations(dimension)) {
    QORMfBRepResolve::ResolveEdgeOrientations(selector, scope, kResolveMode, cells, orientations, domains);
  } else {
    QORMfBRepResolve::Resolve(selector, scope, kResolveMode, cells);
  }
}

// An empty list passes, which is why CopyCachedCells tests the count first.
bool AllPresent(const QORListValQORBaseUnknown_var& objects) {
  for (const QORBaseUnknown_var& object : objects)
    if (!object) return false;
  return true;
}

}  // namespace

// The functional mode only replaces the default request; a type named by the caller is kept. The
// element type then decides with it in QORMfBRepUtils.
QORMfBRepType QORBRepAccessImpl::GetDefaultBRepType(QORMfBRepType type) {
  if (HasFeaturizeMode(MfFunctionalFeaturization) && type == MfDefaultBRepType)
    return QORMfBRepUtils::GetDefaultBRepType(GetElementType(), MfFunctionalBRepType);
  return QORMfBRepUtils::GetDefaultBRepType(GetElementType(), type);
}

QORReportSelect_var QORBRepAccessImpl::GetSelector() {
  const QORMfBRepType requested =
      HasFeaturizeMode(MfFunctionalFeaturization) ? MfFunctionalBRepType : MfDefaultBRepType;
  return GetSelector(QORMfBRepUtils::GetDefaultBRepType(GetElementType(), requested));
}

// Null without a scope. The relimited, border and wire selectors of a valid access are computed
// once and kept in selector_; others are computed at each call, and nothing is kept while the
// access is invalid.
QORReportSelect_var QORBRepAccessImpl::GetSelector(QORMfBRepType type) {
  QORBrpScope* scope = GetScope();
  if (!scope) return nullptr;
  const QORMfBRepType used = GetDefaultBRepType(type);
  if (!IsValid() || !IsCachedType(used)) return ComputeSelector(scope, used);
  if (!selector_) selector_ = ComputeSelector(scope, used);
  // The caller's own reference, given back through DeleteSelector.
  return selector_;
}

QORReportSelect_var QORBRepAccessImpl::ComputeSelector(QORBrpScope* scope, QORMfBRepType type) {
  if (!scope) return nullptr;
  QORTopology_var topology = GetTopology();
  try {
    return QORMfBRepResolve::GetSelector(scope, topology, type);
  } catch (const QORThrown&) {
    topology = {};
    throw;
  }
}

void QORBRepAccessImpl::DeleteSelector(QORReportSelect_var) {
  // The handle given back holds the caller's reference and gives it back as it goes. The access keeps a
  // reference of its own on its cached selector, so no give-back can destroy the selector it keeps.
}

void QORBRepAccessImpl::SetSelector(QORReportSelect* selector) {
  if (!CheckValidity() || !selector || selector == selector_.Get()) return;
  // The kept cells were resolved from the old selector, so they go before it is replaced. Passing
  // the selector already kept returns above and leaves the cells alone.
  ForgetCells();
  ReplaceCachedSelector(selector);
}

void QORBRepAccessImpl::SetSelectorFromScope(std::uint32_t mode, QORBrpScope* scope) {
  if (!scope) return;
  const QORMfBRepType requested =
      HasFeaturizeMode(MfFunctionalFeaturization) ? MfFunctionalBRepType : MfDefaultBRepType;
  QORReportSelect_var selector =
      ComputeSelector(scope, QORMfBRepUtils::GetDefaultBRepType(GetElementType(), requested));
  if (!selector) return;
  // Each step falls back on the selector before it: the reduced one replaces the computed one if
  // it exists, and the initial one replaces that when mode has the functional bit.
  if (QORReportSelect_var reduced = selector->GetReducedSelect()) selector = reduced;
  if (HasEveryBit(mode, MfFunctionalFeaturization)) {
    if (QORReportSelect_var initial = selector->GetInitialSelect(0)) selector = initial;
  }
  ReplaceCachedSelector(selector.Get());
}

void QORBRepAccessImpl::ReplaceCachedSelector(QORReportSelect* selector) { selector_ = QORReportSelect_var(selector); }

// The three lists describe one resolution together, so they are dropped together.
void QORBRepAccessImpl::ForgetCells() {
  cells_ = {};
  orientations_ = {};
  domains_ = {};
}

// An access that is not dynamic uses its own scope, whatever is passed. A dynamic one with key 42
// gives the scope of #42 when scope is null or its own, but its own scope when another one is
// passed or the key is 0.
QORBrpScope* QORBRepAccessImpl::ComputeResolutionScope(QORBrpScope* scope) {
  QORBrpScope* own = GetScope();
  if (!IsDynamic()) return own;
  if (scope && scope != own) return own;
  return resolutionKey_ != 0 ? GetResolutionScopeOfKey(resolutionKey_) : own;
}

QORBrpScope* QORBRepAccessImpl::GetResolutionScopeOfKey(std::int32_t key) {
  QORBrpScope* selecting = GetScope();
  if (!selecting) return nullptr;
  return QORMfBRepResolve::GetResolutionScope(static_cast<std::uint32_t>(key), selecting->GetGraph(),
                                              GetNamingContext(), featurizeMode_, viewNumber_, 0);
}

QORBrpScope* QORBRepAccessImpl::GetResolutionScope(QORBrpScope* scope, int mode) {
  QORBrpScope* resolution = ComputeResolutionScope(scope);
  // IsValidDynamicResult later compares this record with the current scope, and
  // IsCompatibleForSameness compares it with that of another access. Other modes compute the scope
  // without recording it.
  if (mode == 1 && IsDynamic()) resolutionScope_ = QORHandle<QORBrpScope>(resolution);
  return resolution;
}

QORBrpScope* QORBRepAccessImpl::GetCachedResolutionScope() { return resolutionScope_.Get(); }

QORBrpScope* QORBRepAccessImpl::GetCurrentResolutionScope() {
  if (IsDynamic() && resolutionKey_ != 0) return GetResolutionScopeOfKey(resolutionKey_);
  return GetScope();
}

// A dynamic access goes stale when the scope its key leads to is no longer the recorded one, and
// is then marked invalid. One without a record has nothing to compare and stays valid, as does one
// whose current scope cannot be computed because of an error.
bool QORBRepAccessImpl::IsValidDynamicResult() {
  bool valid = true;
  try {
    if (IsDynamic() && resolutionScope_) {
      QORSysBftier(17897, "QORBRepAccessImpl::IsValidDynamicResult", 0);
      if (GetCurrentResolutionScope() != resolutionScope_.Get()) {
        SwapValidity(false);
        valid = false;
      }
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  if (!valid) QORSysBftier(17898, "QORBRepAccessImpl::IsValidDynamicResult", 0);
  return valid;
}

// True only when both graphs are known and differ. A missing scope or graph is no mismatch, so
// callers test for a null scope themselves.
bool QORBRepAccessImpl::IsOfAnotherGraph(QORBrpScope* scope) {
  QORBrpGraph* own = ScopeGraph(GetScope());
  QORBrpGraph* given = ScopeGraph(scope);
  return own && given && own != given;
}

// Returns the number of cells, duplicates included. An invalid access or a scope of another graph
// leaves the three lists as the caller passed them; an error during the resolution empties all
// three and is not passed on.
int QORBRepAccessImpl::GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells,
                                QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) {
  if (!scope || IsOfAnotherGraph(scope)) return 0;
  if (!CheckValidity()) return cells.Size();
  QORZvrHandedSelector selector;
  try {
    QORBrpScope* resolution = GetResolutionScope(scope, 1);
    const QORMfBRepType used = GetDefaultBRepType(type);
    const int dimension = GetDimension();
    QORListValQORBaseUnknown_var found;
    // The kept cells only serve the resolution scope. The functional type goes round them, except
    // on a vertex, which may use them even then.
    if (scope == resolution && !(used == MfFunctionalBRepType && dimension != QORCellDimension::Vertex)) {
      if (!CopyCachedCells(dimension, found, orientations, domains)) {
        found = {};
        orientations = {};
        domains = {};
        selector.Hold(*this, GetSelector());
        ResolveInto(selector, resolution, dimension, found, orientations, domains);
        selector.GiveBack();
        // Stored only once the resolution has gone through, so a throw never leaves a partial
        // result in the cache.
        cells_ = found;
        orientations_ = orientations;
        domains_ = domains;
      }
    } else {
      selector.Hold(*this, GetSelector(type));
      // The derived selector is a handle of its own, so the one it comes from is given back before
      // the resolution. These cells answer for another scope or type and are not kept.
      const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector);
      selector.GiveBack();
      if (derived) ResolveInto(derived.Get(), scope, dimension, found, orientations, domains);
    }
    cells = AsCells(found);
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      Dump(1);
      QORMfTrace::trace << " (" << __FILE__ << " " << __LINE__ << ")" << QORMfTraceManip::endl;
    }
    thrown.Flush();
    cells = {};
    orientations = {};
    domains = {};
  }
  return cells.Size();
}

bool QORBRepAccessImpl::CopyCachedCells(int dimension, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                        QORListValQORBaseUnknown_var& domains) {
  const int count = cells_.Size();
  // A vertex needs no orientations, so 1 lets it pass the test below. Two edge cells kept without
  // orientations, as IsSolvableInResolutionScope and GetConnexity leave them, give false, and
  // GetCells resolves again.
  const int oriented = dimension != QORCellDimension::Vertex ? orientations_.Size() : 1;
  if (count > 0 && oriented == 0) {
    QORSysBftier(-count, "QORBRepAccessImpl::GetCells Cells YES but Orients NO", 0);
    return false;
  }
  if (count == 0) return false;
  if (!AllPresent(cells_)) {
    ForgetCells();
    return false;
  }
  cells = cells_;
  orientations = orientations_;
  domains = domains_;
  return true;
}

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells(QORBrpScope* scope, QORMfBRepType type) {
  QORListValQORCell_var cells;
  if (!CheckValidity() || !scope) return cells;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  GetCells(scope, type, cells, orientations, domains);
  // Orientations and domains are dropped here, so removing duplicates cannot put them out of step
  // with the cells. IsSameResult compares counts and needs the list in this form.
  cells.RemoveDuplicates();
  return cells;
}

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) {
  return GetBRepCells(QORMfBRepUtils::GetScopeResultOut(feature, 0), type);
}

QORListValQORCell_var QORBRepAccessImpl::GetBRepCells() { return GetBRepCells(GetScope(), MfDefaultBRepType); }

// Unlike GetCells, this passes errors on after giving the selector back, so callers must be ready
// for a throw. A null scope, a scope of another graph or an invalid access gives
// kNotFoundConnexity.
int QORBRepAccessImpl::GetConnexity(QORBrpScope* scope, QORMfBRepType type) {
  if (!scope || IsOfAnotherGraph(scope) || !CheckValidity()) return kNotFoundConnexity;
  // Null instead of scope leads a dynamic access to its key's scope even when the caller asks
  // about a scope other than its own.
  QORBrpScope* resolution = GetResolutionScope(nullptr, 1);
  if (!resolution) return kNotFoundConnexity;
  QORZvrHandedSelector selector;
  try {
    int connexity = kNotFoundConnexity;
    if (scope != resolution || GetDefaultBRepType(type) == MfFunctionalBRepType) {
      selector.Hold(*this, GetSelector(type));
      const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector);
      selector.GiveBack();
      return QORMfBRepResolve::GetConnexity(derived.Get(), scope);
    }
    selector.Hold(*this, GetSelector());
    // The connexity is asked below without a scope, so the selector is resolved in its resolution
    // scope first; cells already kept count as that having been done.
    if (cells_.IsEmpty()) {
      QORListValQORBaseUnknown_var cells;
      QORMfBRepResolve::Resolve(selector, resolution, kResolveMode, cells);
      cells_ = cells;
    }
    connexity = QORMfBRepResolve::GetConnexity(selector, nullptr);
    selector.GiveBack();
    return connexity;
  } catch (const QORThrown&) {
    selector.GiveBack();
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) {
      Dump(1);
      QORMfTrace::trace << " (" << __FILE__ << " " << __LINE__ << ")" << QORMfTraceManip::endl;
    }
    throw;
  }
}

int QORBRepAccessImpl::GetConnexity(const QORISpecObject_var& feature, QORMfBRepType type) {
  if (!feature) return kNotFoundConnexity;
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope ? GetConnexity(scope, type) : kNotFoundConnexity;
}

int QORBRepAccessImpl::GetConnexity() {
  QORBrpScope* scope = GetScope();
  return scope ? GetConnexity(scope, MfDefaultBRepType) : kNotFoundConnexity;
}

// The topology is asked for at each call; without one the result is -1 rather than an error.
int QORBRepAccessImpl::GetDimension() {
  const QORTopology_var topology = GetTopology();
  return topology ? QORZvlTopoServices::GetTopoDimension(topology) : -1;
}
