// The search again of a lost vertex, by its position and by the topology of its selector's supports.

#include "Kivaform/QORMfReroute/GetCellsToSearchInForVertex.h"

#include <typeinfo>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Math/QORMathConstant.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteGeomUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr QORTrail kByTopoAndOrMapping{"Erreur GetCellsToSearchInForVertex::GetVertexFromFtrBRepByTopoAndOrMapping;"};
constexpr QORTrail kByMapping{"Erreur GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping;"};
constexpr QORTrail kFromFeatureBrep{"Erreur GetCellsToSearchInForVertex::GetCellsFromFeatureBrepVertex;"};
constexpr QORTrail kFromSelector{"Erreur GetCellsToSearchInForVertex::GetCellsFromQORReportVertex;"};
constexpr QORTrail kSupportOk{"Erreur GetCellsToSearchInForVertex::GetVerticesFromSupportOk;"};
constexpr QORTrail kSupportKo{"Erreur GetCellsToSearchInForVertex::GetVerticesFromSupportKo;"};
constexpr QORTrail kFacesOfVertices{"Erreur GetCellsToSearchInForVertex::GetKoSupportFacesOfVertices;"};

/// Tolerance and ratio of the mapping: narrow for the recovery (mode 0), wider for the driver (mode 1),
/// loose among topological candidates, which already agree with the topology.
struct Mapping {
  // A nearest vertex is accepted only within the tolerance, and only if the next nearest is at
  // least ratio times as far away. The ratio guards against a choice between two vertices that are
  // almost equally near.
  double tolerance;
  int ratio;
};
// With a ratio of 1000, a best vertex at 0.005 needs every other one to be at 5 or more. The
// driver mapping, with a ratio of 100, needs only 2 for a best vertex at 0.02.
constexpr Mapping kRecoveryMapping{0.01, 1000};
constexpr Mapping kDriverMapping{0.05, 100};
// A ratio of 1 always holds, since the second distance is never below the best. Only the tolerance
// counts then, and a list of one candidate is accepted without measuring at all.
constexpr Mapping kTopologicalMapping{1.0, 1};

// Compares the exact class of the selector, so a class derived from the expected one does not
// match as it would with a dynamic_cast. A null selector matches nothing.
bool HasSelectTypeOf(const QORReportSelect* selector, const std::type_info& type) {
  return selector && typeid(*selector) == type;
}

/// Appends the vertex once.
void AddOnce(QORCell* vertex, QORListPtrQORCell& vertices) {
  if (vertex && !vertices.Locate(vertex)) vertices.Append(vertex);
}

/// The vertices of the cells: an edge gives the vertices of its boundary, a vertex itself, a face the
/// vertices of its edges.
void VerticesOf(const QORBody& body, QORCell* cell, QORListPtrQORCell& vertices) {
  if (!cell) return;
  // A vertex has no boundary to walk, so it answers for itself.
  if (cell->GetDimension() == 0) return AddOnce(cell, vertices);
  for (QORCell* boundary : body.GetBoundaryCells(cell)) {
    if (!boundary) continue;
    if (boundary->GetDimension() == 0) {
      AddOnce(boundary, vertices);
    } else if (boundary->GetDimension() == 1) {
      // Neighbouring edges of a face share their ends, so the same vertex comes up more than once.
      // For a four-sided face the eight edge ends reduce to four vertices.
      for (QORCell* end : body.GetBoundaryCells(boundary)) AddOnce(end, vertices);
    }
  }
}

/// Empties a candidate list the function filled, so that nothing it found reaches the caller on failure.
HRESULT FailEmptying(const QORTrail& trail, int code, QORListPtrQORCell* cells) {
  // A null list means there is nothing to empty, either because the caller gave none or because
  // the list was the caller's own. The failure is reported all the same.
  if (cells) cells->RemoveAll();
  return trail.Fail(code);
}

}  // namespace

