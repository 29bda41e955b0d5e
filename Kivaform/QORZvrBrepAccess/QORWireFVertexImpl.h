#pragma once
// The access object of a wire vertex.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A wire vertex of a feature's result, as the factory makes it.
class QORWireFVertexImpl : public QORBRepAccessImpl, public virtual QORIWireFVertex {
  QOR_CLASS(QORWireFVertexImpl);

 public:
  QORWireFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                     QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                     QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfWireFVertexElement, initMode, version) {}
};
