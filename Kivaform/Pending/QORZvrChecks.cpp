// The checks that the model check engine runs and that are not written yet: each refuses to run.

#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"

HRESULT QORZvrImplementationCheck::CheckResults(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                                                QORListValQORZvrCheckInvalidity& findings) {
  return E_NOTIMPL;
}

void QORZvrImplementationCheck::CleanData() {}

HRESULT QORZvrSimulationCheck::CheckReplace(const QORBaseUnknown_var& object,
                                            QORListValQORZvrCheckInvalidity& findings) {
  return E_NOTIMPL;
}
