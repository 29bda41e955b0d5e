#pragma once
// The removal of a stored target with side drops its subscription to its element's deletion first.
//
// An extension of the late type "SymbolicGroupTargetWithSide".

#include "Host/Features/QORSpecLifeCycleObjectExt.h"

class QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide : public QORSpecLifeCycleObjectExt {
  QOR_CLASS(QOREZvrLifeCycleObjectSymbolicGroupTargetWithSide);

 public:
  void remove(int mode) override;
};
