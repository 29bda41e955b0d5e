// The structure services of the modeler that are not written yet. Without them no feature is known to be
// aggregated under another key than "_FtrList".

#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

QORISpecAttrKey_var QORKivaInternalServices::GetAggregatingKey(const QORISpecObject_var&) { return {}; }

// No part is a sheet-metal part yet.
bool QORKivaInternalServices::SheetMetal(const QORISpecObject_var&) { return false; }
