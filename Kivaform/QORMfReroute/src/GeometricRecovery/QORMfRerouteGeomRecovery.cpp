// The geometric recovery of a feature B-rep whose naming fails during an update: every internal cell
// searched on the support's result, one access kept among those found, and for an edge a check of whether
// the found edge runs against the old one, which is only reported.

#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/src/FindCellsToSearchInMethods.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBRepAccessTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"

namespace {

// Each entry point reports through its own trail, and the trail is needed to place a code: 9308 is
// used by both the automatic and the upgrade recovery. Within the first trail, 92051 stands for
// two cases, no candidate at all and a result without the private interface.
constexpr QORTrail kMapping{"Erreur QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping;"};
constexpr QORTrail kAutomatic{"Erreur QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic;"};
constexpr QORTrail kUpgrade{"Erreur QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade;"};
constexpr QORTrail kSwap{"QORMfRerouteGeom::NeedToSwappEdgeSupports Failed;"};
// These three texts go out with status -1 when the found edge runs against the old one. The report
// changes neither the returned access nor the HRESULT.
constexpr const char* kInverted = "QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping inversionix";
constexpr const char* kAutomaticInverted = "QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic inversionix";
constexpr const char* kUpgradeInverted = "QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade inversionix";

// Candidates are counted and the new edge's cells are rebuilt with this same mode, so the
// orientation check sees the cells on which the winner was chosen.
constexpr std::uint32_t kResolveMode = 1;
/// The search methods of the old-signature search.
constexpr int kConfusion = 0, kRelaxed = 1, kWidest = 3, kTheOneCell = 4;
/// The tolerance at which the selector's cells are made into domains.
constexpr double kDomainTolerance = 0.001;

/// The body of the feature B-rep's internal scope: the sick one once its naming failed.
QORBody_var InternalBody(const QORIMfBRep_var& feature) {
  // The result can still be empty when neither call gives a body. NeedToSwappEdgeSupports then
  // leaves 9701 and answers 0, so the recovery goes on without an inversion report.
  QORBody_var body = feature->GetBody();
  if (!body) feature->GetSickBody(body);
  return body;
}

/// The access the old-signature search finds for one cell, with the cell it matched.
QORIBRepAccess_var MapCell(int method, const QORRawCollint* filters, int featureId, QORBrpScope* scope, QORCell* cell,
                           const QORISpecObject_var& support, QORListPtrQORCell* cellsToSearchIn, QORCell*& matched) {
  // A failed call and a successful call without an access look the same to the caller: both give
  // an empty handle.
  QORIBRepAccess_var access;
  QORCell* found = nullptr;
  if (FAILED(FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
          method, filters, featureId, scope, cell, 0, support, cellsToSearchIn, nullptr, nullptr, found, access)) ||
      !access)
    return {};
  // Written only on success, so a miss leaves the caller's earlier match in place. In a loop over
  // several cells, matched therefore ends as the cell of the last search that succeeded. It is a
  // bare pointer and may be null even when an access came back, which is why callers test it.
  matched = found;
  return access;
}

/// The cells a candidate resolves into in the scope; 0 or the failure code.
int ResolvedCells(const QORBaseUnknown_var& candidate, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  // The parameter is a base handle because the candidate lists hold base handles; a candidate
  // without the private interface ends here with 93081.
  const auto priv = As<QORIBRepAccessPriv>(candidate);
  if (!priv) return 93081;
  QORGeomRerouteSelector<QORIBRepAccessPriv> selector(priv);
  // The selector has to be read before Get is used, so a failed read stops here with 9309.
  if (!selector.Read()) return 9309;
  // This inner try gives a failing resolution its own code, 9310. Without it the error would reach
  // the caller's handler and come out as that recovery's general code, 9307 or 9607.
  try {
    QORMfBRepResolve::Resolve(selector.Get(), scope, kResolveMode, cells);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return 9310;
  }
  return 0;
}

