// The intersection edge's support and the initial edges that follow it, the rebuild of its internal scope,
// its solvability, its standard cells and its comparisons with another edge.

#include <memory>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

using QORStopCode::FailureOf;

/// The answer of a support operation: E_FAIL after the breadcrumb, or the last result.
int Answer(int failure, const char* text, int last) {
  // On failure the caller sees only E_FAIL: the step's code goes to the breadcrumb and the
  // negative value in last is dropped. Without failure last passes through unchanged, so a
  // positive service result such as 1 reaches the caller.
  if (failure == 0) return last;
  QORSysBftier(failure, text, 0);
  return static_cast<int>(E_FAIL);
}

// Gives null for a null feature and for one whose private interface is not backed by a QORMfBRep,
// so callers test the pointer before use. The raw pointer keeps nothing alive: the feature must
// outlive its use.
QORMfBRep* BRepOf(const QORBaseUnknown_var& feature) {
  return feature ? dynamic_cast<QORMfBRep*>(As<QORIMfBRepPriv>(feature).Get()) : nullptr;
}

}  // namespace

// ---- Support ----------------------------------------------------------------------------------------------------

int QORMfIntersectionEdge::SetSupport(const QORISpecObject_var& support) {
  constexpr const char* kText = "QORMfIntersectionEdge::SetSupport";
  // A null support is refused before anything changes; clearing the support is the job of
  // UnsetSupport.
  if (!support) return Answer(98301, kText, 0);
  int last = 0;
  const int failure = FailureOf(98399, [&]() -> int {
    // The input is recorded before the services run, and a failure further down leaves the new
    // input in place.
    SetInputSupport(support);
    if (const auto self = As<QORIMfBRep>(this)) {
      last = self->UpdateSupport(support);
      if (last < 0) return 98302;
    }
    QORListValQORISpecObject_var initials;
    if (FAILED(GetEdgesAllInit(0, initials))) return 98303;
    for (const auto& initial : initials)
      if (const auto edge = As<QORIMfBRep>(initial)) {
        // Each initial edge overwrites last, so the caller gets the answer of the last edge
        // handled. Answers 0 then 1 return 1; a negative answer stops the loop with 98304 and the
        // edges after it keep their support. Initial edges without the interface are skipped.
        last = edge->SetSupport(support);
        if (last < 0) return 98304;
      }
    return 0;
  });
  return Answer(failure, kText, last);
}

int QORMfIntersectionEdge::UnsetSupport() {
  constexpr const char* kText = "QORMfIntersectionEdge::UnsetSupport";
  const auto access = Access();
  // An edge with no access is refused here, while its input support is still untouched.
  if (!access) return Answer(98401, kText, 0);
  int last = 0;
  const int failure = FailureOf(98499, [&]() -> int {
    SetInputSupport(QORBaseUnknown_var());
    QORListValQORISpecObject_var initials;
    if (FAILED(GetEdgesAllInit(0, initials))) return 98403;
    for (const auto& initial : initials)
      if (const auto edge = As<QORIMfBRep>(initial)) {
        last = edge->UnsetSupport();
        if (last < 0) return 98404;
      }
    return 0;
  });
  return Answer(failure, kText, last);
}

// The option 0 given here goes to ReconnectSupport only; the false flag makes the initial edges
// take their own one-argument form.
int QORMfIntersectionEdge::UpdateSupport(const QORISpecObject_var& support) {
  return UpdateSupportAndInitialEdges(support, 0, false);
}

int QORMfIntersectionEdge::UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) {
  return UpdateSupportAndInitialEdges(support, featurizeMode, true);
}

// The support argument reaches only the initial edges; this edge reconnects its own support from
// the option alone. Codes are built from the base: a failed reconnection gives 9701 in the plain
// form and 9731 in the form with an option.
int QORMfIntersectionEdge::UpdateSupportAndInitialEdges(const QORISpecObject_var& support, std::uint32_t option,
                                                        bool withOption) {
  // The two forms differ only in their codes and texts.
  const int base = withOption ? 9730 : 9700;
  const char* text = withOption ? "QORMfIntersectionEdge::UpdateSupport-2" : "QORMfIntersectionEdge::UpdateSupport-1";
  int last = 0;
  const int failure = FailureOf(base + 9, [&]() -> int {
    // This edge goes first, so a failed reconnection leaves every initial edge as it was.
    last = ReconnectSupport(static_cast<int>(option));
    if (last < 0) return base + 1;
    QORListValQORISpecObject_var initials;
    if (FAILED(GetEdgesAllInit(0, initials))) return base + 2;
    for (const auto& initial : initials)
      if (const auto edge = As<QORIMfBRep>(initial)) {
        last = withOption ? edge->UpdateSupport(support, option) : edge->UpdateSupport(support);
        if (last < 0) return base + 3;
      }
    return 0;
  });
  return Answer(failure, text, last);
}

