#pragma once
// The visualization tree of an ordered body: it walks the body's visible children in order, hands each to
// the branch that shows it, descends into sub-bodies, and keeps the table of features that are visible
// children of the body but are not to be drawn, because another feature absorbs them or is drawn in their
// place. It remembers where the walk met the part's current feature: the tree takes in nothing after it.

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"

class QORMfVisuTreeLinear : public QORMfVisuTree {
 public:
  QORMfVisuTreeLinear();
  ~QORMfVisuTreeLinear() override;

  HRESULT SetMainBranch(const QORBaseUnknown_var& root) override;
  HRESULT BuildVisuTree() override;
  HRESULT GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                                                   QORMfVisuTreeBranch* branch) override;
  HRESULT GetVisuParentLocal(const QORBaseUnknown_var& feature, QORBaseUnknown_var& parent) override;

  HRESULT ManageChildBranch(const QORBaseUnknown_var& child, const QORBaseUnknown_var& current,
                            QORMfVisuTreeBranch* branch);
  /// Makes the child a visible child of its visu parent's branch, and a main solid there when asked.
  HRESULT AddChildToVisuParent(const QORBaseUnknown_var& child, unsigned char isMainSolid);
  /// The inputs that the feature hides, into the table; appended to `hidden` when given.
  HRESULT ComputeFeatureToRemove(const QORBaseUnknown_var& feature, unsigned char afterCurrentMode,
                                 QORListValQORBaseUnknown_var* hidden);
  HRESULT GetTableOfFeatureToRemoveFromVisualization(QORZvrOptimizedList*& table) const;
  HRESULT AddInTableOfFeatureToRemoveFromVisualization(const QORBaseUnknown_var& feature);
  HRESULT RemoveFromTableOfFeatureToRemoveFromVisualization(std::uint32_t diezele);
  /// The current feature moved from position `from` to `to` (1-based) of the body's ordered children;
  /// `oldVisualized` is what all branches visualized before. The main branch keeps what to add and remove.
  HRESULT ChangeCurrentFeatureForward(const QORListValQORBaseUnknown_var* children, int from, int to,
                                      const QORListValQORBaseUnknown_var& oldVisualized);
  HRESULT ChangeCurrentFeatureBackward(const QORListValQORBaseUnknown_var* children, int from, int to,
                                       const QORListValQORBaseUnknown_var& oldVisualized);
  /// After a feature of the body changed its inputs; `modifiedInputs` may be null. S_FALSE when nothing
  /// is to be added or removed.
  HRESULT ModifyOneChildInLinearBody(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var* modifiedInputs,
                                     QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove);
  /// Places a feature again under the branch of its visu parent.
  HRESULT ComputeAddedFeature(const QORBaseUnknown_var& feature, int position);
  /// Where the feature goes in the tree's list of all visible children; -1 when it cannot be told.
  HRESULT GetPositionInVisuChildren(const QORBaseUnknown_var& feature, int& position);
  /// Copies of the two lists that the branch whose root is the feature keeps for the display.
  HRESULT GetFeaturesToAddAndRemove(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& toAdd,
                                    QORListValQORBaseUnknown_var& toRemove) const;
  /// After a feature of the body changed its geometry; the body's branch does it.
  HRESULT ModifyGeomInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& feature,
                                 QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove);
  /// After a feature of the body was removed; the body's branch does it.
  HRESULT RemoveInLinearBody(const QORBaseUnknown_var& body, const QORBaseUnknown_var& feature,
                             QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove);
  HRESULT ExistSolidSubBranch(unsigned char& exists) const;
  HRESULT SetSolidBranchExistance(unsigned char& exists);
  /// The branch of the feature's solid root; S_OK and null when there is none.
  HRESULT GetTopSoliBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const;
  /// The flags the manager reads from the build option.
  HRESULT ComputeOptions(unsigned char& o1, unsigned char& o2, unsigned char& o3, unsigned char& o4, unsigned char& o5,
                         unsigned char& o6, unsigned char& o7) const;

 private:
  HRESULT BuildListOfFeatureToRemoveFromVisualization();
  HRESULT AddRemainingChildren(const QORListValQORBaseUnknown_var& children, int from, QORMfVisuTreeBranch* branch);
  bool IsTreeVisibleChild(const QORBaseUnknown_var& feature) const;
  /// The linear branch of the body under the main branch; null when there is none.
  QORMfVisuTreeBranchLinear* LinearBranchOf(const QORBaseUnknown_var& body) const;
  HRESULT SortVisualizedChange(const QORListValQORBaseUnknown_var& oldVisualized, QORListValQORBaseUnknown_var& toAdd,
                               QORListValQORBaseUnknown_var& toRemove);

  QORZvrOptimizedList processedChildren_;
  unsigned char afterCurrent_ = 0;
  unsigned char currentReached_ = 0;
  std::unordered_set<QORBaseUnknown*> beforeCurrent_;
  std::unordered_map<QORBaseUnknown*, QORBaseUnknown_var> hiddenByFeature_;
  unsigned char solidBranch_ = 0;
  std::unique_ptr<QORZvrOptimizedList> featuresToRemove_;
};
using QORMfVisuTreeLinear_var = QORHandle<QORMfVisuTreeLinear>;
