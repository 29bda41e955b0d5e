#pragma once
// The reroute of the feature B-reps that stood on a feature B-rep found again by geometry after its naming
// failed: wherever their selectors hold the old selector (or, for an intersection edge, the support that
// changed), the new one takes its place and their spec label is stored again.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"

class QORBrpScope;
class QORReportSelect;

class RerouteFBrepImpactedByFBrepKo {
 public:
  RerouteFBrepImpactedByFBrepKo() = delete;

  /// Re-points the feature B-reps impacted by `featureBRep`, found again as `newAccess` whose cell has that
  /// dimension. Mode 0, a face found or a border edge rewrites the whole selector in the B-reps impacted by
  /// the feature B-rep's father; mode 1 on an intersection edge rewrites only the support that changed, in
  /// the B-reps impacted by the feature that made its old face. The scope is not used. S_OK or E_FAIL.
  static HRESULT ApplyRerouteFBrepImpactedByFBrepKo(int mode, int dimension, QORBrpScope* scope,
                                                    QORIMfBRep_var featureBRep, QORIBRepAccess_var newAccess);
  /// Rewrites, in the feature B-reps impacted by the feature, every selector that holds the old selector;
  /// those rewritten before a failure stay rewritten.
  static HRESULT ApplyRerouteOnFBrepUsingSelector(QORISpecObject_var feature, QORReportSelect* oldSelector,
                                                  QORReportSelect* newSelector);
};
