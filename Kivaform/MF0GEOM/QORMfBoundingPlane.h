#pragma once
// The bounding plane feature: one of the six planes above, below, in front of, behind, left and right of a
// prism or a revolve feature. It stores only its support and its side; its plane is computed again from the
// support's sketch, profile and faces at every request, so that it follows every change of the support. To
// the kernel it is a plane that cannot be moved or changed: a move names its support instead.
//
// A data extension of the late type "FeatureBoundingPlane".

#include "Host/Kernel/QORIPlane.h"
#include "Host/Math/QORMathBox2D.h"
#include "Host/Math/QORMathTransformation2D.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIMfBoundingPlane.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfBoundingPlane : public QORIMfBoundingPlane, public QORIMove, public QORIOrientation, public QORIPlane {
  QOR_CLASS(QORMfBoundingPlane);

 public:
  QORISpecObject_var GetSupport() override;
  QORUnicodeString GetSide() override;
  void SetSupportAndSide(const QORISpecObject_var& support, const QORUnicodeString& side) override;

  /// Refused: a bounding plane moves with its support.
  void Move(const QORMathTransformation& transformation) override;
  /// The support alone.
  QORListValQORBaseUnknown_var GetMovable() override;

  /// 1, whatever the body.
  int GetOrientation(const QORBody_var& body) override;
  /// The origin of the computed plane.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

  const QORTolerance& GetTolerance() override;
  QORMathPlane GetAxis() override;
  void GetAxis(QORMathPoint& origin, QORMathDirection& first, QORMathDirection& second) override;
  void GetAxis(QORMathPlane& axis) override;
  void GetOriginAndNormal(QORMathPoint& origin, QORMathDirection& normal) override;
  /// Refused: the plane is its support's.
  void SetAxis(const QORMathPlane& axis) override;

  /// The plane of the side of the support, computed now.
  QORMathPlane ComputeBoundingPlane();
  static QORMathPlane ComputePrismBoundingPlane(const QORISpecObject_var& support,
                                                const QORIShapeFeatureProperties_var& properties,
                                                const QORUnicodeString& side);
  static QORMathPlane ComputeRevolBoundingPlane(const QORISpecObject_var& support,
                                                const QORIShapeFeatureProperties_var& properties,
                                                const QORUnicodeString& side);
  /// The box of the sketch's profile in the parameters of its support surface, each p-curve first carried
  /// by `transformation` when `move` is set.
  static QORMathBox2D ComputeProfileBox(const QORISketch_var& sketch, int move,
                                        const QORMathTransformation2D& transformation);
};
