// The candidate cells of a geometric search for a feature B-rep whose selector no longer resolves: the cells
// of its support's current body, or, for an edge, those around the faces its selector still designates.

#include "Kivaform/QORMfReroute/src/FindCellsToSearchInMethods.h"

#include <cstdint>
#include <memory>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteGeomUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr QORTrail kFromFtrBRep{"Erreur FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep;"};
constexpr QORTrail kFromMfBRep{"Erreur FindCellsToSearchInMethods::GetCellsFromMfBRep;"};
constexpr QORTrail kFromFtrBRep2{"Erreur FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2;"};
constexpr QORTrail kFromIRedge{"Erreur FindCellsToSearchInMethods::GetCellsFromIRedge;"};
constexpr QORTrail kAroundFace{"Erreur FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep;"};

/// A super B-rep that is also semantic: a kind no geometric search handles. Every feature B-rep of the
/// library answers the second question false.
bool IsRefusedSuperBRep(const QORIMfBRep_var& featureBRep) {
  return featureBRep->IsSuperBRepMode(MfSuperBRep) && featureBRep->IsSemanticBRep();
}

// A null selector is no border edge, since casting null gives null and so false.
bool IsBorderEdge(const QORReportSelect* selector) { return dynamic_cast<const QORReportBRedge*>(selector); }

using BorrowedSelector = QORGeomRerouteSelector<QORIMfBRepPriv>;

/// The cells of the support's current body of one dimension, in the body's order; 0 or the failing step.
int CellsOfSupportBody(const QORIMfBRep_var& featureBRep, short dimension, QORListPtrQORCell* cells) {
  // The body comes from the feature's support as it is now and not from the lost selector, so this
  // path works even when the selector no longer resolves. Each link of the chain has its own code.
  const QORISpecObject_var support = featureBRep->GetSupport();
  if (!support) return 9105;
  const auto element = As<QORIGeometricalElement>(support);
  if (!element) return 9106;
  const QORBody_var body = element->GetBodyResult();
  if (!body) return 9107;
  // The cells are added to what the caller's list already holds, and a body with no cell of that
  // dimension is still a success.
  cells->Append(body->GetAllCells(dimension));
  return 0;
}

/// Whether the location holds a basic location of the feature.
bool HasBasicLocation(const QORBrpLocation& location, int featureId) {
  QORList<QORBrpLocation_var> basics;
  // Only the number of basic locations matters here. The list is there because the search needs
  // somewhere to write.
  return location.FindBasicLocations(static_cast<std::uint32_t>(featureId), basics) > 0;
}

/// The faces of the scope whose locations hold a basic location of the first feature, and of the second;
/// 0 or the failing step.
int FacesOfFathers(QORBrpScope* scope, int first, int second, QORListValQORBaseUnknown_var& firstFaces,
                   QORListValQORBaseUnknown_var& secondFaces) {
  // Nodes are numbered from 1, and a scope without cell nodes is a failure because no face could
  // be found in it.
  const int count = scope->GetNbNodes(QORBrpScope::Cells);
  if (count < 1) return 91603;
  try {
    for (int position = 1; position <= count; ++position) {
      const QORBrpObject* node = scope->GetNode(position, QORBrpScope::Cells);
      if (!node) return 91604;
      for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
        if (!object) return 91605;
        const auto cell = As<QORCell>(object);
        // A null object or one that is not a cell ends the whole walk with a code, while edges and
        // vertices are merely passed over on the next line. The lists may be partly filled when a
        // code comes back.
        if (!cell) return 91606;
        if (cell->GetDimension() != 2) continue;
        const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
        if (!location) return 91608;
        // The two tests are independent. A face whose location holds basic locations of both
        // features goes into both lists, and one that holds neither is left out.
        if (HasBasicLocation(*location, first)) firstFaces.Append(object);
        if (HasBasicLocation(*location, second)) secondFaces.Append(object);
      }
    }
    return 0;
  } catch (const QORThrown& thrown) {
    // The functions of this file turn every QORThrown they catch into a code, whatever its kind,
    // and throw nothing on.
    thrown.Flush();
    return 91609;
  }
}

