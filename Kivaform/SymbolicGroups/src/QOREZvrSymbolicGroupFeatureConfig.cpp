// The software configuration of a group or set: making, storing and reading it.

#include "Kivaform/SymbolicGroups/QOREZvrSymbolicGroupFeatureConfig.h"

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/SymbolicGroups/src/QORZvrSymbolicGroupAttributes.h"

QOR_REGISTER(QOREZvrSymbolicGroupFeatureConfig)
    .Kind(4)
    .Component("Kivaform")
    .Extends("SymbolicGroupFeature")
    .Answers<QORIZvrSymbolicGroupFeatureConfig>();

using namespace SGAttributes;

namespace {

[[maybe_unused]] const bool kRegisteredAtLoad =
    (QORSoftwareConfiguration::RegisterModification(QOREZvrSymbolicGroupFeatureConfig::kGroupModification,
                                                    QOREZvrSymbolicGroupFeatureConfig::kModificationLevel),
     QORSoftwareConfiguration::RegisterModification(QOREZvrSymbolicGroupFeatureConfig::kSetModification,
                                                    QOREZvrSymbolicGroupFeatureConfig::kModificationLevel),
     true);

}  // namespace

QORSoftwareConfiguration_var QOREZvrSymbolicGroupFeatureConfig::NewConfiguration(std::int32_t modification) {
  auto configuration = QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
  configuration->AddModification(modification, kModificationLevel);
  return configuration;
}

HRESULT QOREZvrSymbolicGroupFeatureConfig::StoreSoftwareConfig(QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupFeatureConfig::StoreSoftwareConfig"};
  if (!configuration) return trail.Fail(1001);
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1002);
  const QOROctets bytes = configuration->Stream();
  if (bytes.empty()) return trail.Fail(1003);
  if (FAILED(access->SetOctets(Keys::GetKeySymbolicGroupFeature_AlgoConfiguration(access), bytes)))
    return trail.Fail(1004);
  return S_OK;
}

HRESULT QOREZvrSymbolicGroupFeatureConfig::GetSoftwareConfig(QORSoftwareConfiguration_var& configuration) {
  constexpr QORTrail trail{"Erreur QOREZvrSymbolicGroupFeatureConfig::GetSoftwareConfig"};
  configuration = nullptr;
  const QORISpecAttrAccess_var access = Access(Identity());
  if (!access) return trail.Fail(1001);
  const QORISpecAttrKey_var key = Keys::GetKeySymbolicGroupFeature_AlgoConfiguration(access);
  if (!key || !access->TestAttributeValue(key)) return S_FALSE;
  const QOROctets bytes = access->GetOctets(key);
  if (bytes.empty()) return trail.Fail(1002);
  return trail.Guard(1003, [&] {
    configuration = QORMake<QORSoftwareConfiguration>(bytes.data(), static_cast<long>(bytes.size()), 0);
    return S_OK;
  });
}
