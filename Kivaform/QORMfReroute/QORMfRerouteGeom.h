#pragma once
// The geometric reroute of a feature B-rep whose naming fails: the sub-element it designated is found again
// in a new result by mapping its old geometry onto it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathVector.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBRep.h"

class QORBrpScope;

class QORMfRerouteGeom {
 public:
  QORMfRerouteGeom() = delete;

  /// @name The access in the scope that stands for the feature B-rep's internal cells; E_FAIL and an empty
  /// access when none is found. The last integer is not read.
  ///@{
  static HRESULT GetBRepAccessFromFtrBRepByMapping(const QORIMfBRep_var& feature, const QORGeoFactory_var& factory,
                                                   QORBrpScope* scope, QORIBRepAccess_var& access, int unused);
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Automatic(const QORIMfBRep_var& feature,
                                                             const QORGeoFactory_var& factory, QORBrpScope* scope,
                                                             QORIBRepAccess_var& access, int unused);
  /// The same for data upgraded with the direction the feature recorded.
  static HRESULT GetBRepAccessFromFtrBRepByMapping_Upgrade(const QORIMfBRep_var& feature,
                                                           const QORGeoFactory_var& factory, QORBrpScope* scope,
                                                           const QORMathVector& direction, QORIBRepAccess_var& access,
                                                           int unused);
  ///@}
  /// The access on the feature's result that the access's representative cell maps onto; mode 1 also
  /// tests the vivicity of edges. S_OK when one was found.
  static HRESULT GetBRepAccessOnFeatureFromBRepAccessByMapping(const QORIBRepAccess_var& access,
                                                               const QORISpecObject_var& feature,
                                                               QORIBRepAccess_var& found, int mode);
};