/// The two supports of an intersection edge, as selectors.
struct Supports {
  // The two arrays share one index, 0 for the first label and 1 for the second. A null entry in
  // the resolved array marks the support that was lost.
  QORReportSelect_var selectors[2];
  std::unique_ptr<QORListValQORBaseUnknown_var> resolved[2];
};

/// What the support resolves to in the scope; empty when it resolves to nothing or its resolution raises.
std::unique_ptr<QORListValQORBaseUnknown_var> Resolve(QORReportSelect& support, QORBrpScope* scope) {
  try {
    auto objects = support.GetBrep(scope);
    // An empty result is treated like an error raised during resolution: both end as null. The
    // caller can then tell a surviving support from a lost one by the pointer alone.
    if (objects && !objects->IsEmpty()) return objects;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return nullptr;
}

/// The simplest feature identifiers of a support's first location; 0 or the failing step from `codes`
/// (no location, a null one, no identifiers).
int SimplestIdentifiers(const QORReportSelect& support, const int (&codes)[3], QORRawCollint& identifiers,
                        std::uint32_t* featureId = nullptr) {
  QORList<QORBrpLocation_var> locations;
  if (support.FindBrpLocations(locations, QORReportSelect::SupportLocations) < 1) return codes[0];
  const QORBrpLocation_var& first = locations[1];
  if (!first) return codes[1];
  // The identifier is written before the simplification is tried. When that last step fails the
  // caller still learns which feature was involved, and GetCellsFromIRedge relies on this to name
  // the failed feature.
  if (featureId) *featureId = first->GetFeatureId();
  if (FAILED(QORMfRerouteGeomUtils::GetSimplifSpecId(first.Get(), &identifiers))) return codes[2];
  return 0;
}

// One common identifier is enough, and an empty list on either side gives false.
bool Intersect(const QORRawCollint& first, const QORRawCollint& second) {
  for (const int identifier : first)
    if (second.Locate(identifier)) return true;
  return false;
}

/// The cells of the domains of each cell the nodes hold: the edges of a face's loops, the boundary of
/// another cell; 0 or the failing step.
int CellsAroundNodes(QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORListPtrQORCell* cells) {
  // The body is fetched once for all nodes. Without one the objects are still checked for null and
  // for type, but no cell is added and the step counts as done.
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  for (const QORBrpObject* node : nodes) {
    if (!node) continue;
    for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
      if (!object) return 9008;
      const auto cell = As<QORCell>(object);
      if (!cell) return 9009;
      if (!body) continue;
      // A face is handled through its loops so that the result holds its edges loop by loop, in
      // the body's order. Cells of other dimensions give their direct boundary. No check for
      // duplicates is made, so an edge shared by two of the faces is added for each.
      if (auto* face = dynamic_cast<QORFace*>(cell.Get())) {
        for (const QORListPtrQOREdge& loop : body->GetFaceLoops(face))
          for (QOREdge* edge : loop) cells->Append(edge);
      } else {
        cells->Append(body->GetBoundaryCells(cell.Get()));
      }
    }
  }
  return 0;
}

}  // namespace