// Looks for the lost vertex by position first, among all vertices of the element's body. If no
// vertex is near and distinct enough, the candidates come from the topology of the feature's
// supports and position decides among those with looser limits. The vertex found is then decoded
// into an access and checked against the kind of the feature's selector.
HRESULT GetCellsToSearchInForVertex::GetVertexFromFtrBRepByTopoAndOrMapping(int mode, QORIMfBRep_var featureBRep,
                                                                            QORBaseUnknown_var element,
                                                                            QORBrpScope* scope, QORCell* vertexToFind,
                                                                            QORIBRepAccess_var& access) {
  if (!featureBRep || !element || !scope || !vertexToFind) return kByTopoAndOrMapping.Fail(9601);
  try {
    const auto geometrical = As<QORIGeometricalElement>(element);
    if (!geometrical) return kByTopoAndOrMapping.Fail(9602);
    const QORBody_var body = geometrical->GetBodyResult();
    if (!body) return kByTopoAndOrMapping.Fail(9603);
    if (!body->GetFactory()) return kByTopoAndOrMapping.Fail(9604);
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kByTopoAndOrMapping.Fail(96041);
    // Only the type information is kept from the feature's selector. It lives as long as the
    // program, so the pointer stays valid after the block below has let the selector go.
    const std::type_info* selectType = nullptr;
    {
      QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
      if (!selector.Read()) return kByTopoAndOrMapping.Fail(9605);
      selectType = &typeid(*selector.Get());
    }
    // Any mode other than 1 uses the narrow recovery limits.
    const Mapping mapping = mode == 1 ? kDriverMapping : kRecoveryMapping;
    QORCell* found = nullptr;
    // The list is passed in empty, which tells the mapping to load every vertex of the body. It is
    // separate from the topological candidates so that the second search does not start from this
    // one's content.
    QORListPtrQORCell everyVertex;
    if (FAILED(GetCellsOnBodyFromVertexByMapping(mapping.tolerance, mapping.ratio, body.Get(), vertexToFind,
                                                 &everyVertex, &found)) ||
        !found) {
      QORListPtrQORCell candidates;
      if (FAILED(GetCellsFromFeatureBrepVertex(featureBRep, scope, body.Get(), &candidates)))
        return kByTopoAndOrMapping.Fail(9606);
      // The result code is not needed because the mapping resets the found vertex to null on
      // entry, so the test that follows covers every way of failing.
      GetCellsOnBodyFromVertexByMapping(kTopologicalMapping.tolerance, kTopologicalMapping.ratio, body.Get(),
                                        vertexToFind, &candidates, &found);
      if (!found) return kByTopoAndOrMapping.Fail(9607);
    }
    const QORCell_var cell(found);
    if (!cell) return kByTopoAndOrMapping.Fail(9609);
    access = QORBRepDecode(cell, geometrical);
    if (!access) return kByTopoAndOrMapping.Fail(9610);
    // The access stays for the caller even when it is not a vertex of the feature B-rep's kind.
    if (access->GetDimension() != 0) return kByTopoAndOrMapping.Fail(9611);
    const auto accessPriv = As<QORIBRepAccessPriv>(access);
    if (!accessPriv) return kByTopoAndOrMapping.Fail(96111);
    QORGeomRerouteSelector<QORIBRepAccessPriv> found_selector(accessPriv);
    if (!found_selector.Read()) return kByTopoAndOrMapping.Fail(9612);
    // The position may match a vertex that is identified in a different way. Its selector must be
    // of exactly the same class as the feature's, or the answer is 9613 with the access still
    // filled in.
    if (!HasSelectTypeOf(found_selector.Get(), *selectType)) return kByTopoAndOrMapping.Fail(9613);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kByTopoAndOrMapping.Fail(9699);
  }
}

