#pragma once
// The update road's cycle errors: the message, the visibility a member is judged by, and the cycle error of
// a looped cycle with its sick features, for features and the part alike.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

namespace QORMfUpdateCycle {

/// "MfErrUpdateCycle" of catalog "KivoError", without parameters: the diagnostic of every cycle error.
QORUnicodeString Message();

/// The flag of the object's `QORISpecVisible`: 0 when it is shown on its own; `otherwise` when it cannot say.
int VisibleFlag(QORBaseUnknown* object, int otherwise);

/// Names each member sick in `error` and sets on each member that holds update errors its own cycle error.
void MarkSick(QORMfErrUpdateCycle& error, const QORListValQORISpecObject_var& members);

/// The error of a looped cycle, with the message as its diagnostic: its sick features are the members that
/// the user sees (public features shown on their own, and knowledge relations), in cycle order, each once
/// and never `leftOut`.
QORHandle<QORMfErrUpdateCycle> LoopedError(const QORListValQORISpecObject_var& cycle, const QORBaseUnknown* leftOut);

}  // namespace QORMfUpdateCycle
