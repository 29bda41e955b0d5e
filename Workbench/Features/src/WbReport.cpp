// The procedural report around one build of a workbench feature: its operands and the storing of its result.

#include "Workbench/Features/WbReport.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace Workbench {

namespace {
[[noreturn]] void RaiseNoReport(const QORISpecObject_var& feature) {
  WbFeatureServices::RaiseUpdate(feature, L" has no procedural report.");
}
}  // namespace

WbReport::WbReport(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& inputs,
                   const QORListValQORUnicodeString& keys)
    : feature_(feature),
      report_(As<QORIMfProcReport>(feature)),
      factory_(WbFeatureServices::FactoryOf(feature)),
      data_(WbFeatureServices::Configuration()),
      inputs_(inputs),
      keys_(keys) {
  // Both are dereferenced later without another test, so a feature lacking either is refused
  // before a report is opened.
  if (!report_ || !factory_) RaiseNoReport(feature);
  QORISpecObject_var none;
  report_->CreateProcReport(WbFeatureServices::Configuration(), inputs, keys, 0, none);
  // From here the destructor deletes the report, unless Store has taken it over.
  open_ = true;
  data_.SetJournal(report_->GetRZLJournalList());
}

WbReport::~WbReport() {
  if (open_) report_->DeleteProcReport();
}

// Keeps the faces made by creation items that have exactly one first object, itself a face. An
// item whose single first object is an edge, or one with two first objects, adds nothing.
std::vector<QORCell*> WbReport::CapsOf() {
  std::vector<QORCell*> caps;
  for (QORRZLJournalItem* item : data_.GetJournal()->GetItems()) {
    const auto firsts = item->GetFirstObjs();
    if (item->GetType() != QORRZLCreation || firsts.Size() != 1 ||
        firsts[1]->GetGeometryType() != QORGeometryType::Face)
      continue;
    for (QORGeometry* last : item->GetLastObjs())
      if (auto* face = dynamic_cast<QORFace*>(last)) caps.push_back(face);
  }
  return caps;
}

// Cells and keys are matched by position, so both lists grow together and a null cell adds to
// neither. Only what is named before Store reaches the stored report.
void WbReport::Name(QORCell* cell, const QORUnicodeString& key) {
  if (!cell) return;
  inputs_.Append(QORBaseUnknown_var(cell));
  keys_.Append(key);
}

void WbReport::Store(const QORBody_var& result) {
  QORBaseUnknown_var stored = result;
  QORISpecObject_var none;
  // The store closes the report whether it succeeds or throws.
  open_ = false;
  if (FAILED(report_->StoreProcReport(stored, inputs_, keys_, 0, none)))
    WbFeatureServices::RaiseUpdate(feature_, L": its result could not be named.");
  // Reached only once the result is stored, so a failed store leaves an earlier update error in
  // place.
  WbFeatureServices::ClearUpdateError(feature_);
}

}  // namespace Workbench
