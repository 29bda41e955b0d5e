#pragma once
// Lists the configurations stored on a part, with the trace lines of the debug dumps. An extension of the
// late type "MechanicalPart".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORIZviPartAlgoConfigsPriv.h"

class QOREZviPartAlgoConfigsPriv : public QORIZviPartAlgoConfigsPriv {
  QOR_CLASS(QOREZviPartAlgoConfigsPriv);

 public:
  HRESULT ListConfigs(std::unique_ptr<QORConfigOnPart[]>& configs, unsigned int& count) override;
};
