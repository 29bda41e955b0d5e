// The B-rep access operations that are not written yet: the adhesion and support-mode queries of cell
// accesses, the characteristic sub-element accesses and the services around them. Each answers what it
// answers when it has nothing to give; those that would have to do work to answer refuse with E_NOTIMPL or
// an error.

#include "Host/Runtime/QORMetaClass.h"

#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"

// The controlled look-up of semantic edges is not written yet: nothing is found.
#include "Kivaform/QORZvrBrepAccess/QORMfTopoLookFor.h"

HRESULT QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(int, const QORIMfBRep_var&,
                                                                      QORIBRepAccess_var& access, int& inverted) {
  access = {};
  inverted = 0;
  return E_FAIL;
}

// The intersection-edge definition of an edge is not worked out yet: none is found, and the query refuses.
HRESULT QORMfIntersectEdgeServices::GetIntersectionEdgeInformation(const QORIBRepAccess_var&,
                                                                   QORListValQORISpecObject_var&, QORISpecObject_var&,
                                                                   std::uint32_t&, int, QORListValQORBaseUnknown_var&,
                                                                   QORRawCollint&, int& found) {
  found = 0;
  return E_NOTIMPL;
}

// The semantic context of intersection edges is not carried over to a replacing element yet.
HRESULT QORMfIntersectEdgeServices::TransferSemanticContext(QORBaseUnknown*, QORBaseUnknown*, unsigned char) {
  return E_NOTIMPL;
}

// The semantic orientation of intersection edges is not kept up to date yet: nothing is refreshed.
HRESULT QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded(const QORISpecObject_var&) { return E_NOTIMPL; }

#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"

// The writer of an intersection edge's initial locations is not written yet: it refuses and stores nothing.
HRESULT QORMfIntersectionEdge::SetLocationsInit(const QORListValQORBrpLocation_var&) { return E_NOTIMPL; }

// The look-up of a lost initial edge among the edges of a new result is not written yet: nothing is found.
HRESULT QORMfTopoLookFor::ConnexBRepAccess(const QORBaseUnknown_var&, int, int, const QORIMfBRep_var&, QORBrpScope*,
                                           const QORListValQORBaseUnknown_var&, const QORRawCollint&,
                                           QORIBRepAccess_var& access) {
  access = {};
  return E_NOTIMPL;
}
