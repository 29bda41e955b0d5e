// The cell that leads a selection of edges and the feature that created it: the creating features, the leader
// feature and the choice of the best cell.

#include "Kivaform/QORZvrBrepModel/QORZvrLeaderCellOperator.h"

#include <cstdint>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIZvrApplicativeOperands.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/src/QORZvrOperandRanking.h"

// Picks one cell out of a selection, together with the feature that created it, by tracing the
// selecting feature's history backwards. A selection is stored first, then Run finds the creating
// feature of each cell, chooses the leader among those features, and chooses one of the leader's
// cells; the getters read the last two results. The steps communicate through lists that share one
// 1-based position per cell (cells, accesses, creating features, branch flags, eligibility), so
// the lists must stay equally long and in the same order. Each step consumes what the previous one
// stored and cannot be run alone on a fresh selection.
QOR_REGISTER(QORZvrLeaderCellOperator).Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kRun{"Erreur QORZvrLeaderCellOperator::Run"};
constexpr QORTrail kGetLeaderCell{"Erreur QORZvrLeaderCellOperator::GetLeaderCell"};
constexpr QORTrail kGetLeaderFeature{"Erreur QORZvrLeaderCellOperator::GetLeaderFeature"};
constexpr QORTrail kReset{"Erreur QORZvrLeaderCellOperator::Reset"};
constexpr QORTrail kSetSelection{"Erreur QORZvrLeaderCellOperator::SetSelectingFeatureAndCells"};
constexpr QORTrail kBuild{"Erreur QORZvrLeaderCellOperator::BuildBAsOrCells"};
constexpr QORTrail kFindCreating{"Erreur QORZvrLeaderCellOperator::FindCreatingFeatures"};
constexpr QORTrail kRetrieve{"Erreur QORZvrLeaderCellOperator::RetrieveCreatingFeature"};
constexpr QORTrail kLeaderFeature{"Erreur QORZvrLeaderCellOperator::FindLeaderFeature"};
constexpr QORTrail kAddInput{"Erreur QORZvrLeaderCellOperator::AddInputOfFeatInList"};
constexpr QORTrail kLeaderCell{"Erreur QORZvrLeaderCellOperator::FindLeaderCell"};
constexpr QORTrail kChoose{"QORZvrLeaderCellOperator::ChooseBestCell"};
constexpr QORTrail kAnotherWay{"QORZvrLeaderCellOperator::ChooseBestCellByAnotherWay"};

/// How a leader cell was chosen: the only one of its feature, by its first or second intersected operand.
constexpr int kOnlyCell = 1;
// These values are reported by FindLeaderCell, negated, to tell which rule decided. When the
// choice is made against the body, the value comes from QORZvrGeomUtil instead.
constexpr int kByFirstOperand = 3;
constexpr int kBySecondOperand = 4;
constexpr int kTableSize = 20;

// The setting is read once, at the first call, and kept for the life of the process; a later
// change to it has no effect here.
int SuccessWithMseco() {
  static const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_DBG_SUCCESS_WITH_MSECO();
  return value;
}

// Hashes the address itself, not the feature's content. The upper half is folded into the lower
// one so that it still counts after the cut to 32 bits: 0x0000000200000010 gives 0x10 ^ 0x2 =
// 0x12.
std::uint32_t HashOf(void* entry) {
  const auto value = reinterpret_cast<std::uintptr_t>(entry);
  return static_cast<std::uint32_t>(value ^ (value >> 32));
}
// Zero means equal. Entries match by address alone, which agrees with HashOf: equal addresses give
// equal hashes.
int CompareEntries(void* left, void* right) { return left == right ? 0 : 1; }

// The candidate table and the visited table both come from here, so a key made by TableKeyOf is
// hashed and compared the same way in either.
QORSysSimpleHashTable FeatureTable() { return QORSysSimpleHashTable(kTableSize, HashOf, CompareEntries); }

