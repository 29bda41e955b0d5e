#pragma once
// The debug dump of a geometrical element: the full dump of the feature on the modeler's trace.
//
// An extension of the late type "GeometricalElement"; its object is the feature it extends.

#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfGeomElemDump : public QORIDump {
  QOR_CLASS(QORMfGeomElemDump);

 public:
  void Dump(int level) override;
};
