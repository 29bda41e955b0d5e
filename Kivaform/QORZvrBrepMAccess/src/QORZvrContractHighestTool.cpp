// The highest-tool contract: its tool level, caches, subscriptions and the dangerous situations it detects.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractHighestTool.h"

#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

QOR_REGISTER(QORZvrContractHighestTool)
    .Kind(1)
    .LateType("ZvrContractHighestTool")
    .Component("Kivaform")
    .Creatable()
    .Answers<QORIOmbFunction, QORIDump, QORIZviContract, QORIZvrContractPrivate, QORIZviContractDynamic>();

using namespace QORMfTraceManip;

QORZvrContractHighestTool::QORZvrContractHighestTool() { SetContractType(ZvrContractHighestToolType); }

HRESULT QORZvrContractHighestTool::GetInternalBehaviour(int& behaviour) {
  behaviour |= kHighestToolBit;
  return QORZvrContractDynamic::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractHighestTool::ResetCaches() {
  SetCacheTool(QORZvrSpecLevel());
  return QORZvrContractAbstract::ResetCaches();
}

HRESULT QORZvrContractHighestTool::GetCacheTool(QORZvrSpecLevel& level) {
  ComputeToolLevel(nullptr);
  return QORZvrContractAbstract::GetCacheTool(level);
}

HRESULT QORZvrContractHighestTool::GetCacheResolutionLevel(QORZvrSpecLevel& level) {
  const QORZvrSpecLevel before = CachedTool();
  QORZvrSpecLevel tool;
  GetCacheTool(tool);
  const int number = tool.GetDiezele();
  const bool sameTool = number != 0 && number == before.GetDiezele();
  if (!sameTool || !CachedResolution().HasInformation()) ComputeDataLevel(nullptr, nullptr, nullptr);
  level.Reset();
  QORZvrContractAbstract::GetCacheResolutionLevel(level);
  return S_OK;
}

HRESULT QORZvrContractHighestTool::ComputeToolLevel(QORZvrSpecLevel* level) {
  QORZvrSpecLevel initial;
  GetCacheInitial(initial);
  const QORZvrSpecLevel* start = initial.HasInformation() ? &initial : level;
  if (!start) return E_FAIL;
  QORZvrSpecLevel tool;
  if (FAILED(QORZvrSpecLevelFull(*start).GetHighestToolLevel(tool)) || !tool.HasInformation()) return E_FAIL;
  SetCacheTool(tool);
  if (!level) return S_OK;
  QORZvrSpecLevel validInitial;
  QORZvrSpecLevel validTool;
  const HRESULT validated =
      QORZvrSpecLevelFull(tool).GetValidToolFeatureLevel(initial, *level, tool, validInitial, validTool);
  if (FAILED(validated)) return validated;
  if (validInitial.HasInformation()) SetCacheInitial(validInitial);
  if (validTool.HasInformation()) SetCacheTool(validTool);
  return S_OK;
}

HRESULT QORZvrContractHighestTool::SetSubscriptions(QORZvrDelegateObjectRoot* root) {
  if (!root) return E_FAIL;
  QORZvrSpecLevel tool;
  GetCacheTool(tool);
  const QORISpecObject_var feature = tool.GetSpecLevelFeature();
  if (!feature) return E_FAIL;
  if (const auto events = As<QORIModelEvents>(feature)) {
    if (const QORNotificationDispatcher_var dispatcher = events->GetDispatcher())
      root->AddZvrSubscription(dispatcher.Get(), dispatcher->GetConnexion(),
                               QORZvrDelegateObjectRoot::CallbackForToolEvt);
  }
  QORZvrContractDynamic::SetSubscriptions(root);
  return S_OK;
}

HRESULT QORZvrContractHighestTool::DetectsDangerousSituations(unsigned char& dangerous) {
  dangerous = 1;
  return S_OK;
}

HRESULT QORZvrContractHighestTool::Mute(QORINamingContext_var context) {
  QORZvrSpecLevel initial = CachedInitial();
  if (!IsInModeOf(initial, context)) {
    initial.Mute(context ? context->Identity() : nullptr);
    SetCacheInitial(initial);
  }
  if (!IsInModeOf(CachedTool(), context) || !IsInModeOf(CachedResolution(), context)) ResetCaches();
  return S_OK;
}

void QORZvrContractHighestTool::Dump(int level) {
  if (level != 0 && level != 1) {
    QORZvrContractDynamic::Dump(level + 10);
    return;
  }
  QORMfTrace& out = QORMfTrace::trace;
  out.Margin(0);
  out << endl << comment << red << enter << red << "--- Dump QORZvrContractHighestTool -----------------" << endl;
  QORZvrContractDynamic::Dump(level);
  out << comment << red << leave << red << "--- Dump QORZvrContractHighestTool -----------------" << endl;
}
