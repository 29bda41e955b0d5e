#pragma once
// The access object of a wire vertex.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORFVertexImpl.h"

/// A vertex of a wire of a feature's result.
class QORWireFVertexImpl : public QORFVertexImpl, public virtual QORIWireFVertex, public virtual QORIZviUseWireFVertex {
  QOR_CLASS(QORWireFVertexImpl);

 public:
  QORWireFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                     QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                     QORMfBRepSelectInitMode initMode, double version)
      : QORFVertexImpl(namingContext, topology, selector, scope, nodes, MfWireFVertexElement, initMode, version) {}

  /// Never the axis system's name.
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureFVERTEX", false); }
};
