#pragma once
// The access object of a wire edge.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A wire edge of a feature's result, as the factory makes it.
class QORWireREdgeImpl : public QORBRepAccessImpl, public virtual QORIWireREdge {
  QOR_CLASS(QORWireREdgeImpl);

 public:
  QORWireREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                   QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                   double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfWireREdgeElement, initMode, version) {}
};
