#pragma once
// A branch of a visualization tree: one body or set, with the children of it that are visible, the solids
// that stand for it, the sketches and constraints shown, and the branches of the bodies under it. Linear
// branches serve ordered bodies, non-linear ones unordered sets. The tests on features here decide whether
// a feature has geometry to draw.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"

/// A list of features with lookup by #id. Positions are 0-based.
class QORZvrOptimizedList {
 public:
  /// 1 and the feature inserted; 0 when it has no #id or is there already.
  int Insert(const QORBaseUnknown_var& feature);
  /// The 0-based position of the feature, -1 when absent.
  int Locate(const QORBaseUnknown_var& feature) const;
  int Locate(std::uint32_t diezele) const;
  /// 1 when removed, 0 when absent.
  int Remove(const QORBaseUnknown_var& feature);
  int Remove(std::uint32_t diezele);
  void RemoveAll();
  int Size() const { return static_cast<int>(features_.size()); }
  QORBaseUnknown_var Object(int position) const;
  std::uint32_t Diezele(int position) const;
  void AppendTo(QORListValQORBaseUnknown_var& list) const;

 private:
  std::vector<QORBaseUnknown_var> features_;
  std::vector<std::uint32_t> diezeles_;
  /// The position of each #id in the two vectors.
  std::unordered_map<std::uint32_t, int> positions_;
};

class QORMfVisuTreeBranch {
 public:
  QORMfVisuTreeBranch();
  explicit QORMfVisuTreeBranch(const QORBaseUnknown_var& root);
  QORMfVisuTreeBranch(const QORMfVisuTreeBranch&) = delete;
  QORMfVisuTreeBranch& operator=(const QORMfVisuTreeBranch&) = delete;
  virtual ~QORMfVisuTreeBranch();

