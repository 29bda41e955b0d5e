#pragma once
// The versioning of the part modeler itself: the level of its own algorithms that a configuration records.
// Callers compare it with the level at which a behaviour changed to run a feature as it was first built.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORKivoVersionning {
 public:
  QORKivoVersionning() = delete;

  /// The modeler's modification number and the level of the running build.
  static constexpr std::int32_t kModificationId = 3;
  static constexpr int kCurrentLevel = 6;

  /// Adds the running build's level to the configuration when it records none; S_FALSE when it already
  /// does (its level is kept), E_INVALIDARG for a null configuration.
  static HRESULT AddKivoVersionningLevel(QORSoftwareConfiguration* configuration);
  /// The modeler level recorded in the configuration; 0 for none or a null configuration.
  static int GetKivoVersionningLevel(const QORSoftwareConfiguration* configuration);
  static int GetCurrentKivoVersionningLevel() { return kCurrentLevel; }
};
