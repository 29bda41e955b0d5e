// The choice of good edges among candidates by the supports they share with an intersection edge or by
// the neighbours of a border edge, and the faces an intersection edge's supports resolve on.

#include "Kivaform/QORMfReroute/FindBRepAccessSpecific.h"

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportBRedge.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteSelector.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Each public function reports through its own trail, so a step code used by two of them, such as
// 9101 in both face services, can still be told apart.
constexpr QORTrail kGoodEdge{"FindBRepAccessSpecific::ChooseGoodEdge"};
constexpr QORTrail kBorder{"FindBRepAccessSpecific::ChooseForBorderRedge"};
constexpr QORTrail kTopoFaces{"FindBRepAccessSpecific::GetTopoFaces"};
constexpr QORTrail kTopoFacesOld{"FindBRepAccessSpecific::GetTopoFacesOLD"};
constexpr const char* kNotInScope = "FindBRepAccessSpecific::ChooseGoodEdge edge courante pas dans le scope";
constexpr const char* kBorderNotInScope =
    "FindBRepAccessSpecific::ChooseForBorderRedge edge courante pas dans le scope";

constexpr std::uint32_t kResolveMode = 1;
constexpr int kUngroupReportType = 1;

/// The support selectors of an edge or vertex selector, in label order; none for other selectors.
QORList<QORReportSelect_var> SupportsOf(const QORReportSelect* selector) {
  // An empty list stands for a selector that is not an edge selector. The callers need no separate
  // test for that kind, because their check on the number of supports turns it down.
  QORList<QORReportSelect_var> supports;
  const auto* edge = dynamic_cast<const QORReportEdgeSelect*>(selector);
  if (!edge) return supports;
  // A label that gives no selector still takes its place in the list, so the size is the number of
  // labels and the positions follow the label order. Callers must therefore test each entry for
  // null before using it.
  for (const QORString& label : edge->GetSupportLabel()) supports.Append(QORReportSelect::GetSelect(label.c_str()));
  return supports;
}

// The answer is an int and not a bool so that ChooseGoodEdge can add up matches. A null on either
// side counts as no match.
int SameSelector(const QORReportSelect_var& first, const QORReportSelect_var& second) {
  return first && second && first->IsEqual(second.Get()) ? 1 : 0;
}

// Looks in both result lists at once, so an edge placed along one support can't be added again
// along the other. Edges are compared by their B-rep label, not by pointer, and list entries that
// are not B-rep accesses are passed over.
bool AlreadyChosen(const QORIBRepAccess_var& access, const QORListValQORBaseUnknown_var& first,
                   const QORListValQORBaseUnknown_var& second) {
  for (const auto* list : {&first, &second})
    for (const QORBaseUnknown_var& chosen : *list) {
      const auto other = As<QORIBRepAccess>(chosen);
      if (other && access->IsSameBRepLabel(other, MfDefaultBRepType)) return true;
    }
  return false;
}

/// The faces a support resolves on in the scope; 0 or the failure code.
int FacesOfSupport(const QORReportSelect_var& support, QORBrpScope* scope, QORListPtrQORCell& faces) {
  if (!support) return 9106;
  QORListValQORBaseUnknown_var objects;
  QORMfBRepResolve::Resolve(support.Get(), scope, kResolveMode, objects);
  // A support that resolves to nothing is a failure here, not an empty answer: 9107 stops the
  // whole request, even if the other support has faces.
  if (objects.IsEmpty()) return 9107;
  for (const QORBaseUnknown_var& object : objects) {
    const auto cell = As<QORCell>(object);
    // One object that is not a face is enough to refuse the support. The faces read before it are
    // already in the list by then, which is why the callers pass lists of their own and copy them
    // out only on success.
    if (!cell || cell->GetDimension() != 2) return 9109;
    faces.Append(cell.Get());
  }
  return 0;
}

/// What the two face services share: the supports of the feature B-rep's selector, one or two, each
/// resolved into faces; 0 or the failure code.
int TopoFaces(const QORIMfBRep_var& feature, QORBrpScope* scope, QORListPtrQORCell faces[2], int& count) {
  const auto priv = As<QORIMfBRepPriv>(feature);
  if (!priv) return 9103;
  QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
  if (!selector.Read()) return 9104;
  const QORList<QORReportSelect_var> supports = SupportsOf(selector.Get());
  // The count goes back to the caller because the array always has two slots. With a single
  // support the second slot stays empty, and an empty slot must not be taken for a support that
  // failed.
  count = supports.Size();
  if (count != 1 && count != 2) return 9105;
  // The support list is numbered from 1 and the array from 0, hence the shift by one. The first
  // failing support ends the loop, and its code goes back unchanged for the caller to report under
  // its own trail.
  for (int index = 0; index < count; ++index)
    if (const int failure = FacesOfSupport(supports[index + 1], scope, faces[index])) return failure;
  return 0;
}

}  // namespace

