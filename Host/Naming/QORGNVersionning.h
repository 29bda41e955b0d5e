#pragma once
// The versioning of generic naming: the level of the naming algorithms a configuration records, so that
// a feature built once names its cells the same way in later releases.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"

/// The generic-naming modification number and the best level the running software knows.
inline constexpr std::int32_t QORGNModificationId = 2;
inline constexpr int QORGNBestLevel = 4;

/// The generic-naming level recorded in the configuration; 0 for none or a null configuration.
int GetGNVersionningLevel(const QORSoftwareConfiguration* configuration);
/// The best generic-naming level of the running software.
int GetBestGNVersionningLevel();
/// Records the generic-naming level, replacing what was recorded; E_INVALIDARG for a null configuration
/// or a level outside 1 to the best level.
HRESULT ForceGNLevelInSoftwareConfiguration(QORSoftwareConfiguration* configuration, int level);
