#pragma once
// The software modification of the infrastructure of graphic properties and attributes on sub-elements: its
// level in a configuration selects how far the connexity of a selected element is followed back.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORZvlSoftModifGPAndAttrInfra {
 public:
  static constexpr std::int32_t Id = 2002;
  static constexpr int CurrentLevel = 500;

  /// Adds the modification to the configuration at its current level.
  static void CreateZvrSoftModif(QORSoftwareConfiguration& configuration) {
    configuration.AddModification(Id, CurrentLevel);
  }
  /// The level the configuration records; -1 when it has none.
  static int GetZvrSoftModifValueInConfig(const QORSoftwareConfiguration& configuration) {
    return configuration.GetLevel(Id);
  }
  static int GetCurrentLevel() { return CurrentLevel; }
};
