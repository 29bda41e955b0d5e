#pragma once
// Where two surfaces meet within their limits: the curves of their intersection, each a new curve of the
// factory bounded where it leaves the limits of either surface, read one after the other. The operator
// computes when it is made; surfaces that do not meet give no curve.

#include <memory>
#include <vector>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSurface.h"

class QORSoftwareConfiguration;

class QORIPGMIntersectionSurSur {
 public:
  /// `skill` is kept for callers: the whole intersection is always computed. A missing surface throws the
  /// null-handle error; a failure of the kernel throws a kernel error.
  QORIPGMIntersectionSurSur(QORGeoFactory* factory, QORSoftwareConfiguration* configuration, QORSurface* first,
                            QORSurface* second, int skill);
  QORIPGMIntersectionSurSur(const QORIPGMIntersectionSurSur&) = delete;
  QORIPGMIntersectionSurSur& operator=(const QORIPGMIntersectionSurSur&) = delete;

  int GetNumberOfCurves() const { return static_cast<int>(curves_.size()); }
  /// Goes to the first curve; 1 when there is one.
  int BeginningCurve();
  /// Goes to the next curve; 1 when there is one.
  int NextCurve();
  /// The curve gone to; null before the first and past the last.
  QORCurve_var GetCurve() const;

 private:
  std::vector<QORCurve_var> curves_;
  int current_ = -1;
};

std::unique_ptr<QORIPGMIntersectionSurSur> QORPGMCreateIntersection(QORGeoFactory* factory,
                                                                    QORSoftwareConfiguration* configuration,
                                                                    QORSurface* first, QORSurface* second, int skill);
