#pragma once
// The resolution of intersection edges: the edges where the features of two operand lists meet, in a scope.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

class QORMfIntersectResolve {
 public:
  QORMfIntersectResolve() = delete;

  /// The intersection cells of the operand lists in the scope, with their orientations and domains; the three
  /// lists and the problem code are cleared on entry. S_OK, E_FAIL, or the failure of the intersection.
  static HRESULT ResolveIntersection(int trySimplified, int version, const QORListValQORISpecObject_var& first,
                                     const QORListValQORISpecObject_var& second, QORBrpScope* scope,
                                     QORIMfIntersectionEdge::QORMfResolutionMode mode, const QORIBRepAccess_var& access,
                                     unsigned long featurizeMode, QORListValQORBaseUnknown_var& cells,
                                     QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains, int& problem,
                                     int configuration);
};
