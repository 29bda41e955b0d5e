// The graph's own consistency check and text dump.

#include <algorithm>
#include <ostream>
#include <string>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORReportScopeElt.h"

// Checks a naming graph for faults and writes it out as text, changing nothing in its own lists.
// The check adds up what a report element finds in each scope, then tests the bridges that are not
// deleted. The dump goes through the same scopes and bridges but keeps the deleted ones, marked as
// such; each bridge appends its lines to a list, which the graph then indents and prints.
int QORBrpGraph::CheckItAll() const {
  int faults = 0;
  for (const auto& scope : scopes_) {
    QORReportScopeElt element(scope.Get(), 0);
    faults += element.Check(this);
  }
  for (const auto& bridge : bridges_) {
    if (bridge->IsDeleted()) continue;
    // A bridge to a scope of another graph keeps none: its imported scope is null.
    const QORBrpScope* imported = bridge->GetImportedScope();
    // The two ends differ: a null scope is a fault, a null imported scope is not.
    const bool inGraph =
        bridge->GetScope() && bridge->GetScope()->GetGraph() == this && (!imported || imported->GetGraph() == this);
    if (!inGraph)
      faults += QORReportScopeElt::Report("bridge " + std::to_string(bridge->GetNumber()) +
                                          " links a scope outside its graph");
  }
  return faults;
}

void QORBrpGraph::Dump(std::ostream& stream, int level) const {
  stream << "graph " << number_ << ": " << scopes_.size() << " scopes, " << nodes_.size() << " nodes, "
         << bridges_.size() << " bridges\n";
  for (const auto& scope : scopes_) {
    // Deleted is tested first, so a scope both deleted and passive shows as deleted.
    stream << "  scope " << scope->GetKey() << " #" << scope->GetIdentifier().GetULong32()
           << (scope->IsDeleted()   ? " deleted"
               : scope->IsPassive() ? " passive"
                                    : " live")
           << ", " << scope->GetNbNodes(QORBrpScope::All) << " nodes\n";
    // Levels 0 to 2 give one line per scope; bridges are printed at every level.
    if (level < 3) continue;
    for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
      // The creating scope can differ from the one listing the node; 0 means none.
      stream << "    node " << node->GetKey() << " made in scope "
             << (node->GetScope() ? node->GetScope()->GetKey() : 0) << ", fathers";
      for (const QORBrpObject* father : node->GetFathers()) stream << ' ' << father->GetKey();
      stream << '\n';
    }
  }
  for (const auto& bridge : bridges_) {
    QORListValQORUnicodeString lines;
    bridge->Dump(lines);
    for (const QORUnicodeString& line : lines) stream << "  " << line.ConvertToChar().c_str() << '\n';
  }
}

void QORBrpBridge::Dump(QORListValQORUnicodeString& lines) const {
  // Key 0 stands for a null scope, as for a bridge to another graph.
  const auto key = [](const QORBrpScope* scope) { return std::to_string(scope ? scope->GetKey() : 0); };
  lines.Append(QORUnicodeString(
      ("bridge " + std::to_string(number_) + " of type " + std::to_string(type_) + (deleted_ ? " (deleted)" : ""))
          .c_str()));
  lines.Append(QORUnicodeString(("from scope " + key(scope_) + " to imported scope " + key(imported_)).c_str()));
  lines.Append(QORUnicodeString(("cached pairs: " + std::to_string(cache_.size())).c_str()));
}
