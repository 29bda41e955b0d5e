// Creation of the static contracts that featurization asks for by support mode.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractFactoryServices.h"

#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractInitial.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractLast.h"

HRESULT QORZvrContractFactoryServices::CreateStaticContract(int supportMode, QORIZviContract_var& contract) {
  QORBaseUnknown_var made;
  switch (supportMode) {
    case SelectingSupport:
      made = QORMake<QORZvrContractSelecting>();
      break;
    case InitialSupport:
      made = QORMake<QORZvrContractInitial>();
      break;
    case LastSupport:
      made = QORMake<QORZvrContractLast>();
      break;
    default:
      return E_INVALIDARG;
  }
  contract = As<QORIZviContract>(made);
  return contract ? S_OK : E_FAIL;
}
