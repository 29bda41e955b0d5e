#pragma once
// The resolution of intersection edges: the edges where the features of two operand lists meet, in a scope.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"

class QORBrpObject;
using QORListPtrQORBrpObject = QORList<QORBrpObject*>;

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
  /// @name Resolutions without the general face-against-face intersection. Each answers edge cells, their
  /// orientations (+1 or -1: the edge's side in its face times the face's orientation in its shell) and
  /// that shell, in the same order; S_OK or E_FAIL with a breadcrumb. Partial outputs stay after a failure.
  ///@{
  /// The border edges of a split feature: the edges of its own naming scope, found again in the target
  /// scope. Problem code 4 when the split feature's nodes belong to another naming graph.
  static HRESULT AretesBordSplit(int version, const QORISpecObject_var& split, QORBrpScope* scope,
                                 QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                 QORListValQORBaseUnknown_var& shells, int& problem);
  /// An access that designates one edge: the two faces bordering it, attributed to the operands `a` and
  /// `b` by their ancestry in the scope of `first`'s output, intersected. Problem code 1 when a face has
  /// no ancestor, 3 when the intersection fails.
  static HRESULT ResolveIntersectionSimplified(int version, QORBrpScope* scope, const QORIBRepAccess_var& access,
                                               unsigned long featurizeMode, const QORISpecObject_var& first,
                                               const QORListValQORISpecObject_var& a,
                                               const QORListValQORISpecObject_var& b,
                                               QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                               QORListValQORBaseUnknown_var& domains, int& problem);
  /// The cells of a simple edge, designated by the B-rep feature or given explicitly, with orientations
  /// corrected against the previous ones or by version. `strict` refuses cells that are not connected.
  static HRESULT ResolveSimpleEdge(int version, const QORIMfBRep_var& feature, QORBrpScope* scope,
                                   QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                   QORListValQORBaseUnknown_var& shells, QORListValQORBaseUnknown_var* previousCells,
                                   QORRawCollint* previousOrientations, QORListPtrQORCell* explicitCells, int strict);
  ///@}
  /// Removes from both node lists the face nodes they share, giving each to one side or to neither, and
  /// appends the faces of the remaining nodes. `position` is the side of the first operand (0 neither).
  static HRESULT TriDesDoublons(int position, QORListPtrQORBrpObject& nodes1, QORListPtrQORBrpObject& nodes2,
                                const QORListValQORISpecObject_var& features1,
                                const QORListValQORISpecObject_var& features2, const QORRawCollint& numbers1,
                                const QORRawCollint& numbers2, int mode, QORListValQORBaseUnknown_var& faces1,
                                QORListValQORBaseUnknown_var& faces2);
  /// In resolution modes 1 and 2, the position (from 1) of the first operand whose result scope holds an
  /// ancestor of the node of generation or covering type; 0 otherwise.
  static int FindGeneratingOperand(QORBrpObject* node, const QORListValQORISpecObject_var& operands, int mode);
};
