#pragma once
// The access object of a border vertex.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORFVertexImpl.h"

/// A vertex at the end of border edges of a feature's result.
class QORBorderFVertexImpl : public QORFVertexImpl,
                             public virtual QORIBorderFVertex,
                             public virtual QORIZviUseBorderFVertex {
  QOR_CLASS(QORBorderFVertexImpl);

 public:
  QORBorderFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                       QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                       QORMfBRepSelectInitMode initMode, double version)
      : QORFVertexImpl(namingContext, topology, selector, scope, nodes, MfBorderFVertexElement, initMode, version) {}

  /// Never the axis system's name.
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureFVERTEX", false); }
};
