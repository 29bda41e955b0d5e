#pragma once
// The grouping information of a result body: the extension of kernel bodies that owns the body's
// topological-group operators, computes each kind of grouping once and answers the group of a topology.

#include "Host/Modeler/BRepAccess/QORIZviBodyGroupingInformation.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORIZvrBodyGroupingInformationPriv.h"

class QORZviBodyGroupingInformationExt : public QORIZviBodyGroupingInformation,
                                         public QORIZvrBodyGroupingInformationPriv {
  QOR_CLASS(QORZviBodyGroupingInformationExt);

 public:
  HRESULT ComputeGroupingInformation() override;
  HRESULT GetSameGroup(QORTopology* topology, QORListPtrQORTopology& topologies) override;

  void RestrictComputeToFacesAndEdgesPriv() override { restricted_ = 1; }
  HRESULT ComputeGroupingInformationPriv(QORGNVirtualTopoGroupOperator::OptionForRun run,
                                         QORGNVirtualTopoGroupOperator::OptionForGrouping grouping) override;
  HRESULT GetSameGroupPriv(QORGNVirtualTopoGroupOperator::OptionForGrouping grouping, QORTopology* topology,
                           QORListPtrQORTopology& topologies) override;

 private:
  /// Makes the operator of the grouping option and keeps it; E_FAIL with a breadcrumb when one of that kind
  /// exists already, or for the option 0.
  HRESULT MakeOperator(QORGNVirtualTopoGroupOperator::OptionForGrouping grouping, QORGNVirtualTopoGroupOperator*& made);

  QORGNVirtualTopoGroupOperator_var namingOperator_;
  QORGNVirtualTopoGroupOperator_var accessOperator_;
  int restricted_ = 0;
};
