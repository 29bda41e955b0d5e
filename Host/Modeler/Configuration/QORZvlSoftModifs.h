#pragma once
// The software modifications of a part's algorithm configurations, besides "GP_GN": each a number
// under which configurations record it and the level at which the running software adds it.

#include <cstdint>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"

/// What every part modification does with a configuration.
template <std::int32_t Number, int Level>
class QORZvlSoftModifOf {
 public:
  static constexpr std::int32_t Id = Number;
  static constexpr int CurrentLevel = Level;

  /// Adds the modification at its current level when the configuration has none.
  static void CreateZvrSoftModif(QORSoftwareConfiguration& configuration) {
    configuration.AddModification(Id, CurrentLevel);
  }
  /// Records the modification at its current level, replacing what the configuration recorded.
  static void GetZvrSoftModif(QORSoftwareConfiguration& configuration) {
    configuration.ForceModification(Id, CurrentLevel);
  }
  /// The level the configuration records; -1 when it has none.
  static int GetZvrSoftModifValueInConfig(const QORSoftwareConfiguration& configuration) {
    return configuration.GetLevel(Id);
  }
  static int GetCurrentLevel() { return CurrentLevel; }
};

/// Graphic properties exported with the part.
class QORZvlSoftModifGP_EXPORT : public QORZvlSoftModifOf<2007, 1> {};
/// The infrastructure of graphic properties and attributes on sub-elements: its level selects how far the
/// connexity of a selected element is followed back (from 400, then from 500).
class QORZvlSoftModifGPAndAttrInfra : public QORZvlSoftModifOf<2002, 500> {};
/// How the 3D visualization of bodies is built: from 100 the bag representation and the recompute of
/// visualization trees, from 200 non-linear branches for unordered sets.
class QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO : public QORZvlSoftModifOf<2004, 200> {};
/// Graphic properties of 3D visualization.
class QORZvlSoftModifGP_3D : public QORZvlSoftModifOf<2005, 1> {};
/// How applicative attributes are retrieved.
class QORZvlSoftModifAPPLICATIVE_ATTRIBUTES_RETRIEVING : public QORZvlSoftModifOf<2006, 1> {};