// The mode decides how far the search relies on the fathers. Below 1 it returns the cells of the
// support's body and leaves the identifiers at 0. Mode 1 returns the same cells but also requires
// and reports the father identifiers. From 2 on the fathers must be distinct and the cells are the
// edges between their faces, which works for intersection edges only.
HRESULT FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep(int mode, short dimension,
                                                                   QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                                   QORListPtrQORCell* cells, int* fatherId1,
                                                                   int* fatherId2, int* fatherId3) {
  // The identifiers are cleared before any test, so even a call refused for a null argument leaves
  // them at 0. Each of the three pointers may be null.
  for (int* identifier : {fatherId1, fatherId2, fatherId3})
    if (identifier) *identifier = 0;
  if (!featureBRep || !scope || !cells) return kFromFtrBRep.Fail(9101);
  const auto priv = As<QORIMfBRepPriv>(featureBRep);
  if (!priv) return kFromFtrBRep.Fail(91011);
  if (IsRefusedSuperBRep(featureBRep)) return kFromFtrBRep.Fail(9102);
  BorrowedSelector selector(priv);
  unsigned int identifiers[3] = {0, 0, 0};
  if (mode >= 1) {
    // The selector is not read beforehand: GetFatherSpecId receives the holder and is expected to
    // fill it, which is why it is tested together with the result.
    const HRESULT found = QORMfRerouteGeomUtils::GetFatherSpecId(featureBRep, selector.Held(), identifiers[0],
                                                                 identifiers[1], identifiers[2]);
    if (FAILED(found) || !selector.Get()) return kFromFtrBRep.Fail(9103);
    // The identifiers are handed over before they are compared, so a caller that gets 9104 can
    // still see which fathers were found equal.
    int* outputs[3] = {fatherId1, fatherId2, fatherId3};
    for (int index = 0; index < 3; ++index)
      if (outputs[index]) *outputs[index] = static_cast<int>(identifiers[index]);
    const auto [first, second, third] = identifiers;
    // A second father of 0 may equal a third of 0, since both then mean there is none. Fathers 12,
    // 15, 0 and 12, 0, 0 pass, while 12, 12, 0 is refused because the same faces would be searched
    // on both sides.
    if (mode >= 2 && (first == second || (second != 0 && second == third) || first == third))
      return kFromFtrBRep.Fail(9104);
  }
  if (mode < 2) {
    // The requested dimension counts only on this path. The search by fathers below yields edges
    // whatever dimension was asked for.
    if (const int step = CellsOfSupportBody(featureBRep, dimension, cells)) return kFromFtrBRep.Fail(step);
    return S_OK;
  }
  if (!selector.Get()) return kFromFtrBRep.Fail(9108);
  // The search by fathers reports its own detailed code under its own trail, and this function
  // then answers 9109 for any failure in it as well as for a selector of another kind.
  if (!IsIntersectionEdge(selector.Get()) ||
      FAILED(GetCellsFromMfBRep(mode, dimension, featureBRep, scope, selector.Get(), static_cast<int>(identifiers[0]),
                                static_cast<int>(identifiers[1]), static_cast<int>(identifiers[2]), cells)))
    return kFromFtrBRep.Fail(9109);
  return S_OK;
}

// Rebuilds the candidates for an intersection edge from the faces of its first two fathers: the
// scope is searched for the faces of each, then the edges between the two sets are collected. The
// mode, the dimension and the third father take no part in the result.
HRESULT FindCellsToSearchInMethods::GetCellsFromMfBRep(int, short, QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                       QORReportSelect* selector, int fatherId1, int fatherId2, int,
                                                       QORListPtrQORCell* cells) {
  if (!featureBRep || !cells || !scope || !selector) return kFromMfBRep.Fail(91601);
  if (!IsIntersectionEdge(selector)) return kFromMfBRep.Fail(91602);
  try {
    QORListValQORBaseUnknown_var firstFaces, secondFaces;
    if (const int step = FacesOfFathers(scope, fatherId1, fatherId2, firstFaces, secondFaces))
      return kFromMfBRep.Fail(step);
    // An intersection needs a face on each side. If one father has left no face in the scope, the
    // search stops here rather than trying edges with half of the information.
    if (firstFaces.IsEmpty() || secondFaces.IsEmpty()) return kFromMfBRep.Fail(91610);
    if (FAILED(QORMfRerouteGeomUtils::GetEdgeFromFaceAndFace(firstFaces, secondFaces, scope, cells)))
      return kFromMfBRep.Fail(91611);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromMfBRep.Fail(91618);
  }
}

