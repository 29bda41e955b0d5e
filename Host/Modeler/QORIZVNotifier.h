#pragma once
// The messages a feature sends to whoever shows the part: its error status changed, a child left or
// arrived, it is being deleted, it was modified, it is under construction, it was created, the part's current feature
// changed, the position of a child changed, its activity changed.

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
};
using QORIZVNotifier_var = QORHandle<QORIZVNotifier>;
