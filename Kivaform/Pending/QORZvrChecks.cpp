// The checks that the model check engine runs and that are not written yet: each refuses to run.

#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"

HRESULT QORZvrSimulationCheck::CheckReplace(const QORBaseUnknown_var& object,
                                            QORListValQORZvrCheckInvalidity& findings) {
  return E_NOTIMPL;
}
