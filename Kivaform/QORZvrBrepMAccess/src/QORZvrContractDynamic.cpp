// The settings, behaviour word, level computation and initialisation of the dynamic contracts.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractDynamic.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

namespace {

bool HasObjectsOrSelector(const QORListPtrQORBrpObject* objects, const QORReportSelect* select) {
  return (objects && !objects->IsEmpty()) || select;
}

}  // namespace

HRESULT QORZvrContractDynamic::GetInternalBehaviour(int& behaviour) {
  behaviour |= kDynamicBit;
  if (sensitive3D_) behaviour |= k3DSensitiveBit;
  if (viewSensitive_) behaviour |= kViewSensitiveBit;
  // A feature contract follows its feature whatever the Booleans do: the word does not say Boolean.
  if (booleanSensitive_ && !IsFeatureContract()) behaviour |= kBooleanSensitiveBit;
  if (resultOutSensitive_) behaviour |= kResultOutSensitiveBit;
  return QORZvrContractAbstract::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractDynamic::GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) {
  modes = MfDynamicFeatureSupport;
  return QORZvrContractAbstract::GetBRepAccessModes(modes, type);
}

HRESULT QORZvrContractDynamic::ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects,
                                                QORReportSelect* select) {
  if (level) {
    QORZvrViewEnum view = ZvrViewNone;
    level->GetCurrentView(view);
    SetResolutionView(view);
    SetTypePointed(level);
  }
  const HRESULT initialFound = EnsureInitialLevel(level, objects, select);
  if (initialFound != S_OK) return initialFound;
  QORZvrSpecLevel initial;
  if (FAILED(GetCacheInitial(initial)) || !initial.HasInformation()) return E_FAIL;
  if (FAILED(ComputeToolLevel(level))) return E_FAIL;
  // The tool as cached, not as a concrete contract's reading would compute it again.
  QORZvrSpecLevel tool;
  if (FAILED(QORZvrContractAbstract::GetCacheTool(tool)) || !tool.HasInformation()) return E_FAIL;
  return ComputeResolutionLevel(initial, tool);
}

HRESULT QORZvrContractDynamic::EnsureInitialLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects,
                                                  QORReportSelect* select) {
  QORZvrSpecLevel cached;
  if (SUCCEEDED(GetCacheInitial(cached)) && cached.HasInformation()) return S_OK;
  if (!level || !HasObjectsOrSelector(objects, select)) return E_FAIL;
  QORZvrSpecLevel initial;
  if (FAILED(ComputeInitialLevel(*level, objects, select, initial))) return E_FAIL;
  QORZvrSpecLevelType initialType = ZvrSpecLevelUnknown;
  QORZvrSpecLevelType givenType = ZvrSpecLevelUnknown;
  const bool typesRead = SUCCEEDED(initial.GetType(initialType)) && SUCCEEDED(level->GetType(givenType));
  // An element first made in a body cannot be resolved in a set, nor the reverse.
  if (typesRead && initialType != ZvrSpecLevelUnknown && givenType != ZvrSpecLevelUnknown && initialType != givenType)
    return E_FAIL;
  SetCacheInitial(initial);
  QORZvrSpecLevel valid;
  const HRESULT validated = QORZvrSpecLevelFull(*level).GetValidInitialFeatureLevel(*level, initial, valid);
  if (FAILED(validated)) return validated;
  if (validated == S_FALSE) return S_FALSE;
  if (valid.HasInformation()) SetCacheInitial(valid);
  return S_OK;
}

HRESULT QORZvrContractDynamic::ComputeInitialLevel(QORZvrSpecLevel& level, QORListPtrQORBrpObject* objects,
                                                   QORReportSelect* select, QORZvrSpecLevel& initial) {
  const HRESULT computed = QORZvrSpecLevelFull(level).GetInitialFeatureLevel(objects, select, initial);
  return FAILED(computed) || !initial.HasInformation() ? E_FAIL : S_OK;
}

HRESULT QORZvrContractDynamic::ComputeResolutionLevel(QORZvrSpecLevel& initial, const QORZvrSpecLevel& tool) {
  QORZvrViewEnum view = ZvrViewNone;
  GetResolutionView(view);
  // The tool's kind says how its final feature is found; a contract that has not learnt it yet takes it
  // from its tool, as the computation refuses a tool of no kind.
  if (levelType_ == ZvrSpecLevelUnknown) tool.GetType(levelType_);
  QORZvrSpecLevel resolution;
  const HRESULT computed = QORZvrSpecLevelFull(tool).GetToolFinalFeatureLevel(initial, levelType_, view, resolution);
  if (FAILED(computed)) {
    SetCacheResolutionLevel(resolution);
    return E_FAIL;
  }
  if (computed == S_FALSE) return S_FALSE;
  if (resultOutSensitive_) {
    QORZvrSpecLevel notBuffered;
    if (const HRESULT found = resolution.GetNotBufferedFeature(notBuffered); FAILED(found)) return found;
    if (const HRESULT found = QORZvrSpecLevelFull(notBuffered).GetResultOutSpecLevel(view, resolution); FAILED(found))
      return found;
  }
  SetCacheResolutionLevel(resolution);
  return S_OK;
}

