#pragma once
// Whether the frame shows a sketch in the 3D view: a sketch is shown unless it was given the hidden show
// attribute (QORIGraphicProperties), as the user hides it.

#include "Host/Modeler/Visualization/QORIZvuShowManage.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSketchShowManageExt : public QORIZvuShowManage {
  QOR_CLASS(QORSketchShowManageExt);

 public:
  /// 1 when `object` is shown: it answers no graphic properties, or they give it the shown attribute; 0
  /// for none, and for an object hidden.
  int IsToBeShown(const QORBaseUnknown_var& object) override;
};
