// The bloc stack of a geometrical element's procedural report: opening, recording operands, closing, and
// the accessors of the current bloc.

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReport.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfGeomElemProcReportBloc.h"

// Keeps a bounded stack of report blocs, and nearly all accessors work on the top one. A bloc is
// pushed first, then room for operands is allocated, then operands and their key indices are
// added; the configuration, the host report and the boolean operation are set on the same bloc.
// `currentProcReportBloc_` is both the depth and the 1-based number of the top bloc, so 0 means
// none is open, while `nbProcReportBloc_` is the capacity. The list of extracted nodes belongs to
// the element itself and is shared by its blocs.
QOR_REGISTER(QORMfGeomElemProcReport)
    .Kind(2)
    .Extends("GeometricalElement", "Sketch")
    .Answers<QORIMfProcReport, QORIMfProcReportPriv>();

QORMfGeomElemProcReport::QORMfGeomElemProcReport() = default;

QORMfGeomElemProcReport::~QORMfGeomElemProcReport() { ClearProcReportBlocs(); }

QORISpecObject_var QORMfGeomElemProcReport::Owner() { return As<QORISpecObject>(static_cast<QORIMfProcReport*>(this)); }

// Returns the depth after the push. With a capacity of 2, three pushes in a row return 1, 2 and 2.
int QORMfGeomElemProcReport::PushProcReportBloc() {
  AssumeInReport(nbProcReportBloc_ >= 1, "NbProcReportBloc_ >= 1", __LINE__);
  if (currentProcReportBloc_ < nbProcReportBloc_) {
    // The slots are created at the first push, because the capacity can change only through calls
    // that empty the stack first.
    if (procReportBlocs_.empty()) procReportBlocs_.resize(static_cast<size_t>(nbProcReportBloc_));
    procReportBlocs_[static_cast<size_t>(currentProcReportBloc_)] = std::make_unique<BlocReport>();
    ++currentProcReportBloc_;
  } else if (currentProcReportBloc_ == nbProcReportBloc_) {
    // A full stack reuses its top bloc: the report opened there before is lost.
    if (BlocReport* top = procReportBlocs_[static_cast<size_t>(currentProcReportBloc_ - 1)].get()) top->Reset();
  }
  return currentProcReportBloc_;
}

// Returns the depth that remains, so 0 means either that the last bloc was closed or that none was
// open.
int QORMfGeomElemProcReport::DeleteProcReport() {
  AssumeInReport(nbProcReportBloc_ >= 1, "NbProcReportBloc_ >= 1", __LINE__);
  if (currentProcReportBloc_ == 0) return 0;
  FreeBloc(currentProcReportBloc_);
  return --currentProcReportBloc_;
}

// `slot` is 1-based. The vector keeps its size, so the freed slot can be filled by a later push.
void QORMfGeomElemProcReport::FreeBloc(int slot) {
  if (static_cast<size_t>(slot) <= procReportBlocs_.size()) procReportBlocs_[static_cast<size_t>(slot - 1)].reset();
}

void QORMfGeomElemProcReport::ClearProcReportBlocs() {
  while (currentProcReportBloc_ > 0) FreeBloc(currentProcReportBloc_--);
  procReportBlocs_.clear();
  nbProcReportBloc_ = 1;
}

// Open reports are discarded. The capacity must be set after the clearing, which puts it back to
// 1.
void QORMfGeomElemProcReport::SetNbProcReportBloc(int nbBloc) {
  AssumeInReport(nbBloc > 1, "nbBloc > 1", __LINE__);
  ClearProcReportBlocs();
  nbProcReportBloc_ = nbBloc;
}

QORMfGeomElemProcReport::BlocReport* QORMfGeomElemProcReport::OpenBloc() {
  if (currentProcReportBloc_ == 0) QORMfRaiseNull(kProcReportSource, L"CurrentProcReportBloc_");
  return procReportBlocs_[static_cast<size_t>(currentProcReportBloc_ - 1)].get();
}

// Raises both when no bloc is open and when the top slot is empty, whereas `OpenBloc` alone
// returns null for an empty slot.
QORMfGeomElemProcReport::BlocReport& QORMfGeomElemProcReport::RequireBloc() {
  BlocReport* bloc = OpenBloc();
  if (!bloc) QORMfRaiseNull(kProcReportSource, L"BlocReport");
  return *bloc;
}

void QORMfGeomElemProcReport::AllocateOperands(int max) { RequireBloc().AllocateOperands(max); }

// `AllocateOperands` must have made room first, since a new bloc has a maximum of 0. The returned
// count is also the 1-based number that `GetOperand` takes for this operand.
int QORMfGeomElemProcReport::AddOperand(std::unique_ptr<QORReportAppliElt> operand) {
  BlocReport& bloc = RequireBloc();
  AssumeInReport(bloc.nbOperands < bloc.maxOperands, "nbOperands < maxOperands", __LINE__);
  const auto position = static_cast<size_t>(bloc.nbOperands);
  // The bare pointer is read before the move, which leaves `operand` null.
  bloc.operands[position] = operand.get();
  bloc.owned[position] = std::move(operand);
  return ++bloc.nbOperands;
}

