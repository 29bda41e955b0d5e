// The model check engine before its configuration is read: it has no rows, so no event is awaited.

#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"

unsigned int QORZvrCheckEngine::_RegiteredEvents = 0;

void QORZvrCheckEngine::RegisterEvent(TriggerEvent, const QORBaseUnknown_var&) {}
