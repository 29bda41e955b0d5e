#pragma once
// The report element of a naming scope: what the naming library checks of a scope's links with its graph.
// A fault is a node that the scope lists without the node listing it back, a node whose creating scope or
// father is outside the graph, a father that does not know the node as a son, or a scope that the graph
// does not hold. Faults are counted and, while the report trace level is 1 or more, written to the channel
// "GNReportCheck" (active when the variable of that name is set).

#include <string>

#include "Host/Naming/QORReportAppliElt.h"

class QORBrpScope;
class QORBrpGraph;

class QORReportScopeElt : public QORReportAppliElt {
 public:
  /// `flag` is kept for callers.
  QORReportScopeElt(QORBrpScope* scope, int flag) : scope_(scope) { (void)flag; }
  std::unique_ptr<QORReportAppliElt> Copy() const override { return std::make_unique<QORReportScopeElt>(*this); }

  /// The number of faults of the scope against the graph; 0 for a null scope or graph.
  int Check(const QORBrpGraph* graph) const;

  /// Sets the report trace level and returns the one before; -1 only reads it.
  static int ReportTrace(int level);
  /// Counts one fault: writes it when the trace level asks for it; returns 1.
  static int Report(const std::string& fault);

 private:
  QORBrpScope* scope_ = nullptr;
};
