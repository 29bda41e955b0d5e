#pragma once
// The access object of a border vertex.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A border vertex of a feature's result, as the factory makes it.
class QORBorderFVertexImpl : public QORBRepAccessImpl, public virtual QORIBorderFVertex {
  QOR_CLASS(QORBorderFVertexImpl);

 public:
  QORBorderFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                       QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                       QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfBorderFVertexElement, initMode, version) {}
};
