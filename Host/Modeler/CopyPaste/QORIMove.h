#pragma once
// An object that moves by a transformation, or that names the objects to move in its place.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMove : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMove);

 public:
  /// Moves the object by the transformation; an object that cannot move raises or ignores it.
  virtual void Move(const QORMathTransformation& transformation) = 0;
  /// The objects to move in the object's place (a new list).
  virtual QORListValQORBaseUnknown_var GetMovable() = 0;
};
using QORIMove_var = QORHandle<QORIMove>;
