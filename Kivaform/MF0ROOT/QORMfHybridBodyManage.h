#pragma once
// Answers what other code asks about a hybrid body ("HybridBody"): as for a body, but only its solid shape
// features count.
//
// A data extension of the late type "HybridBody", which is registered beside "MechanicalTool" and is not a
// kind of it.

#include "Kivaform/MF0ROOT/QORMfToolManage.h"

class QORMfHybridBodyManage : public QORMfToolManage {
  QOR_CLASS(QORMfHybridBodyManage);

 protected:
  bool IsShapeFeature(const QORISpecObject_var& child) override { return IsSolidShapeFeature(child); }
};
