#pragma once
// The search again of a lost vertex: by its position among the vertices of the current body (mapping),
// and, when the position alone does not decide, among the vertices shared by the supports of its selector
// that still resolve, kept only when they touch the faces of the supports that failed.
//
// A vertex is taken by position when its distance B to the lost vertex is at most the tolerance and the
// ratio times B is at most the second-best distance. Every function answers S_OK, or E_FAIL after one
// breadcrumb; candidate lists a function filled are emptied on failure.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"

class QORBrpScope;
class QORReportVertex;

class GetCellsToSearchInForVertex {
 public:
  GetCellsToSearchInForVertex() = delete;

  /// The vertex found again, decoded as an access of the element; mode 1 maps more widely (tolerance 0.05,
  /// ratio 100) than mode 0 (0.01, 1000).
  static HRESULT GetVertexFromFtrBRepByTopoAndOrMapping(int mode, QORIMfBRep_var featureBRep,
                                                        QORBaseUnknown_var element, QORBrpScope* scope,
                                                        QORCell* vertexToFind, QORIBRepAccess_var& access);
  /// The mapping among the candidates, all vertices of the body when the list is empty. A negative
  /// tolerance is read as 0.01, a negative ratio as 100.
  static HRESULT GetCellsOnBodyFromVertexByMapping(double tolerance, int ratio, QORBody* body, QORCell* vertexToFind,
                                                   QORListPtrQORCell* candidates, QORCell** vertexFound);
  /// The topological candidates of a vertex feature B-rep.
  static HRESULT GetCellsFromFeatureBrepVertex(QORIMfBRep_var featureBRep, QORBrpScope* scope, QORBody* body,
                                               QORListPtrQORCell* cells);
  static HRESULT GetCellsFromQORReportVertex(QORReportVertex* selector, QORISpecObject_var feature, QORBrpScope* scope,
                                             QORBody* body, QORListPtrQORCell* cells);
  /// The vertices shared by the supports that resolve: their objects one after the other, the size of each
  /// group, and the number of groups of each support.
  static HRESULT GetVerticesFromSupportOk(const QORListValQORBaseUnknown_var* objects, QORRawCollint* groupSizes,
                                          QORRawCollint* groupCounts, QORBrpScope* scope, QORListPtrQORCell* cells);
  /// Keeps the candidates that touch, for each failed support (positions from 1), a face of its feature.
  static HRESULT GetVerticesFromSupportKo(QORReportVertex* selector, QORRawCollint* failedSupports,
                                          const QORListValQORBaseUnknown_var* objects, QORBrpScope* scope,
                                          QORBody* body, QORListPtrQORCell* candidates);
  /// The faces around each vertex, each once per vertex, and their number per vertex.
  static HRESULT GetKoSupportFacesOfVertices(const QORListValQORBaseUnknown_var* objects, QORBrpScope* scope,
                                             QORBody* body, QORListPtrQORCell* vertices, QORListPtrQORCell* faces,
                                             QORRawCollint* faceCounts);
};
