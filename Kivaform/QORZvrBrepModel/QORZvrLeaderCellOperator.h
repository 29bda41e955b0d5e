#pragma once
// The cell that leads a selection of edges, and the feature that created it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORList.h"

/// Among the edges a feature selected, finds the feature that created each, the leader feature (the first of
/// them met walking back from the selecting feature through its building operands) and the leader cell among
/// that feature's edges: by the order of the intersected operands or, failing that, by geometry. The semantic
/// convexity and orientation operator runs one per selection.
class QORZvrLeaderCellOperator : public QORBaseUnknown {
  QOR_CLASS(QORZvrLeaderCellOperator);

 public:
  /// The versions of the choice; 0 is no version, and is refused.
  enum AlgoVersion : std::int32_t { AlgoVersionUnset = 0, AlgoVersion1 = 1 };

  QORZvrLeaderCellOperator();
  ~QORZvrLeaderCellOperator() override;

  /// Starts a new selection; the versions stay.
  HRESULT SetSelectingFeatureAndCells(const QORIZviMechanicalFeature_var& feature, const QORListPtrQORCell& cells);
  void SetIEVersion(int version) { ieVersion_ = version; }
  void SetAlgoVersion(AlgoVersion version) { algoVersion_ = version; }
  /// Finds the creating features, the leader feature and the leader cell; once per selection.
  HRESULT Run();
  HRESULT GetLeaderCell(QORCell_var& cell);
  HRESULT GetLeaderFeature(QORIZviMechanicalFeature_var& feature);

 private:
  HRESULT Reset();
  HRESULT BuildBAsOrCells();
  HRESULT FindCreatingFeatures();
  HRESULT RetrieveCreatingFeature(const QORIBRepAccess_var& access, QORISpecObject_var& feature, int& flag);
  HRESULT FindLeaderFeature();
  HRESULT AddInputOfFeatInList(const QORISpecObject_var& feature, QORListValQORISpecObject_var& stack);
  HRESULT FindLeaderCell();
  HRESULT ChooseBestCell(int count, int& index, int& choice);
  HRESULT ChooseBestCellByAnotherWay(const QORRawCollint& positions, int& index, int& choice);
  /// The candidate features of the lead, from the branch flags (or every creating feature).
  HRESULT GatherCandidates(class QORSysSimpleHashTable& candidates);
  HRESULT WalkBackToLeader(class QORSysSimpleHashTable& candidates);
  /// The positions of the leader's two intersected operands on the edge of an access, in the operand order.
  HRESULT IntersectedPositions(const QORIBRepAccess_var& access, const QORListValQORISpecObject_var& order, int& first,
                               int& second);

  int branchFeaturesFound_ = 0;
  QORISpecObject_var selectingFeature_;
  QORListPtrQORCell cells_;
  QORRawCollint branchFlags_;
  QORRawCollint eligibility_;
  QORListValQORIBRepAccess_var accesses_;
  QORListValQORISpecObject_var creatingFeatures_;
  QORISpecObject_var leaderFeature_;
  QORCell_var leaderCell_;
  int ieVersion_;
  AlgoVersion algoVersion_ = AlgoVersionUnset;
};
