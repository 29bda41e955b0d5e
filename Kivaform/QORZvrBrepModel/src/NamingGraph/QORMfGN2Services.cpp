// What the live modeler answers about the domains of scopes, passed on unchanged.

#include <utility>

#include "Host/Modeler/Naming/QORZvlGN2Services.h"
#include "Kivaform/QORZvrBrepModel/QORMfGN2Services.h"

// Passes a request to complete a scope with domains straight to the live modeler's service and
// returns its answer, with `added` filled there. `ranks` arrives by value, so moving it on spares
// a second copy and leaves the caller's list alone.
HRESULT QORMfGN2Services::CompleteScopeWithDomains(int mode, QORBrpScope* scope, const QORBody_var& body,
                                                   const QORListValQORBaseUnknown_var& domains,
                                                   const QORListPtrQORBrpObject& fathers, QORRawCollint ranks,
                                                   QORBrpScope* source, QORListPtrQORBrpObject& added) {
  return QORZvlGN2Services::CompleteScopeWithDomains(mode, scope, body, domains, fathers, std::move(ranks), source,
                                                     added);
}
