#pragma once
// The access object of a vertex.

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A vertex of a feature's result, as the factory makes it: its cells as vertices and their accesses. The
/// border and wire vertices share its operations.
class QORFVertexImpl : public QORBRepAccessImpl,
                       public virtual QORIFVertex,
                       public virtual QORIZviUseFVertex,
                       public virtual QORIZviUseFVertexAccess,
                       public virtual QORIAlias {
  QOR_CLASS(QORFVertexImpl);

 public:
  QORFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                 QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                 double version)
      : QORFVertexImpl(namingContext, topology, selector, scope, nodes, MfFVertexElement, initMode, version) {}

  void GetVertices(QORList<QORHandle<QORVertex>>& vertices) override;
  void GetBRepAccesses(QORList<QORHandle<QORIBRepAccess>>& accesses) override;

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override;

 protected:
  QORFVertexImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                 QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepAccessElementType type,
                 QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, type, initMode, version) {}
};
