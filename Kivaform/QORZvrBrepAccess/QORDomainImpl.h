#pragma once
// The access object of a domain.

#include "Host/Features/QORIAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

/// A domain of a feature's result, as the factory makes it.
class QORDomainImpl : public QORBRepAccessImpl, public virtual QORIZviUseDomainAccess, public virtual QORIAlias {
  QOR_CLASS(QORDomainImpl);

 public:
  QORDomainImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfDomainElement, initMode, version) {}

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureDOMAIN", true); }
};
