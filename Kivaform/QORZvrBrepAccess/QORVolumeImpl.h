#pragma once
// The access object of a volume.

#include "Host/Features/QORIAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

/// A volume of a feature's result, as the factory makes it.
class QORVolumeImpl : public QORBRepAccessImpl, public virtual QORIZviUseVolumeAccess, public virtual QORIAlias {
  QOR_CLASS(QORVolumeImpl);

 public:
  QORVolumeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfVolumeElement, initMode, version) {}

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureVOLUME", true); }
};
