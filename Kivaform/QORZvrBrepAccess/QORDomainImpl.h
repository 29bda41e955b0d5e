#pragma once
// The access object of a domain.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A domain of a feature's result, as the factory makes it.
class QORDomainImpl : public QORBRepAccessImpl, public virtual QORIZviUseDomainAccess {
  QOR_CLASS(QORDomainImpl);

 public:
  QORDomainImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfDomainElement, initMode, version) {}
};
