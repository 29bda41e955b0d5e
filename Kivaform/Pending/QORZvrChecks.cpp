// The checks that the model check engine runs and that are not written yet: each refuses to run.

#include "Kivaform/QORZvrChecks/QORZvrAggregationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrBackupStartupCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSolidCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSurfacicCheck.h"

HRESULT QORZvrOrderingCheck::Run() { return E_NOTIMPL; }

HRESULT QORZvrAggregationCheck::Run() { return E_NOTIMPL; }

HRESULT QORZvrSolidCheck::Run() { return E_NOTIMPL; }

HRESULT QORZvrBackupStartupCheck::Run() { return E_NOTIMPL; }

HRESULT QORZvrSurfacicCheck::Run() { return E_NOTIMPL; }

HRESULT QORZvrImplementationCheck::CheckResults(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                                                QORListValQORZvrCheckInvalidity& findings) {
  return E_NOTIMPL;
}

void QORZvrImplementationCheck::CleanData() {}

HRESULT QORZvrSimulationCheck::Run(const QORString& name, const QORListValQORBaseUnknown_var& objects,
                                   QORListValQORZvrCheckInvalidity& findings) {
  return E_NOTIMPL;
}