/// The winner among the candidates: the first that resolves into as many cells as the feature B-rep held.
/// Later candidates must resolve among the winner's cells: all of them when `everyLater`, else only those
/// of that count. 0 or the failure code; no winner is no failure.
int Winner(const QORListValQORBaseUnknown_var& candidates, int held, QORBrpScope* scope, bool everyLater,
           QORIBRepAccess_var& winner) {
  // Kept beside the winner so that later candidates are compared with its cells without resolving
  // it again.
  QORListValQORBaseUnknown_var winnerCells;
  for (const QORBaseUnknown_var& candidate : candidates) {
    // Empty entries are passed over, and so is the winner itself when the same object was appended
    // for several cells.
    if (!candidate || (winner && candidate.Get() == winner.Get())) continue;
    QORListValQORBaseUnknown_var cells;
    // One candidate that cannot be resolved fails the whole choice, even when a winner has already
    // been found.
    if (const int failure = ResolvedCells(candidate, scope, cells)) return failure;
    // With held = 2 and candidates resolving into 1, 2 and 2 cells, the first is passed over, the
    // second wins, and both cells of the third must be found among the second's. Order matters: a
    // candidate of the wrong count is harmless before the winner, but after it is still checked
    // when everyLater is set.
    if (!winner) {
      if (cells.Size() == held) {
        winner = As<QORIBRepAccess>(candidate);
        winnerCells = cells;
      }
      continue;
    }
    if (!everyLater && cells.Size() != held) continue;
    for (const QORBaseUnknown_var& cell : cells) {
      const int position = winnerCells.Locate(cell);
      // Positions count from 1, and the winner holds exactly held cells, so anything outside 1 to
      // held means a cell the winner does not have. The candidates then disagree and the choice
      // fails instead of keeping the first.
      if (position < 1 || position > held) return 9311;
    }
  }
  return 0;
}

/// The cells of the internal cells, as plain cells.
QORListPtrQORCell PlainCells(const QORListValQORBaseUnknown_var& cells) {
  // The entries are bare pointers, so the source list should stay alive while this one is in use.
  // An element that is not a cell becomes a null entry, which keeps the count equal to the
  // source's.
  QORListPtrQORCell plain;
  for (const auto& cell : cells) plain.Append(As<QORCell>(cell).Get());
  return plain;
}

}  // namespace

