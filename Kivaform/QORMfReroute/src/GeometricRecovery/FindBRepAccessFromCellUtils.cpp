// The geometric search of a feature's result for the access that corresponds to a cell of an older body:
// the relaxation sequence, one search, the search by method, and the nearest face of a face selector.

#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"

#include <limits>

#include "Host/Kernel/QORFace.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCellPoint.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteGeomUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORZvrBRepScanServices.h"

namespace {

// Finds, in the body a feature currently gives, the cell that matches a cell of an older body, and
// decodes it into a B-rep access. One entry repeats a single mapping search with looser and looser
// settings, another picks its settings from the method number, and the face entry skips mapping
// and compares inner points of faces. The first two accept a result only when exactly one cell is
// left, since several would be ambiguous. Outputs are emptied before any check, and most refusals
// leave through a trail with a number of their own, which tells which step stopped.
constexpr QORTrail kRelaxed{"Erreur FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping;"};
constexpr QORTrail kOneSearch{"Erreur FindBRepAccessFromCellUtils::FindCellFromCellAndSpecByMapping;"};
constexpr QORTrail kByMethod{"Erreur FindBRepAccessFromCellUtils::GetBRepAccessFromCellAndSpecByMapping;"};
constexpr QORTrail kFace{"Erreur FindBRepAccessFromCellUtils::GetFaceBRepAccess;"};

/// The default search distance, in resolutions of the factory.
constexpr double kDefaultDistance = 100.0;
/// The near-edge factor of the widest methods.
constexpr int kWideNearEdgeFactor = 5;

/// The search's own default distance.
constexpr double kSearchDefault = -1.0;
/// The distance of the relaxed searches.
constexpr double kRelaxedDistance = 1.0;

/// The body of a feature's current result and the factory that holds it; empty handles when missing.
struct Searched {
  // Each handle is obtained from the one before it, so an empty one leaves those after it empty
  // too. Callers test them in this order to report which link is missing.
  QORIGeometricalElement_var element;
  QORBody_var body;
  QORGeoFactory_var factory;
};

Searched SearchedOf(const QORISpecObject_var& feature) {
  Searched searched;
  if (feature) searched.element = As<QORIGeometricalElement>(feature);
  if (searched.element) searched.body = searched.element->GetBodyResult();
  if (searched.body) searched.factory = QORGeoFactory_var(searched.body->GetFactory());
  return searched;
}

/// The block the searches get when the caller gives none.
QORGeomRerouteMode DefaultRelaxedMode() {
  // Read once, at the first call; a later change of the flag has no effect on this default for the
  // rest of the process.
  static const bool nonSharpByHand = QORMfBRepFLAGS::ZVR_NONSHARPEDGE_MANUALREROUTE() != 0;
  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = 1;
  mode.Filter02_ViviciteActive = nonSharpByHand ? 0 : 1;
  mode.Filter03_TangenteActive = 1;
  mode.Filter04_FacteurTestEdgeProcheActive = 1;
  return mode;
}

// The default of the search by method. Unlike the relaxed default, it sets Filter02 whatever the
// manual-reroute flag says.
QORGeomRerouteMode FirstFourFilters() {
  QORGeomRerouteMode mode;
  mode.Filter01_BoiteEncombrementActive = 1;
  mode.Filter02_ViviciteActive = 1;
  mode.Filter03_TangenteActive = 1;
  mode.Filter04_FacteurTestEdgeProcheActive = 1;
  return mode;
}

/// The one cell a search found, or null when it found none or several.
QORCell* SingleCell(const QORCellListOut& cells) { return cells && cells->Size() == 1 ? (*cells)[1] : nullptr; }

/// The point inside a face where the nearest-face choice measures: 0, `noSurface` for a face without a
/// surface, `noParameter` when no parameter inside it was found.
int InnerPoint(QORFace* face, QORMathPoint& point, int noParameter, int noSurface) {
  // The point function also delivers a normal, which the distance comparison has no use for.
  QORMathDirection normal;
  const int step = QORGeomRerouteCellPoint::OfFace(face, point, normal);
  if (step == 0) return 0;
  return step == QORGeomRerouteCellPoint::kNoSurface ? noSurface : noParameter;
}

/// Whether an ancestor of the candidate's access since its generation feature is a transformation.
bool ComesThroughTransformation(QORBrpScope* scope, QORCell* cell) {
  // False also covers the cases where the question can't be answered: a scope without a
  // geometrical element, or a cell that doesn't decode.
  const auto owner = QORMfFindFeature(scope);
  const auto element = owner ? As<QORIGeometricalElement>(owner) : QORIGeometricalElement_var();
  if (!element) return false;
  const QORIBRepAccess_var access = QORBRepDecode(QORCell_var(cell), element);
  if (!access) return false;
  QORListValQORISpecObject_var ancestors;
  QORZvrBRepScanServices::ListAncestorsSinceGenerationFeature(access.Get(), ancestors);
  for (const auto& ancestor : ancestors) {
    QORBaseUnknown_var object = ancestor;
    if (QORZvrVisPropServices::IsATransformationFeature(object)) return true;
  }
  return false;
}

}  // namespace

