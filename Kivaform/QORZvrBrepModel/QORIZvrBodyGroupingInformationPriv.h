#pragma once
// The body's grouping information with its options: which topologies to group, and how.

#include "Host/Kernel/QORTopology.h"
#include "Host/Naming/QORGNVirtualTopoGroupOperator.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIZvrBodyGroupingInformationPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrBodyGroupingInformationPriv);

 public:
  /// The next computation groups faces and edges only.
  virtual void RestrictComputeToFacesAndEdgesPriv() = 0;
  virtual HRESULT ComputeGroupingInformationPriv(QORGNVirtualTopoGroupOperator::OptionForRun run,
                                                 QORGNVirtualTopoGroupOperator::OptionForGrouping grouping) = 0;
  virtual HRESULT GetSameGroupPriv(QORGNVirtualTopoGroupOperator::OptionForGrouping grouping, QORTopology* topology,
                                   QORListPtrQORTopology& topologies) = 0;
};
using QORIZvrBodyGroupingInformationPriv_var = QORHandle<QORIZvrBodyGroupingInformationPriv>;
