#pragma once
// Slave geometry for the tests of this folder: an element whose master is the feature its "Master" link
// names. It extends the slave late types that the tests declare.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Runtime/QORMetaClass.h"

class QORTestMasterLinkSlave : public QORISlaveGeometry {
  QOR_CLASS(QORTestMasterLinkSlave);

 public:
  int IsSlave() const override { return 1; }
  QORISpecObject_var IsSlaveTo() const override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    return access->GetSpecObject(access->GetAttrKey("Master"));
  }
};
