#pragma once
// Two special cases of finding a feature B-rep again when it is an edge defined by its neighbours: the
// candidate edges that share exactly one support face with an intersection edge, and the faces on which an
// intersection edge's supports resolve.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Runtime/QORTypes.h"

class QORBrpScope;

class FindBRepAccessSpecific {
 public:
  FindBRepAccessSpecific() = delete;

  /// The faces of the first support and of the second, appended without references; E_FAIL on failure.
  static HRESULT GetTopoFaces(const QORIMfBRep_var& feature, QORBrpScope* scope, QORListPtrQORCell& firstFaces,
                              QORListPtrQORCell& secondFaces);
  /// One face per support, appended; E_FAIL on failure.
  static HRESULT GetTopoFacesOLD(const QORIMfBRep_var& feature, QORBrpScope* scope, QORListPtrQORCell& faces);
};
