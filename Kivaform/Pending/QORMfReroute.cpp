// The reroute's update request: a process-wide byte that nothing raises until the reroute is written.

#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"

namespace {
unsigned char updateRequest = 0;
}

unsigned char QORMfRerouteUtils::GetUpdateRequest() { return updateRequest; }
void QORMfRerouteUtils::SetUpdateRequest(unsigned char request) { updateRequest = request; }

// The geometric mapping of cells is not written yet: no access is found for any cell.
HRESULT FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
    int, const QORRawCollint*, int, QORBrpScope*, const QORCell_var&, int, const QORISpecObject_var&,
    QORListValQORBaseUnknown_var*, QORRawCollint*, QORRawCollint*, QORCell_var& matched, QORIBRepAccess_var& access) {
  matched = {};
  access = {};
  return E_FAIL;
}

// The geometric mappings of feature B-reps and the reroute of what stood on them are not written yet: no
// access is found, nothing is re-pointed.

#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/RerouteFBrepImpactedByFBrepKo.h"

HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping(const QORIMfBRep_var&, const QORGeoFactory_var&,
                                                            QORBrpScope*, QORIBRepAccess_var& access, int) {
  access = {};
  return E_FAIL;
}

HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Automatic(const QORIMfBRep_var&, const QORGeoFactory_var&,
                                                                      QORBrpScope*, QORIBRepAccess_var& access, int) {
  access = {};
  return E_FAIL;
}

HRESULT QORMfRerouteGeom::GetBRepAccessFromFtrBRepByMapping_Upgrade(const QORIMfBRep_var&, const QORGeoFactory_var&,
                                                                    QORBrpScope*, const QORMathVector&,
                                                                    QORIBRepAccess_var& access, int) {
  access = {};
  return E_FAIL;
}

HRESULT RerouteFBrepImpactedByFBrepKo::ApplyRerouteFBrepImpactedByFBrepKo(int, int, QORBrpScope*, QORIMfBRep_var,
                                                                          QORIBRepAccess_var) {
  return E_NOTIMPL;
}

// The impact of a feature on the B-rep features is not searched by the reroute yet.
HRESULT QORMfRerouteUtils::GetAllFeatureBrepImpacted(int, const QORISpecObject_var&, QORListValQORBaseUnknown_var&,
                                                     QORListValQORBaseUnknown_var&, QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}

// The impact analysis of the reroute is not written yet: no B-rep feature is granted a geometric reroute.
HRESULT QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var&, int) {
  return E_NOTIMPL;
}

// The impact of a B-rep feature on the others is not written yet: none is found impacted.
HRESULT QORMfBRepRerouteServices::GetFeatureBrepImpactedByFeatureBrep(const QORISpecObject_var&,
                                                                      const QORListValQORISpecObject_var*,
                                                                      const QORListValQORISpecObject_var*,
                                                                      const QORListValQORISpecObject_var*,
                                                                      std::unique_ptr<QORListValQORBaseUnknown_var>&) {
  return E_FAIL;
}

/// No selections are compared yet: none is taken for another.
HRESULT QORMfRerouteUtils::IsEquivalentSelectionForFindValidSelection(const QORBaseUnknown_var&,
                                                                      const QORBaseUnknown_var&, unsigned char&) {
  return E_NOTIMPL;
}
