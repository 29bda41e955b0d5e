#pragma once
// The 2D axis system and the axis line of a workbench sketch. The axis system is a component of the sketch
// whose one geometry is the plane of the sketch's frame, so that the sketch's elements are measured on it
// in the sketch's own coordinates. The axis line is the sketch's second axis, which a revolution turns
// about unless it is given another.

#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbAxisSystem : public QORSpecObjectExt, public QORI2DAxis {
  QOR_CLASS(WbAxisSystem);

 public:
  /// The axis system of the sketch, made the first time it is asked for.
  static QORI2DAxis_var Of(const QORISpecObject_var& sketch);

  /// For the geometry class, the plane of the sketch's frame as the sketch lies now; nothing otherwise.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// The axis system draws no elements of its own.
  HRESULT GetElements(QORBaseUnknown_var& origin, QORBaseUnknown_var& first, QORBaseUnknown_var& second) override;

 private:
  QORGeoFactory_var factory_;
  QORPlane_var plane_;
};

class WbAxisLine : public QORI2DLine {
  QOR_CLASS(WbAxisLine);

 public:
  HRESULT GetOrigin(double point[2]) override;
  HRESULT GetDirection(double direction[2]) override;
};

}  // namespace Workbench