/// The features that directly built the feature; none for a feature without applicative operands.
HRESULT BuildingOperandsOf(const QORISpecObject_var& feature, QORListValQORISpecObject_var& operands, bool& known) {
  // A feature without the interface yields S_OK and an untouched list, so the status alone cannot
  // tell it from one with no operands; the known flag makes that difference.
  const auto applicative = As<QORIZvrApplicativeOperands>(feature);
  known = static_cast<bool>(applicative);
  return applicative ? applicative->GetAllDirectBuildingOperands(operands) : S_OK;
}

/// The leader feature's building operands, in the order in which they rank its cells.
HRESULT OperandOrderOf(const QORISpecObject_var& leader, QORListValQORISpecObject_var& order) {
  bool known = false;
  const HRESULT listed = BuildingOperandsOf(leader, order, known);
  // Tested before the status, because a leader without applicative operands comes back as S_OK.
  // Unlike the backward walk, the ranking cannot go on without an operand list.
  if (!known) return kChoose.Fail(91312);
  if (FAILED(listed)) return kChoose.Fail(91315);
  return S_OK;
}

}  // namespace

QORZvrLeaderCellOperator::QORZvrLeaderCellOperator() : ieVersion_(MfIE_Unknown) {}

QORZvrLeaderCellOperator::~QORZvrLeaderCellOperator() { Reset(); }

// Drops the selection, the intermediate lists and both results. The algorithm version and
// ieVersion_ are left alone, so they carry over from one selection to the next.
HRESULT QORZvrLeaderCellOperator::Reset() {
  return kReset.Guard(9199, [&] {
    branchFeaturesFound_ = 0;
    selectingFeature_ = {};
    cells_.RemoveAll();
    branchFlags_.RemoveAll();
    eligibility_.RemoveAll();
    accesses_.RemoveAll();
    creatingFeatures_.RemoveAll();
    leaderFeature_ = {};
    leaderCell_ = {};
    return S_OK;
  });
}

HRESULT QORZvrLeaderCellOperator::SetSelectingFeatureAndCells(const QORIZviMechanicalFeature_var& feature,
                                                              const QORListPtrQORCell& cells) {
  return kSetSelection.Guard(9299, [&]() -> HRESULT {
    // The reset comes before the argument checks, so a call refused for a null feature or an empty
    // list leaves the operator empty rather than holding the previous selection.
    if (FAILED(Reset())) return kSetSelection.Fail(9201);
    if (!feature) return kSetSelection.Fail(9202);
    if (cells.IsEmpty()) return kSetSelection.Fail(9203);
    // If the feature does not provide this interface the member stays null; BuildBAsOrCells then
    // builds nothing and FindCreatingFeatures stops the run with 9603.
    selectingFeature_ = As<QORISpecObject>(feature);
    cells_.Append(cells);
    return S_OK;
  });
}

HRESULT QORZvrLeaderCellOperator::Run() {
  return kRun.Guard(91099, [&]() -> HRESULT {
    // The version must be set before running, since GatherCandidates depends on it. Checking it
    // first leaves the stored state untouched on refusal.
    if (algoVersion_ == AlgoVersionUnset) return kRun.Fail(91004);
    if (FAILED(FindCreatingFeatures())) return kRun.Fail(91001);
    if (FAILED(FindLeaderFeature())) return kRun.Fail(91002);
    if (FAILED(FindLeaderCell())) return kRun.Fail(91003);
    return S_OK;
  });
}

// Fails until a run has found a cell, and leaves the caller's variable unchanged in that case.
HRESULT QORZvrLeaderCellOperator::GetLeaderCell(QORCell_var& cell) {
  return kGetLeaderCell.Guard(91199, [&]() -> HRESULT {
    if (!leaderCell_) return kGetLeaderCell.Fail(91101);
    cell = leaderCell_;
    return S_OK;
  });
}

// Can succeed when GetLeaderCell fails: the leader feature is stored one step earlier and is kept
// if the choice of the cell then goes wrong.
HRESULT QORZvrLeaderCellOperator::GetLeaderFeature(QORIZviMechanicalFeature_var& feature) {
  return kGetLeaderFeature.Guard(91299, [&]() -> HRESULT {
    if (!leaderFeature_) return kGetLeaderFeature.Fail(91201);
    feature = As<QORIZviMechanicalFeature>(leaderFeature_);
    return S_OK;
  });
}

