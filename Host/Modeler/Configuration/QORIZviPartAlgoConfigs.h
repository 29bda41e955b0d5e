#pragma once
// The algorithm configurations stored on a part, one per kind, and the readers that find a part's
// configuration of one kind.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORGuid.h"

/// The kinds of part configurations.
inline constexpr GUID IID_VISU_3D_SOFT_CONFIGURATION = {
    0x64e47565, 0x536a, 0x4e1a, {0xbd, 0xa8, 0x78, 0x90, 0x0c, 0x81, 0x5a, 0x87}};
inline constexpr GUID IID_COLOR_SOFT_CONFIGURATION = {
    0x41e2860e, 0x0000, 0xb81f, {0x51, 0x96, 0x32, 0x63, 0x00, 0x00, 0x00, 0x91}};
inline constexpr GUID IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION = {
    0xf39d64f5, 0x8bf8, 0x4a58, {0xb8, 0x08, 0x1f, 0xc5, 0x93, 0x0f, 0xc5, 0x09}};

/// Keeps a part's configurations: handed out from a cache until they are stored in the document.
class QORIZviPartAlgoConfigs : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartAlgoConfigs);

 public:
  /// Writes the cached configuration of the kind: S_FALSE when the kind is already stored.
  virtual HRESULT StoreConfig(const GUID* id) = 0;
  /// The configuration of the kind: the cached one, the stored one, or a new one when there is none. Empty on
  /// failure.
  virtual HRESULT GetConfig(const GUID* id, QORSoftwareConfiguration_var& configuration) = 0;
  /// Replaces the stored configuration of the kind: S_FALSE when the kind is not stored.
  virtual HRESULT ReplaceConfig(const GUID* id, QORSoftwareConfiguration* configuration) = 0;
  /// S_OK when a stored configuration was removed, S_FALSE when none was stored.
  virtual HRESULT RemoveConfig(const GUID* id) = 0;
  /// S_OK when the part holds a readable configuration of the kind.
  virtual HRESULT IsConfigStored(const GUID* id) = 0;
};
using QORIZviPartAlgoConfigs_var = QORHandle<QORIZviPartAlgoConfigs>;

/// The part's configuration of one kind; asked of a feature, that of the feature's part. Empty when there is no part or
/// it keeps no configurations. A kind the part has not stored gives a new configuration, as the part hands it out.
QORSoftwareConfiguration_var QORZvlRetrieveConfigOnPart(const QORBaseUnknown_var& part, const GUID& kind);

class QORZvlVisu3DAlgoConfig {
 public:
  static QORSoftwareConfiguration_var RetrieveConfigOnPart(const QORBaseUnknown_var& part) {
    return QORZvlRetrieveConfigOnPart(part, IID_VISU_3D_SOFT_CONFIGURATION);
  }
};

class QORZvlGPAlgoConfig {
 public:
  static QORSoftwareConfiguration_var RetrieveConfigOnPart(const QORBaseUnknown_var& part) {
    return QORZvlRetrieveConfigOnPart(part, IID_COLOR_SOFT_CONFIGURATION);
  }
};

class QORZvlApplicativeAttributesAlgoConfig {
 public:
  static QORSoftwareConfiguration_var RetrieveConfigOnPart(const QORBaseUnknown_var& part) {
    return QORZvlRetrieveConfigOnPart(part, IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION);
  }
};
