// The confusion test of two curves within their limits: every sample point of each must lie on the other.

#include "Host/Kernel/QORTryConfusionCrvCrv.h"

#include "Host/Kernel/QORKernelError.h"

namespace {

/// Points per curve, ends included.
constexpr int kSamples = 9;

/// Whether every sample point of `from` lies on `to` within the tolerance.
bool CurveLiesOn(const QORCurve& from, const QORCurve& to, double tolerance) {
  double start = 0, end = 0;
  from.GetLimits(start, end);
  for (int sample = 0; sample < kSamples; ++sample) {
    const QORMathPoint point = from.Eval(start + (end - start) * sample / (kSamples - 1));
    if (point.DistanceTo(to.Eval(to.GetParam(point))) > tolerance) return false;
  }
  return true;
}

}  // namespace

QORTryConfusionCrvCrv::QORTryConfusionCrvCrv(QORGeoFactory* factory, QORCurve* first, QORCurve* second,
                                             double tolerance)
    : factory_(factory), first_(first), second_(second), tolerance_(tolerance) {}

int QORTryConfusionCrvCrv::Run() {
  if (!first_ || !second_) QORThrowKernelError(__FILE__, __LINE__, "KernelFailure", {QORUnicodeString(L"confusion")});
  confusion_ = CurveLiesOn(*first_, *second_, tolerance_) && CurveLiesOn(*second_, *first_, tolerance_) ? 1 : 0;
  return 0;
}

std::unique_ptr<QORTryConfusionCrvCrv> QORPGMCreateTryConfusionCrvCrv(QORGeoFactory* factory, QORSoftwareConfiguration*,
                                                                      QORCurve* first, QORCurve* second,
                                                                      double tolerance) {
  if (!factory) return nullptr;
  return std::make_unique<QORTryConfusionCrvCrv>(factory, first, second, tolerance);
}