int QORMfIntersectionEdge::ModifySelect(const QORIBRepAccess_var& selection, const QORBaseUnknown_var& support,
                                        std::uint32_t featurizeMode, int checkMode, int invert) {
  QORIMfBRep_var initial;
  // The initial edge gets the same selection before this edge does. Its result is not looked at,
  // and a missing initial edge is no failure: the answer comes from the base class call alone.
  if (SUCCEEDED(GetIntersectionEdgeInit(initial)))
    if (QORMfBRep* edge = BRepOf(initial)) edge->ModifySelect(selection, support, featurizeMode, checkMode, invert);
  const int result = QORMfBRep::ModifySelect(selection, support, featurizeMode, checkMode, invert);
  // The manager is reset once both selections have been modified, whatever result the base class
  // gave.
  if (_edgeInitManager) _edgeInitManager->Reset(1);
  return result;
}

// ---- Internal scope ----------------------------------------------------------------------------------------------

QORBrpScope* QORMfIntersectionEdge::UpdateInternalScope(QORBrpScope* resolutionScope,
                                                        QORListValQORBaseUnknown_var& cells,
                                                        QORListValQORReportSelect_var& selectors, QORRawCollint& infos,
                                                        QORSoftwareConfiguration* configuration) {
  QORBrpScope* existing = GetInternalScope();
  // Without cells the edge must end with no internal scope, so an existing one is deleted and null
  // is returned.
  if (cells.Size() == 0) {
    if (existing) DeleteScope();
    return nullptr;
  }
  // An edge under the migration rule builds with the configuration its initial edge was made with.
  int migration = 0;
  ManagePropertyMGN18(1, migration);
  QORSoftwareConfiguration_var initialConfiguration;
  if (migration != 0) {
    QORIMfBRep_var initial;
    GetIntersectionEdgeInit(initial);
    int storeFlag = 0;
    if (QORMfBRep* edge = BRepOf(initial)) initialConfiguration = edge->GetConfiguration(storeFlag);
  }
  // Under migration the caller's configuration is never used, even when no initial edge could
  // supply one; the body is then built with a null configuration.
  QORSoftwareConfiguration* used = migration != 0 ? initialConfiguration.Get() : configuration;

  const double version = MFBRepVersion_CURRENT;
  const int buildType = GetBRepBuildType();
  const QORISpecObject_var self = As<QORISpecObject>(this);
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(self);
  // An edge that has no stored orientations or cells yet passes empty lists, since the members may
  // be null.
  const QORRawCollint orientations = _orientations ? *_orientations : QORRawCollint();
  const QORListValQORBaseUnknown_var cached = _cells ? *_cells : QORListValQORBaseUnknown_var();
  int counter = 0, secondCounter = 0;
  // The body is built while the old scope still exists, so an exception thrown here leaves that
  // scope in place. The old scope is deleted only afterwards, before its replacement is created.
  const QORBody_var body =
      QORMfTopoServices::CreateInternalBody(factory, QORMfGNServices::GetBody(resolutionScope), cells, orientations,
                                            cached, counter, secondCounter, version, used);
  if (existing) DeleteScope();
  QORGeometry_var geometry;
  // The counter comes from the body creation above and must be passed on from there, which fixes
  // the order of the two calls.
  QORBrpScope* scope = QORMfBRepUtils::CreateInternalScopeAndNodes(
      self, body, counter, buildType, GetDimension(), version, resolutionScope, cells, selectors, infos, geometry);
  ReviewNewInternalScope(scope, buildType);
  return scope;
}

// ---- Solvability and standard cells ------------------------------------------------------------------------------

int QORMfIntersectionEdge::IsSolvable(const QORBaseUnknown_var& context) {
  int solvable = 0;
  const int failure = FailureOf(5005, [&]() -> int {
    const auto feature = As<QORISpecObject>(context);
    // A context that is null or not a spec object falls back to the edge's own resolution scope.
    QORBrpScope* scope =
        feature ? QORMfGNServices::GetScope(feature, nullptr, 0) : GetResolutionScope(QORBaseUnknown_var());
    if (!scope || FAILED(CheckScopeContainer(scope))) return 5002;
    QORListValQORBaseUnknown_var cells;
    QORRawCollint orientations;
    solvable = GNResolveCells(scope, cells, orientations, 1, 0, MfIE_Unknown) >= 1 ? 1 : 0;
    return 0;
  });
  if (failure == 0) return solvable;
  QORSysBftier(failure, "QORMfIntersectionEdge::IsSolvable ko", 0);
  return 0;
}