  virtual HRESULT AddChild(const QORBaseUnknown_var& child, unsigned char& isSet, int position) = 0;
  virtual HRESULT RemoveChild(const QORBaseUnknown_var& child) = 0;
  virtual HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children) = 0;
  virtual HRESULT InitComputedData();
  virtual HRESULT ResetComputedData();
  virtual HRESULT ComputeDrawnSolid() = 0;

  HRESULT GetRootFeature(QORBaseUnknown_var& root) const;
  HRESULT SetRootFeature(const QORBaseUnknown_var& root);
  std::uint32_t GetRootDiezele() const { return rootDiezele_; }
  HRESULT SetVisuTreeIBelongTo(QORMfVisuTree* tree);
  QORMfVisuTree* GetVisuTree() const { return tree_; }
  QORMfVisuTreeBranch* GetFatherBranch() const { return father_; }
  void SetFatherBranch(QORMfVisuTreeBranch* father) { father_ = father; }

  HRESULT GetNbSubBranch(int& count) const;
  /// From 1.
  HRESULT GetSubBranch(int position, QORMfVisuTreeBranch*& branch) const;
  HRESULT GetSubBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const;
  /// The branch of that root in this branch's subtree; S_OK and the output untouched when none.
  HRESULT GetSubBranch(std::uint32_t diezele, QORMfVisuTreeBranch*& branch) const;

  HRESULT GetVisibleChildren(QORListValQORBaseUnknown_var& children) const;
  HRESULT GetMainSolidsChildren(QORListValQORBaseUnknown_var& children) const;
  HRESULT GetSecondarySolidsChildren(QORListValQORBaseUnknown_var& children) const;
  HRESULT SetMainSolidChildren(const QORListValQORBaseUnknown_var& children);
  HRESULT AddToVisibleChildren(const QORBaseUnknown_var& child);
  HRESULT RemoveFromVisibleChildren(const QORBaseUnknown_var& child);
  HRESULT AddToMainSolidFeatures(const QORBaseUnknown_var& child);
  HRESULT RemoveFromMainSolidChildren(const QORBaseUnknown_var& child);
  HRESULT AddToSecondarySolidFeatures(const QORBaseUnknown_var& child);
  HRESULT AddSketchChild(const QORBaseUnknown_var& child);
  HRESULT RemoveFromSketchChildren(const QORBaseUnknown_var& child);
  HRESULT AddConstraintChild(const QORBaseUnknown_var& child);
  HRESULT RemoveFromConstraintChildren(const QORBaseUnknown_var& child);

  HRESULT GetBranchVisuChildren(QORListValQORBaseUnknown_var** visible, QORListValQORBaseUnknown_var** visualized,
                                QORListValQORBaseUnknown_var** mainSolids, QORListValQORBaseUnknown_var* sketches,
                                QORListValQORBaseUnknown_var* constraints);
  /// The visualized children of the sub-branches, in pre-order when recursive is 1.
  HRESULT GetSubSetVisuChildren(QORListValQORBaseUnknown_var** children, unsigned char& recursive);
  HRESULT GetDrawnSolid(QORBaseUnknown_var& solid);
  HRESULT GetDrawnSolidsInAllBranch(QORListValQORBaseUnknown_var& solids);

  HRESULT ParticipeToResult(unsigned char& participates);
  HRESULT ParticipeToResult(const QORBaseUnknown_var& child, unsigned char& participates);
  HRESULT CanDrawGeometry(const QORBaseUnknown_var& feature, unsigned char& canDraw);
  HRESULT InTheGeom(const QORBaseUnknown_var& feature, unsigned char& inTheGeom);
  HRESULT IsDying(const QORBaseUnknown_var& feature, unsigned char& dying);
  HRESULT IsShapeUnresolved(const QORBaseUnknown_var& feature, unsigned char& unresolved);
  HRESULT SolidGeometryOK(const QORBaseUnknown_var& feature, unsigned char& ok);
  HRESULT HasGeometryToDraw(const QORBaseUnknown_var& feature, unsigned char& hasGeometry);
  HRESULT GetResultInView(const QORBaseUnknown_var& feature, QORBaseUnknown_var& result);
  HRESULT IAmIVisualized(unsigned char& visualized);

  /// A new branch of the right kind for a body under this one.
  HRESULT CreateSubBranch(const QORBaseUnknown_var& feature, std::unique_ptr<QORMfVisuTreeBranch>& branch);
  HRESULT CreateSubBranchIfNeeded(const QORBaseUnknown_var& feature);
  /// Appends a branch made here, which this branch owns from then on, and records its position; a branch
  /// refused (no #id, no list) is deleted.
  HRESULT AdoptSubBranch(std::unique_ptr<QORMfVisuTreeBranch> branch);

  HRESULT Dump() const;

  unsigned char GetMainSolidsFlag() const { return mainSolidsFlag_; }
  void SetMainSolidsFlag(unsigned char flag) { mainSolidsFlag_ = flag; }

 protected:
  QORBaseUnknown_var rootFeature_;
  std::uint32_t rootDiezele_ = 0;
  QORZvrOptimizedList visibleChildren_;
  /// Both made by InitComputedData and deleted by ResetComputedData, the sub-branches with the list.
  std::unique_ptr<std::vector<std::unique_ptr<QORMfVisuTreeBranch>>> subBranches_;
  std::unique_ptr<QORDiezeleTagTable> subBranchTable_;
  QORMfVisuTree* tree_ = nullptr;
  QORZvrOptimizedList mainSolidChildren_;
  QORZvrOptimizedList secondarySolidChildren_;
  QORZvrOptimizedList sketchChildren_;
  QORZvrOptimizedList constraintChildren_;
  QORMfVisuTreeBranch* father_ = nullptr;
  unsigned char mainSolidsFlag_ = 0;
  QORBaseUnknown_WR drawnSolid_;
  bool drawnSolidKnown_ = false;
};

/// The branch of an ordered body.
class QORMfVisuTreeBranchLinear : public QORMfVisuTreeBranch {
 public:
  QORMfVisuTreeBranchLinear();
  explicit QORMfVisuTreeBranchLinear(const QORBaseUnknown_var& root);
  ~QORMfVisuTreeBranchLinear() override;

  HRESULT AddChild(const QORBaseUnknown_var& child, unsigned char& isSet, int position) override;
  HRESULT RemoveChild(const QORBaseUnknown_var& child) override;
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children) override;
  HRESULT ComputeDrawnSolid() override;

  HRESULT GetFeatureToBeDrawn(const QORBaseUnknown_var& feature, QORBaseUnknown_var& toDraw);
  HRESULT ModifyGeomInLinearBody(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& toAdd,
                                 QORListValQORBaseUnknown_var& toRemove);
  HRESULT RemoveInLinearBody(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& toAdd,
                             QORListValQORBaseUnknown_var& toRemove);
  HRESULT ModifyOneChildInLinearBody(QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove);
  /// Copies of the features the last update added to and removed from the visualization.
  HRESULT GetFeaturesToAddAndRemove(QORListValQORBaseUnknown_var& toAdd, QORListValQORBaseUnknown_var& toRemove) const;
  HRESULT SetFeaturesToAddAndRemove(const QORListValQORBaseUnknown_var& toAdd,
                                    const QORListValQORBaseUnknown_var& toRemove);

 private:
  HRESULT ManageChildWithSubLinear(const QORBaseUnknown_var& child, unsigned char& isSet, int position);
  HRESULT ManageChildWithoutSubLinear(const QORBaseUnknown_var& child, unsigned char& isSet, int position);
  /// The main input that a feature modifies; `noDescription` is 1 for a feature that describes no input.
  HRESULT RetrieveMainInputInVisualizedForNonUptodateSolid(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input,
                                                           unsigned char& noDescription);

  QORListValQORBaseUnknown_var featuresToAdd_;
  QORListValQORBaseUnknown_var featuresToRemove_;
};

