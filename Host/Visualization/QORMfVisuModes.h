#pragma once
// The process-wide modes of the modeler's visualization: the visu events mode tells the notifiers of
// features what they may send (4: deletions only, while a command rebuilds the visualization itself).

#include <cstdint>

class QORMfVisuModes {
 public:
  /// The mode in which notifiers send nothing but deletions.
  static constexpr std::int32_t kDeletionsOnly = 4;

  /// 0 until a mode is set.
  static std::int32_t GetVisuEventsMode();
  static void SetVisuEventsMode(std::int32_t mode);

  /// 1 (the default) when documents opened only to be shown or exported are unloaded once done with.
  static int IsNewVisuMode();
  static void SetNewVisuMode(int on);
};
