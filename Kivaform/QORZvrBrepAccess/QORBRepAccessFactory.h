#pragma once
// The factory of B-rep accesses of a scope.

#include "Host/Modeler/QORIBRepAccess.h"

/// Makes the accesses of one scope, and the only maker of characteristic sub-element accesses.
class QORBRepAccessFactory : public QORBaseUnknown {
  QOR_CLASS(QORBRepAccessFactory);

 public:
  /// @name The characteristic axis, extremity and planar sub-element of a face; empty when it has none.
  ///@{
  QORIBRepAccess_var GetCharacteristicAxis(const QORIRSur_var& face);
  QORIBRepAccess_var GetCharacteristicExtremity(const QORIRSur_var& face);
  QORIBRepAccess_var GetCharacteristicPlanarSubElement(const QORIRSur_var& face);
  ///@}
};