HRESULT QORZvrContractDynamic::InitWithOriginalData(QORILinkableObject_var& source) {
  if (!source) return E_FAIL;
  QORZvrSpecLevel level;
  QORListPtrQORBrpObject objects;
  QORReportSelect_var selector;
  if (const auto access = As<QORIBRepAccess>(source)) {
    level.InitWithSupportOf(access);
    const auto target = As<QORIZvrDelegateTarget>(access);
    if (!target || FAILED(target->GetTargetSelector(selector)) || !selector) return E_FAIL;
    access->GetNodes(objects);
  } else {
    const auto delegate = As<QORIZvrDelegateObjectPrivate>(source);
    if (!delegate) return E_FAIL;
    if (FAILED(delegate->GetSpecLevel(level)) || !level.HasInformation()) return E_FAIL;
    if (FAILED(delegate->GetNamingObjects(objects)) || FAILED(delegate->GetSelector(selector))) return E_FAIL;
  }
  if (objects.IsEmpty()) return E_FAIL;
  QORZvrSpecLevel initial;
  const HRESULT computed = ComputeInitialLevel(level, &objects, selector.Get(), initial);
  selector = nullptr;
  if (FAILED(computed)) return E_FAIL;
  QORZvrSpecLevel cached;
  GetCacheInitial(cached);
  if (!cached.HasInformation()) SetCacheInitial(initial);
  return FAILED(ComputeDataLevel(&level, nullptr, nullptr)) ? E_FAIL : S_OK;
}

HRESULT QORZvrContractDynamic::ComputeToolLevel(QORZvrSpecLevel*) { return E_NOTIMPL; }

bool QORZvrContractDynamic::IsInModeOf(const QORZvrSpecLevel& level, const QORINamingContext_var& context) {
  return (level.IsCompatibleWithDesignMode() == S_OK) == static_cast<bool>(context);
}

HRESULT QORZvrContractDynamic::GetResolutionView(QORZvrViewEnum& view) {
  QORZvrViewEnum setting = ZvrViewNone;
  GetCacheResolutionView(setting);
  if (setting != ZvrViewCurrent) return GetCacheResolutionView(view);
  const QORZvrSpecLevel& tool = CachedTool();
  if (tool.HasInformation()) return tool.GetCurrentView(view);
  const QORZvrSpecLevel& initial = CachedInitial();
  if (initial.HasInformation()) return initial.GetCurrentView(view);
  return E_FAIL;
}

HRESULT QORZvrContractDynamic::DetectsDangerousSituations(unsigned char& dangerous) {
  dangerous = 0;
  int mode = 0;
  GetUpdateStatusMode(mode);
  if (mode != 1) return S_OK;
  QORZvrSpecLevel tool;
  GetCacheTool(tool);
  if (tool.HasInformation() && !tool.IsUpToDate()) {
    dangerous = 1;
    SetCacheResolutionLevel(QORZvrSpecLevel());
  }
  return S_OK;
}

HRESULT QORZvrContractDynamic::SetFlag(unsigned char& flag, unsigned char value) {
  if (!MayChange()) return E_FAIL;
  flag = value;
  return S_OK;
}

HRESULT QORZvrContractDynamic::SetBooleanSensitive(unsigned char sensitive) {
  return SetFlag(booleanSensitive_, sensitive);
}

HRESULT QORZvrContractDynamic::GetBooleanSensitive(unsigned char& sensitive) {
  sensitive = booleanSensitive_;
  return S_OK;
}

HRESULT QORZvrContractDynamic::Set3DSensitive(unsigned char sensitive) { return SetFlag(sensitive3D_, sensitive); }

HRESULT QORZvrContractDynamic::Get3DSensitive(unsigned char& sensitive) {
  sensitive = sensitive3D_;
  return S_OK;
}

HRESULT QORZvrContractDynamic::SetViewSensitive(unsigned char sensitive) { return SetFlag(viewSensitive_, sensitive); }

HRESULT QORZvrContractDynamic::GetViewSensitive(unsigned char& sensitive) {
  sensitive = viewSensitive_;
  return S_OK;
}

HRESULT QORZvrContractDynamic::SetResultOutSensitive(unsigned char sensitive) {
  return SetFlag(resultOutSensitive_, sensitive);
}

HRESULT QORZvrContractDynamic::GetResultOutSensitive(unsigned char& sensitive) {
  sensitive = resultOutSensitive_;
  return S_OK;
}

HRESULT QORZvrContractDynamic::IsEqual(QORIZviContract_var& other, unsigned char& equal) {
  equal = 0;
  const auto dynamic = other ? As<QORIZviContractDynamic>(other) : QORIZviContractDynamic_var();
  if (!dynamic) return E_FAIL;
  unsigned char flags[4] = {};
  dynamic->GetBooleanSensitive(flags[0]);
  dynamic->Get3DSensitive(flags[1]);
  dynamic->GetViewSensitive(flags[2]);
  dynamic->GetResultOutSensitive(flags[3]);
  if (flags[0] != booleanSensitive_ || flags[1] != sensitive3D_ || flags[2] != viewSensitive_ ||
      flags[3] != resultOutSensitive_)
    return S_OK;
  return QORZvrContractAbstract::IsEqual(other, equal);
}

HRESULT QORZvrContractDynamic::PutMyDataIn(QORIZvrContractPrivate_var& other) {
  if (!other) return E_FAIL;
  if (const auto dynamic = As<QORIZviContractDynamic>(other)) {
    dynamic->SetBooleanSensitive(booleanSensitive_);
    dynamic->Set3DSensitive(sensitive3D_);
    dynamic->SetViewSensitive(viewSensitive_);
    dynamic->SetResultOutSensitive(resultOutSensitive_);
  }
  return QORZvrContractAbstract::PutMyDataIn(other);
}

HRESULT QORZvrContractDynamic::DumpContract(int level, QORUnicodeString& text) {
  return QORZvrContractAbstract::DumpContract(level, text);
}