// Picks the vertex that best matches the position of the lost one. An empty or missing candidate
// list means all vertices of the body, while a filled list limits the search to its content. A
// single coincident vertex wins outright, otherwise the nearest one must pass the tolerance and
// the ratio.
HRESULT GetCellsToSearchInForVertex::GetCellsOnBodyFromVertexByMapping(double tolerance, int ratio, QORBody* body,
                                                                       QORCell* vertexToFind,
                                                                       QORListPtrQORCell* candidates,
                                                                       QORCell** vertexFound) {
  // The output is cleared before any test, so a caller can rely on null after every failure
  // without looking at the code.
  if (vertexFound) *vertexFound = nullptr;
  if (!body || !vertexToFind) return kByMapping.Fail(9701);
  QORListPtrQORCell own;
  QORListPtrQORCell* list = candidates ? candidates : &own;
  // Only a list this search filled is emptied on failure: the candidates a caller gave stay its own.
  QORListPtrQORCell* filled = list->IsEmpty() ? list : nullptr;
  try {
    auto* lost = dynamic_cast<QORVertex*>(vertexToFind);
    if (!lost) return FailEmptying(kByMapping, 9702, filled);
    // The point object and the position are both needed: the first for the coincidence test, the
    // second for the distances.
    const QORPoint_var lostPoint = lost->GetPoint();
    if (!lostPoint) return FailEmptying(kByMapping, 9703, filled);
    const QORMathPoint position = lost->GetMathPoint();
    if (list->IsEmpty()) *list = body->GetAllCells(0);
    if (list->IsEmpty()) return FailEmptying(kByMapping, 9705, filled);
    // A negative limit asks for the default. The two defaults come from different mappings: a call
    // with -1 and -1 works with a tolerance of 0.01 and a ratio of 100.
    if (tolerance < 0) tolerance = kRecoveryMapping.tolerance;
    if (ratio < 0) ratio = kDriverMapping.ratio;

    QORCell* answer = nullptr;
    // With a ratio of 1 a lone candidate is taken whatever its distance, even beyond the
    // tolerance. With any other ratio it goes through the loop like the rest.
    if (list->Size() == 1 && ratio == 1) answer = (*list)[1];
    if (!answer) {
      QORCell* coincident = nullptr;
      bool several = false;
      QORCell* best = nullptr;
      // With one measured candidate the second distance ends as QORMathInfinite, so a lone vertex
      // has no rival to fail the ratio and only the tolerance can refuse it.
      double bestDistance = QORMathInfinite, second = QORMathInfinite + 1;
      for (QORCell* candidate : *list) {
        auto* vertex = dynamic_cast<QORVertex*>(candidate);
        const QORPoint_var point = vertex ? vertex->GetPoint() : QORPoint_var();
        // A candidate that is not a vertex or has no point is left out, and it does not count as a
        // rival in the ratio test.
        if (!point) continue;
        if (QORMfTopoServices::IsConfused(QORGeometry_var(point.Get()), QORGeometry_var(lostPoint.Get()))) {
          // Two coincident vertices: position alone decides, among the candidates seen so far.
          if (coincident) {
            several = true;
            break;
          }
          coincident = candidate;
        }
        const double distance = vertex->GetMathPoint().DistanceTo(position);
        // Keeps the two smallest distances in one pass. For distances 3, 0.5 and 2 the best goes
        // from 3 to 0.5 while the second becomes 3, and then 2 replaces 3 as the second. A
        // distance equal to the best becomes the second, so a ratio above 1 refuses a tie unless
        // both are 0.
        if (distance < bestDistance) {
          second = bestDistance;
          bestDistance = distance;
          best = candidate;
        } else if (distance < second) {
          second = distance;
        }
      }
      // A single coincident vertex needs no tolerance or ratio. Otherwise, with tolerance 0.01 and
      // ratio 1000, a best distance of 0.004 asks for a second of at least 4: a rival at 3 refuses
      // the match and one at 5 lets it through.
      if (coincident && !several)
        answer = coincident;
      else if (best && bestDistance <= tolerance && ratio * bestDistance <= second)
        answer = best;
    }
    if (!answer) return FailEmptying(kByMapping, 9706, filled);
    if (vertexFound) *vertexFound = answer;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return FailEmptying(kByMapping, 9799, filled);
  }
}

