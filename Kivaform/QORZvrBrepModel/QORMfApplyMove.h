#pragma once
// Forwarders to the move interface of an object: what moves with it, whether it moves, and its move.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Moves the object by the transformation through its move interface; E_FAIL for an object without one.
HRESULT QORMfApplyMove(const QORBaseUnknown_var& object, const QORMathTransformation& transformation);

/// Copies the list of objects that the object's move interface moves with it; E_FAIL when the object is null
/// or has no move interface (the list is then left alone).
HRESULT QORMfGetMovableObjects(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& objects);

/// 1 when the object has a move interface.
int QORMfHasMoveInterface(const QORBaseUnknown_var& object);
