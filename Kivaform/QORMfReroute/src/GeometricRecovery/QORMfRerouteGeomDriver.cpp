// The driver of the geometric reroute of one feature B-rep: its internal cells searched, cell by cell and
// method by method, among the cells of its support's current result.

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/src/FindCellsToSearchInMethods.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

constexpr QORTrail kDriver{"Erreur QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping;"};
constexpr const char* kEureka = "QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping EUREKA 10*NUCELL+NUMETHODE";

/// The mode in which the driver finds the cells to search in itself, and the one in which they are given.
constexpr int kOwnCells = 0;
constexpr int kGivenCells = 1;
/// The resolve mode of the count test.
constexpr std::uint32_t kResolveMode = 1;

/// The tens digit of a switch's value.
int TensDigit(int value) { return value / 10 % 10; }

/// The search method and the cells-to-search-in method of each pass: the confusion search on all cells
/// first, then the relaxed search, first around the intersection edge's faces, then on all cells.
constexpr int kSearchMethods[] = {0, 2, 2};
constexpr int kCellsMethods[] = {0, 2, 1};

/// The orientation of the cell in the semantic edge's reference body, when that body has exactly one
/// domain; 0 otherwise.
int OrientationInReference(const QORIMfPrivIntersectionEdge_var& edge, QORCell* cell) {
  if (!edge || !cell) return 0;
  QORBody_var reference;
  if (FAILED(edge->GetDirectSickBody(reference)) || !reference || reference->GetDomains().Size() != 1) return 0;
  const QORDomain* domain = reference->GetDomains()[1];
  for (const auto& [holder, orientation] : reference->GetCellDomains(cell))
    if (holder == domain) return orientation;
  return 0;
}

/// The convexity the semantic edge stores, when it reads as 1 or -1; 0 otherwise.
int StoredConvexity(const QORIMfPrivIntersectionEdge_var& edge) {
  int convexity = 0;
  if (!edge || FAILED(edge->ManagePropertyOneSemanticConvexity(0, convexity))) return 0;
  return convexity == 1 || convexity == -1 ? convexity : 0;
}

/// What the passes share: the options, the cells to find and where to look.
struct Search {
  QORIMfBRep_var featureBRep;
  QORBrpScope* scope = nullptr;
  QORISpecObject_var support;
  int mode = kOwnCells;
  bool withMode = false;
  QORGeomRerouteMode options;
  QORListValQORBaseUnknown_var internal;
  QORRawCollint orientations;
  int convexity = 0;
  QORGeomRerouteCellsToSearchIn cellsToSearchIn;
  int ids[3] = {0, 0, 0};
};

/// Sets the options and the cells to find's orientations and convexity for given cells.
int PrepareGivenCells(Search& search, const QORListPtrQORCell& cells, const QORRawCollint* orientations,
                      const QORRawCollint* components) {
  static const int proposal = TensDigit(QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION());
  static const int byConvexity = TensDigit(QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_CONVEXITY());
  search.cellsToSearchIn.Cells.Append(cells);
  if (orientations) search.cellsToSearchIn.Orientations.Append(*orientations);
  if (components) search.cellsToSearchIn.Components.Append(*components);
  search.withMode = true;
  search.options.Filter03_TangenteActive = 1;
  search.options.Filter04_FacteurTestEdgeProcheActive = 1;
  search.options.Filter06_SimpleDistanceForMin = 1;
  if (proposal == 0) {
    search.options.Filter01_BoiteEncombrementActive = 1;
    return 1;
  }
  search.options.Filter07_OrientationActive = 1;
  if (components) search.options.Filter08_ComposanteConnexeActive = 1;
  const auto edge = search.featureBRep->IsSemanticBRep() ? As<QORIMfPrivIntersectionEdge>(search.featureBRep)
                                                         : QORIMfPrivIntersectionEdge_var();
  for (const auto& cell : search.internal)
    search.orientations.Append(OrientationInReference(edge, As<QORCell>(cell).Get()));
  if (byConvexity != 0 && (search.convexity = StoredConvexity(edge)) != 0) search.options.Filter09_ConvexityActive = 1;
  return 2;
}

/// Whether a candidate resolves into as many cells as the feature B-rep still holds; a candidate that
/// cannot be asked sets the failure code.
bool ResolvesIntoAsMany(const QORIBRepAccess_var& candidate, const Search& search, int& failure) {
  const auto priv = As<QORIBRepAccessPriv>(candidate);
  if (!priv) return failure = 95061, false;
  QORGeomRerouteSelector<QORIBRepAccessPriv> selector(priv);
  if (!selector.Read()) return failure = 9507, false;
  QORListValQORBaseUnknown_var cells;
  QORMfBRepResolve::Resolve(selector.Get(), search.scope, kResolveMode, cells);
  return cells.Size() == search.internal.Size();
}

