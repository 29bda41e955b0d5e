#pragma once
// A temporary geometry: a copy of a point, curve or surface, moved by a transformation, that a feature hands
// out for a while (the axis of a hole, a characteristic plane) without adding a result to its part. It holds
// its copy only: the object it was made for often keeps it.
//
// A plane, sphere, cylinder, cone, line or point is copied into the temporary kind of its own, which tells
// what the copy is (its axis system, radius or point) without going to the kernel geometry.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathAxis.h"
#include "Host/Math/QORMathTransformation.h"

class QORGeoTemporary : public QORBaseUnknown {
  QOR_CLASS(QORGeoTemporary);

 public:
  /// A copy of the geometry in its own factory, moved by the transformation (none: as it lies); empty for
  /// what is no point, curve or surface, or a geometry without factory.
  static QORHandle<QORGeoTemporary> Create(const QORGeometry_var& geometry,
                                           const QORMathTransformation* transformation);
  /// The same for the geometry of an object, which may also be a body (an axis system, a published wire):
  /// a moved copy of the whole body. The object is not kept; the configuration and the flag change nothing.
  static QORHandle<QORGeoTemporary> Create(QORSoftwareConfiguration* configuration, const QORBaseUnknown_var& object,
                                           const QORGeometry_var& geometry, const QORMathTransformation* transformation,
                                           int flag);

  /// The kernel geometry it stands for: S_OK with it, E_FAIL when it holds none.
  HRESULT GetRZLGeometry(QORGeometry_var& geometry) const;
  /// The geometry it was copied from, where it lies; empty when it holds none.
  QORGeometry_var GetReference() const { return reference_; }
  /// The transformation that takes the reference onto the copy.
  const QORMathTransformation& GetMatrix() const { return matrix_; }

  /// The sense of the copy against its reference: 1 kept, -1 reversed by a mirroring transformation.
  /// E_FAIL when it holds no geometry.
  HRESULT GetOrientationValue(int& orientation) const;
  /// A point of the copy that stands for it: the point, the middle of a curve's limits, a plane's origin,
  /// the point at the middle of another surface's limits. E_FAIL for a body, or when it holds nothing.
  HRESULT GetRepresentativePoint(QORMathPoint& point) const;

 protected:
  template <class Kind>
  const Kind& Copy() const {
    return static_cast<const Kind&>(*geometry_);
  }

 private:
  QORGeometry_var geometry_;
  QORGeometry_var reference_;
  QORMathTransformation matrix_;
};
using QORGeoTemporary_var = QORHandle<QORGeoTemporary>;

/// A temporary plane: the copy's axis system is its origin, its two directions and its normal.
class QORPlaneTmp : public QORGeoTemporary {
  QOR_CLASS(QORPlaneTmp);

 public:
  QORMathAxis GetAxis() const;
};

class QORSphereTmp : public QORGeoTemporary {
  QOR_CLASS(QORSphereTmp);

 public:
  /// The copy's centre, its directions of longitude 0 and pi/2 and its pole.
  QORMathAxis GetAxis() const;
  double GetRadius() const;
};

class QORCylinderTmp : public QORGeoTemporary {
  QOR_CLASS(QORCylinderTmp);

 public:
  /// The copy's axis origin, its directions of angle 0 and pi/2 and its axis.
  QORMathAxis GetAxis() const;
  double GetRadius() const;
};

class QORConeTmp : public QORGeoTemporary {
  QOR_CLASS(QORConeTmp);

 public:
  /// The copy's axis origin, its directions of angle 0 and pi/2 and its axis.
  QORMathAxis GetAxis() const;
  /// The radius of the copy's section through its axis origin.
  double GetStartRadius() const;
};

class QORLineTmp : public QORGeoTemporary {
  QOR_CLASS(QORLineTmp);
};

class QORCartesianPointTmp : public QORGeoTemporary {
  QOR_CLASS(QORCartesianPointTmp);

 public:
  QORMathPoint GetMathPoint() const;
};
