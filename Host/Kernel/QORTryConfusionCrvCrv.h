#pragma once
// Whether two curves, each within its limits, lie on one another: every sample point of each is within
// the tolerance of the other.

#include <memory>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORTryConfusionCrvCrv {
 public:
  QORTryConfusionCrvCrv(QORGeoFactory* factory, QORCurve* first, QORCurve* second, double tolerance);
  /// Compares; 0 on success. A missing curve throws a host error.
  int Run();
  /// 1 when the curves are confused, 0 when they are not; 0 before Run.
  int GetConfusion() const { return confusion_; }

 private:
  QORGeoFactory_var factory_;
  QORCurve_var first_;
  QORCurve_var second_;
  double tolerance_;
  int confusion_ = 0;
};

std::unique_ptr<QORTryConfusionCrvCrv> QORPGMCreateTryConfusionCrvCrv(QORGeoFactory* factory,
                                                                      QORSoftwareConfiguration* configuration,
                                                                      QORCurve* first, QORCurve* second,
                                                                      double tolerance);
