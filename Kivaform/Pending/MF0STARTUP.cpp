// The structure services of the modeler that are not written yet. Without them no feature is known to be
// aggregated under another key than "_FtrList" and no linearity exception applies.

#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"

QORISpecAttrKey_var QORKivaInternalServices::GetAggregatingKey(const QORISpecObject_var&) { return {}; }

QORZVLinearityRulesExceptionsCollection::QORZVLinearityRulesExceptionsCollection(const QORISpecObject_var& child,
                                                                                 const QORISpecObject_var& father)
    : child_(child), father_(father) {}

HRESULT QORZVLinearityRulesExceptionsCollection::CheckRules(unsigned char&) { return E_NOTIMPL; }

// No part is a sheet-metal part yet.
bool QORKivaInternalServices::SheetMetal(const QORISpecObject_var&) { return false; }

// No graphic property is removed yet, and the propagation from the root body keeps its first mode.
HRESULT QORZVServicesForVisu::FindAndDeleteVisProperties(const QORBaseUnknown_var&) { return E_NOTIMPL; }
QORZVPropagationFromRootBody QORZVServicesForVisu::GetPropagationFromRootBody() {
  return QORZVNoPropagationFromRootBody;
}
