// The bodies a valid-element search reads: the body a feature had before it failed, and the end vertices
// of a feature's one wire.

#include <optional>

#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/src/QORMfWireEnds.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

constexpr QORTrail kOldBody{"Erreur QORMfRerouteFindValidElementForReplace::GetOldBody;"};
constexpr QORTrail kOrientation{"Erreur QORMfRerouteFindValidElementForReplace::UseOrientationToFind;"};

// Every refusal of the orientation search goes through here, so the caller only sees an empty
// access; the code left in the trail tells which check stopped it.
QORIBRepAccess_var NotFound(int code) {
  kOrientation.Leave(code);
  return {};
}

// Compares positions rather than cell identity; a missing vertex on either side counts as no
// match.
bool Coincide(const QORVertex_var& vertex, const QORVertex_var& other) {
  return vertex && other && QORMfTopoServices::IsConfused(vertex->GetGeometry(), other->GetGeometry());
}

/// The end of the new wire that stands for the old vertex: the same end, or the other one when the new
/// feature runs the other way. A vertex at both ends of the old wire stays at the start.
std::optional<QORVertex_var> PickEnd(bool atStart, bool atEnd, bool inverted, const QORMfWireEnds& ends) {
  // Example: an old vertex at the end only gives atStart false and atEnd true, so an inverted
  // feature yields ends.start and one that is not inverted yields ends.end.
  if (atStart && !inverted) return ends.start;
  if (atStart && inverted) return atEnd ? ends.start : ends.end;
  if (atEnd) return inverted ? ends.start : ends.end;
  // A vertex at neither end has no counterpart, which the caller tells apart from a picked vertex
  // by the empty optional.
  return std::nullopt;
}

/// The body the new feature's vertex is looked for in: the access's own when the feature is one.
QORBody_var NewBodyOf(const QORIGeometricalElement_var& feature) {
  if (const auto access = As<QORIBRepAccess>(feature)) return access->GetBody();
  return feature->GetBodyResult();
}

}  // namespace

// The domain pointer is written only while it is null, so callers must pass it in as nullptr.
// Counting goes on after the first wire so that a caller can reject a body with several.
int QORMfRerouteFindValidElementForReplace::CountWireDomains(const QORBody_var& body, QORDomain*& firstWireDomain) {
  int count = 0;
  for (QORDomain* domain : body->GetDomains()) {
    if (!domain || domain->GetLowDimension() != 1) continue;
    ++count;
    if (!firstWireDomain) firstWireDomain = domain;
  }
  return count;
}

// The current result wins; the scopes of the B-rep graph are read only when there is no result and
// the feature carries an update error. On each failing path the body is left empty.
HRESULT QORMfRerouteFindValidElementForReplace::GetOldBody(const QORIGeometricalElement_var& element,
                                                           QORBody_var& body) {
  body = {};
  if (!element) return kOldBody.Fail(9501);
  body = element->GetBodyResult();
  if (body) return S_OK;
  const auto updateError = As<QORIUpdateError>(element);
  if (!updateError) return kOldBody.Fail(9502);
  if (!updateError->GetUpdateError()) return kOldBody.Fail(9503);
  QORBrpGraph* graph = QORMfGNServices::GetGraph(element);
  if (!graph) return kOldBody.Fail(9504);
  QORListPtrQORBrpScope scopes;
  if (QORMfGNServices::GetAllScopes(graph, As<QORISpecObject>(element), scopes) < 0) return kOldBody.Fail(9505);
  // The list counts from 1, so the first scope is scopes[1], and the emptiness test has to come
  // before it is read.
  if (scopes.IsEmpty() || !scopes[1]) return kOldBody.Fail(9506);
  body = QORMfGNServices::GetBody(scopes[1]);
  return body ? S_OK : kOldBody.Fail(9507);
}

QORIBRepAccess_var QORMfRerouteFindValidElementForReplace::UseOrientationToFind(
    const QORIBRepAccess_var& oldVertex, const QORIGeometricalElement_var& newFeature) {
  if (!oldVertex) return NotFound(9401);
  const QORISpecObject_var holder = oldVertex->GetFeature();
  const auto oldFeature = holder ? As<QORIGeometricalElement>(holder) : QORIGeometricalElement_var();
  if (!oldFeature) return NotFound(9402);
  QORBody_var oldBody;
  if (FAILED(GetOldBody(oldFeature, oldBody))) return NotFound(9403);
  QORDomain* oldWire = nullptr;
  // With no wire, or with two or more, start and end would not name one definite pair of vertices.
  if (CountWireDomains(oldBody, oldWire) != 1) return NotFound(9404);
  // The new feature can be null here, because PickedCandidate checks the path's feature but passes
  // its geometrical form, which is empty for other kinds of feature.
  if (!newFeature) return NotFound(9405);
  const QORBody_var newBody = NewBodyOf(newFeature);
  if (!newBody) return NotFound(9406);
  QORDomain* newWire = nullptr;
  if (CountWireDomains(newBody, newWire) != 1) return NotFound(9407);
  const QORMfWireEnds newEnds = QORMfWireEnds::Of(newWire);
  if (!newEnds.start || !newEnds.end) return NotFound(9408);
  const QORMfWireEnds oldEnds = QORMfWireEnds::Of(oldWire);
  const auto vertex = As<QORVertex>(oldVertex->GetCell());
  // A cell that is not a vertex, or an old wire lacking an end, makes both flags below false, so
  // the search stops at 9410.
  const bool bothOldEnds = vertex && oldEnds.start && oldEnds.end;
  const bool atStart = bothOldEnds && Coincide(vertex, oldEnds.start);
  const bool atEnd = bothOldEnds && Coincide(vertex, oldEnds.end);
  const auto flag = As<QORIOrientationFlag>(newFeature);
  if (!flag) return NotFound(9409);
  const std::optional<QORVertex_var> picked = PickEnd(atStart, atEnd, flag->IsInversed() != 0, newEnds);
  if (!picked) return NotFound(9410);
  // Decoding against the new feature ties the returned access to it instead of to the old vertex's
  // feature.
  return QORBRepDecode(QORCell_var(picked->Get()), newFeature);
}