// Runs the single search once for method 0 and up to four times for the others, stopping at the
// first that gives a cell. A cell refused by the derivation check on the identifiers counts as a
// failed search too, so it also leads to the next relaxation.
HRESULT FindBRepAccessFromCellUtils::FindBRepAccessFromCellAndSpecByMapping(
    int method, const QORGeomRerouteMode* mode, QORBrpScope* scope, const QORGeomRerouteCellToFind& cellToFind,
    QORISpecObject_var feature, QORGeomRerouteCellsToSearchIn* cellsToSearchIn, int firstId, int secondId, int thirdId,
    QORIBRepAccess_var& access) {
  access = {};
  // A copy, because the relaxations below rewrite filters and the caller's block must keep its
  // values.
  QORGeomRerouteMode working = mode ? *mode : DefaultRelaxedMode();
  // The simple distance is held back for the last, widest search.
  const int simpleDistance = working.Filter06_SimpleDistanceForMin;
  working.Filter06_SimpleDistanceForMin = 0;
  if (!cellToFind.Cell || !feature || !cellsToSearchIn || !scope) return kRelaxed.Fail(9501);

  // Handed to the search by non-const reference, so it may come back changed; that is why it is
  // set again before each relaxed attempt.
  double distance = kSearchDefault;
  QORCell_var cell;
  // Captures by reference, so every change to the distance or the filters made between two calls
  // applies to the next one. The search empties the cell first, so nothing remains from an earlier
  // attempt.
  const auto search = [&] {
    return SUCCEEDED(FindCellFromCellAndSpecByMapping(method, distance, &working, scope, cellToFind, feature,
                                                      cellsToSearchIn, firstId, secondId, thirdId, cell)) &&
           cell;
  };
  // Method 0 gets one attempt with Filter05 on and no relaxation; its outcome is read from the
  // cell further down.
  if (method == 0) {
    working.Filter05_ConfusionCellule = 1;
    search();
  } else {
    // The relaxations add up. Attempt 1 uses distance -1 and the given filters; attempt 2 uses
    // distance 1 without Filter01; attempt 3 also drops Filter04; attempt 4 also restores
    // Filter06, and runs only if its value was not zero.
    working.Filter05_ConfusionCellule = 0;
    if (!search()) {
      distance = kRelaxedDistance;
      working.Filter01_BoiteEncombrementActive = 0;
      if (!search()) {
        distance = kRelaxedDistance;
        working.Filter04_FacteurTestEdgeProcheActive = 0;
        if (!search() && simpleDistance != 0) {
          distance = kRelaxedDistance;
          working.Filter06_SimpleDistanceForMin = simpleDistance;
          search();
        }
      }
    }
  }
  // The cell alone tells success here, so whatever made the last attempt fail is reported as 9502;
  // the search has already left its own more precise code.
  if (!cell) return kRelaxed.Fail(9502);
  access = QORBRepDecode(cell, As<QORIGeometricalElement>(feature));
  if (!access) return kRelaxed.Fail(9503);
  return S_OK;
}