// Decodes each cell into an access against the selecting feature. Accesses are appended in cell
// order, so accesses_[i] describes cells_[i], which ChooseBestCell relies on.
HRESULT QORZvrLeaderCellOperator::BuildBAsOrCells() {
  return kBuild.Guard(9499, [&]() -> HRESULT {
    if (cells_.IsEmpty() && accesses_.IsEmpty()) return kBuild.Fail(9401);
    // Having nothing to decode counts as success here; the caller checks afterwards whether any
    // access exists.
    if (cells_.IsEmpty() || !selectingFeature_) return S_OK;
    const auto element = As<QORIGeometricalElement>(selectingFeature_);
    for (QORCell* cell : cells_) {
      if (!cell) return kBuild.Fail(9402);
      if (!dynamic_cast<QORCell*>(static_cast<QORBaseUnknown*>(cell))) return kBuild.Fail(9403);
      const QORIBRepAccess_var access = QORBRepDecode(QORCell_var(cell), element);
      if (!access) return kBuild.Fail(9404);
      accesses_.Append(access);
    }
    return S_OK;
  });
}

// Asks the access whether it is a branch edge and takes the first feature of the answer as its
// creator. Both outputs are cleared before anything can fail, so the caller sees null and 0 rather
// than old values. An answer without features is an error, while a flag of 0 is a valid result.
HRESULT QORZvrLeaderCellOperator::RetrieveCreatingFeature(const QORIBRepAccess_var& access, QORISpecObject_var& feature,
                                                          int& flag) {
  feature = {};
  flag = 0;
  return kRetrieve.Guard(9599, [&]() -> HRESULT {
    if (!access) return kRetrieve.Fail(9501);
    const auto semantic = As<QORIBRepAccessSemantic>(access);
    if (!semantic) return kRetrieve.Fail(9502);
    std::uint32_t mode = MfFeaturizeC1Intersection;
    int version = ieVersion_;
    QORListValQORISpecObject_var features;
    QORListValQORBaseUnknown_var objects;
    QORRawCollint data;
    if (FAILED(semantic->IsBranchEdge(flag, QORISpecObject_var(), mode, version, 0, &features, &objects, &data)))
      return kRetrieve.Fail(9505);
    if (features.IsEmpty()) return kRetrieve.Fail(9511);
    if (!features[1]) return kRetrieve.Fail(9512);
    feature = features[1];
    return S_OK;
  });
}

// Fills creatingFeatures_ and branchFlags_ with one entry per access. Only the first of the two
// lists is cleared on entry, so a new run needs a new SetSelectingFeatureAndCells, which clears
// both.
HRESULT QORZvrLeaderCellOperator::FindCreatingFeatures() {
  creatingFeatures_.RemoveAll();
  const HRESULT result = kFindCreating.Guard(9699, [&]() -> HRESULT {
    if (cells_.IsEmpty() && accesses_.IsEmpty()) return kFindCreating.Fail(9601);
    // Accesses that already exist are reused; decoding takes place only when the list is empty.
    if (!cells_.IsEmpty() && accesses_.IsEmpty() && FAILED(BuildBAsOrCells())) return kFindCreating.Fail(9602);
    if (accesses_.IsEmpty()) return kFindCreating.Fail(9603);
    for (const QORIBRepAccess_var& access : accesses_) {
      if (!access) return kFindCreating.Fail(9604);
      QORISpecObject_var feature;
      int flag = 0;
      if (FAILED(RetrieveCreatingFeature(access, feature, flag))) return kFindCreating.Fail(9605);
      creatingFeatures_.Append(feature);
      // With 3 cells, a second run on the same selection would bring this list to 6 entries
      // against 3 cells, and the size check below ends it with 9606.
      branchFlags_.Append(flag);
    }
    // Branch flags left by an earlier run make the counts disagree: a run serves one selection.
    if (creatingFeatures_.Size() != cells_.Size() || branchFlags_.Size() != cells_.Size())
      return kFindCreating.Fail(9606);
    return S_OK;
  });
  // A partial list would break the position match with cells_. Once emptied, it makes
  // FindLeaderFeature refuse with 9801.
  if (FAILED(result)) creatingFeatures_.RemoveAll();
  return result;
}

