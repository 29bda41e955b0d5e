#pragma once
// A temporary geometry: a copy of a point, curve or surface, moved by a transformation, that a feature hands
// out for a while (the axis of a hole, a characteristic plane) without adding a result to its part. It holds
// its copy only: the object it was made for often keeps it.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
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

 private:
  QORGeometry_var geometry_;
};
using QORGeoTemporary_var = QORHandle<QORGeoTemporary>;
