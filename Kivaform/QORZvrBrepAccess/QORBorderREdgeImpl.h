#pragma once
// The access object of a border edge.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A border edge of a feature's result, as the factory makes it.
class QORBorderREdgeImpl : public QORBRepAccessImpl, public virtual QORIBorderREdge {
  QOR_CLASS(QORBorderREdgeImpl);

 public:
  QORBorderREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                     QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                     QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfBorderREdgeElement, initMode, version) {}
};
