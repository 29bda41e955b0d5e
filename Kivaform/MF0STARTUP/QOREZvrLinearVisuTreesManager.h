#pragma once
// The part's visualization trees, one per root set of the part (a linear tree for an ordered body, a
// non-linear one for any other), kept under the root set's #id with the root set's update stamp at the
// time the tree was recorded. It creates trees on demand, finds the tree of any feature through its root
// set, rebuilds the outdated ones, and answers the visualization's questions by asking the right tree.
//
// A data extension of the late type "MechanicalPart".

#include <cstdint>
#include <map>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"

class QORMfVisuTreeBranch;
class QORMfVisuTreeLinear;

/// #id of a root set to its tree, which the table holds with one reference.
using QORZvrVisuTreeTable = std::map<std::uint32_t, QORMfVisuTree_var>;
/// #id of a root set to the update stamp it had when its tree was recorded.
using QORZvrVisuTreeStampTable = std::map<std::uint32_t, std::uint64_t>;

class QOREZvrLinearVisuTreesManager : public QORIZviLinearVisuTreesManager {
  QOR_CLASS(QOREZvrLinearVisuTreesManager);

 public:
  QOREZvrLinearVisuTreesManager();
  QOREZvrLinearVisuTreesManager(const QOREZvrLinearVisuTreesManager&) = delete;
  QOREZvrLinearVisuTreesManager& operator=(const QOREZvrLinearVisuTreesManager&) = delete;
  ~QOREZvrLinearVisuTreesManager() override;

  HRESULT AddLinearVisuTree(const QORMfVisuTree_var& tree) override;
  HRESULT RemoveLinearVisuTree(std::uint32_t diezele) override;
  HRESULT RemoveLinearVisuTree(const QORBaseUnknown_var& body) override;
  HRESULT RemoveAllLinearVisuTrees() override;
  HRESULT RetrieveLinearVisuTree(std::uint32_t diezele, QORMfVisuTree_var& tree) override;
  HRESULT RetrieveLinearVisuTree(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree) override;
  HRESULT GetOrCreateLinearVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                    QORMfVisuTree_var& tree) override;
  HRESULT CreateVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                         QORMfVisuTree_var& tree) override;
  HRESULT RecomputeVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                            QORMfVisuTree_var& tree) override;
  HRESULT RecomputeAllVisuTrees() override;
  HRESULT GetVisualizedChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) override;
  HRESULT GetAllVisualizedChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children) override;
  HRESULT GetVisibleChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) override;
  HRESULT GetAllVisibleChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& children) override;
  HRESULT GetAllVisuChildren(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var** visible,
                             QORListValQORBaseUnknown_var** visualized, QORListValQORBaseUnknown_var** mainSolids,
                             QORListValQORBaseUnknown_var* sketches,
                             QORListValQORBaseUnknown_var* constraints) override;
  HRESULT ModifyGeomInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                                 QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove) override;
  HRESULT ModifyOneChildInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                                     QORListValQORBaseUnknown_var* inputs, QORListValQORBaseUnknown_var& toAdd,
                                     QORListValQORBaseUnknown_var& toRemove) override;
  HRESULT RemoveInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& child,
                             QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove) override;
  HRESULT LightChangeVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view) override;
  HRESULT GetDrawnSolid(const QORBaseUnknown_var& body, QORBaseUnknown_var& solid) override;
  HRESULT GetPartDrawnSolids(QORListValQORBaseUnknown_var& solids) override;
  HRESULT UpdateBranchSynchroStamp(const QORBaseUnknown_var& body) override;
  HRESULT UpdateOutdatedVisuTrees() override;
  HRESULT RecomputeBranch(const QORBaseUnknown_var& body, const QORUnicodeString& view) override;
  HRESULT AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) override;
  HRESULT RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) override;
  HRESULT GetFeaturesToAddOrToRemove(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& toAdd,
                                     QORListValQORBaseUnknown_var& toRemove) override;

 private:
  /// Which trees a recompute of all of them rebuilds.
  enum class RecomputeOption { All = 0, Outdated = 1 };

  HRESULT RecomputeAllVisuTreesWithOption(RecomputeOption option);
  /// Whether the tool's tree was recorded at the tool's present update stamp and draws no custom
  /// visualization.
  bool IsUpToDate(const QORBaseUnknown_var& tool);
  HRESULT ComputeCurrentFeature(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                QORBaseUnknown_var& current);
  HRESULT InitBuildMode(QORMfVisuTree* tree);
  /// The build option that the part-infrastructure settings ask for.
  QORZvrBuildRepMode BuildModeFromSettings() const;
  /// A new tree of the kind the root set asks for, set up and built, not yet kept.
  HRESULT BuildNewTree(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current, const QORUnicodeString& view,
                       QORMfVisuTree_var& tree);

  /// The tree of the body's root set; E_FAIL when there is none.
  HRESULT TreeOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree);
  /// The same, for an ordered body's tree.
  HRESULT LinearTreeOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree, QORMfVisuTreeLinear*& linear);
  /// Runs the operation on the linear tree of the body; without one, breadcrumb 100 on the trail and E_FAIL.
  template <class Operation>
  HRESULT OnLinearTreeOfBody(const QORBaseUnknown_var& body, const QORTrail& trail, Operation operation) {
    QORMfVisuTree_var tree;
    QORMfVisuTreeLinear* linear = nullptr;
    if (FAILED(LinearTreeOfBody(body, tree, linear))) return trail.Fail(100);
    return operation(*linear);
  }
  /// The body's sub-branch under the main branch of its tree.
  HRESULT BranchOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree, QORMfVisuTreeBranch*& branch);
  /// The old current feature moved to the new one in the linear tree; rebuilds when the move cannot be
  /// followed.
  HRESULT MoveCurrentFeature(const QORBaseUnknown_var& body, const QORUnicodeString& view, QORMfVisuTree_var& tree,
                             QORMfVisuTreeLinear& linear);

  QORZvrVisuTreeTable trees_;
  QORZvrVisuTreeStampTable stamps_;
  QORZvrBuildRepMode buildOption_ = 0;
  QORIZviPartInfrastructureSettingAtt_var settings_;
};
