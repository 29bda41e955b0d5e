#pragma once
// Mass properties of a body, in millimetres, unit density: volume, wet area (the area of its faces),
// centre of gravity, and the inertia matrix about the centre with its principal axes. A skin has area
// only; a wire has a length, its centre and inertia taken along its edges. A face or an edge is measured
// alone, as a skin or a wire of that one cell.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathPoint.h"

class QORDynMassProperties3D {
 public:
  explicit QORDynMassProperties3D(QORBody* body);
  explicit QORDynMassProperties3D(QORCell* cell);

  double GetVolume() const { return volume_; }
  double GetWetArea() const { return area_; }
  double GetLength() const { return length_; }
  QORMathPoint GetCenterOfGravity() const { return centre_; }
  /// The inertia matrix about the centre of gravity (of the volume; of the area for a skin).
  QORMath3x3Matrix GetInertiaMatrix() const { return inertia_; }
  /// The principal moments and axes, in ascending order of moment.
  void GetInertiaPrincipal(double moments[3], QORMathVector axes[3]) const;

  /// What one measure of a shape gives.
  struct Measured;

 private:
  void Take(const Measured& measured);

  double volume_ = 0;
  double area_ = 0;
  double length_ = 0;
  QORMathPoint centre_;
  QORMath3x3Matrix inertia_;
  double moments_[3] = {0, 0, 0};
  QORMathVector axes_[3];
};

std::unique_ptr<QORDynMassProperties3D> QORDynCreateMassProperties3D(QORBody* body);
std::unique_ptr<QORDynMassProperties3D> QORDynCreateMassProperties3D(QORCell* cell);
