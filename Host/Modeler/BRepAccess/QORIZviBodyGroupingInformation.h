#pragma once
// Which cells of a result body belong together, as the naming graph sees them: asked of the body.

#include "Host/Kernel/QORTopology.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviBodyGroupingInformation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviBodyGroupingInformation);

 public:
  /// Groups the cells of the body; once per body.
  virtual HRESULT ComputeGroupingInformation() = 0;
  /// Appends the topologies of the group of `topology`.
  virtual HRESULT GetSameGroup(QORTopology* topology, QORListPtrQORTopology& topologies) = 0;
};
using QORIZviBodyGroupingInformation_var = QORHandle<QORIZviBodyGroupingInformation>;
