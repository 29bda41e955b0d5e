#pragma once
// The groups of one genealogy search: one per naming node of a genealogy support, with the target nodes of its
// genealogy and the target cells associated with it.

#include <memory>
#include <vector>

#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

/// One node of a genealogy support, its ancestors or descendants in the target scope, and the target cells
/// that they lead to.
class QORZvrGeneaSupportsGroup {
 public:
  QORZvrGeneaSupportsGroup(QORBrpObject* supportNode, QORListPtrQORBrpObject genealogyNodes)
      : supportNode_(supportNode), genealogyNodes_(std::move(genealogyNodes)) {}
  virtual ~QORZvrGeneaSupportsGroup() { supportNode_ = nullptr; }

  /// Adds each topology that the group lacks, in order; E_FAIL at the first entry that is not a topology.
  HRESULT AddAssociatedTopos(const QORListValQORBaseUnknown_var& topologies);
  HRESULT GetAssociatedTopos(QORListValQORBaseUnknown_var& topologies) const;
  HRESULT GetGeneaNodes(QORListPtrQORBrpObject& nodes) const;
  QORBrpObject* GetSupportNode() const { return supportNode_; }

 private:
  QORBrpObject* supportNode_ = nullptr;
  QORListPtrQORBrpObject genealogyNodes_;
  QORListValQORBaseUnknown_var associated_;
};

/// The groups of the support nodes, numbered from 1.
class QORZvrGeneaSupportsGrouper {
 public:
  virtual ~QORZvrGeneaSupportsGrouper() = default;

  /// One group per node that the support scope associates with a support: its ancestors (mode 1) or
  /// descendants (mode 2) of the report type in the target scope.
  HRESULT Init(const QORListValQORBaseUnknown_var& supports, QORBrpScope* supportScope, QORBrpScope* targetScope,
               QORMfNodeReportType reportType, int mode);
  int GetGroupCount() const { return static_cast<int>(groups_.size()); }
  /// The cells of the genealogy nodes of one group (0: of every group).
  HRESULT GetGeneaTopos(QORListValQORBaseUnknown_var& topologies, int group) const;
  HRESULT AssociateToposToGroup(const QORListValQORBaseUnknown_var& topologies, int group);
  /// Each candidate of a group with only one, and each candidate of another group that a later group shares.
  HRESULT GetFilteredAssociatedTopos(QORListValQORBaseUnknown_var& topologies) const;
  HRESULT IsTopoAssociatedWithAnotherGroup(int first, const QORBaseUnknown_var& topology, bool& found) const;
  /// The group of a number from 1; null outside.
  const QORZvrGeneaSupportsGroup* GetGroup(int group) const;

 private:
  static HRESULT GetAssociatedSupportsNodes(const QORListValQORBaseUnknown_var& supports, QORBrpScope* scope,
                                            QORListPtrQORBrpObject& nodes);

  std::vector<std::unique_ptr<QORZvrGeneaSupportsGroup>> groups_;
};
