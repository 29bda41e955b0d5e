// The base of the data-model checks: the objects to check, the level filter, the run of one check or of all
// five in a row, and the save that a run may request at its end.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

#include <memory>
#include <vector>

#include "Kivaform/QORZvrChecks/QORZvrAggregationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrBackupStartupCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSolidCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSurfacicCheck.h"

HRESULT QORZvrModelCheck::SetObjectsToCheck(const QORListValQORBaseUnknown_var& objects) {
  objects_ = objects;
  return S_OK;
}

HRESULT QORZvrModelCheck::SetObjectToCheck(const QORBaseUnknown_var& object) {
  objects_.RemoveAll();
  objects_.Append(object);
  return S_OK;
}

HRESULT QORZvrModelCheck::SetInvalidityLevel(QORZvrCheckInvalidity::Level level) {
  level_ = level;
  return S_OK;
}

HRESULT QORZvrModelCheck::Run() { return E_FAIL; }

HRESULT QORZvrModelCheck::RunAllChecks() {
  std::vector<std::unique_ptr<QORZvrModelCheck>> checks;
  checks.push_back(std::make_unique<QORZvrSolidCheck>());
  checks.push_back(std::make_unique<QORZvrOrderingCheck>());
  checks.push_back(std::make_unique<QORZvrAggregationCheck>());
  checks.push_back(std::make_unique<QORZvrBackupStartupCheck>());
  checks.push_back(std::make_unique<QORZvrSurfacicCheck>());
  HRESULT result = S_OK;
  for (const auto& check : checks) {
    check->SetObjectsToCheck(objects_);
    const HRESULT checked = check->Run();
    if (checked < 0) return checked;
    if (checked > 0) {
      check->GetInvalidities(findings_);
      result = checked;
    }
  }
  if (level_ != 0 && QORZvrCheckFilterInvalidities(level_, findings_) == 0) result = S_OK;
  return result;
}

HRESULT QORZvrModelCheck::GetInvalidities(QORListValQORZvrCheckInvalidity& findings) const {
  if (findings_.IsEmpty()) return 1;
  findings.Append(findings_);
  return S_OK;
}

void QORZvrModelCheck::SaveIfRequested(const QORIPrtPart_var& part, HRESULT result) {
  (void)part;
  const char* request = QORZvrCheckEngine::_SaveCheck;
  if (!request || (request[0] != 'E' && request[0] != 'W') || result < 0 || findings_.IsEmpty()) return;
  const QORZvrCheckInvalidity::Level wanted = request[0] == 'E' ? 0x2 : 0x100;
  for (const QORZvrCheckInvalidity& finding : findings_)
    if (finding.GetLevel() & wanted) return;  // the finding that would be saved; this library saves nothing
}
