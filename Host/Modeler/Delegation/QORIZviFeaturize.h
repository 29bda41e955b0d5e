#pragma once
// Featurizing under contracts: an element that can be made into a persistent B-rep feature whose
// resolution a contract governs.

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"

class QORIZviFeaturize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFeaturize);

 public:
  /// Builds the B-rep feature of this element under the B-rep feature contract and the resolution
  /// contract; S_OK with the feature, a failure status otherwise.
  virtual HRESULT BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract, const QORIZviContract_var& contract,
                               QORIMfBRep_var& brepFeature) = 0;
};
using QORIZviFeaturize_var = QORHandle<QORIZviFeaturize>;
