#pragma once
// The types of a few features and notifications that the visualization compares objects with, found by
// name once and kept for the life of the process.

#include "Host/Runtime/QORMetaClass.h"

class QORZVUIMetaManager {
 public:
  static const QORLateType* QORSketchUIActivate();
  static const QORLateType* QORSketchUIDesactivate();
  static const QORLateType* MechanicalShapeFeature();
  static const QORLateType* MechanicalTool();
  static const QORLateType* Sketch();
};
