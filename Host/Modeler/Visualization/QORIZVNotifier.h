#pragma once
// The messages a feature sends to whoever shows the part: its error status changed, a child left or
// arrived, it is being deleted, it was modified, it is under construction, it was created, the part's current feature
// changed, the position of a child changed, its activity changed, it was hidden or shown, its main input was
// replaced, an object is displayed on its behalf for a while.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZVNotifier : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZVNotifier);

 public:
  /// 1 when the feature now carries an update error, 0 when it no longer does.
  virtual HRESULT IChangeErrorStatus(int status) = 0;
  virtual HRESULT IRemove(QORBaseUnknown* child) = 0;
  /// The feature is being deleted.
  virtual HRESULT IAmDeleted() = 0;
  virtual HRESULT IAppend(QORBaseUnknown* child) = 0;
  virtual HRESULT IAmUnderConstruction() = 0;
  /// The feature changed; mode 1 asks that it be shown again.
  virtual HRESULT IAmModified(int mode) = 0;
  /// The feature was just made and aggregated.
  virtual HRESULT IAmCreated() = 0;
  /// The part's current feature went from `previous` to `current`.
  virtual HRESULT IChangeCurrent(QORBaseUnknown* previous, QORBaseUnknown* current) = 0;
  /// A child moved inside its family.
  virtual HRESULT IChangeComponent(QORBaseUnknown* child) = 0;
  /// The body's status changed; for a geometrical set, 1 when it became unordered, 0 when ordered.
  virtual HRESULT IChangeBodyStatus(int status) = 0;
  /// The feature's activity changed: `active` points at 1 after an activation, 0 after a deactivation.
  virtual HRESULT IChangeActivity(int* active) = 0;
  /// A body of the feature's result is about to be destroyed.
  virtual HRESULT IHaveADestroyedTopologicalBody(QORBaseUnknown* body) = 0;
  /// The feature was hidden (non-zero) or shown again (0).
  virtual HRESULT IChangeHideStatus(int hidden) = 0;
  /// A body became visible (non-zero) or invisible under its father.
  virtual HRESULT IChangeVisuStatus(int visible) = 0;
  /// The main input of the feature was replaced.
  virtual HRESULT IChangeMainInput(QORISpecObject* oldInput, QORISpecObject* newInput) = 0;
  /// `object` is displayed for a while on behalf of the feature: modes 0 and 1 show it, 2 ends the display.
  virtual HRESULT IChangeDisplayStatus(QORBaseUnknown* object, int mode) = 0;
};
using QORIZVNotifier_var = QORHandle<QORIZVNotifier>;

/// The construction state of a geometrical element's notifier: 0 made, 1 under construction, 2 modified
/// since its construction.
class QORIZVNotifierPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZVNotifierPriv);

 public:
  virtual void SetConstructionState(const int& state) = 0;
  /// Writes the state into `state` and returns it.
  virtual int GetConstructionState(int& state) = 0;
};
using QORIZVNotifierPriv_var = QORHandle<QORIZVNotifierPriv>;
