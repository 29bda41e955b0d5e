#pragma once
// The process-wide modes of the modeler's visualization: the visu events mode tells the notifiers of
// features what they may send (4: deletions only, while a command rebuilds the visualization itself), and
// the duplicate check tells graphic properties whether a write that changes nothing is passed over.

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

  /// 1 (the default) when a graphic property written with the value it holds already is a duplicate, which
  /// changes nothing and tells no one; 0 when every write is kept and announced.
  static int GetCheckForDuplicates();
  static void SetCheckForDuplicates(int on);
};
