#pragma once
// The version tables of B-rep features and the software modification that records their level.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

/// Static tables of B-rep feature versions: their levels in a software configuration, and their names,
/// which naming references and dumps write after a prefix. Level 7 ("KVL29") exists only while the host's
/// R29 switch is on.
class QORZvrBrepConfigTools {
 public:
  QORZvrBrepConfigTools() = delete;

  /// The identifier and the configuration number of the B-rep modification.
  static constexpr const char* kBRepModificationIdentifier = "{BA7A7F6C-DE6A-11D5-804A-001083FF913C}";
  static constexpr std::int32_t kBRepModificationNumber = 0x0BA7A7F6;

  /// The level of a version; the level-0 versions and every version outside the table give 0. S_OK.
  static HRESULT GetBRepLevelFromBRepVersion(double version, short& level);
  /// The version of levels 1 to 6 (7 under the switch); any other level gives MFBRepVersion_UNKNOWN and E_FAIL.
  static HRESULT GetBRepVersionFromBRepLevel(short level, double& version);
  /// The name of a version: the prefix and the version's suffix ("KVL2" ... "KVL15"). A version outside the
  /// table leaves the name empty and answers E_FAIL.
  static HRESULT GetNameFromBRepVersion(double version, const QORUnicodeString& prefix, QORUnicodeString& name);
  /// The version of a name, compared with prefix and suffix in table order; no match gives
  /// MFBRepVersion_UNKNOWN and E_FAIL.
  static HRESULT GetBRepVersionFromName(QORUnicodeString prefix, QORUnicodeString name, double& version);
  /// The version of the maximum level.
  static void GetLastBRepVersion(double& version);

  /// The level the configuration records for the B-rep modification; -1 without configuration.
  static short GetBrepLevelModif(QORSoftwareConfiguration* configuration);
  /// The maximum level, read once at load.
  static short GetBrepMaxModifLevel();
  /// The B-rep modification's current level.
  static short GetMaxBrepLevelModif();
  /// A copy of the B-rep modification.
  static QORSoftwareModification GetCurBrepModif();
  static HRESULT SetCurBrepModifLevel(short level);
  /// Forces the configuration's entry to `level` when it records another one and the level is not above the
  /// modification's current level; the current level is set back to the maximum afterwards.
  static void ForceBrepLevelModif(QORSoftwareConfiguration* configuration, short level);
};
