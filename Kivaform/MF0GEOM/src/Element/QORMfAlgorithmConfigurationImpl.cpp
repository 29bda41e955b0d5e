// The algorithm configuration of a feature: its registration, the status of its attribute, the cached
// configuration of a build, and the writes.

#include "Kivaform/MF0GEOM/QORMfAlgorithmConfigurationImpl.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Turns one octet attribute of a feature into the software configuration a build runs with, and
// writes that configuration back. GetConfigurationStatus classifies the octets,
// ComputeConfiguration maps the status to a configuration and a store flag, and CachedGet keeps
// the first such pair in cached_ and cachedToStore_. StoreConfiguration writes the cached
// configuration if its flag is 1 and then empties the cache. Until StoreConfiguration or
// ResetCache runs, the cached pair keeps answering, even if the attribute changes meanwhile. The
// two ReadConfigurationInfos methods compute afresh and leave the cache alone.
QOR_REGISTER(QORMfAlgorithmConfigurationImpl)
    .Kind(2)
    .Extends("GeometricalData", "MechanicalInternalFeature", "RelationExpCtr", "RelationExpFct", "RelationExpPg",
             "kweAction", "OptimizationConstraint", "ConstraintSatisfaction", "StDynAnalysisSuperType", "MfgBase",
             "HlrViewFeat", "MEASURE", "MechanicalElement")
    .Answers<QORIAlgorithmConfiguration>();

namespace {

/// The one-octet markers of the attribute.
constexpr std::uint8_t kNotAuthorizedMark = 0x4E;
constexpr std::uint8_t kOpenMark = 0x4F;
/// The kernel level of the catch-up configuration.
constexpr int kCatchUpLevel = 5;

/// The octets of a configuration for the attribute; the markers and the empty stream are refused.
_SEQUENCE_octet StreamForAttribute(QORSoftwareConfiguration* configuration) {
  if (!configuration) QORMfRaiseNull(L"iConfig");
  _SEQUENCE_octet stream = configuration->Stream(0);
  // Stored as it is, a one-octet stream of 0x4E or 0x4F would be read back by
  // GetConfigurationStatus as a marker and no longer as a configuration.
  if (stream.size() == 1 && (stream[0] == kNotAuthorizedMark || stream[0] == kOpenMark))
    QORMfRaiseInternal(L"Not Authorized AlgoConfig");
  // An empty value in the attribute has its own meaning: it reads back as QORMfConfigEmpty and
  // yields the catch-up configuration in place of the one written.
  if (stream.empty()) QORMfRaiseInternal(L"Not Authorized AlgoConfig  - Empty Config");
  return stream;
}

/// What a status hands out: the configuration, whether it must be stored, and the label traced.
struct Handout {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  const char* label = "";
};

// Built by the constructor that also takes stored octets, here with none, whereas an open
// configuration is default-constructed. ComputeConfiguration hands it out with a store flag of 0,
// so asking for it leaves the attribute as it was.
QORSoftwareConfiguration_var EmptyClosed() { return QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0); }

// Raises instead of returning a failure, so the exception passes through ComputeConfiguration and
// CachedGet before anything is cached.
QORSoftwareConfiguration_var Supported(QORSoftwareConfiguration_var configuration) {
  if (!configuration->IsSupported()) QORMfRaiseInternal(L"Algorithme Configuration non supportee");
  return configuration;
}

}  // namespace

QORMfAlgorithmConfigurationImpl::QORMfAlgorithmConfigurationImpl() = default;

QORMfAlgorithmConfigurationImpl::~QORMfAlgorithmConfigurationImpl() = default;

// A null key means that the feature has no such attribute; the callers test it before they use the
// access. The lookup is repeated at each call and nothing of it is kept.
QORMfAlgorithmConfigurationImpl::Attribute QORMfAlgorithmConfigurationImpl::FindAttribute() {
  Attribute attribute;
  attribute.access = As<QORISpecAttrAccess>(Identity());
  attribute.key = AttributeKeyOf(attribute.access, MaAlgorithmConfiguration);
  return attribute;
}