// Checks that the feature can be searched and that its selector is a vertex selector, then hands
// that selector to GetCellsFromQORReportVertex. The selector is held by the local reader, so the
// pointer passed on must not be kept beyond the call.
HRESULT GetCellsToSearchInForVertex::GetCellsFromFeatureBrepVertex(QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                                   QORBody* body, QORListPtrQORCell* cells) {
  if (!featureBRep || !scope || !body || !cells) return kFromFeatureBrep.Fail(9101);
  try {
    if (featureBRep->IsSuperBRepMode(MfSuperBRep) && featureBRep->IsSemanticBRep()) return kFromFeatureBrep.Fail(9102);
    const auto priv = As<QORIMfBRepPriv>(featureBRep);
    if (!priv) return kFromFeatureBrep.Fail(91021);
    QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
    if (!selector.Read()) return kFromFeatureBrep.Fail(9103);
    auto* vertex = dynamic_cast<QORReportVertex*>(selector.Get());
    if (!vertex) return kFromFeatureBrep.Fail(9104);
    const auto feature = As<QORISpecObject>(featureBRep);
    if (!feature) return kFromFeatureBrep.Fail(9105);
    if (FAILED(GetCellsFromQORReportVertex(vertex, feature, scope, body, cells))) return kFromFeatureBrep.Fail(9106);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kFromFeatureBrep.Fail(9110);
  }
}

// Narrows the search to vertices that agree with the supports of the selector. The supports that
// still resolve give the vertices they have in common, and those that fail then filter these by
// the features that made the surrounding faces. It helps only when some supports resolve and
// others fail.
HRESULT GetCellsToSearchInForVertex::GetCellsFromQORReportVertex(QORReportVertex* selector, QORISpecObject_var feature,
                                                                 QORBrpScope* scope, QORBody* body,
                                                                 QORListPtrQORCell* cells) {
  if (!selector || !feature || !scope || !body || !cells) return kFromSelector.Fail(9201);
  const QORIContainer_var container = feature->GetFeatContainer();
  if (!container) return kFromSelector.Fail(9203);
  if (!As<QORINamingContext>(container)) return kFromSelector.Fail(9204);
  // Past the argument checks the list belongs to this function: it starts empty and every failure
  // below empties it again.
  cells->RemoveAll();
  QORListValQORBaseUnknown_var objects;
  // The resolved objects lie in one flat list that two counters divide: the sizes tell how many
  // objects a group has, the counts how many groups a support has. Supports that resolve to 2
  // faces and 1 face give 3 objects, sizes 2 and 1, and counts 1 and 1.
  QORRawCollint groupSizes, groupCounts, failedSupports;
  try {
    const QORList<QORString> supports = selector->GetSupportLabel();
    if (supports.Size() < 2) return FailEmptying(kFromSelector, 9207, cells);
    for (int position = 1; position <= supports.Size(); ++position) {
      const QORReportSelect_var support = QORReportSelect::GetSelect(supports[position].c_str());
      if (!support) return FailEmptying(kFromSelector, 9208, cells);
      // The inner handler separates two cases. A support whose resolution raises a QORError is
      // recorded as failed and the loop goes on, while one that returns null or nothing ends the
      // whole search.
      try {
        const auto resolved = support->GetBrep(scope);
        if (!resolved) return FailEmptying(kFromSelector, 9209, cells);
        if (resolved->IsEmpty()) return FailEmptying(kFromSelector, 9210, cells);
        // A face support resolves into one group: the pieces of its face.
        objects.Append(*resolved);
        groupSizes.Append(resolved->Size());
        groupCounts.Append(1);
      } catch (const QORThrown& thrown) {
        if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
        thrown.Flush();
        // The position is stored, not the selector, so GetVerticesFromSupportKo can read the label
        // again from the same list.
        failedSupports.Append(position);
      }
    }
    const int resolvedCount = groupCounts.Size();
    // Nothing failed, or nothing is left: the topology gives no clue.
    if (resolvedCount == supports.Size() || resolvedCount == 0) return FailEmptying(kFromSelector, 9212, cells);
    // One resolved support has nothing to be intersected with, so the list stays empty and the
    // call succeeds. The mapping that runs next takes an empty list to mean every vertex of the
    // body.
    if (resolvedCount == 1) return S_OK;
    // The order matters: this call fills the list with the shared vertices, and the next one only
    // removes from it.
    if (FAILED(GetVerticesFromSupportOk(&objects, &groupSizes, &groupCounts, scope, cells)))
      return FailEmptying(kFromSelector, 9213, cells);
    if (FAILED(GetVerticesFromSupportKo(selector, &failedSupports, &objects, scope, body, cells)))
      return FailEmptying(kFromSelector, 9214, cells);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return FailEmptying(kFromSelector, 9299, cells);
  }
}