HRESULT QORMfIntersectionEdge::GetStandardCells(QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations) {
  const int failure = FailureOf(9999, [&]() -> int {
    // The caller's cells are emptied before any check, so they are lost even when the call fails.
    cells.RemoveAll();
    if (!As<QORIMfBRepPriv>(this)) return 9901;
    QORBrpScope* scope = GetResolutionScope(QORBaseUnknown_var());
    if (!scope) return 9902;
    // The count becomes a failure code: 3 cells give 0 and S_OK, no cells give 9903 and E_FAIL.
    // Unlike in IsSolvable, finding nothing is an error here.
    return GNResolveCells(scope, cells, orientations, 0, 0, MfIE_Unknown) >= 1 ? 0 : 9903;
  });
  if (failure == 0) return S_OK;
  QORSysBftier(failure, "QORMfIntersectionEdge::GetStandardCells", 0);
  return E_FAIL;
}

// ---- Comparisons -------------------------------------------------------------------------------------------------

namespace {

constexpr const char* kSameText = "QORMfIntersectionEdge::IsSame";

/// Every feature of `mine` is among `theirs`, and the counts are equal.
bool SameOperands(const QORListValQORISpecObject_var& mine, const QORListValQORISpecObject_var& theirs) {
  // Order does not count: A, B matches B, A. With equal counts a one-way search is enough as long
  // as mine holds no duplicates.
  if (mine.Size() != theirs.Size()) return false;
  for (const auto& feature : mine)
    if (theirs.Locate(feature) == 0) return false;
  return true;
}

}  // namespace

// Compares the cheap parts first: mode and operands, then initial edges, and the resolved cells
// only if the flag asks for it. An unreadable definition answers 0, never an error code.
int QORMfIntersectionEdge::IsSame(const QORBaseUnknown_var& other) {
  if (!other) {
    QORSysBftier(3001, kSameText, 0);
    return 0;
  }
  // The version gathered here serves only the comparison with an access; two intersection edges
  // are not compared on it.
  Definition mine;
  GetIntersEdgeVersion(mine.version);
  GetFirstOperands(mine.first);
  GetSecondOperands(mine.second);
  QORISpecObject_var applicative;
  if (FAILED(GetIntersectionResolveMode(mine.mode, applicative))) {
    QORSysBftier(3002, kSameText, 0);
    return 0;
  }
  const auto edge = As<QORIMfPrivIntersectionEdge>(other);
  if (!edge) return IsSameAsAccess(mine, other);
  if (!HasSameDefinition(mine, edge) || !HasSameInitialEdges(edge)) return 0;
  if (!QORMfBRepFLAGS::SEMANTIC_EDGE_ISSAMERESULT_INSIDE_ISSAME()) return 1;
  try {
    // The result may be -1 for the same cells with opposite orientation, and that counts as the
    // same edge here, since only 0 means different.
    return IsIntersectionSameResult(As<QORIMfIntersectionEdge>(other), QORISpecObject_var()) != 0 ? 1 : 0;
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError family mean "not the same"; anything else goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) throw;
    thrown.Flush();
    return 0;
  }
}

int QORMfIntersectionEdge::IsSameAsAccess(const Definition& mine, const QORBaseUnknown_var& other) {
  const auto access = As<QORIBRepAccess>(other);
  if (!As<QORIREdge>(other) || !access || !As<QORIBRepAccessPriv>(other)) return 0;
  const QORISpecObject_var initial = InitialFeatureOfAccess(access, mine.version, false);
  // Lists count from 1, and the size test must come first so that the operand read exists.
  return mine.first.Size() == 1 && mine.mode == GeneratedEdges && mine.first[1] == initial ? 1 : 0;
}

bool QORMfIntersectionEdge::HasSameDefinition(const Definition& mine, const QORIMfPrivIntersectionEdge_var& edge) {
  int otherMode = 0;
  QORISpecObject_var otherApplicative;
  if (FAILED(edge->GetIntersectionResolveMode(otherMode, otherApplicative))) {
    QORSysBftier(3003, kSameText, 0);
    return false;
  }
  if (otherMode != mine.mode) return false;
  QORListValQORISpecObject_var otherFirst, otherSecond;
  if (FAILED(edge->GetFirstOperands(otherFirst))) {
    QORSysBftier(3004, kSameText, 0);
    return false;
  }
  if (FAILED(edge->GetSecondOperands(otherSecond))) {
    QORSysBftier(3005, kSameText, 0);
    return false;
  }
  // First and second operands are matched each with their own kind, so two edges with swapped
  // operands differ.
  return SameOperands(mine.first, otherFirst) && SameOperands(mine.second, otherSecond);
}