// `index` is 0-based, unlike the number `AddOperand` returns: the operand added as number 3 has
// key index 2. Key indices share the operands' maximum.
int QORMfGeomElemProcReport::AddOperandKeyIndex(int index) {
  BlocReport& bloc = RequireBloc();
  AssumeInReport(bloc.nbOperandKeyIndices < bloc.maxOperands, "nbOperandKeyIndices < maxOperands", __LINE__);
  bloc.operandKeyIndices[static_cast<size_t>(bloc.nbOperandKeyIndices)] = index;
  return ++bloc.nbOperandKeyIndices;
}

void QORMfGeomElemProcReport::ClearOperands() { RequireBloc().ClearOperands(); }

// The array is lent by the bloc and holds until its operands are allocated anew or cleared, or the
// bloc is reset or freed. Entries beyond `nbOperands` are null.
QORReportAppliElt** QORMfGeomElemProcReport::GetOperands() {
  BlocReport& bloc = RequireBloc();
  return bloc.operands.empty() ? nullptr : bloc.operands.data();
}

int QORMfGeomElemProcReport::GetNbOperandKeyIndices() { return RequireBloc().nbOperandKeyIndices; }

int* QORMfGeomElemProcReport::GetOperandKeyIndices() {
  BlocReport& bloc = RequireBloc();
  return bloc.operandKeyIndices.empty() ? nullptr : bloc.operandKeyIndices.data();
}

int QORMfGeomElemProcReport::GetNbOperands() { return RequireBloc().nbOperands; }

QORReportAppliElt* QORMfGeomElemProcReport::GetOperand(int ioperand) {
  BlocReport* bloc = OpenBloc();
  if (!bloc) return nullptr;
  // An index below 1 lies outside the operands as surely as one above them.
  AssumeInReport(ioperand >= 1 && ioperand <= bloc->maxOperands, "ioperand <= maxOperands", __LINE__);
  // The range check uses the allocated room, not the number added: with room for 4 and 2 added,
  // operand 3 is null and operand 5 fails the check.
  return bloc->operands[static_cast<size_t>(ioperand - 1)];
}

void QORMfGeomElemProcReport::SetCurrentConfig(QORSoftwareConfiguration* config) {
  BlocReport& bloc = RequireBloc();
  if (!config) QORMfRaiseNull(kProcReportSource, L"iCurrentConfig");
  bloc.currentConfig = QORSoftwareConfiguration_var(config);
}

QORSoftwareConfiguration* QORMfGeomElemProcReport::GetCurrentConfig(QORSoftwareConfiguration*& config) {
  config = RequireBloc().currentConfig.Get();
  return config;
}

void QORMfGeomElemProcReport::SetBoolOperAndFeatureRef(int boolOper, const QORISpecObject_var& feature) {
  BlocReport& bloc = RequireBloc();
  bloc.boolOper = boolOper;
  bloc.featureRef = QORWeakRef<QORISpecObject>(feature);
}

// The feature is held weakly, so it has to be tested before use. A negative operation only leaves
// a breadcrumb, after both outputs have been set.
void QORMfGeomElemProcReport::GetBoolOperAndFeatureRef(int& boolOper, QORISpecObject_var& feature) {
  const BlocReport& bloc = RequireBloc();
  boolOper = bloc.boolOper;
  feature = bloc.featureRef.Get();
  if (boolOper < 0) QORSysBftier(-1812, "QORMfGeomElemProcReport::GetBoolOperAndFeatureRef va ya avoir du sport", 0);
}

void QORMfGeomElemProcReport::SetCurrentProcReport(std::unique_ptr<QORProcReport> report) {
  BlocReport& bloc = RequireBloc();
  if (!report) QORMfRaiseNull(kProcReportSource, L"report");
  bloc.currentProcReport = std::move(report);
}

// Unlike the accessors built on `RequireBloc`, this one answers null when no bloc is open, which
// lets the journal and node functions below run without a report.
QORProcReport* QORMfGeomElemProcReport::GetCurrentProcReport() {
  if (currentProcReportBloc_ == 0) return nullptr;
  const BlocReport* bloc = procReportBlocs_[static_cast<size_t>(currentProcReportBloc_ - 1)].get();
  return bloc ? bloc->currentProcReport.get() : nullptr;
}

QORRZLJournalList* QORMfGeomElemProcReport::GetRZLJournalList() {
  QORProcReport* report = GetCurrentProcReport();
  QORRZLJournalList* journal = report ? report->GetRZLJournal() : nullptr;
  return journal ? journal->CastToReportList() : nullptr;
}

// The journal is taken over in any case: without a current list to receive it, it is destroyed on
// return.
void QORMfGeomElemProcReport::InsertRZLJournalList(std::unique_ptr<QORRZLJournalList> journal) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::InsertRZLJournalList"};
  if (!journal) return trail.Leave(4001);
  QORRZLJournalList* current = GetRZLJournalList();
  if (!current) return trail.Leave(4002);
  current->InsertJournal(std::move(journal));
}

// The nodes are kept even when no report is open, but only a report already current receives them
// here. Passing the member list itself would empty it before the copy.
void QORMfGeomElemProcReport::SetListExtractedNodes(QORListPtrQORBrpObject& nodes) {
  listExtractedNodes_.RemoveAll();
  for (QORBrpObject* node : nodes) listExtractedNodes_.Append(node);
  if (QORProcReport* report = GetCurrentProcReport()) report->SetListExtractedNodesToReportData(listExtractedNodes_);
}
