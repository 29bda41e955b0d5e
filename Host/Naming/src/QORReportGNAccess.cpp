/*
 * Answers questions about nodes, their labels and the nodes attached to a topology, meeting a null
 * node or topology with a default result, and holds the naming debug level.
 */
#include "Host/Naming/QORReportGNAccess.h"

int QORReportGNAccess::GetNodeType(const QORBrpObject* node) {
  if (!node) return static_cast<int>(QORReportNodeType::Unknown);
  return static_cast<int>(node->GetReportNodeType());
}

QORUnicodeString QORReportGNAccess::GetName(const QORBrpObject* node) {
  if (!node) return {};
  return QORUnicodeString(std::string_view(node->GetNamingKey()));
}

// Returns how many nodes it appended, the node itself among them when the scope holds it; entries
// already in the list are left alone. A null scope means the node's own.
int QORReportGNAccess::GetNodesOfSameLabel(const QORBrpObject* node, const QORBrpScope* scope,
                                           QORListPtrQORBrpObject& nodes) {
  if (!node) return 0;
  if (!scope) scope = node->GetScope();
  if (!scope) return 0;
  // A node without label shares it with no other node: it is its own and only one.
  if (node->GetLabel().IsEmpty()) {
    if (!scope->Holds(node)) return 0;
    nodes.Append(const_cast<QORBrpObject*>(node));
    return 1;
  }
  int appended = 0;
  for (QORBrpObject* other : scope->GetNodes(QORBrpScope::All))
    if (other->GetLabel() == node->GetLabel()) nodes.Append(other), ++appended;
  return appended;
}

// The -1 tells a missing argument from a lookup result; GetHistoNodes runs the same lookup but
// answers 0 in that case.
int QORReportGNAccess::FindNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope,
                                 QORListPtrQORBrpObject& nodes) {
  if (!topology || !scope) return -1;
  return scope->FindNodesAssociatedToObject(topology, nodes);
}

int QORReportGNAccess::GetHistoNodes(const QORBaseUnknown_var& topology, const QORBrpScope* scope,
                                     QORListPtrQORBrpObject& nodes) {
  if (!topology || !scope) return 0;
  return scope->FindNodesAssociatedToObject(topology, nodes);
}

namespace {
int namingDebugLevel = 0;
}

// The level is one value for the whole process; the reference is only read, not written.
void QORReportGNAccess::ActiveDebugGN(int& level) { namingDebugLevel = level; }
int QORReportGNAccess::GetDebugLevel() { return namingDebugLevel; }
