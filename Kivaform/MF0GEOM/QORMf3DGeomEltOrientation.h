#pragma once
// The orientation of a 3D geometrical element whose result is an axis system or a single cell of dimension 2
// or less: never oriented, and represented by the axis system's origin or the cell's centre.

#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMf3DGeomEltOrientation : public QORIOrientation {
  QOR_CLASS(QORMf3DGeomEltOrientation);

 public:
  /// Always 0; the body is not looked at.
  int GetOrientation(const QORBody_var& body) override;
  /// The origin of an axis-system result, else the estimated centre of the single cell, else (0, 0, 0).
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;
};

/// 1 for `QORIOrientation` when the element's body is an axis system or has a single cell of dimension 2 or
/// less; 0 otherwise and for any other interface.
int QORMf3DGeometricalElementOrientationPreCond(QORBaseUnknown* object, const QORIID& iid);
