#pragma once
// The listing of every algorithm configuration stored on a part, for debug dumps.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"

class QORIZviPartAlgoConfigsPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartAlgoConfigsPriv);

 public:
  /// One entry per configuration feature of the part's list, in its order; `configs` must be empty on entry.
  virtual HRESULT ListConfigs(std::unique_ptr<QORConfigOnPart[]>& configs, unsigned int& count) = 0;
};
using QORIZviPartAlgoConfigsPriv_var = QORHandle<QORIZviPartAlgoConfigsPriv>;