// Collects the features allowed to lead and marks, position by position, the cells that count for
// them. With features A, B, A and flags 0, 1, 1, the candidates are B and A and the eligibility is
// 0, 1, 1.
HRESULT QORZvrLeaderCellOperator::GatherCandidates(QORSysSimpleHashTable& candidates) {
  eligibility_.RemoveAll();
  bool anyBranch = false;
  for (int position = 1; position <= creatingFeatures_.Size(); ++position) {
    const bool branch = position <= branchFlags_.Size() && branchFlags_[position] != 0;
    eligibility_.Append(branch ? 1 : 0);
    // Skipping comes before the null check, so a missing feature is an error only on a branch edge
    // during this first pass.
    if (!branch) continue;
    if (!creatingFeatures_[position]) return kLeaderFeature.Fail(9804);
    candidates.Insert(TableKeyOf(creatingFeatures_[position]));
    anyBranch = true;
  }
  if (anyBranch) {
    // Remembered for ChooseBestCell, which ranks cells by operands only when the candidates came
    // from branch edges.
    branchFeaturesFound_ = 1;
    return S_OK;
  }
  // In this version there is no fallback: the table stays empty and FindLeaderFeature reports
  // 9815.
  if (algoVersion_ == AlgoVersion1) return S_OK;
  // The setting at 1 forbids the fallback as well, but with a code of its own.
  if (SuccessWithMseco() == 1) return kLeaderFeature.Fail(9813);
  // Without branch edges, every creating feature may lead.
  eligibility_.RemoveAll();
  for (const QORISpecObject_var& feature : creatingFeatures_) {
    if (!feature) return kLeaderFeature.Fail(9814);
    candidates.Insert(TableKeyOf(feature));
    eligibility_.Append(1);
  }
  return S_OK;
}

// Walks depth first from the selecting feature through building operands and stops at the first
// candidate met. If S is built from A and B, and A from C, with B and C both candidates, the stack
// goes from B, A to B, C and C leads, although B is the direct operand.
HRESULT QORZvrLeaderCellOperator::WalkBackToLeader(QORSysSimpleHashTable& candidates) {
  // A feature reached by several paths is expanded once. This also ends the walk if operands lead
  // back to a feature already seen.
  QORSysSimpleHashTable visited = FeatureTable();
  visited.Insert(TableKeyOf(selectingFeature_));
  QORListValQORISpecObject_var stack;
  if (FAILED(AddInputOfFeatInList(selectingFeature_, stack))) return kLeaderFeature.Fail(9807);
  while (!stack.IsEmpty()) {
    const QORISpecObject_var top = stack[stack.Size()];
    if (!top) return kLeaderFeature.Fail(9808);
    if (visited.Locate(TableKeyOf(top))) {
      stack.RemovePosition(stack.Size());
    } else if (candidates.Locate(TableKeyOf(top))) {
      leaderFeature_ = top;
      return S_OK;
    } else {
      visited.Insert(TableKeyOf(top));
      // AddInputOfFeatInList takes the feature off the stack before pushing its operands, so a
      // feature without operands simply disappears and the loop moves on.
      if (FAILED(AddInputOfFeatInList(top, stack))) return kLeaderFeature.Fail(9809);
    }
  }
  // Running out of features is not an error here; leaderFeature_ is still null and the caller
  // turns that into 9821.
  return S_OK;
}

HRESULT QORZvrLeaderCellOperator::FindLeaderFeature() {
  leaderFeature_ = {};
  const HRESULT result = kLeaderFeature.Guard(9899, [&]() -> HRESULT {
    if (creatingFeatures_.IsEmpty()) return kLeaderFeature.Fail(9801);
    if (!selectingFeature_) return kLeaderFeature.Fail(9802);
    QORSysSimpleHashTable candidates = FeatureTable();
    // The helper has already failed with a precise code on the same trail, so no second code is
    // added.
    if (FAILED(GatherCandidates(candidates))) return E_FAIL;
    if (candidates.Size() == 0) return kLeaderFeature.Fail(9815);
    // The selecting feature wins outright if it is itself a candidate. WalkBackToLeader counts on
    // this test, because it marks that feature visited without comparing it to the candidates.
    if (candidates.Locate(TableKeyOf(selectingFeature_))) {
      leaderFeature_ = selectingFeature_;
      return S_OK;
    }
    if (FAILED(WalkBackToLeader(candidates))) return E_FAIL;
    if (!leaderFeature_) return kLeaderFeature.Fail(9821);
    return S_OK;
  });
  if (FAILED(result)) leaderFeature_ = {};
  return result;
}

