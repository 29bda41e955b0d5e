#pragma once
// The kinds of objects to which a naming graph gives nodes: the cells that it follows in a body (faces,
// border edges, wire edges, border vertices) and, when its settings say so, the domains. Each kind has an
// identifier (never 0), a topology type (the node kind under which a scope counts its nodes) and a name.
// The mode word of a topology type says how fully its objects are followed: 0 not at all, 1 partly (some
// objects of a body get no node), 2 completely.

#include <vector>

#include "Host/Runtime/QORString.h"

class QORBrpGraph;

class QORBrpGNObjectManager {
 public:
  struct Kind {
    int identifier = 0;
    int topologyType = 0;
    QORString name;
  };

  /// The kinds as the graph's settings define them.
  explicit QORBrpGNObjectManager(const QORBrpGraph& graph);

  /// In registration order.
  const std::vector<Kind>& GetKinds() const { return kinds_; }
  /// The mode word of a topology type; 0 for a type no kind has.
  int GetMode(int topologyType) const;

 private:
  std::vector<Kind> kinds_;
  int domainMode_ = 0;
};
