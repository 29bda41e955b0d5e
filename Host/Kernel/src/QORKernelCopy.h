#pragma once
// Copies of bodies and bare geometry into a factory, moved or not, with the image of every cell.

#include <map>

#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"

struct QORBodyCopy {
  QORBody_var body;
  std::map<const QORCell*, QORCell*> images;
};

/// A copy of `body` in `target`, moved by `transformation`; every cell of the copy is new.
QORBodyCopy QORCopyBody(QORGeoFactory* target, const QORBody* body, const QORMathTransformation& transformation);

/// A copy of a point, curve or surface in `target`, moved by `transformation`; null for other objects.
QORGeometry_var QORCopyGeometry(QORGeoFactory* target, const QORGeometry* geometry,
                                const QORMathTransformation& transformation);
