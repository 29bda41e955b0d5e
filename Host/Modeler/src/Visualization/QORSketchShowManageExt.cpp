// Whether a sketch is shown in the 3D view.

#include "Host/Modeler/Visualization/QORSketchShowManageExt.h"

#include "Host/Visualization/QORIGraphicProperties.h"

QOR_REGISTER(QORSketchShowManageExt).Kind(2).Extends("Sketch").Answers<QORIZvuShowManage>();

int QORSketchShowManageExt::IsToBeShown(const QORBaseUnknown_var& object) {
  if (!object) return 0;
  const auto properties = As<QORIGraphicProperties>(object);
  return !properties || properties->GetShowAttr() == QORShowAttr ? 1 : 0;
}
