// The cells inside a domain access: its internal topologies, resolved in a scope and kept in the access's cache
// when asked in its own resolution scope, and their cells of one dimension.

#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDimensionTables.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include <utility>

#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

constexpr std::uint32_t kResolveMode = 1;
// Asks for the access's own dimension; GetInternalCellFilteredByDimension replaces it with
// GetDimension() before comparing.
constexpr int kOwnDimension = -1;

/// The three resolution lists, which always travel together.
struct Resolution {
  Objects topologies;
  QORRawCollint orientations;
  Objects orientationObjects;

  // Adds to the lists given and clears nothing, so entries already in them stay in front.
  void AppendTo(Objects& topologiesOut, QORRawCollint& orientationsOut, Objects& objectsOut) const {
    for (const auto& topology : topologies) topologiesOut.Append(topology);
    for (int orientation : orientations) orientationsOut.Append(orientation);
    for (const auto& object : orientationObjects) objectsOut.Append(object);
  }
};

void Empty(Objects& topologies, QORRawCollint& orientations, Objects& orientationObjects) {
  topologies = {};
  orientations = {};
  orientationObjects = {};
}

/// The cells of the dimension in a domain, or among a cell and the cells that bound it.
Objects CellsOfDimensionIn(QORTopology* topology, int dimension) {
  Objects cells;
  if (auto* domain = dynamic_cast<QORDomain*>(topology)) {
    for (QORCell* cell : domain->GetCells(static_cast<short>(dimension))) cells.Append(QORBaseUnknown_var(cell));
    return cells;
  }
  auto* cell = CellOf(topology);
  // A topology that is no cell, or a cell of lower dimension than asked, gives an empty list.
  if (!cell || cell->GetDimension() < dimension) return cells;
  Objects level{QORBaseUnknown_var(cell)};
  // Goes down one dimension per pass. From a cell of dimension 2 asked for dimension 0, the first
  // pass gives its bounding cells of dimension 1 and the second the cells that bound those. When
  // the dimensions are equal the loop does not run and the cell itself is returned.
  for (int down = cell->GetDimension(); down > dimension; --down) level = QORZvlTopoServices::GetBoundaryCells(level);
  return level;
}

}  // namespace

// The three overloads give a null feature whatever they are asked, so callers must expect null
// from a domain access.
QORISpecObject_var QORDomainImpl::FeaturizeF(int, int) { return {}; }
QORISpecObject_var QORDomainImpl::FeaturizeF(std::uint32_t) { return {}; }
QORISpecObject_var QORDomainImpl::FeaturizeF() { return {}; }

// True only when both scopes and both graphs are known and differ. A missing scope or graph is not
// taken as a conflict.
bool QORDomainImpl::IsOfOtherGraph(QORBrpScope* scope) {
  QORBrpScope* own = GetScope();
  return own && scope && own->GetGraph() && scope->GetGraph() && own->GetGraph() != scope->GetGraph();
}

// The cache has no key for scope or type, so it serves only the access's own resolution scope and
// its default type. Other requests neither read nor write it.
bool QORDomainImpl::MayUseCache(QORBrpScope* scope, QORMfBRepType type) {
  if (!IsValidDynamicResult()) return false;
  if (GetResolutionScope(scope, 1) != scope) return false;
  return type == MfDefaultBRepType || type == QORMfBRepUtils::GetDefaultBRepType(GetElementType(), type);
}

// Cached cells alone are not enough. Unless the element is a domain or a vertex, orientations must
// be there too; otherwise the resolution is calculated again.
bool QORDomainImpl::CacheHoldsResolution() {
  if (GetCachedCellCount() == 0) return false;
  return GetElementType() == MfDomainElement || GetDimension() == QORCellDimension::Vertex ||
         GetCachedOrientationCount() > 0;
}

