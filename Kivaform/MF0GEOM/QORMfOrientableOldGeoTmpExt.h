#pragma once
// The orientation of a temporary plane, sphere, cylinder, cone, line or point: that of the geometry it was
// copied from, moved by the copy's transformation, when that geometry has one; otherwise no orientation
// and a point that stands for the copy (a plane's origin, a point on a sphere, cylinder or cone, a line's
// middle, the point itself). What it needs is read from the temporary geometry at the first question.

#include "Host/Math/QORMathPoint.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORGeoTemporary;

class QORMfOrientableOldGeoTmpExt : public QORIOrientation {
  QOR_CLASS(QORMfOrientableOldGeoTmpExt);

 public:
  /// The reference's orientation for the body; 0 without one, or when it fails with a modeler error.
  int GetOrientation(const QORBody_var& body) override;
  /// The reference's point for the body, moved by the transformation; the copy's own point without one.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

 private:
  void Read();
  /// The point that stands for the copy, by its kind.
  void ComputeFavouritePoint(const QORGeoTemporary& temporary);

  bool read_ = false;
  QORIOrientation_var referenceOrientation_;
  QORMathTransformation transformation_;
  QORMathPoint favourite_{0, 0, 0};
};
