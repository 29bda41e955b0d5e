// The version tables of B-rep features: levels and versions by name or number, the software modification
// that records the level, and its forcing.

#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"

#include <array>

#include "Host/Modeler/BRepFeatures/QORMfBRepInternalPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"

namespace {

struct NamedVersion {
  short level;
  double version;
  const wchar_t* suffix;
};

/// The R29 level: present only while the host switch is on.
constexpr short kR29Level = 7;

// The level-0 versions come first, in this order, so that a name finds the oldest of them.
constexpr std::array<NamedVersion, 10> kVersions{{
    {0, MFBRepVersion_KVL2, L"KVL2"},
    {0, MFBRepVersion_KVL3, L"KVL3"},
    {0, MFBRepVersion_KVL3_SP2, L"KVL3_SP2"},
    {1, MFBRepVersion_KVL9, L"KVL9"},
    {2, MFBRepVersion_KVL11, L"KVL11"},
    {3, MFBRepVersion_KVL13, L"KVL13"},
    {4, MFBRepVersion_KVL13_GA, L"KVL13_GA"},
    {5, MFBRepVersion_KVL14, L"KVL14"},
    {6, MFBRepVersion_KVL15, L"KVL15"},
    {kR29Level, MFBRepVersion_KVL29_like, L"KVL29"},
}};

bool InTable(const NamedVersion& named) {
  return named.level != kR29Level || QORMfBRepInternalPriv::QORMFBREPINTERNALPRIV_CHANGE_VERSION_TO_R29();
}

const short kMaxLevel = QORMfBRepInternalPriv::GetCurrenLevelOfMfBRepVersion();

/// The B-rep modification, known to the running software at its maximum level from load on. A new
/// configuration does not hold it: a B-rep feature adds it at the level it was made with, which a level
/// already there would keep from being recorded.
QORSoftwareModification& BRepModification() {
  static QORSoftwareModification modification = [] {
    QORSoftwareConfiguration::RegisterModification(QORZvrBrepConfigTools::kBRepModificationNumber, kMaxLevel, 0);
    return QORSoftwareModification(QORZvrBrepConfigTools::kBRepModificationIdentifier,
                                   QORZvrBrepConfigTools::kBRepModificationNumber, kMaxLevel);
  }();
  return modification;
}
[[maybe_unused]] const bool kRegisteredAtLoad = (BRepModification(), true);

}  // namespace

HRESULT QORZvrBrepConfigTools::GetBRepLevelFromBRepVersion(double version, short& level) {
  level = 0;
  for (const NamedVersion& named : kVersions)
    if (named.version == version && InTable(named)) level = named.level;
  return S_OK;
}

HRESULT QORZvrBrepConfigTools::GetBRepVersionFromBRepLevel(short level, double& version) {
  version = MFBRepVersion_UNKNOWN;
  if (level <= 0) return E_FAIL;
  for (const NamedVersion& named : kVersions) {
    if (named.level != level || !InTable(named)) continue;
    version = named.version;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORZvrBrepConfigTools::GetNameFromBRepVersion(double version, const QORUnicodeString& prefix,
                                                      QORUnicodeString& name) {
  name = QORUnicodeString();
  for (const NamedVersion& named : kVersions) {
    if (named.version != version || !InTable(named)) continue;
    name = prefix + QORUnicodeString(named.suffix);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORZvrBrepConfigTools::GetBRepVersionFromName(QORUnicodeString prefix, QORUnicodeString name, double& version) {
  version = MFBRepVersion_UNKNOWN;
  for (const NamedVersion& named : kVersions) {
    if (!InTable(named) || prefix + QORUnicodeString(named.suffix) != name) continue;
    version = named.version;
    return S_OK;
  }
  return E_FAIL;
}

void QORZvrBrepConfigTools::GetLastBRepVersion(double& version) { GetBRepVersionFromBRepLevel(kMaxLevel, version); }

short QORZvrBrepConfigTools::GetBrepLevelModif(QORSoftwareConfiguration* configuration) {
  if (!configuration) return -1;
  return static_cast<short>(configuration->GetLevel(kBRepModificationNumber));
}

short QORZvrBrepConfigTools::GetBrepMaxModifLevel() { return kMaxLevel; }

short QORZvrBrepConfigTools::GetMaxBrepLevelModif() { return static_cast<short>(BRepModification().GetCurrentLevel()); }

QORSoftwareModification QORZvrBrepConfigTools::GetCurBrepModif() { return BRepModification(); }

HRESULT QORZvrBrepConfigTools::SetCurBrepModifLevel(short level) {
  BRepModification().SetCurrentLevel(level);
  return S_OK;
}

void QORZvrBrepConfigTools::ForceBrepLevelModif(QORSoftwareConfiguration* configuration, short level) {
  if (!configuration || GetBrepLevelModif(configuration) == level || level > GetMaxBrepLevelModif()) return;
  SetCurBrepModifLevel(level);
  configuration->ForceModification(kBRepModificationNumber, BRepModification().GetCurrentLevel());
  SetCurBrepModifLevel(kMaxLevel);
}
