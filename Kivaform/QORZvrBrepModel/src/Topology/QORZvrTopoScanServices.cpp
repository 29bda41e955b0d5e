// The body, cells and orientations of the topology that an access, a B-rep feature, a body or a geometry
// access designates, scanned through the naming graph.

#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Fills the body, cells, orientations and naming nodes for one object, by the first kind it
// answers to: access, B-rep feature, geometry access or body. The first two go through naming
// resolution and can give all four outputs, but only for edges and faces. The last two give cells
// and a body, and leave orientations and nodes alone. Cells are appended to the caller's list, and
// an object of no known kind gives S_OK with its outputs untouched.
constexpr QORTrail kScan{"QORZvrTopoScanServices::GetOrientationsTopoGN erreur"};
/// The resolution mode of the cells of an access or a B-rep feature: its relimited form.
constexpr QORMfBRepType kRelimited = MfRelimitedBRepType;
constexpr std::uint32_t kResolveMode = 1;

/// Only edges and faces carry orientations in the naming graph.
bool IsEdgeOrFace(int dimension) { return dimension == QORCellDimension::Edge || dimension == QORCellDimension::Face; }

void AppendNodes(const QORListPtrQORBrpObject& from, QORListValQORBaseUnknown_var& nodes) {
  for (QORBrpObject* node : from) nodes.Append(QORBaseUnknown_var(node));
}

HRESULT ScanAccess(const QORIBRepAccess_var& access, QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                   QORRawCollint& orientations, QORListValQORBaseUnknown_var& nodes) {
  // Another dimension is not an error: the scan succeeds and leaves even the body unset.
  if (!IsEdgeOrFace(QORZvlTopoServices::GetTopoDimension(access->GetTopology()))) return S_OK;
  // Set before the private interface is asked for, so the caller has the body even when that step
  // fails with 111.
  body = access->GetBody();
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return kScan.Fail(111);
  // GetCells fills a list of cell handles, while the caller's list holds base objects, so the
  // cells are copied over afterwards.
  QORListValQORCell_var found;
  priv->GetCells(access->GetScope(), kRelimited, found, orientations, nodes);
  for (const QORCell_var& cell : found) cells.Append(cell);
  return S_OK;
}

HRESULT ScanBRepFeature(const QORIMfBRep_var& brep, QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                        QORRawCollint& orientations, QORListValQORBaseUnknown_var& nodes) {
  if (!IsEdgeOrFace(brep->GetDimension())) return S_OK;
  // The feature gives no body directly: its support leads to a scope, and the scope to the body.
  QORBrpScope* scope = QORMfGNServices::GetScope(brep->GetSupport(), nullptr, 0);
  body = QORMfGNServices::GetBody(scope);
  // Declared outside the try block so that the handler can still give the selector back.
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*brep, brep->GetSelector());
    // With no selector held, nothing is resolved and only the body is set.
    if (selector) {
      QORListPtrQORBrpObject resolved;
      // Resolve needs somewhere to put the cards and domains, but this scan does not pass them on.
      QORRawCollint cards;
      QORListValQORBaseUnknown_var domains;
      // Cells and orientations go straight into the caller's lists, so they keep what was added
      // before a throw. Nodes pass through a local list and are appended only once Resolve
      // returns.
      QORMfBRepResolve::Resolve(selector, scope, kResolveMode, cells, resolved, cards, orientations, domains);
      AppendNodes(resolved, nodes);
      selector.GiveBack();
    }
  } catch (const QORThrown& thrown) {
    // What was found before the error stands.
    thrown.Flush();
    selector.GiveBack();
  }
  // A throw caught above also ends in S_OK, so success does not mean that the resolution finished.
  return S_OK;
}

void ScanGeometryAccess(const QORIMfGeometryAccess_var& geometry, const QORBaseUnknown_var& object, QORBody_var& body,
                        QORListValQORBaseUnknown_var& cells) {
  geometry->GetCells(cells);
  // The scope is read from the object itself, as a geometrical element. If it is not one, the
  // cells are still filled and the body is left as it was.
  if (const auto element = As<QORIGeometricalElement>(object)) body = QORMfGNServices::GetBody(element->GetScope());
}

void ScanBody(const QORBody_var& scanned, QORBody_var& body, QORListValQORBaseUnknown_var& cells) {
  // Only faces are listed: a plain box adds six cells, and a body made only of wires adds none.
  for (QORCell* face : scanned->GetAllCells(QORCellDimension::Face)) cells.Append(QORBaseUnknown_var(face));
  body = scanned;
}

}  // namespace

HRESULT QORZvrTopoScanServices::GetOrientationsTopoGN(const QORBaseUnknown_var& object, QORBody_var& body,
                                                      QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                                      QORListValQORBaseUnknown_var& nodes) {
  // The first kind the object has decides, even when its condition then fails.
  if (const auto access = As<QORIBRepAccess>(object)) return ScanAccess(access, body, cells, orientations, nodes);
  if (const auto brep = As<QORIMfBRep>(object)) return ScanBRepFeature(brep, body, cells, orientations, nodes);
  if (const auto geometry = As<QORIMfGeometryAccess>(object)) {
    ScanGeometryAccess(geometry, object, body, cells);
    return S_OK;
  }
  if (const auto scanned = As<QORBody>(object)) ScanBody(scanned, body, cells);
  return S_OK;
}
