// The kinds of objects a naming graph gives nodes to.

#include "Host/Naming/QORBrpGNObjectManager.h"

#include "Host/Naming/QORBrpGraph.h"

QORBrpGNObjectManager::QORBrpGNObjectManager(const QORBrpGraph& graph) {
  kinds_.push_back({1, QORBrpScope::Cells, "Cell"});
  // Domains are always registered; whether they get nodes is the graph's setting.
  kinds_.push_back({2, QORBrpScope::Domains, "Domain"});
  domainMode_ = graph.GetSettings().followDomains ? 2 : 0;
}

int QORBrpGNObjectManager::GetMode(int topologyType) const {
  // Cells are followed only as far as they bound the body (interior edges get no node): partly.
  if (topologyType == QORBrpScope::Cells) return 1;
  if (topologyType == QORBrpScope::Domains) return domainMode_;
  return 0;
}
