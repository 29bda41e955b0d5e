#pragma once
// The public services on the mechanical sets of a part.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviMechanicalSetServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalSetServices);

 public:
  /// Appends the mechanical sets (bodies and geometrical sets) directly under the part; E_INVALIDARG for a
  /// feature that is no part.
  virtual HRESULT GetMechanicalSets(const QORIZviMechanicalFeature_var& part,
                                    QORListValQORIZviMechanicalFeature_var& sets) = 0;
};
using QORIZviMechanicalSetServices_var = QORHandle<QORIZviMechanicalSetServices>;
