// The base of resolution contracts: settings, cached levels, data level computation, stamps, duplication and dump.

#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"

#include <string>

#include "Host/Documents/QORILoadMode.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Runtime/QORWindowsFormat.h"

namespace {

constexpr const char* kFeatureContainer = "QORPrtCont";

/// The classes that a behaviour word names, by their kind bit; the first bit found names the class.
struct ContractClass {
  std::int32_t bit;
  const char* className;
};
constexpr ContractClass kContractClasses[] = {{0x40, "QORZvrContractHighestTool"},
                                              {0x20, "QORZvrContractLowestTool"},
                                              {0x40000000, "QORZvrContractInitial"},
                                              {0x20000000, "QORZvrContractLast"}};

constexpr std::int32_t kDynamicBit = 0x4;

/// The sensitivities of a dynamic contract, by their bits.
struct Sensitivity {
  std::int32_t bit;
  HRESULT (QORIZviContractDynamic::*set)(unsigned char);
};
constexpr Sensitivity kSensitivities[] = {{0x100, &QORIZviContractDynamic::Set3DSensitive},
                                          {0x200, &QORIZviContractDynamic::SetViewSensitive},
                                          {0x10000, &QORIZviContractDynamic::SetResultOutSensitive},
                                          {0x10000000, &QORIZviContractDynamic::SetBooleanSensitive}};

QORIZviContract_var MakeContractOf(std::int32_t behaviour) {
  if (behaviour & QORZvrContractSelecting::kSelectingBit) return QORMake<QORZvrContractSelecting>();
  for (const ContractClass& known : kContractClasses)
    if (behaviour & known.bit) return QORCreateInstance<QORIZviContract>(known.className);
  return {};
}

HRESULT Refused() { return E_FAIL; }

std::wstring Line(const char* name, int value) {
  return std::wstring(name, name + std::char_traits<char>::length(name)) + L"=" + std::to_wstring(value);
}

std::wstring LevelText(const char* name, const QORZvrSpecLevel& level) {
  return Line(name, level.GetDiezele()) + (level.IsLinkableMode_Fast() ? L"(#)" : L"");
}

}  // namespace

QORZvrContractAbstract::QORZvrContractAbstract() = default;

QORZvrContractAbstract::~QORZvrContractAbstract() = default;

#define QOR_CONTRACT_SETTING(Setter, Getter, Type, field) \
  HRESULT QORZvrContractAbstract::Setter(Type value) {    \
    if (!MayChange()) return Refused();                   \
    field = value;                                        \
    return S_OK;                                          \
  }                                                       \
  HRESULT QORZvrContractAbstract::Getter(Type& value) {   \
    value = field;                                        \
    return S_OK;                                          \
  }

QOR_CONTRACT_SETTING(SetLimitationManagement, GetLimitationManagement, int, limitation_)
QOR_CONTRACT_SETTING(SetBrepType, GetBrepType, int, brepType_)
QOR_CONTRACT_SETTING(SetAbsorptionMode, IsAbsorbent, int, absorbent_)
QOR_CONTRACT_SETTING(SetNotificationMode, GetNotificationMode, int, notification_)
QOR_CONTRACT_SETTING(SetUpdateStatusMode, GetUpdateStatusMode, int, updateStatus_)
QOR_CONTRACT_SETTING(SetProxyMode, GetProxyMode, int, proxy_)
QOR_CONTRACT_SETTING(SetAvailabilityOnFeatures, GetAvailabilityOnFeatures, int, onFeatures_)

#undef QOR_CONTRACT_SETTING