// Answers from the cache when it may, and otherwise calculates and stores. On success the results
// are appended to the caller's lists; on failure those lists are emptied, including what they held
// before the call.
HRESULT QORDomainImpl::GetInternalTopologiesFilteredByScope(QORBrpScope* scope, QORMfBRepType type, Objects& topologies,
                                                            QORRawCollint& orientations, Objects& orientationObjects) {
  constexpr QORTrail trail{"QORDomainImpl::GetInternalTopologiesFilteredByScope"};
  const auto fail = [&](int code) {
    Empty(topologies, orientations, orientationObjects);
    return trail.Fail(code);
  };
  try {
    // A null scope stands for the access's own resolution scope. The replacement comes before the
    // graph and cache tests, which need the real scope.
    if (!scope) scope = GetResolutionScope(nullptr, 0);
    if (!scope) return fail(9201);
    if (IsOfOtherGraph(scope)) return fail(9202);
    if (!CheckValidity()) return fail(9203);
    // Decided once, so that reading the cache and storing into it follow the same condition.
    const bool cached = MayUseCache(scope, type);
    if (cached && CacheHoldsResolution()) {
      Resolution{GetCachedCells(), GetCachedOrientations(), GetCachedDomains()}.AppendTo(topologies, orientations,
                                                                                         orientationObjects);
      return S_OK;
    }
    // Calculated into a local, so a failure leaves neither a partial result in the cache nor one
    // in the caller's lists.
    Resolution found;
    if (FAILED(
            CalculateInternalTopologies(scope, type, found.topologies, found.orientations, found.orientationObjects)))
      return fail(9204);
    if (cached) {
      SetCachedCells(found.topologies);
      SetCachedOrientations(found.orientations, found.orientationObjects);
    }
    found.AppendTo(topologies, orientations, orientationObjects);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9299);
  }
}

HRESULT QORDomainImpl::CalculateInternalTopologies(QORBrpScope* scope, QORMfBRepType type, Objects& topologies,
                                                   QORRawCollint& orientations, Objects& orientationObjects) {
  constexpr QORTrail trail{"QORDomainImpl::CalculateInternalTopologies"};
  QORZvrHandedSelector selector;
  QORReportSelect_var resolution;
  // Runs on both the success and the failure path. The selector has usually been given back by
  // then, so GiveBack has to accept being called twice.
  const auto release = [&] {
    selector.GiveBack();
    resolution = nullptr;
  };
  const auto fail = [&](int code) {
    release();
    Empty(topologies, orientations, orientationObjects);
    return trail.Fail(code);
  };
  try {
    if (!scope) return fail(9301);
    selector.Hold(*this, GetSelector(type));
    if (!selector) return fail(9302);
    resolution = QORMfBRepResolve::GetSelector(selector);
    // From here on only the resolution selector is needed, so the access's selector is given back
    // before the resolving starts.
    selector.GiveBack();
    if (!resolution) return fail(9303);
    Resolution found;
    const int dimension = GetDimension();
    // Only this branch fills the orientations and their objects; for other dimensions both lists
    // stay empty.
    if (QORDimensionTables::ResolvesWithOrientations(dimension))
      QORMfBRepResolve::ResolveEdgeOrientations(resolution.Get(), scope, kResolveMode, found.topologies,
                                                found.orientations, found.orientationObjects);
    else
      QORMfBRepResolve::Resolve(resolution.Get(), scope, kResolveMode, found.topologies);
    release();
    found.AppendTo(topologies, orientations, orientationObjects);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9399);
  }
}

HRESULT QORDomainImpl::GetInternalCellFilteredByDimension(QORBrpScope* scope, QORMfBRepType type, int dimension,
                                                          Objects& cells, QORRawCollint& orientations,
                                                          Objects& orientationObjects) {
  constexpr QORTrail trail{"QORDomainImpl::GetInternalCellFilteredByDimension"};
  // The filling below appends, so the lists must start empty.
  Empty(cells, orientations, orientationObjects);
  const auto fail = [&](int code) {
    Empty(cells, orientations, orientationObjects);
    return trail.Fail(code);
  };
  try {
    Resolution internal;
    if (FAILED(GetInternalTopologiesFilteredByScope(scope, type, internal.topologies, internal.orientations,
                                                    internal.orientationObjects)))
      return fail(9101);
    // Finding nothing is a success with empty lists, not a failure. The return also protects the
    // access to element 1 below.
    if (internal.topologies.IsEmpty()) return S_OK;
    const int own = GetDimension();
    if (dimension == kOwnDimension) dimension = own;
    // When the access's own dimension is asked and the first topology is a cell, the result is
    // passed on with its orientations. Domains go on to the loop, which takes the cells out of
    // them.
    if (CellOf(internal.topologies[1]) && dimension == own) {
      internal.AppendTo(cells, orientations, orientationObjects);
      return S_OK;
    }
    // A resolution of dimension 1 holds no cells of dimension 2, so a higher dimension gives S_OK
    // and empty lists.
    if (dimension > own) return S_OK;
    // Only cells are filled here; the orientation lists stay empty. There is no test for
    // duplicates, so a cell that bounds two of the topologies is appended twice. One object of the
    // wrong kind fails the whole call and empties what was gathered.
    for (const QORBaseUnknown_var& object : internal.topologies) {
      auto* topology = dynamic_cast<QORTopology*>(object.Get());
      if (!topology) return fail(9102);
      for (const QORBaseUnknown_var& cell : CellsOfDimensionIn(topology, dimension)) {
        if (!CellOf(cell)) return fail(9103);
        cells.Append(cell);
      }
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9199);
  }
}