HRESULT QORZvrLeaderCellOperator::AddInputOfFeatInList(const QORISpecObject_var& feature,
                                                       QORListValQORISpecObject_var& stack) {
  return kAddInput.Guard(9799, [&]() -> HRESULT {
    if (!feature) return kAddInput.Fail(9701);
    QORListValQORISpecObject_var operands;
    bool known = false;
    BuildingOperandsOf(feature, operands, known);
    // Replaces a feature by its operands. The test is needed for the first call, where the
    // selecting feature is expanded without having been on the stack. Operands A, B, C are pushed
    // as C, B, A.
    if (!stack.IsEmpty() && stack[stack.Size()] == feature) stack.RemovePosition(stack.Size());
    // The first operand ends on top, to be walked first.
    for (int position = operands.Size(); position >= 1; --position) {
      if (!operands[position]) return kAddInput.Fail(9703);
      stack.Append(operands[position]);
    }
    return S_OK;
  });
}

HRESULT QORZvrLeaderCellOperator::FindLeaderCell() {
  leaderCell_ = {};
  const HRESULT result = kLeaderCell.Guard(9999, [&]() -> HRESULT {
    if (!leaderFeature_) return kLeaderCell.Fail(9901);
    int count = 0;
    // Counts every cell of the leader, eligible or not: features A, B, A with leader A give 2.
    for (const QORISpecObject_var& feature : creatingFeatures_) count += feature == leaderFeature_ ? 1 : 0;
    if (count < 1) return kLeaderCell.Fail(9902);
    int index = 0;
    int choice = 0;
    if (count == 1) {
      index = creatingFeatures_.Locate(leaderFeature_);
      if (index == 0) return kLeaderCell.Fail(9912);
      choice = kOnlyCell;
    } else if (FAILED(ChooseBestCell(count, index, choice))) {
      return kLeaderCell.Fail(9915);
    }
    QORSysBftier(-choice, "QORZvrLeaderCellOperator::FindLeaderCell ChooseCase", 0);
    // The position may come from a ranking or a geometric choice, so it is checked against the
    // 1-based range before use.
    if (index < 1 || index > cells_.Size() || !cells_[index]) return kLeaderCell.Fail(9951);
    leaderCell_ = QORCell_var(cells_[index]);
    return S_OK;
  });
  if (FAILED(result)) leaderCell_ = {};
  return result;
}

// Turns the two operands intersected at a cell into their 1-based ranks in the leader's operand
// order. With order S1, S2, S3 and a cell between S3 and S1, first is 3 and second is 1. Several
// operands on one side, or one outside the order, give no clear rank and are errors.
HRESULT QORZvrLeaderCellOperator::IntersectedPositions(const QORIBRepAccess_var& access,
                                                       const QORListValQORISpecObject_var& order, int& first,
                                                       int& second) {
  const auto applicative = As<QORIZvrApplicativeOperands>(leaderFeature_);
  QORListValQORISpecObject_var firsts;
  QORListValQORISpecObject_var seconds;
  if (!applicative ||
      FAILED(applicative->GetIntersectedOperands_Fenn(firsts, seconds, access, MfFeaturizeC1Intersection, ieVersion_)))
    return kChoose.Fail(91325);
  if (firsts.Size() != 1 || seconds.Size() != 1) return kChoose.Fail(91331);
  first = order.Locate(firsts[1]);
  second = order.Locate(seconds[1]);
  if (first == 0 || second == 0) return kChoose.Fail(91332);
  return S_OK;
}

