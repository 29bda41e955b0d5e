// The access on a feature's result that a cell of an older body maps onto geometrically.

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

namespace {

constexpr QORTrail kTrail{"Erreur GetBRepAccessOnFeatureFromCellByMapping;"};
/// The reroute level of the mapping: the box and tangency tests only.
constexpr int kMappingLevel = 2;

}  // namespace

// Maps the cell onto the feature's result body and decodes the match into an access. The output is
// cleared first, so a numbered failure leaves it null and not holding an earlier value.
HRESULT QORMfBRepRerouteServices::GetBRepAccessOnFeatureFromCellByMapping(const QORCell_var& cell,
                                                                          QORISpecObject_var feature,
                                                                          QORIBRepAccess_var& access) {
  access = {};
  if (!cell || !feature) return kTrail.Fail(9001);
  try {
    const auto element = As<QORIGeometricalElement>(feature);
    if (!element) return kTrail.Fail(9002);
    const QORBody_var body = element->GetBodyResult();
    if (!body) return kTrail.Fail(9003);
    const QORGeoFactory_var factory(body->GetFactory());
    if (!factory) return kTrail.Fail(9004);
    // The distance is required by the call, but its value afterwards plays no part in the result.
    double distance = -1.0;
    QORCellListOut cells;
    QORGeomRerouteServices::GetCellsOnBodyFromCellByMapping(kMappingLevel, factory, body.Get(), cell.Get(), distance,
                                                            cells);
    // The mapping must be unambiguous: no cell, or two candidates, both end in 9005 and none is
    // picked.
    if (!cells || cells->Size() != 1) return kTrail.Fail(9005);
    QORCell* found = (*cells)[1];
    if (!found) return kTrail.Fail(9006);
    access = QORBRepDecode(QORCell_var(found), element);
    if (!access) return kTrail.Fail(9007);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // Errors of the QORError kind become code 9008; anything else goes on to the caller, who must
    // be ready to catch it.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    access = {};
    return kTrail.Fail(9008);
  }
}