HRESULT QORZvrContractAbstract::SetResolutionView(QORZvrViewEnum view) {
  if (!MayChange()) return Refused();
  view_ = view;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetResolutionView(QORZvrViewEnum& view) { return GetCacheResolutionView(view); }

HRESULT QORZvrContractAbstract::GetCacheResolutionView(QORZvrViewEnum& view) {
  view = view_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetFCApplicativeFilter(const QORUnicodeString& filter) {
  if (!MayChange()) return Refused();
  filter_ = filter;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetFCApplicativeFilter(QORUnicodeString& filter) {
  filter = filter_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetUpdateStamp(int& stamp) {
  stamp = 0;
  QORZvrSpecLevel level;
  if (FAILED(GetCacheResolutionLevel(level)) || !level.HasInformation()) return E_FAIL;
  if (FAILED(level.GetUpdateStamp(stamp)) || stamp == 0) return E_FAIL;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetLinkSynchroStamp(QOROmxAny& keys, QOROmxAny& stamps) {
  QORZvrSpecLevel level;
  if (FAILED(GetCacheResolutionLevel(level)) || !level.HasInformation()) return E_FAIL;
  return level.GetLinkSynchroStamp(keys, stamps);
}

HRESULT QORZvrContractAbstract::SetSubscriptions(QORZvrDelegateObjectRoot* root) {
  if (!root) return E_FAIL;
  QORZvrSpecLevel level;
  if (FAILED(GetCacheResolutionLevel(level))) return E_FAIL;
  const QORISpecObject_var feature = level.GetSpecLevelFeature();
  const auto events = As<QORISpecEvents>(feature);
  if (!events) return E_FAIL;
  const char* update = updateStatus_ == 1 ? events->GetUpdateEventName() : events->GetUpdateStampEventName();
  if (FAILED(root->AddZvrSubscription(feature->Identity(), events->GetDeleteEventName(),
                                      &QORZvrDelegateObjectRoot::CallbackForADelete)))
    return E_FAIL;
  return root->AddZvrSubscription(feature->Identity(), update, &QORZvrDelegateObjectRoot::CallbackForResftrEvt);
}

HRESULT QORZvrContractAbstract::ComputeDataLevel(QORZvrSpecLevel*, QORListPtrQORBrpObject*, QORReportSelect*) {
  return E_NOTIMPL;
}

HRESULT QORZvrContractAbstract::InitWithOriginalData(QORILinkableObject_var&) { return E_NOTIMPL; }

HRESULT QORZvrContractAbstract::WarnOnDeletedFeature(const QORISpecObject_var& feature) {
  if (!feature) return E_INVALIDARG;
  for (QORZvrSpecLevel* level : {&initial_, &tool_, &resolution_})
    if (level->GetSpecLevelFeature() == feature) {
      level->Reset();
      cacheModified_ = 1;
    }
  return S_OK;
}

HRESULT QORZvrContractAbstract::ResetCaches() {
  initial_.Reset();
  tool_.Reset();
  resolution_.Reset();
  cacheModified_ = 1;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetCacheUse(int use) {
  cacheUse_ = use;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetCacheResolutionLevel(const QORZvrSpecLevel& level) {
  if (!resolution_.Equals(level)) cacheModified_ = 1;
  resolution_ = level;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetCacheResolutionLevel(QORZvrSpecLevel& level) {
  if (cacheUse_ == 0) ComputeDataLevel(nullptr, nullptr, nullptr);
  level = resolution_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetCacheTool(QORZvrSpecLevel& level) {
  level = tool_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetCacheTool(const QORZvrSpecLevel& level) {
  if (!tool_.Equals(level)) cacheModified_ = 1;
  tool_ = level;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetCacheInitial(const QORZvrSpecLevel& level) {
  if (!initial_.Equals(level)) cacheModified_ = 1;
  initial_ = level;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetCacheInitial(QORZvrSpecLevel& level) {
  level = initial_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::IsCacheModified(unsigned char& modified) {
  modified = cacheModified_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetCacheModified(unsigned char modified) {
  cacheModified_ = modified;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetTypePointed(QORZvrSpecLevel* level) {
  if (!level) return E_INVALIDARG;
  return level->GetType(typePointed_);
}

HRESULT QORZvrContractAbstract::GetTypePointed(QORZvrSpecLevelType& type) {
  type = typePointed_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetGetRefObjBAFlag(int flag) {
  refObjBA_ = flag;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetGetRefObjBAFlag(int& flag) {
  flag = refObjBA_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::PrivateGetFctForDlgMigration(QORIZviContract_var& contract) {
  contract = As<QORIZviContract>(this);
  return contract ? S_OK : E_FAIL;
}

HRESULT QORZvrContractAbstract::IsAlreadyReplaced(int& replaced) {
  replaced = alreadyReplaced_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetAlreadyReplaced(int replaced) {
  alreadyReplaced_ = replaced;
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetModificationFrozen(int frozen) {
  frozen_ = frozen;
  return S_OK;
}

HRESULT QORZvrContractAbstract::IsModificationFrozen(int& frozen) {
  frozen = frozen_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetInternalBehaviour(int& behaviour) {
  if (absorbent_) behaviour |= kAbsorbentBit;
  if (updateStatus_ == 1) behaviour |= kUpdateOnUpdateEventBit;
  if (onFeatures_) behaviour |= kOnFeaturesBit;
  if (notification_ == 0) behaviour |= kSilentBit;
  return S_OK;
}

HRESULT QORZvrContractAbstract::StreamBehavior(_SEQUENCE_octet& octets, int position) {
  if (position < 0) return E_INVALIDARG;
  int behaviour = 0;
  if (FAILED(GetInternalBehaviour(behaviour))) return E_FAIL;
  return StreamInteger(octets, position, behaviour);
}

HRESULT QORZvrContractAbstract::StreamFeatures(_SEQUENCE_octet& octets) {
  octets.assign(8, 0);
  int position = 0;
  QORZvrSpecLevel level;
  if (FAILED(GetCacheResolutionLevel(level))) return E_FAIL;
  StreamInteger(octets, position, 1);
  return StreamFeature(octets, position, level);
}

HRESULT QORZvrContractAbstract::UnstreamFeatures(_SEQUENCE_octet& octets, QORINamingContext_var& context,
                                                 QORDocument* document) {
  int position = 0;
  std::int32_t form = 0;
  if (FAILED(UnstreamInteger(octets, position, form)) || form != 1) return E_FAIL;
  QORZvrSpecLevel level;
  const HRESULT status = UnstreamFeature(octets, position, context, document, level);
  if (FAILED(status)) return status;
  return SetCacheResolutionLevel(level);
}

HRESULT QORZvrContractAbstract::GetType(QORZvrContractType& type) {
  type = type_;
  return S_OK;
}

HRESULT QORZvrContractAbstract::GetBRepAccessModes(std::uint32_t&, QORMfBRepAccessElementType& type) {
  if (brepType_ >= 0) type = static_cast<QORMfBRepAccessElementType>(brepType_);
  return S_OK;
}

HRESULT QORZvrContractAbstract::TurnToSelecting(QORIZviContract_var& selecting) {
  selecting = nullptr;
  const auto made = QORMake<QORZvrContractSelecting>();
  QORIZvrContractPrivate_var target = As<QORIZvrContractPrivate>(made);
  if (FAILED(PutMyDataIn(target))) return E_FAIL;
  // A selecting contract resolves at the level this one computed, nothing else.
  QORZvrSpecLevel resolution;
  GetCacheResolutionLevel(resolution);
  made->SetCacheResolutionLevel(resolution);
  selecting = As<QORIZviContract>(made);
  return S_OK;
}

HRESULT QORZvrContractAbstract::Duplicate(QORIZviContract_var& copy) {
  copy = nullptr;
  int behaviour = 0;
  if (FAILED(GetInternalBehaviour(behaviour))) return E_FAIL;
  _SEQUENCE_octet octets;
  int position = 0;
  StreamInteger(octets, position, behaviour);
  QORIZviContract_var made;
  if (FAILED(UnStreamBehavior(octets, 0, made)) || !made) return E_FAIL;
  QORIZvrContractPrivate_var target = As<QORIZvrContractPrivate>(made);
  if (FAILED(PutMyDataIn(target))) return E_FAIL;
  target->SetModificationFrozen(0);
  copy = made;
  return S_OK;
}

HRESULT QORZvrContractAbstract::PutMyDataIn(QORIZvrContractPrivate_var& other) {
  const auto settings = As<QORIZviContract>(other);
  if (!other || !settings) return E_FAIL;
  int frozen = 0;
  other->IsModificationFrozen(frozen);
  other->SetModificationFrozen(0);
  settings->SetLimitationManagement(limitation_);
  settings->SetBrepType(brepType_);
  settings->SetAbsorptionMode(absorbent_);
  settings->SetNotificationMode(notification_);
  settings->SetUpdateStatusMode(updateStatus_);
  settings->SetProxyMode(proxy_);
  settings->SetResolutionView(view_);
  settings->SetAvailabilityOnFeatures(onFeatures_);
  settings->SetFCApplicativeFilter(filter_);
  other->SetFeatureContract(featureContract_);
  other->SetGetRefObjBAFlag(refObjBA_);
  other->SetAlreadyReplaced(alreadyReplaced_);
  other->SetCacheInitial(initial_);
  other->SetCacheTool(tool_);
  other->SetCacheResolutionLevel(resolution_);
  other->SetModificationFrozen(frozen);
  return S_OK;
}

HRESULT QORZvrContractAbstract::SetFeatureContract(int feature) {
  featureContract_ = feature;
  return S_OK;
}

HRESULT QORZvrContractAbstract::Mute(QORINamingContext_var context) {
  QORBaseUnknown* namingContext = context ? context->Identity() : nullptr;
  for (QORZvrSpecLevel* level : {&initial_, &tool_, &resolution_})
    if (level->HasInformation()) level->Mute(namingContext);
  return S_OK;
}

HRESULT QORZvrContractAbstract::IsEqual(QORIZviContract_var& other, unsigned char& equal) {
  equal = 0;
  const auto contract = As<QORIZvrContractPrivate>(other);
  if (!contract) return E_FAIL;
  QORZvrContractType type = ZvrContractUnknownType;
  int behaviour = 0;
  int mine = 0;
  contract->GetType(type);
  GetInternalBehaviour(mine);
  _SEQUENCE_octet octets;
  if (FAILED(contract->StreamBehavior(octets, 0))) return E_FAIL;
  int position = 0;
  UnstreamInteger(octets, position, behaviour);
  QORZvrSpecLevel initial, tool, resolution;
  contract->GetCacheInitial(initial);
  contract->GetCacheTool(tool);
  contract->GetCacheResolutionLevel(resolution);
  QORZvrSpecLevel myResolution;
  GetCacheResolutionLevel(myResolution);
  equal = type == type_ && behaviour == mine && SameSettings(other) && initial.Equals(initial_) && tool.Equals(tool_) &&
                  resolution.Equals(myResolution)
              ? 1
              : 0;
  return S_OK;
}

bool QORZvrContractAbstract::SameSettings(const QORIZviContract_var& other) const {
  int limitation = 0, brepType = 0, absorbent = 0, notification = 0, updateStatus = 0, proxy = 0, onFeatures = 0;
  QORZvrViewEnum view = ZvrViewNone;
  QORUnicodeString filter;
  other->GetLimitationManagement(limitation);
  other->GetBrepType(brepType);
  other->IsAbsorbent(absorbent);
  other->GetNotificationMode(notification);
  other->GetUpdateStatusMode(updateStatus);
  other->GetProxyMode(proxy);
  other->GetAvailabilityOnFeatures(onFeatures);
  other->GetResolutionView(view);
  other->GetFCApplicativeFilter(filter);
  return limitation == limitation_ && brepType == brepType_ && absorbent == absorbent_ &&
         notification == notification_ && updateStatus == updateStatus_ && proxy == proxy_ &&
         onFeatures == onFeatures_ && view == view_ && filter.Str() == filter_.Str();
}

HRESULT QORZvrContractAbstract::DetectsDangerousSituations(unsigned char& dangerous) {
  dangerous = 0;
  return S_OK;
}

HRESULT QORZvrContractAbstract::DumpContract(int level, QORUnicodeString& text) {
  int behaviour = 0;
  GetInternalBehaviour(behaviour);
  std::wstring line = Line("type", type_) + L" " + Line("behaviour", behaviour);
  if (level == 0 || level == 1 || level == 10 || level == 11) {
    line += L" " + LevelText("initial", initial_) + L" " + LevelText("tool", tool_) + L" " +
            LevelText("resolution", resolution_) + L" " + Line("view", view_);
    if (frozen_) line += L" frozen";
  }
  text = QORUnicodeString(line);
  return S_OK;
}

HRESULT QORZvrContractAbstract::MarshallFunction(std::vector<std::uint8_t>& octets) {
  octets.clear();
  return StreamBehavior(octets, 0);
}

void QORZvrContractAbstract::Dump(int) {}

HRESULT QORZvrContractAbstract::UnStreamBehavior(const _SEQUENCE_octet& octets, int position,
                                                 QORIZviContract_var& contract) {
  contract = nullptr;
  std::int32_t behaviour = 0;
  if (FAILED(UnstreamInteger(octets, position, behaviour))) return E_FAIL;
  const QORIZviContract_var made = MakeContractOf(behaviour);
  if (!made) return E_FAIL;
  made->SetAbsorptionMode(behaviour & kAbsorbentBit ? 1 : 0);
  made->SetUpdateStatusMode(behaviour & kUpdateOnUpdateEventBit ? 1 : 0);
  made->SetAvailabilityOnFeatures(behaviour & kOnFeaturesBit ? 1 : 0);
  made->SetNotificationMode(behaviour & kSilentBit ? 0 : 1);
  if (behaviour & kDynamicBit) {
    const auto dynamic = As<QORIZviContractDynamic>(made);
    if (!dynamic) return E_FAIL;
    for (const Sensitivity& sensitivity : kSensitivities)
      ((*dynamic).*sensitivity.set)(behaviour & sensitivity.bit ? 1 : 0);
  }
  contract = made;
  return S_OK;
}

HRESULT QORZvrContractAbstract::UnStreamFunction(const _SEQUENCE_octet& octets, QORIOmbFunction_var& function) {
  function = nullptr;
  QORIZviContract_var contract;
  const HRESULT status = UnStreamBehavior(octets, 0, contract);
  if (FAILED(status)) return status;
  function = As<QORIOmbFunction>(contract);
  return function ? S_OK : E_FAIL;
}

HRESULT QORZvrContractAbstract::StreamInteger(_SEQUENCE_octet& octets, int& position, std::int32_t value) {
  if (position < 0) return E_INVALIDARG;
  const auto end = static_cast<std::size_t>(position) + 4;
  if (octets.size() < end) octets.resize(end, 0);
  QORStoreInt32(octets.data() + position, value);
  position += 4;
  return S_OK;
}

HRESULT QORZvrContractAbstract::UnstreamInteger(const _SEQUENCE_octet& octets, int& position, std::int32_t& value) {
  value = 0;
  if (position < 0 || static_cast<std::size_t>(position) + 4 > octets.size()) return E_FAIL;
  value = QORLoadInt32(octets.data() + position);
  position += 4;
  return S_OK;
}

HRESULT QORZvrContractAbstract::StreamFeature(_SEQUENCE_octet& octets, int& position, const QORZvrSpecLevel& level) {
  return StreamInteger(octets, position, level.GetDiezele());
}

HRESULT QORZvrContractAbstract::UnstreamFeature(const _SEQUENCE_octet& octets, int& position,
                                                QORINamingContext_var& context, QORDocument* document,
                                                QORZvrSpecLevel& level) {
  level.Reset();
  std::int32_t number = 0;
  if (FAILED(UnstreamInteger(octets, position, number))) return E_FAIL;
  if (number < 1) return S_OK;
  if (!document) return E_FAIL;
  const auto loadMode = As<QORILoadMode>(QORBaseUnknown_var(document));
  int state = QORNotLoaded;
  if (loadMode) loadMode->GetContainerLoadState(kFeatureContainer, state);
  if (state == QORNotLoaded) return 0x80040A10;
  if (state == QORLoadedLight) return level.SetSpecLevelDiezele(number, document);
  if (!context) return E_FAIL;
  const QORISpecObject_var feature = QORSpecFindByNumber(context->Identity(), number);
  if (!feature) return E_FAIL;
  return level.SetSpecLevelFeature(feature);
}
