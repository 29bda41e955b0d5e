#pragma once
// The nodes of a target scope that descend from each node of the history, found in one pass.

#include <memory>

#include "Host/Modeler/BRepAccess/QORIZviUseGeometryAccess.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpShortAtomTable.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

/// Maps every node of the target scope's history to the target cell nodes that descend from it: initialised
/// with the scopes, a report type and a dimension, run once, then asked node by node. The colour code carries
/// the graphic properties of an imported feature's nodes to the result's nodes through it.
class QORZvrUnGroupOperator : public QORBaseUnknown {
  QOR_CLASS(QORZvrUnGroupOperator);

 public:
  QORZvrUnGroupOperator() = default;
  ~QORZvrUnGroupOperator() override;

  /// Stores the four values; an existing table stays, so a new run needs a Reset first.
  HRESULT Initialize(QORBrpScope* target, QORMfNodeReportType reportType, QORBrpScope* source,
                     QORZviDimension dimensionToFollow);
  /// Builds the table; S_FALSE when it was built already (the table is then dropped), E_NOTIMPL without target.
  HRESULT Run();
  /// The target nodes recorded for the node, appended to an emptied list.
  HRESULT GetNodesTargetFromNodeSource(QORBrpObject* node, QORListPtrQORBrpObject& nodes);
  /// The same for each node of a list: one count per node, the nodes found appended in order.
  HRESULT GetNodesTargetFromNodesSource(const QORListPtrQORBrpObject& sources, QORListPtrQORBrpObject& nodes,
                                        QORRawCollint& counts);
  HRESULT GetScopeTarget(QORBrpScope*& scope);
  HRESULT GetScopeSource(QORBrpScope*& scope);
  HRESULT GetNodeReportType(QORMfNodeReportType& reportType);
  HRESULT GetTypeDimToFollow(QORZviDimension& dimension);
  /// Both scopes null, report type 3, dimension -1, no table.
  HRESULT Reset();

 private:
  HRESULT GetAncestorOfScopeTarget();
  HRESULT GetAncestorOfNode(QORBrpObject* target, QORBrpObject* node);
  bool IsOfDimensionToFollow(const QORBrpObject* node) const;
  bool FollowsReportType(const QORBrpObject* node) const;

  QORBrpScope* target_ = nullptr;
  QORBrpScope* source_ = nullptr;
  QORMfNodeReportType reportType_ = MfNodeInvalidReport;
  std::unique_ptr<QORBrpShortAtomTable> table_;
  QORZviDimension dimensionToFollow_ = ZviAnyDimension;
};
