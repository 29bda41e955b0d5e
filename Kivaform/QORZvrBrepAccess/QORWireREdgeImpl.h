#pragma once
// The access object of a wire edge.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORREdgeImpl.h"

/// An edge of a wire of a feature's result.
class QORWireREdgeImpl : public QORREdgeImpl, public virtual QORIWireREdge, public virtual QORIZviUseWireREdge {
  QOR_CLASS(QORWireREdgeImpl);

 public:
  QORWireREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                   QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                   double version)
      : QORREdgeImpl(namingContext, topology, selector, scope, nodes, MfWireREdgeElement, initMode, version) {}

  /// Never the axis system's name.
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureREDGE", false); }
};
