// The graph domain context: activation, deactivation and whether it is active.

#include "Host/Naming/QORBrpGraphDomainContext.h"

QORBrpGraphDomainContext& QORBrpGraphDomainContext::Instance() {
  static QORBrpGraphDomainContext context;
  return context;
}

void QORBrpGraphDomainContext::Activate() { active_ = true; }

void QORBrpGraphDomainContext::Deactivate() { active_ = false; }

int QORBrpGraphDomainContext::IsActive() const { return active_ ? 1 : 0; }
