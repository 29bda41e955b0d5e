#pragma once
// Makes the resolution contracts that featurization asks for by support mode.

#include "Host/Modeler/Delegation/QORIZviContract.h"

class QORZvrContractFactoryServices {
 public:
  QORZvrContractFactoryServices() = delete;

  /// The support modes of a static contract.
  enum SupportMode { SelectingSupport = 0, InitialSupport = 1, LastSupport = 2 };

  /// A new static contract that resolves at the selecting feature (0), the initial feature (1) or the last
  /// feature (2); E_INVALIDARG for another mode.
  static HRESULT CreateStaticContract(int supportMode, QORIZviContract_var& contract);
};
