// The report element of a scope: checking and tracing its links with its graph.

#include "Host/Naming/QORReportScopeElt.h"

#include <algorithm>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORTrace.h"

namespace {
// Checks that a scope, its nodes and their fathers belong to one graph and list each other in both
// directions. Each broken link goes through one reporting function, which yields 1 whether or not
// the trace prints anything, so the fault count does not depend on the trace level. That level is
// shared by all report elements.
int traceLevel = 0;

QORTrace channel("GNReportCheck", "faults found by the naming report checks", 0, "STDERR", 0);

QORTrace& Channel() { return channel; }

std::string ScopeText(const QORBrpScope* scope) { return "scope " + std::to_string(scope->GetKey()); }
std::string NodeText(const QORBrpObject* node) { return "node " + std::to_string(node->GetKey()); }
}  // namespace

int QORReportScopeElt::ReportTrace(int level) {
  const int before = traceLevel;
  // A negative level only asks for the current one and changes nothing.
  if (level >= 0) traceLevel = level;
  return before;
}

int QORReportScopeElt::Report(const std::string& fault) {
  if (traceLevel >= 1 && Channel().IsActive()) Channel().TraPut(traceLevel, (fault + "\n").c_str());
  return 1;
}

int QORReportScopeElt::Check(const QORBrpGraph* graph) const {
  // With no scope or no graph there is nothing to compare, so 0 here does not mean that links were
  // checked.
  if (!scope_ || !graph) return 0;
  int faults = 0;
  // A scope of another graph counts as one fault and ends the check, since each of its nodes would
  // otherwise be reported too.
  if (scope_->GetGraph() != graph) return Report(ScopeText(scope_) + " is not in the graph");
  for (QORBrpObject* node : scope_->GetNodes(QORBrpScope::All)) {
    if (node->GetGraph() != graph)
      faults += Report(ScopeText(scope_) + " lists " + NodeText(node) + " of another graph");
    if (!node->IsListedBy(scope_))
      faults += Report(ScopeText(scope_) + " lists " + NodeText(node) + ", which does not list it back");
    if (node->GetScope() && node->GetScope()->GetGraph() != graph)
      faults += Report(NodeText(node) + " was made in a scope of another graph");
    for (const QORBrpObject* father : node->GetFathers()) {
      const auto& sons = father->GetSons();
      if (father->GetGraph() != graph) faults += Report(NodeText(node) + " has a father of another graph");
      if (std::find(sons.begin(), sons.end(), node) == sons.end())
        faults += Report(NodeText(father) + " does not know its son " + NodeText(node));
    }
  }
  return faults;
}
