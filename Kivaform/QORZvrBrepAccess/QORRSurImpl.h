/*
 * Serves as the access object of a face: the constructor fixes the element type to MfRSurElement
 * and leaves the rest to QORBRepAccessImpl. An alias is written straight through the root
 * implementation, while reading it back and listing the kernel faces have bodies of their own
 * outside the class.
 */
#pragma once
// The access object of a face.

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"

/// A face of a feature's result, as the factory makes it.
class QORRSurImpl : public QORBRepAccessImpl,
                    public virtual QORIRSur,
                    public virtual QORIZviUseRSur,
                    public virtual QORIAlias {
  QOR_CLASS(QORRSurImpl);

 public:
  QORRSurImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
              QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfRSurElement, initMode, version) {}

  void GetFaces(QORList<QORHandle<QORFace>>& faces) override;
  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override;
};