// Checks the feature and the kind of its selector, then leaves the work to GetCellsFromIRedge,
// which reads the selector again from the feature. The failed feature identifier comes from there
// and is left untouched when one of the checks here fails.
HRESULT FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2(int mode, QORIMfBRep_var featureBRep,
                                                                   QORBrpScope* scope, int* failedFeatureId,
                                                                   QORListPtrQORCell* cells) {
  try {
    if (!featureBRep || !scope || !cells) return kFromFtrBRep2.Fail(91301);
    if (IsRefusedSuperBRep(featureBRep)) return kFromFtrBRep2.Fail(91302);
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kFromFtrBRep2.Fail(913021);
    BorrowedSelector selector(priv);
    if (!selector.Read()) return kFromFtrBRep2.Fail(91303);
    if (!IsIntersectionEdge(selector.Get()) ||
        FAILED(GetCellsFromIRedge(mode, featureBRep, scope, failedFeatureId, cells)))
      return kFromFtrBRep2.Fail(91304);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromFtrBRep2.Fail(91399);
  }
}

// Handles the intersection edge that has lost exactly one of its two supports. The surviving
// support gives real faces, the lost one gives only the identifiers of its feature, and the
// candidates are the edges found between those faces and that feature.
HRESULT FindCellsToSearchInMethods::GetCellsFromIRedge(int mode, QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                       int* failedFeatureId, QORListPtrQORCell* cells) {
  if (!featureBRep || !scope || !cells) return kFromIRedge.Fail(9401);
  try {
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kFromIRedge.Fail(94011);
    BorrowedSelector selector(priv);
    if (!selector.Read()) return kFromIRedge.Fail(9402);
    const auto spec = As<QORISpecObject>(featureBRep);
    if (!spec) return kFromIRedge.Fail(94021);
    // The container is used only near the end, to check that the failed feature is still valid,
    // but it is fetched first so that a feature without one fails before any support is resolved.
    const QORIContainer_var container = spec->GetFeatContainer();
    if (!container) return kFromIRedge.Fail(94022);
    const auto* edge = dynamic_cast<const QORReportIRedge*>(selector.Get());
    // A selector of another kind gives an empty label list, so the test on two labels below covers
    // the wrong kind as well as the wrong number.
    const QORList<QORString> labels = edge ? edge->GetSupportLabel() : QORList<QORString>();
    if (labels.Size() != 2) return kFromIRedge.Fail(94024);
    Supports supports;
    for (int index = 0; index < 2; ++index) {
      supports.selectors[index] = QORReportSelect::GetSelect(labels[index + 1].c_str());
      if (!supports.selectors[index]) return kFromIRedge.Fail(index ? 9404 : 9403);
      supports.resolved[index] = Resolve(*supports.selectors[index], scope);
    }
    // Both supports still resolve: the edge has lost nothing a geometric search could find again.
    if (supports.resolved[0] && supports.resolved[1]) return kFromIRedge.Fail(9418);
    // With both supports lost there is no face to start from, so the search can't even begin.
    if (!supports.resolved[0] && !supports.resolved[1]) return kFromIRedge.Fail(9411);
    // Exactly one support resolves from here on. Its index is 0 or 1, and 1 minus that index is
    // the lost one.
    const int surviving = supports.resolved[0] ? 0 : 1;
    QORRawCollint survivingIds, failedIds;
    // The row is the index of the surviving support and the column the step that failed: no
    // location, a null location, no identifiers. If the second support survives and its first
    // location is null, the code is 9409.
    const int survivingCodes[2][3] = {{9405, 9406, 9407}, {9408, 9409, 9410}};
    if (const int step = SimplestIdentifiers(*supports.selectors[surviving], survivingCodes[surviving], survivingIds))
      return kFromIRedge.Fail(step);
    std::uint32_t failedId = 0;
    const int failedStep =
        SimplestIdentifiers(*supports.selectors[1 - surviving], {9412, 9413, 9414}, failedIds, &failedId);
    // This must come before the test of the step. If only the simplification failed, the
    // identifier is already known and the caller receives it along with 9414. It stays 0, and is
    // not passed on, when no location was found.
    if (failedId && failedFeatureId) *failedFeatureId = static_cast<int>(failedId);
    if (failedStep) return kFromIRedge.Fail(failedStep);
    QORMfTrace::trace << "Feat App KO " << static_cast<int>(failedId) << " nb simplif " << failedIds.Size()
                      << QORMfTraceManip::endl;
    // If both supports lead back to a common feature, as with identifiers 4 and 7 against 7, the
    // faces of the lost one can't be told from those of the survivor, and the search is refused.
    if (Intersect(survivingIds, failedIds)) return kFromIRedge.Fail(9415);
    QORISpecObject_var failedFeature;
    if (FAILED(QORMfRerouteGeomUtils::IsAValidFeature(container, scope, failedId, failedFeature)))
      return kFromIRedge.Fail(9416);
    // In mode 0 the edge search gets an empty identifier list. The list is emptied only now
    // because the overlap test above needs the identifiers in every mode.
    if (mode == 0) failedIds.RemoveAll();
    if (FAILED(
            QORMfRerouteGeomUtils::GetEdgeFromFaceAndFeature(*supports.resolved[surviving], scope, failedIds, cells)) ||
        cells->IsEmpty())
      return kFromIRedge.Fail(9417);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromIRedge.Fail(9419);
  }
}

