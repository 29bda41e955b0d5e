#pragma once
// Writes the features of a feature container to the trace stream: number, name, type, super type and father.
//
// An extension of the late type "QORFeatCont".

#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Runtime/QORMetaClass.h"

class QORISpecObject;

class QORMfDump : public QORIDump {
  QOR_CLASS(QORMfDump);

 public:
  /// The same listing at every level.
  void Dump(int level) override;

 private:
  static void DumpFeature(QORISpecObject& feature);
};