// The status is dropped. A failed call has emptied its lists, so callers get an empty list both
// for a failure and for nothing found.
QORListValQORCell_var QORDomainImpl::InternalCells(QORBrpScope* scope, QORMfBRepType type, int dimension) {
  Resolution found;
  GetInternalCellFilteredByDimension(scope, type, dimension, found.topologies, found.orientations,
                                     found.orientationObjects);
  return AsCells(found.topologies);
}

QORListValQORCell_var QORDomainImpl::GetCellsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) {
  return InternalCells(scope, type, dimension);
}

QORListValQORCell_var QORDomainImpl::GetBRepCells(QORBrpScope* scope, QORMfBRepType type) {
  return InternalCells(scope, type, kOwnDimension);
}

QORListValQORCell_var QORDomainImpl::GetCellsOfDimension(const QORISpecObject_var& feature, int dimension,
                                                         QORMfBRepType type) {
  // If the feature has no result scope, the null is replaced further down by the access's own
  // resolution scope.
  return InternalCells(QORMfBRepUtils::GetScopeResultOut(feature, 0), type, dimension);
}

QORListValQORCell_var QORDomainImpl::GetCellsOfDimension(int dimension) {
  return InternalCells(nullptr, MfDefaultBRepType, dimension);
}

QORListValQORCell_var QORDomainImpl::GetBRepCells(const QORISpecObject_var& feature, QORMfBRepType type) {
  return InternalCells(QORMfBRepUtils::GetScopeResultOut(feature, 0), type, kOwnDimension);
}

QORListValQORCell_var QORDomainImpl::GetBRepCells() { return InternalCells(nullptr, MfDefaultBRepType, kOwnDimension); }

HRESULT QORDomainImpl::GetPrivateCells(QORBrpScope* scope, QORMfBRepType type, Objects& cells,
                                       QORRawCollint& orientations, Objects& orientationObjects) {
  constexpr QORTrail trail{"QORDomainImpl::GetInternalCellFilteredByDimension"};
  Empty(cells, orientations, orientationObjects);
  try {
    // An access whose topology is a cell goes through the dimension filter. For others the
    // topologies are given without a cell test, so the list can hold domains.
    if (CellOf(GetTopology())) {
      GetInternalCellFilteredByDimension(scope, type, kOwnDimension, cells, orientations, orientationObjects);
      return S_OK;
    }
    Resolution internal;
    if (FAILED(GetInternalTopologiesFilteredByScope(scope, type, internal.topologies, internal.orientations,
                                                    internal.orientationObjects))) {
      Empty(cells, orientations, orientationObjects);
      return trail.Fail(9401);
    }
    // The dimension asked is the access's own, so what was found is given as it is.
    if (!internal.topologies.IsEmpty()) internal.AppendTo(cells, orientations, orientationObjects);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    Empty(cells, orientations, orientationObjects);
    return trail.Fail(9499);
  }
}

// Returns the number of cells, which is 0 after a failure as well, because GetPrivateCells empties
// its lists then.
int QORDomainImpl::GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells,
                            QORRawCollint& orientations, Objects& domains) {
  Objects found;
  GetPrivateCells(scope, type, found, orientations, domains);
  cells = AsCells(found);
  return cells.Size();
}