// One search with the settings exactly as given. The cell is handed over only after the uniqueness
// and derivation checks, so a failure leaves it empty.
HRESULT FindBRepAccessFromCellUtils::FindCellFromCellAndSpecByMapping(
    int method, double& distance, const QORGeomRerouteMode* mode, QORBrpScope* scope,
    const QORGeomRerouteCellToFind& cellToFind, QORISpecObject_var feature,
    QORGeomRerouteCellsToSearchIn* cellsToSearchIn, int firstId, int secondId, int thirdId, QORCell_var& cell) {
  cell = {};
  const Searched searched = SearchedOf(feature);
  if (!cellToFind.Cell || !searched.element || !cellsToSearchIn || !mode || !scope) return kOneSearch.Fail(9601);
  if (!searched.body) return kOneSearch.Fail(9602);
  if (!searched.factory) return kOneSearch.Fail(9603);
  QORCellListOut cells;
  QORDistanceListOut distances;
  // Zero means success for this call, and the list must then hold exactly one cell: two equally
  // acceptable cells fail just as none does.
  if (GetCellsAndDistanceOnCellsFromCellByReroute(mode, searched.factory, searched.body.Get(), cellsToSearchIn,
                                                  cellToFind, distance, cells, distances, nullptr) != 0 ||
      !cells || cells->Size() != 1)
    return kOneSearch.Fail(9604);
  QORCell* found = (*cells)[1];
  if (!found) return kOneSearch.Fail(9605);
  // A first identifier of 0 turns the derivation check off, and the second and third are then not
  // read at all.
  if (firstId != 0 && FAILED(QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature(
                          method, scope, searched.body.Get(), found, static_cast<unsigned>(firstId),
                          static_cast<unsigned>(secondId), static_cast<unsigned>(thirdId))))
    return kOneSearch.Fail(9606);
  cell = QORCell_var(found);
  return S_OK;
}

