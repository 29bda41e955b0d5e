// The process-wide visualization mode of the modeler: the one object, and the setting of the mode.

#include "Kivaform/QORZvrPrtCont/QORMuiVisuManage.h"

namespace {
QORMuiVisuManageInternal*& TheObject() {
  static QORMuiVisuManageInternal* object = nullptr;
  return object;
}
}  // namespace

QORMuiVisuManage* QORMuiVisuManage::GetIt() { return QORMuiVisuManageInternal::GetIt(); }

void QORMuiVisuManage::SetVisuMode(VisuMode mode) {
  if (QORMuiVisuManageInternal* object = TheObject()) object->SetVisuMode(mode);
}

QORMuiVisuManageInternal* QORMuiVisuManageInternal::GetIt() {
  // Kept until the process ends: model events read it from static destructors too.
  if (!TheObject()) TheObject() = new QORMuiVisuManageInternal();
  return TheObject();
}
