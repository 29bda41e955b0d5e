#pragma once
// Moves a feature by a transformation through its move interface; a feature without one is not moved.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

void QORMfApplyMove(const QORBaseUnknown_var& feature, const QORMathTransformation& transformation);

/// Copies the list of objects that the object's move interface moves with it; E_FAIL when the object is null
/// or has no move interface (the list is then left alone).
HRESULT QORMfGetMovableObjects(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& objects);
