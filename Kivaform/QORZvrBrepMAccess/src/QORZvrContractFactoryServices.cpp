// Creation of the static contracts that featurization asks for by support mode.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractFactoryServices.h"

#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractInitial.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractLast.h"

HRESULT QORZvrContractFactoryServices::CreateStaticContract(int supportMode, QORIZviContract_var& contract) {
  QORBaseUnknown_var made;
  switch (supportMode) {
    case SelectingSupport:
      made = QORBaseUnknown_var(QORMake<QORZvrContractSelecting>().Get());
      break;
    case InitialSupport:
      made = QORBaseUnknown_var(QORMake<QORZvrContractInitial>().Get());
      break;
    case LastSupport:
      made = QORBaseUnknown_var(QORMake<QORZvrContractLast>().Get());
      break;
    default:
      return E_INVALIDARG;
  }
  contract = As<QORIZviContract>(made);
  return contract ? S_OK : E_FAIL;
}
