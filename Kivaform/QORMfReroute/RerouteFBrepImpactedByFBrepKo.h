#pragma once
// The reroute of the feature B-reps that stood on a feature B-rep found again by geometry after its naming
// failed.

#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBRep.h"

class QORBrpScope;

class RerouteFBrepImpactedByFBrepKo {
 public:
  RerouteFBrepImpactedByFBrepKo() = delete;

  /// Re-points the feature B-reps impacted by `featureBRep`, found again as `newAccess` whose cell has that
  /// dimension; the scope is not used. S_OK or E_FAIL.
  static HRESULT ApplyRerouteFBrepImpactedByFBrepKo(int mode, int dimension, QORBrpScope* scope,
                                                    QORIMfBRep_var featureBRep, QORIBRepAccess_var newAccess);
};
