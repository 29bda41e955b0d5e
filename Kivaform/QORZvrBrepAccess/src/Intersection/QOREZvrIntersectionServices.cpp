// The intersection services and their late-type factory: the intersection edges between features.

#include "Kivaform/QORZvrBrepAccess/QOREZvrIntersectionServices.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Answers a request for the edges where two feature lists meet by looking up the scope of a third
// feature and passing both lists on to QORMfIntersectResolve::ResolveIntersection, while a second
// registered class creates instances of the service on demand.
QOR_REGISTER(QOREZvrIntersectionServices).Component("Kivaform").Answers<QORIZvrIntersectionServices>();
QOR_REGISTER(QOREZvrCreateInstanceIntersectionServices)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QOREZvrIntersectionServices")
    .Answers<QORICreateInstance>();

namespace {
constexpr QORTrail kIntersectionEdges{"QOREZvrIntersectionServices::IntersectionEdgesFromFeatures"};
}  // namespace

HRESULT QOREZvrIntersectionServices::IntersectionEdgesFromFeatures(const QORListValQORISpecObject_var& first,
                                                                   const QORListValQORISpecObject_var& second,
                                                                   const QORISpecObject_var& feature, int& mode,
                                                                   QORListValQORBaseUnknown_var& cells,
                                                                   unsigned int version) {
  try {
    // The scope decides in which body the faces of both lists are looked for, so nothing can be
    // resolved without it and the call ends with 9001.
    QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
    if (!scope) return kIntersectionEdges.Fail(9001);
    QORRawCollint orientations;
    QORListValQORBaseUnknown_var domains;
    int problem = 0;
    // With an empty edge access, neither the simplified route nor the check of a selection
    // applies. Configuration 0 leaves the traces of the resolution on and makes an empty first
    // list throw. The orientations, domains and problem number stay local, so the caller gets the
    // cells and a status alone.
    const HRESULT result =
        QORMfIntersectResolve::ResolveIntersection(0, static_cast<int>(version), first, second, scope,
                                                   static_cast<QORIMfIntersectionEdge::QORMfResolutionMode>(mode),
                                                   QORIBRepAccess_var(), 0, cells, orientations, domains, problem, 0);
    if (result < 0) return kIntersectionEdges.Fail(9012);
    return result;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kIntersectionEdges.Fail(9099);
  }
}

HRESULT QOREZvrCreateInstanceIntersectionServices::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORHandle<QORBaseUnknown>(QORMake<QOREZvrIntersectionServices>().Get());
  return object ? S_OK : E_FAIL;
}
