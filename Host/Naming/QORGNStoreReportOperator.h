#pragma once
// An operator that stores a procedural report from what a construction log kept of an operation: its graph,
// the log, the result body, the configuration, the kernel journal and the operands. On Run it asks its
// subclass for the naming structure of each operand, then stores them with the journal into the result's
// scope, which takes the identifier of the object that receives the report: the feature that owns the
// log, or the log node itself.

#include <deque>
#include <memory>

#include "Host/Naming/QORGNOperand.h"
#include "Host/Naming/QORProcReport.h"

class QORGNStoreReportOperator {
 public:
  QORGNStoreReportOperator() = default;
  QORGNStoreReportOperator(const QORGNStoreReportOperator& other) = default;
  QORGNStoreReportOperator& operator=(const QORGNStoreReportOperator& other) = default;
  virtual ~QORGNStoreReportOperator() = default;

  // Each setter keeps what it is given; an empty one clears the setting and answers E_INVALIDARG.
  HRESULT SetGraph(QORBrpGraph* graph);
  /// The construction log, and the feature that owns it (whose number the result's scope takes).
  void SetConstructionLog(const QORBaseUnknown_var& log, const QORBaseUnknown_var& owner) {
    log_ = log;
    owner_ = owner;
  }
  /// The log node (or feature) that receives the report: the result's scope takes its identifier.
  HRESULT SetLog(const QORBaseUnknown_var& log);
  HRESULT SetBody(const QORBaseUnknown_var& body);
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration);
  HRESULT SetSoftwareConfiguration(QORSoftwareConfiguration* configuration) { return SetConfiguration(configuration); }
  HRESULT SetJournal(QORRZLJournalList* journal);
  void AddOperand(const QORGNOperand& operand) { operands_.push_back(operand); }
  /// A new empty operand, kept by the operator until it goes; E_FAIL never in this host.
  HRESULT AddOperand(QORGNOperand*& operand);

  HRESULT GetGraph(QORBrpGraph*& graph) const;
  HRESULT GetConfiguration(QORSoftwareConfiguration*& configuration) const;
  HRESULT GetJournal(QORRZLJournalList*& journal) const;
  /// The feature that owns the construction log.
  HRESULT GetGnAssociatedObject(QORBaseUnknown_var& object) const;

  /// Stores the report; E_FAIL (nothing stored) when a setting is missing or an operand gets no structure.
  HRESULT Run();
  /// The scope the last run made.
  QORBrpScope* GetResultScope() const { return result_; }

 protected:
  /// The naming structure of one operand, and whether its key is used.
  virtual HRESULT CreateNamingStructure(QORGNOperand* operand, std::unique_ptr<QORReportNamingStructure>& structure,
                                        int& keyUsed) = 0;

 private:
  QORBrpGraph* graph_ = nullptr;
  QORBaseUnknown_var log_;
  QORBaseUnknown_var owner_;
  QORBaseUnknown_var body_;
  QORBaseUnknown_var configuration_;
  QORRZLJournalList* journal_ = nullptr;
  std::deque<QORGNOperand> operands_;  // a deque, so that an operand handed out stays where it is
  QORBrpScope* result_ = nullptr;
};
