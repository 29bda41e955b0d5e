// The trace of one scope in another.

#include "Host/Naming/QORBrpScopeTrace.h"

#include <deque>
#include <unordered_set>

// Walks down through the sons of each source node and appends the first nodes met that the target
// holds, returning how many it added, or 0 when either scope is null.
int QORBrpGetScopeTrace(const QORBrpScope* source, const QORBrpScope* target, int mode, QORListPtrQORBrpObject& nodes) {
  if (!source || !target) return 0;
  const int before = nodes.Size();
  // Seeded from the caller's list, so a node already there, or reached from several starts, is
  // neither appended nor counted again.
  std::unordered_set<const QORBrpObject*> listed(nodes.begin(), nodes.end());
  const int kind = mode == QORBrpTraceCellNodes ? QORBrpScope::Cells : QORBrpScope::All;
  for (QORBrpObject* start : source->GetNodes(kind)) {
    if (!start) continue;
    // Breadth first, so that the nearest descendants are met before their own descendants.
    std::deque<QORBrpObject*> pending{start};
    std::unordered_set<const QORBrpObject*> seen{start};
    while (!pending.empty()) {
      QORBrpObject* node = pending.front();
      pending.pop_front();
      if (target->Holds(node)) {
        if (listed.insert(node).second) nodes.Append(node);
        // The walk does not go below a held node.
        continue;
      }
      for (QORBrpObject* son : node->GetSons())
        if (son && seen.insert(son).second) pending.push_back(son);
    }
  }
  return nodes.Size() - before;
}