/// The branch of an unordered set.
class QORMfVisuTreeBranchNonLinear : public QORMfVisuTreeBranch {
 public:
  QORMfVisuTreeBranchNonLinear();
  explicit QORMfVisuTreeBranchNonLinear(const QORBaseUnknown_var& root);
  ~QORMfVisuTreeBranchNonLinear() override;

  HRESULT AddChild(const QORBaseUnknown_var& child, unsigned char& isSet, int position) override;
  HRESULT RemoveChild(const QORBaseUnknown_var& child) override;
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children) override;
  HRESULT ResetComputedData() override;
  HRESULT ComputeDrawnSolid() override;

  /// Empties the branch and its sub-branches of every child they added, and deletes the sub-branches.
  HRESULT EraseBranch();
  /// Takes the child out of every list of the tree and of the branch that shows it.
  HRESULT RemoveFromAllLists(const QORBaseUnknown_var& child);

  HRESULT AddToVisualizedChildren(const QORBaseUnknown_var& child);
  HRESULT RemoveFromVisualizedChildren(const QORBaseUnknown_var& child);
  HRESULT ResetVisualizedChildren();
  HRESULT AddToChildrenAddedByThisBranch(const QORBaseUnknown_var& child);
  HRESULT RemoveFromAddedByThisBranch(const QORBaseUnknown_var& child);
  HRESULT GetChildrenAddedByThisBranch(QORListValQORBaseUnknown_var& children) const;
  HRESULT ResetChildrenAddedByThisBranch();
  HRESULT AddToAllSolidFeatures(const QORBaseUnknown_var& child);
  HRESULT RemoveFromAllSolidFeatures(const QORBaseUnknown_var& child);
  /// The list replaces the caller's.
  HRESULT GetAllSolidFeatures(QORListValQORBaseUnknown_var& children) const;
  HRESULT ResetAllSolidFeatures();
  HRESULT InsertSolidsPointingCurrentSketch(const QORBaseUnknown_var& child);
  HRESULT RemoveFromSolidsPointingCurrentSketch(const QORBaseUnknown_var& child);
  HRESULT GetSolidsPointingCurrentSketch(QORListValQORBaseUnknown_var& children) const;
  HRESULT ResetSolidsPointingCurrentSketch();
  /// The first value stored for a child stays.
  HRESULT InsertNeedToApplyGA(const QORBaseUnknown_var& child, unsigned char value);
  /// The output is preset to 1 and stays so on failure.
  HRESULT GetNeedToApplyGA(const QORBaseUnknown_var& child, unsigned char& value) const;
  HRESULT ResetNeedToApplyGA();
  /// Moves a solid of this body to the body that shows this body's representation.
  HRESULT ManageSolidsInSubBody(int mode, const QORBaseUnknown_var& solid, QORBaseUnknown_var& tool,
                                unsigned char& handled);

 private:
  /// Takes a sub-branch out of the list and the table, renumbering the later ones, and hands it over; null
  /// when it is not a sub-branch of this branch.
  std::unique_ptr<QORMfVisuTreeBranch> TakeOutSubBranch(QORMfVisuTreeBranch* sub);
  /// A set child gets its sub-branch; `shown` when the set has a representation, whose branch then shows it.
  HRESULT AddSetChild(const QORBaseUnknown_var& child, bool& shown);
  /// The sub-branch of a set added to this branch; S_FALSE, the addition taken back, for an ordered set.
  HRESULT MakeSubBranch(const QORBaseUnknown_var& set);
  /// Shows the child in this branch, or, when this body has no representation, in the branch the tree gives
  /// for the child.
  HRESULT ShowChild(const QORBaseUnknown_var& child);

  std::unordered_map<std::uint32_t, unsigned char> needToApplyGA_;
  QORListValQORBaseUnknown_var solidsPointingCurrentSketch_;
  QORListValQORBaseUnknown_var allSolidFeatures_;
  QORZvrOptimizedList visualizedChildren_;
  QORZvrOptimizedList childrenAddedByThisBranch_;
};
