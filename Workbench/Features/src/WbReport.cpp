#include "Workbench/Features/WbReport.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/QORMfErrUpdate.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace Workbench {

namespace {
[[noreturn]] void RaiseNoReport(const QORISpecObject_var& feature) {
  auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(QORUnicodeString(L"The feature ") + (feature ? feature->GetName() : QORUnicodeString()) +
                       QORUnicodeString(L" has no procedural report."));
  error->Throw(__FILE__, __LINE__, 0);
}
}  // namespace

WbReport::WbReport(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& inputs,
                   const QORListValQORUnicodeString& keys)
    : report_(As<QORIMfProcReport>(feature)),
      factory_(WbFeatureServices::FactoryOf(feature)),
      data_(WbFeatureServices::Configuration()),
      inputs_(inputs),
      keys_(keys) {
  if (!report_ || !factory_) RaiseNoReport(feature);
  QORISpecObject_var none;
  report_->CreateProcReport(WbFeatureServices::Configuration(), inputs, keys, 0, none);
  open_ = true;
  data_.SetJournal(report_->GetRZLJournalList());
}

WbReport::~WbReport() {
  if (open_) report_->DeleteProcReport();
}

void WbReport::Name(QORCell* cell, const QORUnicodeString& key) {
  if (!cell) return;
  inputs_.Append(QORBaseUnknown_var(cell));
  keys_.Append(key);
}

void WbReport::Store(const QORBody_var& result) {
  QORBaseUnknown_var stored(result.Get());
  QORISpecObject_var none;
  // The store closes the report whether it succeeds or throws.
  open_ = false;
  if (FAILED(report_->StoreProcReport(stored, inputs_, keys_, 0, none))) {
    auto error = QORMake<QORMfErrUpdate>();
    error->SetDiagnostic(L"The result could not be named.");
    error->Throw(__FILE__, __LINE__, 0);
  }
}

}  // namespace Workbench
