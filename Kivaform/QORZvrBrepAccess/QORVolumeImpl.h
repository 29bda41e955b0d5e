#pragma once
// The access object of a volume.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A volume of a feature's result, as the factory makes it.
class QORVolumeImpl : public QORBRepAccessImpl, public virtual QORIZviUseVolumeAccess {
  QOR_CLASS(QORVolumeImpl);

 public:
  QORVolumeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfVolumeElement, initMode, version) {}
};
