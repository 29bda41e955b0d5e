#pragma once
// Turns a delegate into a persistent B-rep feature with contract, built by the B-rep feature contract on the
// delegate in place of a B-rep access.

#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrDelegateFeaturize : public QORIZviFeaturize {
  QOR_CLASS(QORZvrDelegateFeaturize);

 public:
  /// S_OK with the feature; the B-rep feature contract's failure as it answered it, else E_FAIL.
  HRESULT BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract, const QORIZviContract_var& contract,
                       QORIMfBRep_var& brepFeature) override;
};
