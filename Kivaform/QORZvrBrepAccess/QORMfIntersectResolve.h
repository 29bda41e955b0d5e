#pragma once
// The resolution of intersection edges: the edges where the features of two operand lists meet, in a scope.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

class QORBrpObject;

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
  /// In resolution modes 1 and 2, the position (from 1) of the first operand whose result scope holds an
  /// ancestor of the node of generation or covering type; 0 otherwise.
  static int FindGeneratingOperand(QORBrpObject* node, const QORListValQORISpecObject_var& operands, int mode);
};
