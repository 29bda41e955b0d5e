// The lists of the implementation checks and of the simulations, by which rows name them.

#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"
#include "Kivaform/QORZvrChecks/src/QORZvrImplementationCheckInterfaces.h"

HRESULT QORZvrImplementationCheck::GetListOfInterfaces(QORList<QORString>& names, QORList<QORIID>& interfaces) {
  for (const char* name : QORZvrImplementationCheckInterfaces::kNames) {
    names.Append(name);
    interfaces.Append(QORIID::Intern(name));
  }
  return S_OK;
}

HRESULT QORZvrSimulationCheck::GetCheckList(QORList<QORString>& names) {
  names.Append("Replace");
  return S_OK;
}
