// Services on B-rep features with contract for the rest of the modeler: the reset of a feature's delegate.

#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrServices.h"

#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"

HRESULT QORMfBrepFtrServices::ResetDelegate(const QORBaseUnknown_var& feature) {
  try {
    if (const auto classic = As<QORIZvrBrepFtrClassicPrivate>(feature)) classic->ResetContractsAndDelegate();
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}