// Searches the cells from last to first and demands that the accesses found all name the same
// B-rep. Cells without an answer are passed over, so one hit is enough. Unlike the automatic and
// upgrade recoveries, it does not compare how many cells the result resolves into.
HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(const QORIMfBRep_var& feature,
                                                            const QORGeoFactory_var& factory, QORBrpScope* scope,
                                                            QORIBRepAccess_var& access, int) {
  // Cleared before the first check and set again only at the end, so a failing call hands back an
  // empty access and not the caller's old value.
  access = {};
  if (!feature || !factory) return kMapping.Fail(9201);
  try {
    QORListValQORBaseUnknown_var internal;
    feature->GetSickCells(internal);
    if (internal.IsEmpty()) return kMapping.Fail(9202);
    // Taken before the loop below, which empties the list. It may be null when the first element
    // is no cell; the orientation check then answers 0.
    const QORCell_var oldEdge = As<QORCell>(internal[1]);
    const QORISpecObject_var support = feature->GetSupport();
    if (!support) return kMapping.Fail(9203);
    if (!As<QORIGeometricalElement>(support)) return kMapping.Fail(9204);

    // The cells around the face the selector still names serve every cell once they are found.
    QORListPtrQORCell around;
    QORListValQORBaseUnknown_var candidates;
    QORCell* matched = nullptr;
    // Going down from the last position lets each cell be removed without shifting those still to
    // be visited.
    for (int position = internal.Size(); position >= 1; --position) {
      const auto cell = As<QORCell>(internal[position]);
      internal.RemovePosition(position);
      if (!cell) continue;
      QORIBRepAccess_var found = MapCell(kConfusion, nullptr, 0, scope, cell.Get(), support, &around, matched);
      // The surrounding cells are gathered only after a first miss, while the list is still empty.
      // The call's status is not read: the list's content decides whether the relaxed search runs,
      // and if it stays empty the next cell that misses tries again.
      if (!found && around.IsEmpty())
        FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep(feature, scope, &around);
      if (!found && !around.IsEmpty())
        found = MapCell(kRelaxed, nullptr, 0, scope, cell.Get(), support, &around, matched);
      if (found) candidates.Append(found);
    }
    if (candidates.IsEmpty()) return kMapping.Fail(92051);
    // Lists count from 1, so this is the access of the last internal cell that gave one, since the
    // loop ran backwards.
    const QORIBRepAccess_var result = As<QORIBRepAccess>(candidates[1]);
    for (const QORBaseUnknown_var& other : candidates) {
      const auto otherAccess = As<QORIBRepAccess>(other);
      // The pointer comparison comes first and spares the result a comparison with itself; only
      // distinct objects go through IsSameBRep. A single different B-rep makes the recovery
      // ambiguous and fails it with 9205.
      if (otherAccess.Get() != result.Get() && !(otherAccess && result->IsSameBRep(otherAccess)))
        return kMapping.Fail(9205);
    }
    const auto priv = As<QORIBRepAccessPriv>(result);
    if (!priv) return kMapping.Fail(92051);
    QORGeomRerouteSelector<QORIBRepAccessPriv> selector(priv);
    if (!selector.Read()) return kMapping.Fail(9206);
    if (IsIntersectionEdge(selector.Get()) && matched) {
      QORBody_var body = InternalBody(feature);
      if (NeedToSwappEdgeSupports(factory, scope, oldEdge.Get(), body, matched, selector.Get()))
        QORSysBftier(-1, kInverted, 0);
    }
    access = result;
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Only exceptions of the QORError kind become a failure code; others go on to the caller.
    // Flush is called on the handled one before the code is returned.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kMapping.Fail(9207);
  }
}

namespace {

/// The accesses found for the edge cells of an automatic recovery: the one cell to search in taken as it
/// is, or the relaxed methods in turn. The cell the last successful search matched comes back.
void EdgeCandidates(QORListValQORBaseUnknown_var& internal, int featureId, QORBrpScope* scope,
                    const QORISpecObject_var& support, QORListPtrQORCell& around,
                    QORListValQORBaseUnknown_var& candidates, QORCell*& matched) {
  // The list is only read here, unlike in the first recovery, because the caller still needs it
  // intact.
  for (int position = internal.Size(); position >= 1; --position) {
    const auto cell = As<QORCell>(internal[position]);
    if (!cell) continue;
    QORIBRepAccess_var found;
    // A single cell to search in leaves nothing to choose between, so it gets its own method and
    // the relaxed ones are not tried.
    if (around.Size() == 1) {
      found = MapCell(kTheOneCell, nullptr, featureId, scope, cell.Get(), support, &around, matched);
    } else {
      // Methods 1, 2 and 3 are tried in turn and the first answer ends the loop: when 2 finds an
      // access, 3 is not run. The loop relies on kRelaxed and kWidest enclosing consecutive method
      // numbers.
      for (int method = kRelaxed; method <= kWidest && !found; ++method)
        found = MapCell(method, nullptr, featureId, scope, cell.Get(), support, &around, matched);
    }
    if (found) candidates.Append(found);
  }
}

}  // namespace

