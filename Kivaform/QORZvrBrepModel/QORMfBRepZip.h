#pragma once
// Checks, repairs and compaction of the stored data of B-rep features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

/// Static services on B-rep features whose stored selection is broken or has grown too large: a check that
/// tells whether a replacement selection exists, a clean that installs it, and the compaction of a spec
/// label. Each answers an HRESULT and a result word (0 nothing to report, 1 a problem left, 2 a replacement
/// found or installed, or a label compacted). Nothing is thrown for a failure of their own.
class QORMfBRepZip {
 public:
  QORMfBRepZip() = delete;

  static HRESULT CheckFB(QORISpecObject_var feature, int& result);
  static HRESULT CleanFB(QORISpecObject_var feature, int& result);
  /// With `compact` 0, only tells whether the label can be compacted.
  static HRESULT SeekAndDestroy(QORISpecObject_var feature, int compact, int& result);

  /// Finds a replacement access for the feature's cells on its support; with `modify`, selects it.
  static HRESULT RecreateFBOnProblem(QORIMfBRep_var& feature, int modify);
  /// The access of the support that the feature's cells map onto geometrically, checked by resolution.
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Clean(QORIMfBRep_var feature, QORISpecObject_var support,
                                                         QORIBRepAccess_var& access);
  /// The access of the support whose cells are exactly the feature's cells.
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Exactly(QORIMfBRep_var feature, QORISpecObject_var support,
                                                           QORIBRepAccess_var& access);

  /// 1 in `needsZip` when one of the label's B-rep locations lists 10000 entries or more.
  static HRESULT IsLabelNotZip(QORISpecObject_var label, int& needsZip);
  /// Appends the B-rep locations under the label, those of a component's sub-tree before the component.
  static HRESULT GetAllBrpLocationUnderLabel(QORISpecObject_var label, QORListValQORISpecObject_var& locations);
};