// Makes one attempt, with the strictness chosen by the method number. Vertices go through their
// own search, edges and faces through mapping, and other dimensions end without a cell in 9110.
HRESULT FindBRepAccessFromCellUtils::GetBRepAccessFromCellAndSpecByMapping(
    int method, const QORGeomRerouteMode* mode, int featureId, QORBrpScope* scope,
    const QORGeomRerouteCellToFind& cellToFind, const QORISpecObject_var& feature,
    QORGeomRerouteCellsToSearchIn* cellsToSearchIn, QORCell*& found, QORIBRepAccess_var& access) {
  found = nullptr;
  access = {};
  QORGeomRerouteMode working = mode ? *mode : FirstFourFilters();
  // Taken before the method adjusts the block; only the method 0 search reads this list, the
  // others read the block itself.
  const QORRawCollint filters = QORGeomRerouteFiltersOfMode(working);
  const Searched searched = SearchedOf(feature);
  if (!cellToFind.Cell || !searched.element) return kByMethod.Fail(9101);
  if (!searched.body) return kByMethod.Fail(9102);
  if (!searched.factory) return kByMethod.Fail(9103);
  // Used as it stands by the vertex search and by method 0; the other methods overwrite it. With a
  // Filter01 factor of 4 it becomes 100 / 4 = 25 resolutions of the factory, while a factor of 0
  // or 1 keeps -1.
  double distance = kSearchDefault;
  // A box factor above 1 narrows the default distance.
  if (working.Filter01_BoiteEncombrementActive > 1)
    distance = kDefaultDistance * searched.factory->GetResolution() / working.Filter01_BoiteEncombrementActive;
  const int dimension = cellToFind.Cell->GetDimension();
  if (dimension < 0) return kByMethod.Fail(9104);

  QORCell* cell = nullptr;
  // For a vertex neither the method nor the feature identifier has any influence.
  if (dimension == 0) {
    // The vertex search receives a pointer to this copy, so the caller's list can't be changed by
    // it. Without a list from the caller it gets null rather than an empty list.
    QORListPtrQORCell candidates;
    if (cellsToSearchIn) candidates = cellsToSearchIn->Cells;
    if (FAILED(GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(
            distance, -1, searched.body.Get(), cellToFind.Cell, cellsToSearchIn ? &candidates : nullptr, &cell)) ||
        !cell)
      return kByMethod.Fail(9105);
  } else if (dimension == 1 || dimension == 2) {
    QORCellListOut cells;
    QORDistanceListOut distances;
    if (method == 0) {
      // The result code is not looked at; the number of cells decides. The caller's candidate
      // cells play no part in method 0.
      QORGeomRerouteServices::GetCellsAndDistanceOnBodyFromCellByMapping(
          &filters, searched.factory, searched.body.Get(), cellToFind.Cell, distance, cells, distances);
      if (!(cell = SingleCell(cells))) return kByMethod.Fail(9106);
    } else {
      distance = kRelaxedDistance;
      // The thresholds accumulate: method 1 keeps the given filters, method 2 drops Filter01, and
      // method 3 also sets Filter04 to 5.
      if (method >= 2) working.Filter01_BoiteEncombrementActive = 0;
      if (method >= 3) working.Filter04_FacteurTestEdgeProcheActive = kWideNearEdgeFactor;
      // Method 4 measures nothing: the caller's single candidate is the answer, subject to the
      // derivation and dimension checks that follow.
      if (method == 4) {
        if (!cellsToSearchIn || cellsToSearchIn->Cells.Size() != 1) return kByMethod.Fail(9108);
        cell = cellsToSearchIn->Cells[1];
      } else {
        GetCellsAndDistanceOnCellsFromCellByReroute(&working, searched.factory, searched.body.Get(), cellsToSearchIn,
                                                    cellToFind, distance, cells, distances, nullptr);
        if (!(cell = SingleCell(cells))) return kByMethod.Fail(9107);
      }
    }
    // Applies to faces as well as edges, and to the candidate taken over by method 4. An
    // identifier of 0 skips it.
    if (featureId != 0 && FAILED(QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature(scope, searched.body.Get(), cell,
                                                                                static_cast<unsigned>(featureId))))
      return kByMethod.Fail(9109);
  }
  // Set before decoding, so with 9111 or 9112 the caller still receives the cell although the call
  // fails. After 9109 it is still null.
  found = cell;
  if (!cell) return kByMethod.Fail(9110);
  access = QORBRepDecode(QORCell_var(cell), searched.element);
  if (!access) return kByMethod.Fail(9111);
  // The access stays for the caller to look at, but a dimension that changed is no answer.
  if (access->GetDimension() != dimension) return kByMethod.Fail(9112);
  return S_OK;
}

// Packs the separate arguments of the older signature into the structures of the search by method.
// The packing object is a local that lives until the search returns, so the parts it lends stay
// valid throughout.
HRESULT FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
    int method, const QORRawCollint* filters, int featureId, QORBrpScope* scope, QORCell* cell, int orientation,
    const QORISpecObject_var& feature, QORListPtrQORCell* cellsToSearchIn, QORRawCollint* orientations,
    QORRawCollint* components, QORCell*& found, QORIBRepAccess_var& access) {
  QORGeomRerouteOldCall call(filters, cell, orientation, cellsToSearchIn, orientations, components);
  return GetBRepAccessFromCellAndSpecByMapping(method, call.Mode(), featureId, scope, call.CellToFind(), feature,
                                               call.CellsToSearchIn(), found, access);
}

