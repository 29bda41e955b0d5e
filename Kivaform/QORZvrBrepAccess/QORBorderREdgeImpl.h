#pragma once
// The access object of a border edge.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORREdgeImpl.h"

/// An edge that bounds a face of a feature's result without another face beside it.
class QORBorderREdgeImpl : public QORREdgeImpl, public virtual QORIBorderREdge, public virtual QORIZviUseBorderREdge {
  QOR_CLASS(QORBorderREdgeImpl);

 public:
  QORBorderREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                     QORReportSelect* selector, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                     QORMfBRepSelectInitMode initMode, double version)
      : QORREdgeImpl(namingContext, topology, selector, scope, nodes, MfBorderREdgeElement, initMode, version) {}

  /// Never the axis system's name.
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureREDGE", false); }
};