// Brings an existing attribute back to the not valuated state; it fails if the attribute is
// missing. The cache is dropped as well, otherwise CachedGet would go on answering with the
// configuration from before the reset.
HRESULT QORMfAlgorithmConfigurationImpl::CreateConfigurationData() {
  const Attribute attribute = FindAttribute();
  if (!attribute.key) return E_FAIL;
  TraceInitialize(nullptr);
  attribute.access->UnsetAttributeValue(attribute.key);
  ResetCache();
  return S_OK;
}

bool QORMfAlgorithmConfigurationImpl::IsConfigurationDefined() { return static_cast<bool>(FindAttribute().key); }

// On E_FAIL the argument keeps the caller's value, so the result must be tested first.
HRESULT QORMfAlgorithmConfigurationImpl::IsConfigurationUnset(bool& unset) {
  const Attribute attribute = FindAttribute();
  if (!attribute.key) return E_FAIL;
  unset = !attribute.access->TestAttributeValue(attribute.key);
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::ReadConfigurationData(_SEQUENCE_octet& value) {
  const Attribute attribute = FindAttribute();
  if (!attribute.key || !attribute.access->TestAttributeValue(attribute.key)) return E_FAIL;
  _SEQUENCE_octet read = attribute.access->GetOctets(attribute.key);
  // An empty attribute also gives S_OK but leaves the caller's octets untouched, so a caller that
  // must notice this case passes in an empty sequence.
  if (!read.empty()) value = std::move(read);
  return S_OK;
}

// Writes the octets unchecked, which lets InitializeOpenConfiguration store a marker;
// configurations come through Write, which refuses markers. The cache is not refreshed here.
HRESULT QORMfAlgorithmConfigurationImpl::WriteConfigurationData(const _SEQUENCE_octet& value) {
  const Attribute attribute = FindAttribute();
  if (!attribute.key) return E_FAIL;
  return attribute.access->SetOctets(attribute.key, value);
}

// A missing or unset attribute is a status with S_OK, not a failure. For a set one the length
// decides first: two octets or more are a configuration, while a single one must be a marker, so
// {0x4F} gives QORMfConfigOpen and {0x01} raises.
HRESULT QORMfAlgorithmConfigurationImpl::GetConfigurationStatus(QORMfConfigStatus& status) {
  status = QORMfConfigInvalid;
  const Attribute attribute = FindAttribute();
  if (!attribute.key) {
    status = QORMfConfigNotDefined;
    return S_OK;
  }
  if (!attribute.access->TestAttributeValue(attribute.key)) {
    status = QORMfConfigNotValuated;
    return S_OK;
  }
  const _SEQUENCE_octet value = attribute.access->GetOctets(attribute.key);
  if (value.empty())
    status = QORMfConfigEmpty;
  else if (value.size() > 1)
    status = QORMfConfigValuated;
  else if (value[0] == kNotAuthorizedMark)
    status = QORMfConfigNotAuthorized;
  else if (value[0] == kOpenMark)
    status = QORMfConfigOpen;
  else
    QORMfRaiseInternal(L"Invalid Sequence Octet");
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::ComputeConfiguration(Mode mode, QORSoftwareConfiguration_var& configuration,
                                                              int& isConfigToStore, QORMfConfigStatus& status) {
  // The outputs are cleared first, so a failure or a raise further down leaves the caller with a
  // null configuration and nothing to store.
  configuration = nullptr;
  isConfigToStore = 0;
  status = QORMfConfigInvalid;
  if (FAILED(GetConfigurationStatus(status))) return E_FAIL;
  Handout handout;
  switch (status) {
    case QORMfConfigNotDefined:
      handout = {EmptyClosed(), 0, "EmptyClosed <NotDefined>"};
      break;
    case QORMfConfigNotAuthorized:
      handout = {EmptyClosed(), 0, "EmptyClosed <NotAuthorized>"};
      break;
    case QORMfConfigNotValuated:
      // With nothing stored yet, the mode decides: a sick feature gets the empty closed
      // configuration and its attribute stays unset, any other gets an open one that
      // StoreConfiguration will write.
      handout = mode == Mode::SickFeature ? Handout{EmptyClosed(), 0, "EmptyClosed <NotValated> (Sick ftr HYX)"}
                                          : Handout{QORMake<QORSoftwareConfiguration>(), 1, "Open <NotValuated>"};
      break;
    case QORMfConfigOpen:
      // The flag of 1 makes StoreConfiguration replace the one-octet marker by the stream of this
      // configuration, after which the status is no longer open.
      handout = {QORMake<QORSoftwareConfiguration>(), 1, "Open <Open>"};
      break;
    case QORMfConfigEmpty:
      handout = {Supported(GetRZLSoftwareConfiguration(kCatchUpLevel)), 1, "Rattrap_KVL4SP4 <Empty>"};
      break;
    case QORMfConfigValuated: {
      _SEQUENCE_octet stored;
      ReadConfigurationData(stored);
      const auto length = static_cast<long>(stored.size());
      // The configuration is rebuilt from the attribute's own octets, so there is nothing to write
      // back.
      handout = {Supported(QORMake<QORSoftwareConfiguration>(stored.data(), length, 0)), 0, "Closed <Valuated>"};
      break;
    }
    default:
      QORMfRaiseInternal(L"Invalid status for configuration");
  }
  configuration = handout.configuration;
  isConfigToStore = handout.toStore;
  if (QORZvrBrepDump::Debug(ZVRDebug_Config)) {
    QORMfTrace::trace << " ... GetConfig for ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
    QORMfTrace::trace << " : " << static_cast<const void*>(configuration.Get())
                      << " <isConfigToStore:" << isConfigToStore << ">"
                      << " " << handout.label << QORMfTraceManip::endl;
  }
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::CachedGet(Mode mode, QORSoftwareConfiguration_var& configuration,
                                                   int& isConfigToStore) {
  // The mode counts only while the cache is empty; a pair cached in one mode also answers requests
  // in the other.
  if (cached_) {
    configuration = cached_;
    isConfigToStore = cachedToStore_;
    return S_OK;
  }
  QORMfConfigStatus status = QORMfConfigInvalid;
  if (FAILED(ComputeConfiguration(mode, configuration, isConfigToStore, status)) || !configuration) return E_FAIL;
  cached_ = configuration;
  cachedToStore_ = isConfigToStore;
  return S_OK;
}

bool QORMfAlgorithmConfigurationImpl::IsSickFeature() {
  static const char* const kSickTypes[] = {"WFSIntersect", "WFSExtremum", "WFSNear"};
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return false;
  for (const char* type : kSickTypes)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

HRESULT QORMfAlgorithmConfigurationImpl::GetConfiguration(QORSoftwareConfiguration_var& configuration,
                                                          int& isConfigToStore) {
  // The kind of feature only chooses how a first configuration is made: the cached one of a running build
  // answers for either kind, so the kind is not asked again at each reading during the build.
  const HRESULT result = !cached_ && IsSickFeature() ? GetConfigurationForSickFeature(configuration, isConfigToStore)
                                                     : CachedGet(Mode::Normal, configuration, isConfigToStore);
  // The status is read from the attribute even when the cache answered. S_FALSE tells the caller
  // that the feature is not authorized, and the configuration is still handed out with it.
  QORMfConfigStatus status = QORMfConfigInvalid;
  if (SUCCEEDED(GetConfigurationStatus(status)) && status == QORMfConfigNotAuthorized) return S_FALSE;
  return result;
}

HRESULT QORMfAlgorithmConfigurationImpl::GetConfigurationForSickFeature(QORSoftwareConfiguration_var& configuration,
                                                                        int& isConfigToStore) {
  return CachedGet(Mode::SickFeature, configuration, isConfigToStore);
}

HRESULT QORMfAlgorithmConfigurationImpl::ReadConfigurationInfos(QORSoftwareConfiguration_var& configuration,
                                                                int& isConfigToStore, QORMfConfigStatus& status) {
  return ComputeConfiguration(Mode::Normal, configuration, isConfigToStore, status);
}

HRESULT QORMfAlgorithmConfigurationImpl::ReadConfigurationInfosForSickFeature(
    QORSoftwareConfiguration_var& configuration, int& isConfigToStore, QORMfConfigStatus& status) {
  return ComputeConfiguration(Mode::SickFeature, configuration, isConfigToStore, status);
}

HRESULT QORMfAlgorithmConfigurationImpl::Write(QORSoftwareConfiguration* configuration) {
  return WriteConfigurationData(StreamForAttribute(configuration));
}

// Ends the use of the cached configuration: whatever the outcome, the cache is empty afterwards.
// E_FAIL therefore covers both a failed write and the plain case where nothing was cached or the
// flag was 0.
HRESULT QORMfAlgorithmConfigurationImpl::StoreConfiguration() {
  HRESULT result = E_FAIL;
  if (cached_ && cachedToStore_ == 1) {
    try {
      result = Write(cached_.Get());
    } catch (const QORThrown&) {
      // The reset at the end is skipped when the write raises, so the cache is emptied here before
      // the error goes on.
      ResetCache();
      throw;
    }
    if (SUCCEEDED(result)) {
      result = S_OK;
      TraceStored(" ==> StoreConfig for ", cached_.Get());
    } else {
      result = E_FAIL;
    }
  }
  ResetCache();
  return result;
}

HRESULT QORMfAlgorithmConfigurationImpl::ResetCache() {
  cached_ = nullptr;
  cachedToStore_ = 0;
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::ForceConfiguration(QORSoftwareConfiguration*& configuration) {
  // A cached configuration is already in use, and a new value in the attribute would not reach its
  // users, so forcing is refused until the cache is empty.
  if (!configuration || cached_) return E_FAIL;
  QORMfConfigStatus status = QORMfConfigInvalid;
  GetConfigurationStatus(status);
  // The range test depends on the order in which the statuses are declared; a status inserted
  // between these two would be accepted here.
  if (status < QORMfConfigNotValuated || status > QORMfConfigValuated) return E_FAIL;
  if (FAILED(Write(configuration))) return E_FAIL;
  TraceStored(" *** FORCE CONFIG ***  Store new Config for ", configuration);
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::GetCachedConfiguration(QORSoftwareConfiguration_var& configuration,
                                                                int& isConfigToStore) {
  configuration = cached_;
  isConfigToStore = cachedToStore_;
  return S_OK;
}

HRESULT QORMfAlgorithmConfigurationImpl::InitializeOpenConfiguration() {
  TraceInitialize("ForSickHYXFtr");
  return WriteConfigurationData(_SEQUENCE_octet{kOpenMark});
}

HRESULT QORMfAlgorithmConfigurationImpl::InitializeConfig() {
  // An empty label is not a null one: null selects the "Create" title, "" the "Initialize" title.
  // Nothing but the trace happens here, the attribute is not written.
  TraceInitialize("");
  return S_OK;
}

void QORMfAlgorithmConfigurationImpl::TraceInitialize(const char* label) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Config)) return;
  QORMfTrace::trace << (label ? " --- Initialize AlgoConfig Attribute for "
                              : " --> Create AlgoConfig Attribute Repository for ");
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
  if (label) QORMfTrace::trace << " " << label;
  QORMfTrace::trace << QORMfTraceManip::endl;
}

void QORMfAlgorithmConfigurationImpl::TraceStored(const char* title, QORSoftwareConfiguration* configuration) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Config)) return;
  QORMfTrace::trace << title;
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
  QORMfTrace::trace << " : " << static_cast<const void*>(configuration) << QORMfTraceManip::endl;
}
