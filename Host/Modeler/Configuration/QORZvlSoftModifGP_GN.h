#pragma once
// The software modification "GP_GN": at level 100 or more, the graphic properties of a part live on the
// nodes of its naming graph.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORZvlSoftModifGP_GN {
 public:
  static constexpr std::int32_t Id = 2001;
  static constexpr int CurrentLevel = 100;

  /// Adds the modification to the configuration at its current level.
  static void CreateZvrSoftModif(QORSoftwareConfiguration& configuration) {
    configuration.AddModification(Id, CurrentLevel);
  }
  /// The level the configuration records; -1 when it has none.
  static int GetZvrSoftModifValueInConfig(const QORSoftwareConfiguration& configuration) {
    return configuration.GetLevel(Id);
  }
  static int GetCurrentLevel() { return CurrentLevel; }
  /// Records the modification at its current level, replacing what the configuration recorded.
  static void GetZvrSoftModif(QORSoftwareConfiguration& configuration) {
    configuration.ForceModification(Id, CurrentLevel);
  }
};
