// What a dynamic contract watches: the stamps of its resolution level and tools, and the events that must
// refresh a delegate made under it.

#include "Host/Features/QORISpecEvents.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractDynamic.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

namespace {

/// The event that refreshes a delegate under the update-status mode: 0 the update stamp, 1 the update;
/// null for another mode.
const char* UpdateEventOf(int mode) {
  if (mode == 0) return QORSpecEventNames::UpdateStamp;
  if (mode == 1) return QORSpecEventNames::Update;
  return nullptr;
}

void SubscribeToTool(QORZvrDelegateObjectRoot* root, const QORISpecObject_var& tool, const char* event) {
  if (!event || !As<QORISpecEvents>(tool)) return;
  root->AddZvrSubscription(tool.Get(), event, QORZvrDelegateObjectRoot::CallbackForToolEvt);
}

/// The root follows the master of the resolution feature: its deletion, its warnings and its update.
void SubscribeToResolution(QORZvrDelegateObjectRoot* root, const QORISpecObject_var& resolution, const char* event) {
  const auto events = As<QORISpecEvents>(resolution);
  if (!events) return;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(resolution);
  root->AddZvrSubscription(master.Get(), events->GetDeleteEventName(), QORZvrDelegateObjectRoot::CallbackForADelete);
  auto listener = As<QORIZviGlobalListener>(QORBaseUnknown_var(root));
  if (const auto dispatcher = As<QORIZviGlobalDispatcher>(master); listener && dispatcher)
    dispatcher->AddZvrListener(listener);
  if (event) root->AddZvrSubscription(master.Get(), event, QORZvrDelegateObjectRoot::CallbackForResftrEvt);
}

/// The flag that the first of the keys holds: 0 asks for each level's keys back.
int FirstKey(const QOROmxAny& keys) {
  unsigned char flag = 0;
  if (const QOROmxAny* first = keys.Size() > 0 ? keys.At(1) : &keys) first->GetOctet(flag);
  return flag;
}

}  // namespace

HRESULT QORZvrContractDynamic::GetUpdateStamp(int& stamp) {
  QORZvrSpecLevel resolution;
  GetCacheResolutionLevel(resolution);
  if (!resolution.HasInformation()) return E_FAIL;
  if (FAILED(resolution.GetUpdateStamp(stamp)) || stamp == 0) return E_FAIL;
  if (booleanSensitive_) {
    int tools = 0;
    if (SUCCEEDED(QORZvrSpecLevelFull(resolution).GetToolListUpdateStamp(tools)) && tools != 0) stamp += tools;
  }
  return S_OK;
}

HRESULT QORZvrContractDynamic::GetLinkSynchroStamp(QOROmxAny& keys, QOROmxAny& stamps) {
  QORZvrSpecLevel resolution;
  GetCacheResolutionLevel(resolution);
  if (!resolution.HasInformation()) return E_FAIL;
  const bool keysAsked = FirstKey(keys) == 0;
  QOROmxAny levelKeys = keys;
  QOROmxAny stamp;
  if (FAILED(resolution.GetLinkSynchroStamp(levelKeys, stamp))) return E_FAIL;
  stamps.Append(stamp);
  if (keysAsked) keys.Append(levelKeys);
  if (!booleanSensitive_) return S_OK;
  QOROmxAny toolKeys = keys;
  QOROmxAny toolStamps;
  if (FAILED(QORZvrSpecLevelFull(resolution).GetToolListSynchroStamp(toolKeys, toolStamps))) return E_FAIL;
  stamps.Append(toolStamps);
  if (keysAsked) keys.Append(toolKeys);
  return S_OK;
}

HRESULT QORZvrContractDynamic::SetSubscriptions(QORZvrDelegateObjectRoot* root) {
  if (!root) return E_FAIL;
  QORZvrSpecLevel resolution;
  QORZvrSpecLevel tool;
  GetCacheResolutionLevel(resolution);
  GetCacheTool(tool);
  const QORISpecObject_var resolutionFeature = resolution.GetSpecLevelFeature();
  const QORISpecObject_var toolFeature = tool.GetSpecLevelFeature();
  if (!resolutionFeature || !toolFeature) return E_FAIL;
  int mode = 0;
  GetUpdateStatusMode(mode);
  const char* event = UpdateEventOf(mode);
  SubscribeToTool(root, toolFeature, event);
  SubscribeToResolution(root, resolutionFeature, event);
  return S_OK;
}
