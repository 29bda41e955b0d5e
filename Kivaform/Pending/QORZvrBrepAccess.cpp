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

// The look-up of a lost initial edge among the edges of a new result is not written yet: nothing is found.
HRESULT QORMfTopoLookFor::ConnexBRepAccess(const QORBaseUnknown_var&, int, int, const QORIMfBRep_var&, QORBrpScope*,
                                           const QORListValQORBaseUnknown_var&, const QORRawCollint&,
                                           QORIBRepAccess_var& access) {
  access = {};
  return E_NOTIMPL;
}
