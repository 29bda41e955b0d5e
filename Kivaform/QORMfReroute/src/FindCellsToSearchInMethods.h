#pragma once
// The candidate cells of a geometric search, from the feature B-rep whose selector no longer resolves:
// the cells of its support's current body, or, for an edge, the cells around the faces its selector still
// designates. Each answers S_OK when the list was built, else E_FAIL after one breadcrumb; cells appended
// before a failure stay in the list, which the caller empties.

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"

class QORBrpScope;
class QORReportSelect;

class FindCellsToSearchInMethods {
 public:
  FindCellsToSearchInMethods() = delete;

  /// Mode 0 or 1: every cell of the dimension in the support's body (mode 1 reads the father identifiers
  /// first); 2 and above: the edges between the faces of an intersection edge's two supports, whose
  /// identifiers must differ.
  static HRESULT FindCellsToSearchInFromFtrBRep(int mode, short dimension, QORIMfBRep_var featureBRep,
                                                QORBrpScope* scope, QORListPtrQORCell* cells, int* fatherId1,
                                                int* fatherId2, int* fatherId3);
  /// The edges that bound both a face of the first father and a face of the second in the scope; the mode,
  /// the dimension and the third identifier are not read.
  static HRESULT GetCellsFromMfBRep(int mode, short dimension, QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                    QORReportSelect* selector, int fatherId1, int fatherId2, int fatherId3,
                                    QORListPtrQORCell* cells);
  /// The entry of the automatic recovery: intersection edges only.
  static HRESULT GetCellsToSearchInFromFtrBRep2(int mode, QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                                int* failedFeatureId, QORListPtrQORCell* cells);
  /// The edge of the surviving support face of an intersection edge that borders the failed feature's faces;
  /// the failed support's feature goes to `failedFeatureId`. In mode 0 the failed feature's simplest
  /// features are not asked for: any edge of the surviving face serves.
  static HRESULT GetCellsFromIRedge(int mode, QORIMfBRep_var featureBRep, QORBrpScope* scope, int* failedFeatureId,
                                    QORListPtrQORCell* cells);
  /// The cells that bound the face an edge selector names first (its third face when it names more than two,
  /// else its second, when the first is gone).
  static HRESULT GetCellsToSearchInFromFtrBRep(QORIMfBRep_var featureBRep, QORBrpScope* scope,
                                               QORListPtrQORCell* cells);
};
