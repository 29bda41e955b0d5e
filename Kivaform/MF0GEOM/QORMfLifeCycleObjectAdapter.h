#pragma once
// The removal of a 3D geometrical element: its naming scope, its notifier and its update error are dealt
// with before the feature modeler removes it, and the knowledge layer hears afterwards that it is gone.
// Other life-cycle extensions derive from it and call its removal from their own.

#include "Host/Features/QORSpecLifeCycleObjectExt.h"

class QORMfLifeCycleObjectAdapter : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(QORMfLifeCycleObjectAdapter);

 public:
  /// With `mode` 0 the element is cleaned before and after the modeler's removal; otherwise only that runs.
  void remove(int mode) override;

 private:
  void ReleaseScope();
  void NotifyDeletion();
  void UnreferenceError();
  void AdviseInstanceRemoved();
};
