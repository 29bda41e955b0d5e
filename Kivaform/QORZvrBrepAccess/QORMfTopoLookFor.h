#pragma once
// The look-up of B-rep accesses in a new result, for the features of semantic edges whose initial edge may
// no longer exist as such.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"

class QORBrpScope;

/// Finds again, in a new result, the access that stands for the initial edge of an intersection edge: by the
/// faces it shares with the candidate edges, by their connectivity, and by geometric mapping.
class QORMfTopoLookFor {
 public:
  QORMfTopoLookFor() = delete;

  /// The access that stands for a lost initial edge of the intersection edge among the candidate edges of
  /// a new result (their orientations one per candidate); the access is null first.
  static HRESULT ConnexBRepAccess(const QORBaseUnknown_var& intersectionEdge, int version, int propagator,
                                  const QORIMfBRep_var& initialEdge, QORBrpScope* scope,
                                  const QORListValQORBaseUnknown_var& candidates, const QORRawCollint& orientations,
                                  QORIBRepAccess_var& access);
  /// The feature B-rep's edge found again by geometric mapping, accepted only under the control number's
  /// test; `inverted` says whether it runs against the old one.
  static HRESULT FindBRepAccessFromFtrBRepByMappingControled(int control, const QORIMfBRep_var& feature,
                                                             QORIBRepAccess_var& access, int& inverted);
};
