#pragma once
// The access object of a face.

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A face of a feature's result, as the factory makes it.
class QORRSurImpl : public QORBRepAccessImpl, public virtual QORIRSur, public virtual QORIZviUseRSur {
  QOR_CLASS(QORRSurImpl);

 public:
  QORRSurImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
              QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfRSurElement, initMode, version) {}

  void GetFaces(QORList<QORHandle<QORFace>>& faces) override;
  QORUnicodeString GetAlias() override;
};
