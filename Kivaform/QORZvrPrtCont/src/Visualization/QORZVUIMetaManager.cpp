// The types that the visualization compares objects with, found once: shape feature, tool, sketch and
// the sketch activation notifications.

#include "Kivaform/QORZvrPrtCont/QORZVUIMetaManager.h"

#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace {
/// The type of that name, looked up until it is known and then kept.
const QORLateType* Cached(const QORLateType*& cache, const char* name) {
  if (!cache) cache = QORLateType::Find(name);
  return cache;
}
}  // namespace

const QORLateType* QORZVUIMetaManager::QORSketchUIActivate() {
  static const QORLateType* type = nullptr;
  return Cached(type, "QORSketchUIActivate");
}

const QORLateType* QORZVUIMetaManager::QORSketchUIDesactivate() {
  static const QORLateType* type = nullptr;
  return Cached(type, "QORSketchUIDesactivate");
}

const QORLateType* QORZVUIMetaManager::MechanicalShapeFeature() {
  static const QORLateType* type = nullptr;
  return Cached(type, MfShapeFeature);
}

const QORLateType* QORZVUIMetaManager::MechanicalTool() {
  static const QORLateType* type = nullptr;
  return Cached(type, MfTool);
}

const QORLateType* QORZVUIMetaManager::Sketch() {
  static const QORLateType* type = nullptr;
  return Cached(type, "Sketch");
}
