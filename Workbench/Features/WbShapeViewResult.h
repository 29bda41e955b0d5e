#pragma once
// What the application's shape features show in each view of the part. A body, its visualization and the
// part's own result ask each of its shapes for the feature that holds what it shows: a shape that is a solid
// shows, in the 3D views, the solid it gives out as its result, as the library's geometrical elements do, so
// it answers as they do.

#include "Kivaform/MfViews/QORMfGeomViewResultAdhesion.h"

namespace Workbench {

class WbShapeViewResult : public QORMfGeomViewResultAdhesion {
  QOR_CLASS(WbShapeViewResult);
};

}  // namespace Workbench
