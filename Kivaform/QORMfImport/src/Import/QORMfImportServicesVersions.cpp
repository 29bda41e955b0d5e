// The two software modifications of the import: the import modification, whose level in a part's
// configuration is the part's import level and gives its import version, and the update-with-synchro-setting
// modification. A configuration keeps the level it was stamped with for the life of the feature.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportServicesVersions";

constexpr const char* kImportIdentifier = "ad70bff4-61a9-11d5-803f-001083ff913c";
constexpr std::int32_t kImportNumber = 0x0AD70BFF;
constexpr const char* kSynchroSettingIdentifier = "83d5722f-94c8-4105-89e4-f43da4760cf1";
constexpr std::int32_t kSynchroSettingNumber = 0x083D5722;
constexpr int kSynchroSettingLevel = 1;

/// The import level of this process: bridges inside a part, no bridge for imported sub-elements, or the
/// ordinary level.
short ChosenImportLevel() {
  if (QORMfBRepFLAGS::BRIDGE_INTRA_PART()) return 5;
  if (QORMfBRepFLAGS::INACTIVE_BRIDGE_IMPORT_SUBELEM()) return 2;
  return 4;
}

/// The level chosen when the modification was made, to which a forced level returns.
const short& LoadTimeLevel() {
  static const short level = ChosenImportLevel();
  return level;
}

QORSoftwareModification& ImportModification() {
  static QORSoftwareModification modification = [] {
    QORSoftwareConfiguration::RegisterModification(kImportNumber, LoadTimeLevel(), 0);
    return QORSoftwareModification(kImportIdentifier, kImportNumber, LoadTimeLevel());
  }();
  return modification;
}

QORSoftwareModification& SynchroSettingModification() {
  static QORSoftwareModification modification = [] {
    QORSoftwareConfiguration::RegisterModification(kSynchroSettingNumber, kSynchroSettingLevel, 0);
    return QORSoftwareModification(kSynchroSettingIdentifier, kSynchroSettingNumber, kSynchroSettingLevel);
  }();
  return modification;
}

[[maybe_unused]] const bool kRegisteredAtLoad = (ImportModification(), SynchroSettingModification(), true);

void RequireConfiguration(const QORSoftwareConfiguration* configuration, int line) {
  if (!configuration)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, line, QORUnicodeString(L"iConfig"));
}

/// The level the configuration records for the modification, 0 when it records none.
short LevelIn(const QORSoftwareConfiguration& configuration, const QORSoftwareModification& modification) {
  const int level = configuration.GetLevel(modification.GetNumber());
  return static_cast<short>(level < 0 ? 0 : level);
}

}  // namespace

short QORMfImportServices::GetImportLevelModif(QORSoftwareConfiguration* configuration) {
  RequireConfiguration(configuration, __LINE__);
  return LevelIn(*configuration, ImportModification());
}

short QORMfImportServices::GetCurrentImportLevelModif() {
  return static_cast<short>(ImportModification().GetCurrentLevel());
}

void QORMfImportServices::ForceImportLevelModif(QORSoftwareConfiguration* configuration, short level) {
  RequireConfiguration(configuration, __LINE__);
  if (GetImportLevelModif(configuration) == level || level > GetCurrentImportLevelModif()) return;
  QORSoftwareModification& modification = ImportModification();
  modification.SetCurrentLevel(level);
  configuration->ForceModification(modification.GetNumber(), modification.GetCurrentLevel());
  modification.SetCurrentLevel(LoadTimeLevel());
}

void QORMfImportServices::PutImportVersion(short version, QORSoftwareConfiguration* configuration) {
  RequireConfiguration(configuration, __LINE__);
  const QORSoftwareModification& modification = ImportModification();
  if (version != modification.GetCurrentLevel()) QORMfRaiseInternal(kSource, L"invalid version for Import");
  configuration->AddModification(modification.GetNumber(), modification.GetCurrentLevel());
}

int QORMfImportServices::GetImportVersion(QORSoftwareConfiguration* configuration) {
  if (!configuration) return 0;
  switch (GetImportLevelModif(configuration)) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 3;
    case 4:
    case 5:
      return 5;
    default:
      return 0;
  }
}

HRESULT QORMfImportServices::AddImportUpdateWithSynchroSettingModif(QORSoftwareConfiguration* configuration) {
  if (!configuration) return E_FAIL;
  const QORSoftwareModification& modification = SynchroSettingModification();
  if (LevelIn(*configuration, modification) != 0) return S_FALSE;
  configuration->ForceModification(modification.GetNumber(), modification.GetCurrentLevel());
  return S_OK;
}

short QORMfImportServices::GetCurrentImportLevelUpdateWithSynchroSettingModif() { return kSynchroSettingLevel; }

short QORMfImportServices::GetImportLevelUpdateWithSynchroSettingModif(QORSoftwareConfiguration* configuration) {
  RequireConfiguration(configuration, __LINE__);
  return LevelIn(*configuration, SynchroSettingModification());
}
