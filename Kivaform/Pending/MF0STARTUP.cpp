// The branches of a generic feature's log whose nodes are not written yet: the construction log in the
// naming graph, and the outputs map. Each refuses, so that the
// branch stays empty and its request fails.

#include "Kivaform/MF0STARTUP/QOREZvrGenericFeatureLog.h"

HRESULT QOREZvrGenericFeatureLog::GetOrCreateConstructionLog(QORIZviLog_var&) { return E_NOTIMPL; }
HRESULT QOREZvrGenericFeatureLog::_GetOrCreateOutputsComponent(QORIZviLog_var&) { return E_NOTIMPL; }
