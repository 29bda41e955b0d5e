#pragma once
// The host's redraw of tree nodes: nothing is drawn, each request is recorded (QORVisuRecorder).

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIRedrawEvent.h"

class QORRedrawEventExt : public QORIRedrawEvent {
  QOR_CLASS(QORRedrawEventExt);

 public:
  void Redraw() override;
  void RedrawChildren() override;
};