// Branches on the dimension of the first internal cell, gathers candidates in the way that suits
// it, then lets Winner choose by the number of cells resolved. A vertex or face recovery leaves
// matched null, so the orientation check concerns edges only.
HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic(const QORIMfBRep_var& feature,
                                                                      const QORGeoFactory_var& factory,
                                                                      QORBrpScope* scope, QORIBRepAccess_var& access,
                                                                      int) {
  access = {};
  if (!feature || !scope || !factory) return kAutomatic.Fail(9301);
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv) return kAutomatic.Fail(9302);
  const QORISpecObject_var support = feature->GetSupport();
  if (!support) return kAutomatic.Fail(9303);
  try {
    QORListValQORBaseUnknown_var internal;
    feature->GetSickCells(internal);
    if (internal.IsEmpty()) return kAutomatic.Fail(9304);
    const QORCell_var first = As<QORCell>(internal[1]);
    if (!first) return kAutomatic.Fail(9305);
    // The winner must resolve into exactly this many cells, so a feature holding 3 cells rejects a
    // candidate that resolves into 2.
    const int held = internal.Size();
    QORListValQORBaseUnknown_var candidates;
    QORCell* matched = nullptr;
    if (first->GetDimension() == 0) {
      for (int position = internal.Size(); position >= 1; --position) {
        QORIBRepAccess_var found;
        if (SUCCEEDED(GetCellsToSearchInForVertex::GetVertexFromFtrBRepByTopoAndOrMapping(
                0, feature, support, scope, As<QORCell>(internal[position]).Get(), found)) &&
            found)
          candidates.Append(found);
      }
    } else if (first->GetDimension() == 1) {
      // Edges are refused with 9306 unless the support passes this test; vertices and faces are
      // not asked.
      if (!priv->IsSupportOnShapeInOut()) return kAutomatic.Fail(9306);
      QORListPtrQORCell around;
      // Filled by the call below and handed on as the feature id of each edge search, so the cells
      // must be gathered before EdgeCandidates runs.
      int failedFeature = 0;
      if (FAILED(
              FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2(1, feature, scope, &failedFeature, &around)) ||
          around.IsEmpty())
        return kAutomatic.Fail(9313);
      EdgeCandidates(internal, failedFeature, scope, support, around, candidates, matched);
    } else {
      // Faces are searched in a single call with the whole set of cells, so there is at most one
      // candidate. It still goes through Winner and has to resolve into held cells.
      QORIBRepAccess_var found;
      if (SUCCEEDED(FindBRepAccessFromCellUtils::GetFaceBRepAccess(feature, PlainCells(internal), held, factory, scope,
                                                                   support, found)) &&
          found)
        candidates.Append(found);
    }
    if (candidates.IsEmpty()) return kAutomatic.Fail(9308);
    QORIBRepAccess_var winner;
    // With true, candidates after the winner must lie within its cells whatever their own count.
    if (const int failure = Winner(candidates, held, scope, true, winner)) return kAutomatic.Fail(failure);
    // Candidates without a winner are a failure here, whereas the upgrade recovery returns success
    // with an empty access.
    if (!winner) return kAutomatic.Fail(93111);
    const auto winnerPriv = As<QORIBRepAccessPriv>(winner);
    QORGeomRerouteSelector<QORIBRepAccessPriv> selector(winnerPriv);
    if (!winnerPriv || !selector.Read()) return kAutomatic.Fail(9312);
    if (IsIntersectionEdge(selector.Get()) && matched) {
      QORBody_var body = InternalBody(feature);
      if (NeedToSwappEdgeSupports(factory, scope, first.Get(), body, matched, selector.Get()))
        QORSysBftier(-1, kAutomaticInverted, 0);
    }
    access = winner;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kAutomatic.Fail(9307);
  }
}

