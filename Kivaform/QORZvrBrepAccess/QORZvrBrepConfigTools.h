#pragma once
// The version tables of B-rep features.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

/// Static tables of B-rep feature versions: their names, which naming references and dumps write after a
/// prefix.
class QORZvrBrepConfigTools {
 public:
  QORZvrBrepConfigTools() = delete;

  /// The name of a version: the prefix and the version's suffix ("KVL2" ... "KVL15"). A version outside the
  /// table leaves the name empty and answers E_FAIL.
  static HRESULT GetNameFromBRepVersion(double version, const QORUnicodeString& prefix, QORUnicodeString& name);
  /// The version of a name, compared with prefix and suffix in table order; no match gives
  /// MFBRepVersion_UNKNOWN and E_FAIL.
  static HRESULT GetBRepVersionFromName(QORUnicodeString prefix, QORUnicodeString name, double& version);
};
