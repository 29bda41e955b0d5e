#pragma once
// The copy of a body placed by a transformation in a geometry factory, as an import shows it before it is
// made.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "Host/Math/QORMathTransformation.h"

/// The copy of the body, moved by the placement, in the factory; null when the clone fails. The unmoved
/// clone is removed again.
inline QORBody_var QORMfImportPlacedCopy(QORGeoFactory* factory, const QORBody_var& body,
                                         const QORMathTransformation& placement) {
  // Everything the body holds is cloned, and the clone moved as a whole.
  constexpr int kCloneEverything = 100;
  constexpr int kMoveLevel = 10;
  if (!factory || !body) return {};
  QORCloneManager clone(factory, kCloneEverything);
  clone.Add(body.Get());
  clone.Run();
  const QORGeometry_var copy = clone.ReadImage(body.Get());
  if (!copy) return {};
  QORTransfoManager move(placement, factory, kMoveLevel);
  move.Add(copy.Get());
  move.Run();
  const QORBody_var moved = As<QORBody>(move.ReadImage(copy.Get()));
  factory->Remove(copy.Get());
  return moved;
}
