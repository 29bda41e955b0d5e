#pragma once
// Moves a feature by a transformation through its move interface; a feature without one is not moved.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"

void QORMfApplyMove(const QORBaseUnknown_var& feature, const QORMathTransformation& transformation);
