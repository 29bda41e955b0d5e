#pragma once
// Answers what other code asks about a hybrid body ("HybridBody"): as for a body, but only its solid shape
// features count. Its features are not wired into a chain of plugs: those requests do nothing.
//
// A data extension of the late type "HybridBody", which is registered beside "MechanicalTool" and is not a
// kind of it.

#include "Kivaform/MF0ROOT/QORMfToolManage.h"

class QORMfHybridBodyManage : public QORMfToolManage, public QORIMfTool {
  QOR_CLASS(QORMfHybridBodyManage);

 public:
  void ConnectOutputPlugs(const QORISpecObject_var&) override {}
  void ConnectInputPlugs(const QORISpecObject_var&) override {}

 protected:
  bool IsShapeFeature(const QORISpecObject_var& child) override { return IsSolidShapeFeature(child); }
};
