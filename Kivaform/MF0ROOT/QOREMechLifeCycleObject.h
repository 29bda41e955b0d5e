#pragma once
// The removal of bodies, geometrical sets and the part: the feature's notifier hears of the deletion before
// the feature modeler removes the object.

#include "Host/Features/QORSpecLifeCycleObjectExt.h"

class QOREMechLifeCycleObject : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(QOREMechLifeCycleObject);

 public:
  /// With `mode` 0 the notifier is told first; then the modeler's removal runs.
  void remove(int mode) override;
};

/// The same removal for the part.
class QOREMechLifeCycleObjectPart : public QOREMechLifeCycleObject {
  QOR_CLASS(QOREMechLifeCycleObjectPart);

 public:
  void remove(int mode) override;
};