// Intersects the vertex sets of the supports that resolved. It adds to the caller's list only
// after the last support, so a failure leaves that list as it was.
HRESULT GetCellsToSearchInForVertex::GetVerticesFromSupportOk(const QORListValQORBaseUnknown_var* objects,
                                                              QORRawCollint* groupSizes, QORRawCollint* groupCounts,
                                                              QORBrpScope* scope, QORListPtrQORCell* cells) {
  if (!objects || !groupSizes || !groupCounts || !scope || !cells) return kSupportOk.Fail(9301);
  try {
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return kSupportOk.Fail(9301);
    QORListPtrQORCell shared;
    // Both cursors count from 1 and run on from one support to the next, never going back. With
    // sizes 2 and 1 and counts 1 and 1, the first support reads objects 1 and 2 and the second
    // reads object 3.
    int object = 1, group = 1;
    for (int support = 1; support <= groupCounts->Size(); ++support) {
      QORListPtrQORCell vertices;
      for (int last = group + (*groupCounts)[support]; group < last; ++group)
        for (int end = object + (*groupSizes)[group]; object < end; ++object)
          VerticesOf(*body, As<QORCell>((*objects)[object]).Get(), vertices);
      // The first support sets the starting set and later ones can only shrink it. Vertices 1, 2,
      // 3 followed by 2, 3, 5 leave 2 and 3.
      if (support == 1) {
        shared = vertices;
        if (shared.IsEmpty()) return kSupportOk.Fail(9303);
        continue;
      }
      QORListPtrQORCell kept;
      for (QORCell* vertex : vertices)
        if (shared.Locate(vertex)) kept.Append(vertex);
      shared = kept;
      // Once nothing is shared no later support can bring a vertex back, so the loop stops here.
      if (shared.IsEmpty()) return kSupportOk.Fail(9305);
    }
    for (QORCell* vertex : shared) cells->Append(vertex);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kSupportOk.Fail(9399);
  }
}

