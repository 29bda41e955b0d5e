#pragma once
// The visualization tree of an unordered body: a geometrical set, or a body whose features do not consume
// one another. Its build places each visible child with the non-linear branch and descends into sub-bodies;
// unlike the ordered tree it can be patched child by child after the build.

#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"

class QORMfVisuTreeNonLinear : public QORMfVisuTree {
 public:
  QORMfVisuTreeNonLinear();
  ~QORMfVisuTreeNonLinear() override;

  HRESULT SetMainBranch(const QORBaseUnknown_var& root) override;
  HRESULT BuildVisuTree() override;
  HRESULT GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                                                   QORMfVisuTreeBranch* branch) override;
  HRESULT AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) override;
  HRESULT RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father) override;
  HRESULT RemoveBranch(const QORBaseUnknown_var& feature) override;
  HRESULT RecomputeBranch(const QORBaseUnknown_var& feature) override;

  /// The number of branch recomputations run in this process.
  static long RecomputeCount();

 private:
  /// S_FALSE when the branch refused the child (an ordered set under an unordered body).
  HRESULT ManageChildBranch(const QORBaseUnknown_var& child, QORMfVisuTreeBranch* branch);
  HRESULT ComputeVisualizedChildren(QORMfVisuTreeBranch* branch);
  bool IAmInNoShow(const QORBaseUnknown_var& root);
};
using QORMfVisuTreeNonLinear_var = QORHandle<QORMfVisuTreeNonLinear>;