// Chooses among two or more cells of the leader: by first operand, then by second operand, then
// against the body. The returned index is a position in cells_, not in the shorter list of
// candidates.
HRESULT QORZvrLeaderCellOperator::ChooseBestCell(int count, int& index, int& choice) {
  index = 0;
  choice = 0;
  return kChoose.Guard(91399, [&]() -> HRESULT {
    if (!leaderFeature_) return kChoose.Fail(91301);
    if (count < 2) return kChoose.Fail(91302);
    if (cells_.Size() != accesses_.Size() || cells_.Size() != creatingFeatures_.Size()) return kChoose.Fail(91303);
    QORRawCollint candidates;
    for (int position = 1; position <= creatingFeatures_.Size(); ++position)
      if (creatingFeatures_[position] == leaderFeature_ && position <= eligibility_.Size() &&
          eligibility_[position] == 1)
        candidates.Append(position);
    // Every cell of the leader must be eligible. With eligibility 0, 1, 1 and leader A at
    // positions 1 and 3, one candidate stands against a count of 2 and the choice fails.
    if (candidates.Size() != count) return kChoose.Fail(91311);

    QORListValQORISpecObject_var order;
    if (branchFeaturesFound_)
      if (const HRESULT listed = OperandOrderOf(leaderFeature_, order); FAILED(listed)) return listed;
    // The order is also empty when no branch edge was found, so that case goes straight to the
    // comparison with the body.
    if (order.Size() < 2) {
      if (FAILED(ChooseBestCellByAnotherWay(candidates, index, choice))) return kChoose.Fail(91351);
      return S_OK;
    }
    QORZvrOperandRanking ranking(order.Size());
    for (const int position : candidates) {
      int first = 0, second = 0;
      if (FAILED(IntersectedPositions(accesses_[position], order, first, second))) return E_FAIL;
      ranking.Rank(position, first, second);
    }
    // An operand decides only if exactly one cell holds its result; otherwise the next rule is
    // tried.
    if (ranking.firstHolders == 1) {
      index = ranking.byFirst;
      choice = kByFirstOperand;
    } else if (ranking.secondHolders == 1) {
      index = ranking.bySecond;
      choice = kBySecondOperand;
    } else if (FAILED(ChooseBestCellByAnotherWay(candidates, index, choice))) {
      return kChoose.Fail(91346);
    }
    return S_OK;
  });
}

// Lets the geometry services choose among the given cells by comparing them with the body of the
// selecting feature's scope.
HRESULT QORZvrLeaderCellOperator::ChooseBestCellByAnotherWay(const QORRawCollint& positions, int& index, int& choice) {
  // The remainder of a signed division: a negative setting gives a mode of 0 or below.
  const int mode = QORMfBRepFLAGS::SEMANTIC_EDGE_PERFOS_MSECO() % 10;
  index = 0;
  choice = 0;
  return kAnotherWay.Guard(8199, [&]() -> HRESULT {
    if (!leaderFeature_) return kAnotherWay.Fail(8101);
    QORListPtrQORCell cells;
    for (const int position : positions) {
      if (position < 1 || position > cells_.Size()) return kAnotherWay.Fail(8102);
      if (!cells_[position]) return kAnotherWay.Fail(8103);
      cells.Append(cells_[position]);
    }
    QORBrpScope* scope = QORMfGNServices::GetScope(selectingFeature_, nullptr, 0);
    if (!scope) return kAnotherWay.Fail(8110);
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    if (!body) return kAnotherWay.Fail(8111);
    int chosen = 0;
    // The answer is a place in the local list and must be mapped back: with positions 2, 5 and
    // chosen 2, index becomes 5. The mode is the last decimal digit of the setting, so 23 gives 3.
    const HRESULT status = QORZvrGeomUtil::ChooseBestCellVersusBody(cells, body.Get(), mode, chosen, choice);
    if (FAILED(status)) return kAnotherWay.Fail(8112);
    if (chosen >= 1 && chosen <= positions.Size()) index = positions[chosen];
    // An answer outside the list leaves index at 0 and is treated as no choice, even though the
    // call succeeded.
    if (index == 0) return kAnotherWay.Fail(8191);
    return status;
  });
}
