#pragma once
// The mass properties of a part: volume (m3), wet area (m2) and mass (kg) kept in knowledge parameters,
// centre of gravity (m) and inertia matrix kept in lists, computed from the part's bodies.

#include <memory>

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMechanicalPartProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalPartProperties);

 public:
  /// The properties of the main body, written into the stored values.
  virtual void ComputeMainBodyProperties(double& density, double& volume, double& mass, double& wetArea,
                                         QORRawColldouble& centreOfGravity, QORRawColldouble& inertia) = 0;
  /// Mode 0 the main body, mode 1 every body of the part; answered from the stored values while they hold.
  virtual void ComputeProperties(int mode, double& density, double& volume, double& mass, double& wetArea,
                                 QORRawColldouble& centreOfGravity, QORRawColldouble& inertia) = 0;
  virtual double EvaluateDensity() = 0;
  /// Does nothing.
  virtual void Reserved() = 0;
  virtual double GetVolume() = 0;
  virtual QORIParmAsStored_var GetVolumeParameter() = 0;
  virtual void SetVolume(double volume) = 0;
  virtual double GetMass() = 0;
  virtual QORIParmAsStored_var GetMassParameter() = 0;
  virtual void SetMass(double mass) = 0;
  virtual double GetDensity() = 0;
  /// Null: the density is no stored parameter.
  virtual QORIParmAsStored_var GetDensityParameter() = 0;
  /// Does nothing.
  virtual void SetDensity() = 0;
  virtual double GetWetArea() = 0;
  virtual QORIParmAsStored_var GetWetAreaParameter() = 0;
  virtual void SetWetArea(double area) = 0;
  virtual void SetCenterOfGravity(double x, double y, double z) = 0;
  /// 0, 0, 0 unless three values are stored.
  virtual void GetCenterOfGravity(double& x, double& y, double& z) = 0;
  /// The nine values, column after column.
  virtual void SetInertiaMatrix(const QORRawColldouble& inertia) = 0;
  /// The stored values, null without the attribute.
  virtual std::unique_ptr<QORRawColldouble> GetInertiaMatrix() = 0;
};
using QORIMechanicalPartProperties_var = QORHandle<QORIMechanicalPartProperties>;

/// Objects with a density of their own (kg/m3), 0 when none is set.
class QORIDensity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDensity);

 public:
  virtual double GetDensity() = 0;
};
using QORIDensity_var = QORHandle<QORIDensity>;

/// The tolerance under which two values of a knowledge function are one.
inline double QORFunctionEpsg() { return 1e-12; }
