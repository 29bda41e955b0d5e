#pragma once
// The access object of a edge.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// An edge of a feature's result, as the factory makes it.
class QORREdgeImpl : public QORBRepAccessImpl, public virtual QORIREdge {
  QOR_CLASS(QORREdgeImpl);

 public:
  QORREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
               QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
               double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfREdgeElement, initMode, version) {}
};