// Searches with fixed filters and no list of cells to search in, and judges the direction of the
// result against the given vector instead of the old edge. S_OK does not promise an access:
// callers must test it.
HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade(const QORIMfBRep_var& feature,
                                                                    const QORGeoFactory_var& factory,
                                                                    QORBrpScope* scope, const QORMathVector& direction,
                                                                    QORIBRepAccess_var& access, int) {
  // Read once, at the first call, and kept for the life of the process; a later change of the
  // setting has no effect here.
  static const bool nonSharp = QORMfBRepFLAGS::ZVR_NONSHARPEDGE_GEOMREROUTE() != 0;
  // The box with factor 2 halves the default distance; vivicity unless non-sharp edges are allowed.
  const QORRawCollint filters{2, nonSharp ? 0 : 1, 1, 1, 0};
  access = {};
  if (!feature || !factory) return kUpgrade.Fail(9601);
  try {
    QORListValQORBaseUnknown_var internal;
    feature->GetSickCells(internal);
    if (internal.IsEmpty()) return kUpgrade.Fail(9602);
    // Taken before the loop, which removes the cells one by one and would leave a count of 0.
    const int held = internal.Size();
    const QORISpecObject_var support = feature->GetSupport();
    if (!support) return kUpgrade.Fail(9603);
    if (!As<QORIGeometricalElement>(support)) return kUpgrade.Fail(9604);
    QORListValQORBaseUnknown_var candidates;
    for (int position = internal.Size(); position >= 1; --position) {
      const auto cell = As<QORCell>(internal[position]);
      internal.RemovePosition(position);
      // Needed by MapCell but not used afterwards, since the direction check below works from the
      // winner's own cells.
      QORCell* matched = nullptr;
      if (const QORIBRepAccess_var found =
              cell ? MapCell(kConfusion, &filters, 0, scope, cell.Get(), support, nullptr, matched)
                   : QORIBRepAccess_var())
        candidates.Append(found);
    }
    if (candidates.IsEmpty()) return kUpgrade.Fail(9308);
    QORIBRepAccess_var winner;
    // With false, later candidates of another count are ignored instead of failing the choice.
    if (const int failure = Winner(candidates, held, scope, false, winner)) return kUpgrade.Fail(failure);
    if (!winner) return S_OK;
    QORBody_var body;
    QORListValQORBaseUnknown_var cells, nodes;
    QORRawCollint orientations;
    // Direction is judged on the first cell alone. When its orientation cannot be read the check
    // is skipped and the winner is still returned.
    if (SUCCEEDED(QORZvrTopoScanServices::GetOrientationsTopoGN(winner, body, cells, orientations, nodes)) &&
        cells.Size() >= 1 && orientations.Size() >= 1) {
      QORMathPoint point;
      QORMathVector vector;
      QORMfTopoServices::GetCellVectorOrientation(As<QORCell>(cells[1]), body, point, vector);
      // The sign of the dot product is corrected by the cell's orientation: 0.8 with orientation
      // -1 gives -0.8 and is reported, while -0.8 with -1 gives 0.8 and is not. A perpendicular
      // direction gives 0 and is not reported.
      if ((vector * direction) * orientations[1] < 0) QORSysBftier(-1, kUpgradeInverted, 0);
    }
    access = winner;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kUpgrade.Fail(9607);
  }
}

// Looks for the cell behind an existing access on another feature, with one confusion search and
// neither scope nor feature id. Mode 1 switches on the second filter; any other value leaves it
// off.
HRESULT QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(const QORIBRepAccess_var& access,
                                                                        const QORISpecObject_var& feature,
                                                                        QORIBRepAccess_var& found, int mode) {
  const QORRawCollint filters{1, mode == 1 ? 1 : 0, 1, 1, 0};
  found = {};
  if (!access || !feature) return E_FAIL;
  try {
    QORCell_var cell;
    QORZvrBRepAccessTools::GetBetterCell(access, cell);
    // An empty list is passed here, where the upgrade recovery passes a null pointer.
    QORListPtrQORCell none;
    QORCell* matched = nullptr;
    found = MapCell(kConfusion, &filters, 0, nullptr, cell.Get(), feature, &none, matched);
    // Only an access that came out is an answer; the cell's own status says nothing of the search.
    return found ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    found = {};
    return E_FAIL;
  }
}