// Keeps the candidates whose surrounding faces include those made by the features of the failed
// supports. The faces of all candidates are gathered once, then counted against each failed
// support in turn.
HRESULT GetCellsToSearchInForVertex::GetVerticesFromSupportKo(QORReportVertex* selector, QORRawCollint* failedSupports,
                                                              const QORListValQORBaseUnknown_var* objects,
                                                              QORBrpScope* scope, QORBody* body,
                                                              QORListPtrQORCell* candidates) {
  if (!selector || !failedSupports || !objects || !scope || !body || !candidates) return kSupportKo.Fail(9401);
  try {
    QORListPtrQORCell faces;
    QORRawCollint faceCounts;
    if (FAILED(GetKoSupportFacesOfVertices(objects, scope, body, candidates, &faces, &faceCounts)))
      return kSupportKo.Fail(9402);
    if (candidates->IsEmpty()) return kSupportKo.Fail(9403);
    QORRawCollint counters;
    // One counter for each candidate, at the same position, so nothing may be removed from the
    // candidates until the counting is over.
    for (int position = 1; position <= candidates->Size(); ++position) counters.Append(0);

    const QORList<QORString> supports = selector->GetSupportLabel();
    for (const int failed : *failedSupports) {
      // The stored position is checked against the label list before it is used. One outside the
      // range gives a null support, which the location test then skips.
      const QORReportSelect_var support = failed >= 1 && failed <= supports.Size()
                                              ? QORReportSelect::GetSelect(supports[failed].c_str())
                                              : QORReportSelect_var();
      QORList<QORBrpLocation_var> locations;
      if (support) support->FindBrpLocations(locations, QORReportSelect::SupportLocations);
      if (locations.IsEmpty() || !locations[1]) continue;
      // A failed support that the scope still finds tells nothing about the faces around the vertex.
      if (!locations[1]->Locate(*scope).IsEmpty()) continue;
      const unsigned int identifier = locations[1]->GetFeatureId();
      // The faces lie in one flat list in candidate order, so the cursor restarts at 1 for each
      // failed support and passes over the same ranges again. With counts 3 and 2, the first
      // candidate owns faces 1 to 3 and the second faces 4 and 5.
      int face = 1;
      for (int candidate = 1; candidate <= candidates->Size(); ++candidate)
        for (int end = face + faceCounts[candidate]; face < end; ++face) {
          unsigned int made = 0;
          if (FAILED(QORMfRerouteGeomUtils::GetSpecIdOfCell(faces[face], scope, made))) return kSupportKo.Fail(9405);
          if (made == identifier) ++counters[candidate];
        }
    }
    // Going from the end keeps the remaining positions in line with the counters, since a removal
    // shifts only the candidates already handled. With one failed support, a candidate with a
    // count of 1 stays and one with 0 goes.
    for (int candidate = candidates->Size(); candidate >= 1; --candidate)
      if (counters[candidate] != failedSupports->Size()) candidates->RemovePosition(candidate);
    if (candidates->IsEmpty()) return kSupportKo.Fail(9406);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kSupportKo.Fail(9499);
  }
}

// Lists the faces around each vertex by climbing from the vertex to its edges and from those to
// their faces. Each vertex gets one entry in the counts, even when it has no face, so that the
// reader can cut the flat face list into the right ranges.
HRESULT GetCellsToSearchInForVertex::GetKoSupportFacesOfVertices(const QORListValQORBaseUnknown_var* objects,
                                                                 QORBrpScope* scope, QORBody* body,
                                                                 QORListPtrQORCell* vertices, QORListPtrQORCell* faces,
                                                                 QORRawCollint* faceCounts) {
  if (!objects || !scope || !body || !vertices || !faces || !faceCounts) return kFacesOfVertices.Fail(9501);
  try {
    const QORBody_var held(body);
    for (QORCell* vertex : *vertices) {
      // Duplicates are removed for one vertex at a time. At the corner of a cube three edges lead
      // to six face visits but three faces. A face that touches two of the vertices is listed
      // under both, as the count of each vertex needs it.
      QORListPtrQORCell around;
      for (const QORBaseUnknown_var& edge : QORMfTopoServices::GetBoundedCells(QORBaseUnknown_var(vertex), held))
        for (const QORBaseUnknown_var& face : QORMfTopoServices::GetBoundedCells(edge, held))
          if (const auto cell = As<QORCell>(face)) AddOnce(cell.Get(), around);
      for (QORCell* face : around) faces->Append(face);
      faceCounts->Append(around.Size());
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kFacesOfVertices.Fail(9599);
  }
}