// Resolves the feature's face selector in the scope and takes, among the faces found, the one
// whose inner point lies nearest to that of the old face. The access is filled in only once it has
// proved to be a face.
HRESULT FindBRepAccessFromCellUtils::GetFaceBRepAccess(QORIMfBRep_var featureBRep, const QORListPtrQORCell& cells,
                                                       int cellCount, QORGeoFactory_var factory, QORBrpScope* scope,
                                                       QORISpecObject_var feature, QORIBRepAccess_var& access) {
  access = {};
  if (!featureBRep || !scope || !factory) return kFace.Fail(9201);
  if (cellCount != 1 || cells.Size() != 1) return kFace.Fail(9202);
  const auto priv = As<QORIMfBRepPriv>(featureBRep);
  if (!priv) return kFace.Fail(92021);
  QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
  try {
    selector.Read();
  } catch (const QORThrown& thrown) {
    // Only a QORError is absorbed, leaving the test of the selector below to decide; any other
    // exception goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  if (!selector.Get()) return kFace.Fail(9203);
  if (!dynamic_cast<QORReportRsur*>(selector.Get())) return kFace.Fail(9204);
  QORList<QORBrpLocation_var> locations;
  // Only the first support location is followed, even when the selector gives several.
  selector.Get()->FindBrpLocations(locations, QORReportSelect::SupportLocations);
  if (locations.IsEmpty() || !locations[1]) return kFace.Fail(9207);
  const QORListPtrQORBrpObject candidates = locations[1]->Locate(*scope);
  if (candidates.IsEmpty()) return kFace.Fail(9208);

  if (!factory) return kFace.Fail(9212);
  auto* oldFace = dynamic_cast<QORFace*>(cells[1]);
  if (!oldFace) return kFace.Fail(9213);
  QORMathPoint reference;
  if (const int failure = InnerPoint(oldFace, reference, 9215, 9216)) return kFace.Fail(failure);

  // The nearest candidate; a later one replaces it only when strictly closer, so ties keep the earlier.
  QORBrpObject* chosen = nullptr;
  // Starting from infinity lets the first candidate with a finite distance be taken without a
  // special case.
  double best = std::numeric_limits<double>::infinity();
  for (QORBrpObject* candidate : candidates) {
    // A candidate without a cell is passed over; the handle stays in scope while the raw cell
    // pointer is in use.
    const QORBaseUnknown_var object = candidate ? candidate->GetAssociatedObject(1) : QORBaseUnknown_var();
    QORCell* cell = CellOf(object);
    if (!cell) continue;
    // A single candidate that comes through a transformation ends the whole search, even if a
    // nearer one was already chosen, and it leaves no breadcrumb.
    if (ComesThroughTransformation(scope, cell)) return E_FAIL;
    auto* face = dynamic_cast<QORFace*>(cell);
    // A cell that is not a face, or a face without an inner point, also fails the call instead of
    // being skipped.
    if (!face) return kFace.Fail(9217);
    QORMathPoint point;
    if (const int failure = InnerPoint(face, point, 9218, 9219)) return kFace.Fail(failure);
    // Squared distances rank the same way as distances and need no root. Candidates at distances
    // 3, 2 and 2 give 9, 4 and 4, and the second is kept.
    const double distance = point.SquareDistanceTo(reference);
    if (distance < best) {
      best = distance;
      chosen = candidate;
    }
  }
  // Reached when no candidate had a cell to measure; like the transformation case, it fails
  // without a code.
  if (!chosen) return E_FAIL;
  const QORBaseUnknown_var object = chosen->GetAssociatedObject(1);
  const auto cell = object ? As<QORCell>(object) : QORCell_var();
  if (!cell) return kFace.Fail(9220);
  QORIBRepAccess_var decoded = QORBRepDecode(cell, As<QORIGeometricalElement>(feature));
  if (!decoded) return kFace.Fail(9221);
  if (decoded->GetDimension() != 2) return kFace.Fail(9222);
  access = decoded;
  return S_OK;
}
