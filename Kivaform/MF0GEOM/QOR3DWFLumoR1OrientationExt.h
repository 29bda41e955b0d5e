#pragma once
// The orientation of planes, lines and points: never oriented, and represented by the plane's origin, the
// line's middle or the point itself, read from the geometry associated with the element's naming scope.

#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Runtime/QORMetaClass.h"

class QOR3DWFLumoR1OrientationExt : public QORIOrientation {
  QOR_CLASS(QOR3DWFLumoR1OrientationExt);

 public:
  /// Always 0.
  int GetOrientation(const QORBody_var& body) override;
  /// The plane's origin, the line's middle, the point; (0, 0, 0) without scope or for other geometry.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;
};
