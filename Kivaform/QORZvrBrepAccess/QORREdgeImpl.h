#pragma once
// The access object of an edge.

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// An edge of a feature's result, as the factory makes it: its cells as edges, the faces that name it, its
/// sharpness and whether it is an edge of an intersection. The border and wire edges share its operations.
class QORREdgeImpl : public QORBRepAccessImpl,
                     public virtual QORIREdge,
                     public virtual QORIZviUseREdge,
                     public virtual QORIZviUseREdgeAccess,
                     public virtual QORIAlias {
  QOR_CLASS(QORREdgeImpl);

 public:
  QORREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
               QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
               double version)
      : QORREdgeImpl(namingContext, topology, selector, scope, nodes, MfREdgeElement, initMode, version) {}

  void GetEdges(QORList<QORHandle<QOREdge>>& edges) override;
  QORIRSur_var GetRSur(unsigned int index) override;
  int GetSharpness(const QORISpecObject_var& feature) override;
  int GetSharpness() override;
  bool IsIntersectionEdge(unsigned int mode) override;

  HRESULT GetRSur(unsigned int index, QORIZviUseRSur_var& face) override;
  HRESULT GetSharpness(int& sharpness, const QORISpecObject_var& feature) override;
  HRESULT IsIntersectionEdge(bool& intersection, unsigned int mode) override;

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override;

 protected:
  QORREdgeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
               QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepAccessElementType type,
               QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, type, initMode, version) {}

 private:
  int SharpnessIn(QORBrpScope* scope);
};