// Collects the cells around the faces that the edge's selector still designates, for intersection
// and border edges alike. The scope may be null, in which case the feature's own resolution scope
// is used.
HRESULT FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep(QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                                  QORListPtrQORCell* cells) {
  if (!featureBRep || !cells) return kAroundFace.Fail(9001);
  try {
    if (IsRefusedSuperBRep(featureBRep)) return kAroundFace.Fail(9002);
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kAroundFace.Fail(90021);
    BorrowedSelector selector(priv);
    if (!selector.Read()) return kAroundFace.Fail(9003);
    if (!IsIntersectionEdge(selector.Get()) && !IsBorderEdge(selector.Get())) return kAroundFace.Fail(9004);
    QORList<QORBrpLocation_var> locations;
    // Two locations are the minimum, since the second choice below reads position 2 or 3.
    if (selector.Get()->FindBrpLocations(locations, QORReportSelect::SupportLocations) < 2)
      return kAroundFace.Fail(9005);
    const QORBrpLocation_var& choice = locations[1];
    // With exactly two locations the second serves as the fallback. With three or more it is the
    // third, and the second is passed over.
    const QORBrpLocation_var& fallback = locations.Size() == 2 ? locations[2] : locations[3];
    if (!scope) scope = priv->GetResolutionScope(QORBaseUnknown_var());
    if (!scope) return kAroundFace.Fail(90052);
    QORListPtrQORBrpObject nodes = choice ? choice->Locate(*scope) : QORListPtrQORBrpObject();
    // The fallback is tried only when the first location is null or finds no node. The nodes of
    // the two are never mixed.
    if (nodes.IsEmpty()) {
      // This inner block gives an error raised by the fallback its own code, 9006. An error raised
      // while locating the first choice goes to the outer handler and ends as 9010, without trying
      // the fallback.
      try {
        if (fallback) nodes = fallback->Locate(*scope);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
        return kAroundFace.Fail(9006);
      }
    }
    if (nodes.IsEmpty()) return kAroundFace.Fail(9007);
    if (const int step = CellsAroundNodes(scope, nodes, cells)) return kAroundFace.Fail(step);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kAroundFace.Fail(9010);
  }
}
