#pragma once
// Two special cases of finding a feature B-rep again when it is an edge defined by its neighbours: the
// candidate edges that share exactly one support face with an intersection edge (or, for a border edge,
// those that lie between its two neighbouring locations), and the faces on which an intersection edge's
// supports resolve. Each answers S_OK, or E_FAIL after one breadcrumb.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORTypes.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"

class QORBrpScope;
class QORReportSelect;

class FindBRepAccessSpecific {
 public:
  FindBRepAccessSpecific() = delete;

  /// The accesses of the candidate edges that share exactly one support with the intersection edge: along
  /// its first support in the first list, along its second in the second (both emptied first). The
  /// propagation type is not read.
  static HRESULT ChooseGoodEdge(const QORIMfBRep_var& feature, QORMfTopoPropagatorType propagation, QORBrpScope* scope,
                                const QORListValQORBaseUnknown_var& candidates,
                                QORListValQORBaseUnknown_var& alongFirst, QORListValQORBaseUnknown_var& alongSecond);
  /// The faces of the first support and of the second, appended without references.
  static HRESULT GetTopoFaces(const QORIMfBRep_var& feature, QORBrpScope* scope, QORListPtrQORCell& firstFaces,
                              QORListPtrQORCell& secondFaces);
  /// One face per support, appended.
  static HRESULT GetTopoFacesOLD(const QORIMfBRep_var& feature, QORBrpScope* scope, QORListPtrQORCell& faces);

 private:
  /// The accesses of the candidate edges that a border edge's two neighbouring locations still give in the
  /// scope, appended without duplicates.
  static HRESULT ChooseForBorderRedge(QORReportSelect* selector, QORBrpScope* scope,
                                      const QORListValQORBaseUnknown_var& candidates,
                                      QORListValQORBaseUnknown_var& chosen);
};
