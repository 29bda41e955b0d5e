#pragma once
// The access object of a vertex.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A vertex of a feature's result, as the factory makes it.
class QORFVertexImpl : public QORBRepAccessImpl, public virtual QORIFVertex {
  QOR_CLASS(QORFVertexImpl);

 public:
  QORFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                 QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                 double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfFVertexElement, initMode, version) {}
};
