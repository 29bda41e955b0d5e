#pragma once
// The geometry that a geometrical-data feature publishes, as kernel geometries.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMfGeom : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfGeom);

 public:
  /// Appends the feature's geometries to `geometries`, which is not cleared first.
  virtual void GetQORGeometry(QORListValQORBaseUnknown_var& geometries) = 0;
  /// The first of them; empty when there is none.
  virtual QORGeometry_var GetQORGeometry() = 0;
};
using QORIMfGeom_var = QORHandle<QORIMfGeom>;

/// How the geometries of a feature are asked for; no value changes what the geometrical bases answer.
enum QORMfDimensionGeometryMode : int { QORMfAnyDimension = 0, QORMfHighestDimension = 1, QORMfLowestDimension = 2 };