// Sorts the candidate edges by the one support they share with the feature's intersection edge.
// Each candidate is decoded in the scope, its own selector is read, and its two supports are
// compared with the two of the feature. A feature whose selector is not an intersection edge is
// handed to ChooseForBorderRedge instead.
HRESULT FindBRepAccessSpecific::ChooseGoodEdge(const QORIMfBRep_var& feature, QORMfTopoPropagatorType,
                                               QORBrpScope* scope, const QORListValQORBaseUnknown_var& candidates,
                                               QORListValQORBaseUnknown_var& alongFirst,
                                               QORListValQORBaseUnknown_var& alongSecond) {
  if (!feature) return kGoodEdge.Fail(9001);
  if (!scope) return kGoodEdge.Fail(9002);
  // The results are emptied only once the feature and the scope are known to be there, so 9001 and
  // 9002 leave the caller's lists as they were. Later failures leave what was chosen up to that
  // point.
  alongFirst.RemoveAll();
  alongSecond.RemoveAll();
  try {
    const auto priv = As<QORIMfBRepPriv>(feature);
    if (!priv) return kGoodEdge.Fail(9003);
    QORGeomRerouteSelector<QORIMfBRepPriv> selector(priv);
    if (!selector.Read()) return kGoodEdge.Fail(9004);
    if (!dynamic_cast<QORReportIRedge*>(selector.Get())) {
      // The border search has one result list, so its edges go to the first one and the second
      // stays empty.
      ChooseForBorderRedge(selector.Get(), scope, candidates, alongFirst);
      return S_OK;
    }
    const QORList<QORReportSelect_var> supports = SupportsOf(selector.Get());
    if (supports.Size() != 2) return kGoodEdge.Fail(9007);
    const QORReportSelect_var& first = supports[1];
    const QORReportSelect_var& second = supports[2];
    // Runs in step with the candidates and holds minus the position of the current one, counted
    // from 1: the third candidate is reported as -3. Both ways through the loop must lower it,
    // whether the candidate decodes or not.
    int trace = -1;
    for (const QORBaseUnknown_var& candidate : candidates) {
      const auto cell = candidate ? As<QORCell>(candidate) : QORCell_var();
      // A candidate that is null, not a cell or not an edge breaks the contract of the list and
      // fails the call. An edge that merely can't be decoded in the scope is traced below and
      // skipped.
      if (!cell || cell->GetDimension() != 1) return kGoodEdge.Fail(9008);
      const QORIBRepAccess_var access = QORBRepDecode(cell, scope);
      if (!access) {
        QORSysBftier(trace--, kNotInScope, 0);
        continue;
      }
      --trace;
      const auto accessPriv = As<QORIBRepAccessPriv>(access);
      if (!accessPriv) return kGoodEdge.Fail(9010);
      QORGeomRerouteSelector<QORIBRepAccessPriv> own(accessPriv);
      if (!own.Read()) return kGoodEdge.Fail(9011);
      // Past this point candidates are compared support by support, which makes sense only between
      // intersection edges with two supports each. A decoded candidate of another kind fails the
      // call rather than being skipped.
      if (!dynamic_cast<QORReportIRedge*>(own.Get())) return kGoodEdge.Fail(9012);
      const QORList<QORReportSelect_var> ownSupports = SupportsOf(own.Get());
      if (ownSupports.Size() != 2) return kGoodEdge.Fail(9014);
      // The feature's own supports are tested only when a candidate is about to be compared with
      // them, so an empty candidate list succeeds with empty results.
      if (!first) return kGoodEdge.Fail(9015);
      if (!second) return kGoodEdge.Fail(9016);
      // Each sum counts how often one support of the feature appears among the candidate's two, in
      // either order. For feature supports A and B, a candidate on A and C gives 1 and 0 and goes
      // along the first. A candidate on A and B gives 1 and 1, a total of 2, and is skipped as the
      // same pair. One on C and D totals 0 and is skipped too.
      const int withFirst = SameSelector(first, ownSupports[1]) + SameSelector(first, ownSupports[2]);
      const int withSecond = SameSelector(second, ownSupports[1]) + SameSelector(second, ownSupports[2]);
      // Exactly one support in common: the candidate runs along that support.
      if (withFirst + withSecond != 1 || AlreadyChosen(access, alongFirst, alongSecond)) continue;
      (withFirst ? alongFirst : alongSecond).Append(access);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError kind become a failure code. Any other kind is thrown on to the
    // caller, so callers of these functions must still expect exceptions.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kGoodEdge.Fail(9099);
  }
}

// Finds the good edges for a border edge through its two neighbouring locations. Each neighbour is
// located in the scope of its own feature, the nodes found are ungrouped, and the edges tied to
// them are kept if they are also candidates. The chosen list is not emptied first: accesses
// already in it stay and take part in the final removal of duplicates.
HRESULT FindBRepAccessSpecific::ChooseForBorderRedge(QORReportSelect* selector, QORBrpScope* scope,
                                                     const QORListValQORBaseUnknown_var& candidates,
                                                     QORListValQORBaseUnknown_var& chosen) {
  if (!selector || !scope) return kBorder.Fail(9201);
  try {
    if (!dynamic_cast<QORReportBRedge*>(selector)) return kBorder.Fail(9202);
    QORList<QORBrpLocation_var> locations;
    selector->FindBrpLocations(locations, QORReportSelect::SupportLocations);
    // A border edge is expected to have exactly one support location. With none or several there
    // is no single place to read the neighbours from.
    if (locations.Size() != 1) return kBorder.Fail(9203);
    const QORBrpLocation* location = locations[1].Get();
    if (!location) return kBorder.Fail(9204);
    // The neighbouring locations: the location's parents, or when it has none its identifiers.
    QORList<QORBrpLocation*> neighbours;
    if (location->GetNbParents() > 0) {
      for (int position = 1; position <= location->GetNbParents(); ++position)
        neighbours.Append(location->GetParent(position));
    } else {
      for (int position = 1; position <= location->GetNbIdentifiers(); ++position)
        neighbours.Append(location->GetIdentifier(position));
    }
    // The count includes null neighbours, which the loop below skips. Two entries of which one is
    // null therefore pass this test, and the search goes on with the other alone.
    if (neighbours.Size() != 2) return kBorder.Fail(9205);

    QORListPtrQORBrpObject collected;
    for (QORBrpLocation* neighbour : neighbours) {
      if (!neighbour) continue;
      // The neighbour may belong to another feature than the one being searched, so its scope is
      // looked up by feature identifier in the graph of the caller's scope. A neighbour whose
      // feature has no scope there adds nothing and is not an error.
      QORBrpScope* own = QORMfGNServices::GetScope(neighbour->GetFeatureId(), scope->GetGraph());
      if (!own) continue;
      // One located node can stand for several objects. UnGroup adds its results to the common
      // list, so the two neighbours are treated as one set from here on.
      for (QORBrpObject* node : neighbour->Locate(*own))
        QORMfGNServices::UnGroup(node, scope, kUngroupReportType, collected);
    }
    for (QORBrpObject* object : collected) {
      if (!object) continue;
      for (int index = 1; index <= object->GetNbAssociatedObjects(); ++index) {
        const auto edge = As<QORCell>(object->GetAssociatedObject(index));
        if (!edge || edge->GetDimension() != 1) continue;
        // The candidate list acts as the filter, and the position is kept for the trace. Positions
        // count from 1, so anything below 1 means the edge is not a candidate, and an undecodable
        // candidate at position 3 is reported as -3, the same numbering as in ChooseGoodEdge.
        const int position = candidates.Locate(edge);
        if (position < 1) continue;
        const QORIBRepAccess_var access = QORBRepDecode(edge, scope);
        if (!access) {
          QORSysBftier(-position, kBorderNotInScope, 0);
          continue;
        }
        chosen.Append(access);
      }
    }
    // An edge can be reached from both neighbours or through several nodes, so the list is rebuilt
    // with each access kept at its first occurrence. The order of the remaining accesses does not
    // change.
    QORListValQORBaseUnknown_var unique;
    for (const QORBaseUnknown_var& access : chosen)
      if (!unique.Locate(access)) unique.Append(access);
    chosen = unique;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kBorder.Fail(9299);
  }
}

// Gives the faces of each support of the feature's selector in a list of its own, in label order.
// A support may resolve to several faces. The faces are added to what the caller's lists already
// hold, and with a single support the second list gains nothing while the call still succeeds.
HRESULT FindBRepAccessSpecific::GetTopoFaces(const QORIMfBRep_var& feature, QORBrpScope* scope,
                                             QORListPtrQORCell& firstFaces, QORListPtrQORCell& secondFaces) {
  if (!feature) return kTopoFaces.Fail(9101);
  if (!scope) return kTopoFaces.Fail(9102);
  try {
    // The faces are gathered in local lists first. If the second support fails after the first has
    // resolved, neither of the caller's lists has been touched.
    QORListPtrQORCell faces[2];
    int count = 0;
    if (const int failure = TopoFaces(feature, scope, faces, count)) return kTopoFaces.Fail(failure);
    firstFaces.Append(faces[0]);
    secondFaces.Append(faces[1]);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kTopoFaces.Fail(9199);
  }
}

// Does the same search as GetTopoFaces but puts the faces into one list and accepts only one face
// per support. Success therefore adds one or two faces, the first support's face first.
HRESULT FindBRepAccessSpecific::GetTopoFacesOLD(const QORIMfBRep_var& feature, QORBrpScope* scope,
                                                QORListPtrQORCell& faces) {
  if (!feature) return kTopoFacesOld.Fail(9101);
  if (!scope) return kTopoFacesOld.Fail(9102);
  try {
    QORListPtrQORCell found[2];
    int count = 0;
    if (const int failure = TopoFaces(feature, scope, found, count)) return kTopoFacesOld.Fail(failure);
    // Every support is checked before any face is handed over. Supports that resolve to one and
    // two faces give 9108 here with the caller's list unchanged, where GetTopoFaces would return
    // both lists.
    for (int index = 0; index < count; ++index)
      if (found[index].Size() != 1) return kTopoFacesOld.Fail(9108);
    for (int index = 0; index < count; ++index) faces.Append(found[index]);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return kTopoFacesOld.Fail(9199);
  }
}