bool QORMfIntersectionEdge::HasSameInitialEdges(const QORIMfPrivIntersectionEdge_var& edge) {
  // Initial edges that cannot be read cannot be compared: the edges are not known to be the same.
  QORListValQORISpecObject_var initials, otherInitials;
  if (FAILED(GetEdgesAllInit(0, initials))) {
    QORSysBftier(3006, kSameText, 0);
    return false;
  }
  if (FAILED(edge->GetEdgesAllInit(0, otherInitials))) {
    QORSysBftier(3007, kSameText, 0);
    return false;
  }
  // Only a one-to-one pair is compared. Other counts, such as 0 and 1 or 2 and 2, raise no
  // objection and leave the verdict to the other tests.
  if (initials.Size() != 1 || otherInitials.Size() != 1) return true;
  const auto initial = As<QORIMfBRep>(initials[1]);
  if (!initial || !As<QORIMfBRep>(otherInitials[1])) return true;
  return initial->IsSame(otherInitials[1]) != 0;
}

int QORMfIntersectionEdge::IsIntersectionSameResult(const QORIMfIntersectionEdge_var& other,
                                                    const QORIZviMechanicalFeature_var& context) {
  return IsIntersectionSameResult(other, context ? As<QORISpecObject>(context) : QORISpecObject_var());
}

// Answers 1 for the same cells with the same orientation, -1 for the same cells with the opposite
// one, and 0 for different cells or a failure.
int QORMfIntersectionEdge::IsIntersectionSameResult(const QORIMfIntersectionEdge_var& other,
                                                    const QORISpecObject_var& context) {
  constexpr const char* kText = "QORMfIntersectionEdge::IsIntersectionSameResult";
  if (!As<QORIMfPrivIntersectionEdge>(this)) {
    QORSysBftier(92991, kText, 0);
    return 0;
  }
  const auto theirs = other ? As<QORIMfPrivIntersectionEdge>(other) : QORIMfPrivIntersectionEdge_var();
  if (!theirs) {
    QORSysBftier(92992, kText, 0);
    return 0;
  }
  try {
    const auto self = As<QORISpecObject>(this);
    const auto otherSpec = As<QORISpecObject>(other);
    // An equal container and an equal GetDiezele value settle the answer without resolving any
    // cells.
    if (self && otherSpec && QORMfBRepUtils::GetSpecContainer(self) == QORMfBRepUtils::GetSpecContainer(otherSpec) &&
        QORMfBRepServices::GetDiezele(self) == QORMfBRepServices::GetDiezele(otherSpec))
      return 1;
    QORListPtrQORCell mine, others;
    QORRawCollint myOrientations, otherOrientations;
    // Both edges are resolved in the same context, so that their cells can be compared by
    // identity.
    if (FAILED(GetIntersectionEdgesOriented(mine, myOrientations, context))) {
      QORSysBftier(92993, kText, 0);
      return 0;
    }
    if (FAILED(theirs->GetIntersectionEdgesOriented(others, otherOrientations, context))) {
      QORSysBftier(92994, kText, 0);
      return 0;
    }
    return CompareOrientedCells(mine, myOrientations, others, otherOrientations);
  } catch (const QORThrown& thrown) {
    // Every exception is rethrown, with a breadcrumb only for the QORError family; IsSame relies
    // on this to catch it.
    if (thrown->IsAKindOf("QORError")) QORSysBftier(92999, "QORMfIntersectionEdge::IsIntersectionSameResult throw", 0);
    throw;
  }
}

int QORMfIntersectionEdge::CompareOrientedCells(const QORListPtrQORCell& mine, const QORRawCollint& myOrientations,
                                                const QORListPtrQORCell& others,
                                                const QORRawCollint& otherOrientations) {
  // Two empty results do not count as the same: either side being empty answers 0.
  if (mine.Size() == 0 || others.Size() == 0) {
    QORSysBftier(92995, "QORMfIntersectionEdge::IsIntersectionSameResult", 0);
    return 0;
  }
  if (mine.Size() != others.Size()) return 0;
  // Merges both lists without repeats; growth means the other edge has a cell of its own. For a, b
  // against b, c the merge holds 3 cells, not 2, and the answer is 0.
  QORListPtrQORCell all = mine;
  for (QORCell* cell : others)
    if (all.Locate(cell) == 0) all.Append(cell);
  if (all.Size() != mine.Size()) return 0;
  const int position = others.Locate(mine[1]);
  // Reached when the other list repeats a cell: a, b against b, b passes both size tests, yet a is
  // not found.
  if (position == 0) {
    QORSysBftier(92996, "QORMfIntersectionEdge::IsIntersectionSameResult", 0);
    return 0;
  }
  // The first cell alone decides the orientation, and a missing entry reads as 0. With a, b
  // oriented 1, -1 against b, a oriented 1, -1, cell a is at position 2, so 1 meets -1 and the
  // answer is -1.
  const int my = myOrientations.Size() >= 1 ? myOrientations[1] : 0;
  const int their = position <= otherOrientations.Size() ? otherOrientations[position] : 0;
  return my == their ? 1 : -1;
}