namespace {

/// The tangent of an edge at the middle of its range as its curve runs, with the edge's orientation on
/// the curve (0 when neither 1 nor -1); 0 or the failure code of the three steps given.
int EdgeTangent(QORCell* cell, QORMathVector& tangent, int& orientation, const int (&codes)[3]) {
  // A null cell or one that is not an edge gives a null pointer here, and so ends in the same code
  // as an edge without a curve.
  auto* edge = dynamic_cast<QOREdge*>(cell);
  const QORCurve_var curve = edge ? edge->GetCurve() : QORCurve_var();
  if (!curve) return codes[0];
  // An orientation forced to 0 is not an error: it makes the caller's product 0, which reads as no
  // inversion.
  orientation = edge->GetOrientationToCurve();
  if (orientation != 1 && orientation != -1) orientation = 0;
  if (!edge->GetGeometry()) return codes[2];
  double start = 0, end = 0;
  edge->GetParams(start, end);
  QORMathPoint point;
  // For a range from 2 to 6 the curve is evaluated at 4. The derivative is not scaled to unit
  // length, since the caller uses only the sign of the product.
  curve->EvalUpToFirstDerivative(0.5 * start + 0.5 * end, point, tangent);
  return 0;
}

}  // namespace

// Compares the old edge's direction in its body with the new edge's direction in a temporary body
// built from the selector. It answers 1 only for a proven inversion; failures leave a code on the
// trail and answer 0, so callers cannot tell them from edges that agree.
int QORMfRerouteGeom::NeedToSwappEdgeSupports(const QORGeoFactory_var& factory, QORBrpScope* scope, QORCell* oldEdge,
                                              QORBody_var& body, QORCell* newEdge, QORReportSelect* selector) {
  if (!factory || !scope || !oldEdge || !body || !newEdge || !selector) return kSwap.Leave(9701), 0;
  try {
    QORMathVector oldTangent, newTangent;
    int oldOrientation = 0, newOrientation = 0;
    if (const int code = EdgeTangent(oldEdge, oldTangent, oldOrientation, {9703, 9704, 9705}))
      return kSwap.Leave(code), 0;
    QORDomain_var domain;
    const int oldInDomain = QORMfTopoServices::GetCellDomainOrientation(QORCell_var(oldEdge), body, domain);

    // The selector's cells made into domains of a temporary body, in reverse order.
    QORListValQORBaseUnknown_var resolved, resolvedDomains;
    QORListPtrQORBrpObject nodes;
    QORRawCollint cards, orientations;
    QORMfBRepResolve::Resolve(selector, scope, kResolveMode, resolved, nodes, cards, orientations, resolvedDomains);
    QORListValQORBaseUnknown_var cells;
    for (int position = resolved.Size(); position >= 1; --position) cells.Append(resolved[position]);
    QORMfScopedTopData topData(nullptr);
    QORBody_var temporary = factory->CreateBody();
    // Must stay in scope until the new edge's orientation has been read from the temporary body.
    // Being declared after that body's handle, it is destroyed first, while the handle still holds
    // the body.
    const QORGeomRerouteCandidates::Temporary removal(factory.Get(), temporary.Get());
    QORListPtrQORDomain domains;
    // Without topological data no domains are made and the temporary body gets no cells from here.
    if (topData.Get())
      QORMfTopoServices::CreateTopCreateDomains(temporary, cells, orientations, domains, kDomainTolerance,
                                                *topData.Get());

    if (const int code = EdgeTangent(newEdge, newTangent, newOrientation, {9707, 9708, 9709}))
      return kSwap.Leave(code), 0;
    // Has to follow the creation of the domains, because the orientation is read in the temporary
    // body they were made in.
    const int newInDomain = QORMfTopoServices::GetCellDomainOrientation(QORCell_var(newEdge), temporary, domain);
    // Each factor of -1 turns the comparison round: opposed tangents with four orientations of 1
    // give a negative product and 1, but if one orientation is -1 the product is positive and the
    // answer 0. Perpendicular tangents or an orientation of 0 also give 0.
    return (oldTangent * newTangent) * oldOrientation * newOrientation * oldInDomain * newInDomain < 0 ? 1 : 0;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kSwap.Leave(9799), 0;
  }
}
