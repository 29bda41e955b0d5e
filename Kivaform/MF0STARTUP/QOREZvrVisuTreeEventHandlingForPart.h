#pragma once
// The part's share of keeping its visualization trees up to date inside the model: a modification of the
// part reaches every body and set of it, an appended or removed child hears of it itself; the bodies and
// sets do the work.
//
// An extension of the late type "MechanicalPart".

#include "Host/Modeler/Visualization/QORIZviVisuTreeEventHandling.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZvrVisuTreeEventHandlingForPart : public QOREZvrVisuTreeEventHandlingAdapter {
  QOR_CLASS(QOREZvrVisuTreeEventHandlingForPart);

 public:
  HRESULT HandleEvent(QORNotification& notification) override;

 private:
  HRESULT HandToEveryTool(QORNotification& notification);
  HRESULT HandToChild(QORNotification& notification, QORBaseUnknown* child);
};
