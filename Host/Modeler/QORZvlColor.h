#pragma once
// The live modeler's colour questions on features.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvlColor {
 public:
  QORZvlColor() = delete;

  /// 1 when a feature above this one is a live shape structure that lists it among its live features.
  static int BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature);

  /// 1 when the part of the feature (the feature itself, or its nearest father that tells its graphic-property
  /// behaviour) keeps its colours on naming nodes; 0 otherwise, and for an object in no part.
  static unsigned char COLORS_ON_NODES(const QORBaseUnknown_var& feature);

  /// The priority that a colour priority read from a node or a scope stands for today. Parts of earlier
  /// releases numbered the feature, sub-element and node-owned priorities 1 to 5; every other value is
  /// already a current one.
  static std::uint16_t ManagePriorityLegacy(std::uint16_t priority);
};
