#pragma once
// The delegate factory as its callers reach it: a transient object of the late type "DelegateFactory"
// answers it.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

class QORIZviGeomDelegateFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGeomDelegateFactory);

 public:
  /// The delegate of the target under the contract: the one the container's delegate manager holds, or a
  /// new one, registered unless `noManager` is 1.
  virtual HRESULT CreateDelegate(QORBaseUnknown_var target, QORIZviContract_var contract,
                                 QORIZviGeometryAccess_var& delegate, int noManager) = 0;
  /// Not answered: E_NOTIMPL.
  virtual HRESULT CreateDelegateOnGeometry() = 0;
  /// The delegate of the B-rep access that a topology of a body decodes into.
  virtual HRESULT CreateDelegateOnTopologyInBody(QORTopology_var topology, QORBody_var body,
                                                 QORIZviContract_var contract, QORIZviGeometryAccess_var& delegate) = 0;
  /// The delegate of the B-rep access that a topology of a geometrical element's result decodes into.
  virtual HRESULT CreateDelegateOnTopologyInGeomElt(QORTopology_var topology, QORIGeometricalElement_var element,
                                                    QORIZviContract_var contract,
                                                    QORIZviGeometryAccess_var& delegate) = 0;
};
using QORIZviGeomDelegateFactory_var = QORHandle<QORIZviGeomDelegateFactory>;
