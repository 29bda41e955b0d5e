// The operator that stores a procedural report from a construction log: its graph, journal, body, operands and
// configuration.

#include "Host/Naming/QORGNStoreReportOperator.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORIGnAssociatedObject.h"

// As in the other setters, a null is stored all the same and answered with E_INVALIDARG: it clears
// the value set before, and Run fails until a new one is given.
HRESULT QORGNStoreReportOperator::SetGraph(QORBrpGraph* graph) {
  graph_ = graph;
  return graph ? S_OK : E_INVALIDARG;
}

// The log also serves as the associated object: owner_ is what Run asks for the identifier the
// result is stored under.
HRESULT QORGNStoreReportOperator::SetLog(const QORBaseUnknown_var& log) {
  log_ = log;
  owner_ = log;
  return log ? S_OK : E_INVALIDARG;
}

HRESULT QORGNStoreReportOperator::SetBody(const QORBaseUnknown_var& body) {
  body_ = body;
  return body ? S_OK : E_INVALIDARG;
}

HRESULT QORGNStoreReportOperator::SetConfiguration(QORSoftwareConfiguration* configuration) {
  configuration_ = QORBaseUnknown_var(configuration);
  return configuration ? S_OK : E_INVALIDARG;
}

HRESULT QORGNStoreReportOperator::SetJournal(QORRZLJournalList* journal) {
  journal_ = journal;
  return journal ? S_OK : E_INVALIDARG;
}

// The pointer leads to the operator's own operand, so what is set through it is seen by Run.
HRESULT QORGNStoreReportOperator::AddOperand(QORGNOperand*& operand) {
  operand = &operands_.emplace_back();
  return S_OK;
}

HRESULT QORGNStoreReportOperator::GetGraph(QORBrpGraph*& graph) const {
  graph = graph_;
  return graph_ ? S_OK : E_FAIL;
}

// The configuration is held through a base handle, so its type has to be recovered by a cast.
HRESULT QORGNStoreReportOperator::GetConfiguration(QORSoftwareConfiguration*& configuration) const {
  configuration = dynamic_cast<QORSoftwareConfiguration*>(configuration_.Get());
  return configuration ? S_OK : E_FAIL;
}

HRESULT QORGNStoreReportOperator::GetJournal(QORRZLJournalList*& journal) const {
  journal = journal_;
  return journal_ ? S_OK : E_FAIL;
}

HRESULT QORGNStoreReportOperator::GetGnAssociatedObject(QORBaseUnknown_var& object) const {
  object = owner_;
  return owner_ ? S_OK : E_FAIL;
}

HRESULT QORGNStoreReportOperator::Run() {
  // Cleared first so that a failing run does not leave the scope of an earlier one behind.
  result_ = nullptr;
  QORSoftwareConfiguration* configuration = nullptr;
  const auto owner = As<QORIGnAssociatedObject>(owner_);
  QORGnIdentifier identifier;
  if (!graph_ || !journal_ || !body_ || !owner || FAILED(owner->GetGNIdentifier(identifier)) ||
      FAILED(GetConfiguration(configuration)))
    return E_FAIL;
  // This vector owns the structures that operands only points at, so it has to live until the
  // report has been stored.
  std::vector<std::unique_ptr<QORReportNamingStructure>> structures;
  std::vector<QORReportAppliElt*> operands;
  std::vector<int> keyIndices;
  for (QORGNOperand& operand : operands_) {
    std::unique_ptr<QORReportNamingStructure> structure;
    int keyUsed = 0;
    if (FAILED(CreateNamingStructure(&operand, structure, keyUsed)) || !structure) return E_FAIL;
    operands.push_back(structure.get());
    structures.push_back(std::move(structure));
    // Positions count from 0: if only the second of three operands uses a key, keyIndices is {1}.
    if (keyUsed) keyIndices.push_back(static_cast<int>(operands.size()) - 1);
  }
  QORProcReport report(configuration, graph_, operands.data(), static_cast<int>(operands.size()), keyIndices.data(),
                       static_cast<int>(keyIndices.size()));
  // The report works on its own journal, which has to be filled from the given one before Store.
  journal_->Duplicate(report.GetRZLJournal(), 0);
  QORReportNamingStructure result(identifier.GetULong32(), body_, 0);
  result.SetGnIdentifier(identifier);
  report.Store(&result);
  result_ = report.GetStoredScope();
  return S_OK;
}