/// One pass: the internal cells from the last, each searched among the cells to search in; the accepted
/// access and the position of the internal cell it matched, which leaves the list. A failure code stops the
/// whole search.
QORIBRepAccess_var SearchInternalCells(Search& search, int method, int& position, int& failure) {
  const bool oriented = search.orientations.Size() > 0;
  for (int k = search.internal.Size(); k >= 1; --k) {
    const auto cell = As<QORCell>(search.internal[k]);
    if (!cell) {
      search.internal.RemovePosition(k);
      if (oriented) search.orientations.RemovePosition(k);
      continue;
    }
    QORGeomRerouteCellToFind toFind;
    toFind.Cell = cell.Get();
    toFind.Orientation = oriented ? search.orientations[k] : 0;
    toFind.Convexity = search.convexity;
    QORIBRepAccess_var candidate;
    if (FAILED(FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping(
            method, search.withMode ? &search.options : nullptr, search.scope, toFind, search.support,
            &search.cellsToSearchIn, search.ids[0], search.ids[1], search.ids[2], candidate)) ||
        !candidate)
      continue;
    // Several cells held: the candidate must stand for all of them.
    if (search.mode == kOwnCells && search.internal.Size() > 1 && !ResolvesIntoAsMany(candidate, search, failure)) {
      if (failure) return {};
      continue;
    }
    search.internal.RemovePosition(k);
    if (oriented) search.orientations.RemovePosition(k);
    position = k;
    return candidate;
  }
  return {};
}

/// The passes in order, until one accepts an access.
QORIBRepAccess_var RunPasses(Search& search, int highest, int dimension, int& position, int& pass, int& failure) {
  for (pass = 0; pass <= highest; ++pass) {
    if (search.mode == kOwnCells) {
      search.cellsToSearchIn.Cells.RemoveAll();
      if (FAILED(FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep(
              kCellsMethods[pass], static_cast<short>(dimension), search.featureBRep, search.scope,
              &search.cellsToSearchIn.Cells, &search.ids[0], &search.ids[1], &search.ids[2])))
        continue;
    } else if (highest == 2 && pass == 2) {
      // The last pass drops what only the semantic edge knew and keeps to the box.
      search.options.Filter07_OrientationActive = 0;
      search.options.Filter08_ComposanteConnexeActive = 0;
      search.options.Filter09_ConvexityActive = 0;
      search.options.Filter01_BoiteEncombrementActive = 1;
    }
    if (search.cellsToSearchIn.Cells.IsEmpty()) continue;
    QORIBRepAccess_var found = SearchInternalCells(search, kSearchMethods[pass], position, failure);
    if (found || failure) return found;
  }
  return {};
}

}  // namespace

HRESULT QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(QORIMfBRep_var featureBRep, int mode,
                                                             const QORListPtrQORCell& cellsToSearchIn,
                                                             QORRawCollint* orientations, QORRawCollint* components,
                                                             QORIBRepAccess_var& access) {
  access = {};
  if (!featureBRep) return kDriver.Fail(9501);
  try {
    Search search;
    search.featureBRep = featureBRep;
    search.mode = mode;
    featureBRep->GetSickCells(search.internal);
    if (search.internal.IsEmpty()) return kDriver.Fail(9502);
    const auto first = As<QORCell>(search.internal[1]);
    if (!first) return kDriver.Fail(9503);
    const int dimension = first->GetDimension();
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kDriver.Fail(9504);
    search.scope = priv->GetResolutionScope(QORBaseUnknown_var());
    if (!search.scope) return kDriver.Fail(9505);
    search.support = featureBRep->GetSupport();
    if (!search.support) return kDriver.Fail(9506);

    if (dimension == 0) {
      if (search.internal.Size() != 1) return kDriver.Fail(95031);
      QORIBRepAccess_var vertex;
      if (SUCCEEDED(GetCellsToSearchInForVertex::GetVertexFromFtrBRepByTopoAndOrMapping(
              1, featureBRep, search.support, search.scope, first.Get(), vertex)) &&
          vertex) {
        access = vertex;
        return S_OK;
      }
    }
    if (mode != kOwnCells && mode != kGivenCells) return kDriver.Fail(9508);
    const int highest = mode == kGivenCells ? PrepareGivenCells(search, cellsToSearchIn, orientations, components) : 2;
    int position = 0, pass = 0, failure = 0;
    const QORIBRepAccess_var found = RunPasses(search, highest, dimension, position, pass, failure);
    if (failure) return kDriver.Fail(failure);
    if (!found) return kDriver.Fail(9508);
    QORSysBftier(-(10 * position + pass), kEureka, 0);
    access = found;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kDriver.Fail(9599);
  }
}
