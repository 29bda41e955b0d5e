#pragma once
// The label impact analysis of the naming library: the features that point at labels whose selectors name
// elements of a changed feature.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QORList.h"

/// Appends to `impacted`, each once, the features that point at a spec label of the changed feature's
/// container whose selector names an element of the changed feature; the number appended.
int QORBrpAnalyseImpact(QORISpecAttrAccess* feature, QORListValQORBaseUnknown_var& impacted);
