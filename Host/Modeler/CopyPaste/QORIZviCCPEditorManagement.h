#pragma once
// The copy-paste state of the interactive frame: whether a paste runs in an editor, the object that the user
// pastes onto with the place asked for, and the paths under which the frame shows selected features.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORPathElement.h"

/// Where a pasted element goes with respect to the object pasted onto: nowhere in particular (the inclusion
/// is only checked), into the target's father right after the target, or inside the target.
enum QORZviCCPPosition : std::int32_t { QORZviCCPNoPosition = 0, QORZviCCPAfter = 1, QORZviCCPInside = 2 };

class QORIZviCCPEditorManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviCCPEditorManagement);

 public:
  /// The mode of the path query that asks for the path of a given feature.
  static constexpr int kPathOfFeature = 2;

  /// 1 while an editor shows, so that a copy or paste runs in it; 0 in a batch.
  virtual int IsEditorActive() = 0;
  /// A new path. With `kPathOfFeature`: the path under which the frame shows `feature`, null when its leaf
  /// answers no `interfaceName` (any interface when empty). Any other mode: the path of the object pasted onto
  /// for a paste into `container` (any container when empty), with the position asked for in `position` and
  /// the feature on the path in `feature`; null when the user pastes onto nothing.
  virtual QORPathElement_var GetPath(int mode, const char* interfaceName, const QORIContainer_var& container,
                                     int& position, QORISpecObject_var& feature) = 0;
  /// The frame's copy-paste flags; the bit of value 2 is set while a paste repeats on several targets.
  virtual std::int32_t GetFlags() = 0;
  /// Tells the frame the axis system that a paste made its part's designated one, so that it shows it so.
  virtual HRESULT SetCurrentAxisSystem(const QORISpecObject_var& system) = 0;
};
using QORIZviCCPEditorManagement_var = QORHandle<QORIZviCCPEditorManagement>;

/// The frame's record of a paste: a command that pastes onto an object records its path and position here,
/// and clears them after the paste.
class QORZviCCPEditorManagement : public QORIZviCCPEditorManagement {
  QOR_CLASS(QORZviCCPEditorManagement);

 public:
  int IsEditorActive() override;
  QORPathElement_var GetPath(int mode, const char* interfaceName, const QORIContainer_var& container, int& position,
                             QORISpecObject_var& feature) override;
  std::int32_t GetFlags() override;
  /// Records the axis system, without keeping it alive.
  HRESULT SetCurrentAxisSystem(const QORISpecObject_var& system) override;
  /// The axis system last told to the frame; empty once it is gone.
  static QORISpecObject_var GetCurrentAxisSystem();

  /// Records the path pasted onto and the position asked for; a null path clears them.
  static void SetPasteTarget(const QORPathElement* path, QORZviCCPPosition position);
  static void SetFlags(std::int32_t flags);
};
