// The scope guard over the naming graph's domain context: activating it, asking whether it is active, and
// deactivating it at the end of the scope.

#include "Kivaform/QORZvrServices/QORZvrGraphDomainContext.h"

#include "Host/Naming/QORBrpGraphDomainContext.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {
constexpr QORTrail kActivation{"QORZvrGraphDomainContext::ActiveGraphDomainContext activation"};
constexpr QORTrail kDeactivation{"QORZvrGraphDomainContext::destructor et donc desactivation"};
constexpr int kActivationCode = -12345;
constexpr int kDeactivationCode = -98765;
}  // namespace

void QORZvrGraphDomainContext::ActiveGraphDomainContext() {
  QORBrpGraphDomainContext::Instance().Activate();
  kActivation.Leave(kActivationCode);
}

QORZvrGraphDomainContext::~QORZvrGraphDomainContext() {
  auto& context = QORBrpGraphDomainContext::Instance();
  if (context.IsActive()) kDeactivation.Leave(kDeactivationCode);
  context.Deactivate();
}

int QORZvrGraphDomainContext::IsGraphDomainContextActive() { return QORBrpGraphDomainContext::Instance().IsActive(); }
