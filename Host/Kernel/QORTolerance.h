#pragma once
// The tolerances of a geometric factory: the resolution under which two points are one, and the scale
// category that the resolution gives (1 for millimetre parts, larger for larger designs).

class QORTolerance {
 public:
  explicit QORTolerance(double resolution = 0.001) : resolution_(resolution) {}

  /// The distance under which two points are one, in millimetres.
  double GetResolution() const { return resolution_; }
  /// The angle under which two directions are one, in radians.
  double GetAngularResolution() const { return 1e-9 * 1000 * resolution_; }
  /// 0 below the normal scale, 1 the normal scale (resolution 0.001 mm), then one more per factor 10.
  int GetScaleCategory() const;
  /// The default distance of distance and confusion queries: 100 resolutions.
  double GetDefaultDistance() const { return 100 * resolution_; }

 private:
  double resolution_;
};

/// The tolerance of the kernel's default factory.
const QORTolerance& QORGetDefaultTolerance();

/// The general epsilon of numeric comparisons, independent of any factory's resolution.
double QORFunctionEpsg();
