// The simulations that the check engine runs on objects, by name.

#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"

HRESULT QORZvrSimulationCheck::Run(const QORString& name, const QORListValQORBaseUnknown_var& objects,
                                   QORListValQORZvrCheckInvalidity& findings) {
  if (name != QORString("Replace")) return S_OK;
  bool failed = false, found = false;
  for (const QORBaseUnknown_var& object : objects) {
    const HRESULT answer = CheckReplace(object, findings);
    if (FAILED(answer)) failed = true;
    if (answer == 1) found = true;
  }
  findings.RemoveDuplicates();
  if (failed) return E_FAIL;
  return found ? 1 : S_OK;
}
