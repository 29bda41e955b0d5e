/*
 * Fills a journal from the nodes of a scope, relating the geometry of each node to that of its
 * fathers in the parent scopes. Nodes the scope owns are reported as created or modified, nodes
 * owned elsewhere as kept. Nodes without geometry are left out.
 */
#include "Host/Naming/QORProcReportServices.h"

#include "Host/Kernel/QORRZLJournalList.h"

namespace {
QORGeometry* GeometryOf(const QORBrpObject* node) {
  return dynamic_cast<QORGeometry*>(node->GetAssociatedObject(1).Get());
}

bool InParents(const QORBrpObject* node, const QORListPtrQORBrpScope& parents) {
  for (const QORBrpScope* parent : parents)
    if (parent->Holds(node)) return true;
  return false;
}
}  // namespace

HRESULT QORProcReportServices::ComputeOldJournal(const QORListPtrQORBrpScope& parents, const QORBrpScope* scope,
                                                 QORSoftwareConfiguration* configuration, QORRZLJournalList* journal,
                                                 int topologyType) {
  (void)configuration;
  if (!scope || !journal) return E_FAIL;
  if (topologyType != QORBrpScope::Cells && topologyType != QORBrpScope::Domains && topologyType != QORBrpScope::All)
    return E_FAIL;
  for (QORBrpObject* node : scope->GetNodes(topologyType)) {
    QORGeometry* last = GeometryOf(node);
    if (!last) continue;
    // A node can be listed here yet belong to another scope; it then counts as kept if a parent
    // holds it and goes unreported otherwise.
    if (node->GetScope() != scope) {
      if (InParents(node, parents)) journal->ReportKeeping(last);
      continue;
    }
    QORListPtrQORGeometry firsts;
    for (const QORBrpObject* father : node->GetFathers())
      if (QORGeometry* first = GeometryOf(father); first && InParents(father, parents) && !firsts.Locate(first))
        firsts.Append(first);
    // A Modification node whose fathers have no geometry in the parents has nothing to be a
    // modification of, so it is reported as a creation. Two fathers sharing one geometry give a
    // single entry in firsts.
    const bool modified = node->GetReportNodeType() == QORReportNodeType::Modification && !firsts.IsEmpty();
    journal->Report(modified ? QORRZLModification : QORRZLCreation, firsts, QORListPtrQORGeometry{last});
  }
  return S_OK;
}
