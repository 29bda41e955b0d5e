// The initialisation of an intersection edge: from a selected edge, from a functional edge with the
// initial edges its propagation collects, or directly from a stored definition; and the rotation of a
// closed contour that the resolution applies.

#include <cstdlib>
#include <cstring>

#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Stores the definition of an intersection edge by several routes and rotates closed contours.
// Init sends a functional request to InitFunctional, which grows a chain of edges and featurizes
// its members, and another access to InitFromAccess, which stores an operand and, if wanted, one
// initial edge; InitDirectos stores lists it is given. Where a type is set it comes before the
// support, and an update runs only after the definition is stored. Inner steps return numbered
// codes, traced at the outer method. Init reports success as 0, InitDirectos as 1.
const int kStandardMultiOperands = QORMfBRepFLAGS::SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES();

// The propagator used unless ChoosePropagator finds another; 11 is also the number its table gives
// for "FilletTangency".
constexpr int kFreshPropagator = 11;
constexpr int kMostPropagationRounds = 50;

using QORStopCode::FailureOf;

/// Whether the replace code of an access asks to invert the edge: a simple edge inverts on a negative code;
/// a semantic one reads three signs from its digits.
bool InvertsOnReplace(int code, bool simple) {
  if (simple) return code < 0;
  // Code 600 gives a=2, b=0, c=0: one negative sign, so the edge inverts. Code 660 gives a=2, b=2,
  // c=0: the two signs cancel and it does not. Division truncates toward zero, so a negative code
  // never matches 2 or 6 and never inverts a semantic edge.
  const int a = code / 300, r = code % 300, b = r / 30, c = r % 30;
  const int signs = (a == 2 ? -1 : 1) * (b == 2 ? -1 : 1) * (c == 6 ? -1 : 1);
  return signs < 0;
}

}  // namespace

// Requires a non-null access, since the older path calls GetFeature on it directly. The version
// decides whether the feature comes from the private interface or from the access itself.
QORISpecObject_var QORMfIntersectionEdge::InitialFeatureOfAccess(const QORIBRepAccess_var& access, int version,
                                                                 bool takeMaster) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  QORISpecObject_var feature;
  if (QORMfIntersectEdgeServices::OKVersionBetterInitialFeature(version))
    feature = priv ? priv->GetInitialFeature(QORISpecObject_var(), 0) : QORISpecObject_var();
  else
    feature = access->GetFeature();
  if (!takeMaster) return feature;
  // Without a master the feature itself is returned, so the result is null only when both are
  // null.
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  return master && master != feature ? master : feature;
}

// ---- Support ----------------------------------------------------------------------------------------------------

void QORMfIntersectionEdge::SetUpSupport(const QORISpecObject_var& support, int brepType, std::uint32_t mode,
                                         QORBaseUnknown_var& plugged) {
  // Callers that go on to update the edge pass plugged to UpdateAfterInit once the rest of the
  // definition is stored. A null support is still handed over here; only the scope information is
  // skipped for it.
  SetInputSupport(support, plugged);
  if (support) {
    QORBrpScope* scope = QORMfGNServices::GetScope(support, nullptr, 0);
    // The current scope is remembered by its key, as an int; without a scope the earlier
    // information stays as it was.
    if (scope) SetCurrentResolveScopeInfo(static_cast<int>(scope->GetKey()));
  }
  // The flags are set with or without a support, so the edge always leaves here with its type and
  // featurize mode.
  SetBRepFlags(brepType, MfSimpleBRep, mode);
}

// ---- Init from an access -----------------------------------------------------------------------------------------

int QORMfIntersectionEdge::Init(const QORUnicodeString&, const QORISpecObject_var&, int, std::uint32_t, double) {
  QORSysBftier(2090, "QORMfIntersectionEdge::Init string;", 0);
  return 0;
}

int QORMfIntersectionEdge::Init(const QORISpecObject_var&, const QORISpecObject_var&, int, std::uint32_t, double) {
  QORSysBftier(2082, "QORMfIntersectionEdge::Init spec;", 0);
  return 0;
}

int QORMfIntersectionEdge::Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                                std::uint32_t featurizeMode, double version) {
  _initialisation = 1;
  // Set before the routes branch, because they look up the initial feature under this same current
  // version.
  SetIntersEdgeVersion(MfIE_Current, 0);
  ChangeBRepVersion(version);
  int result = 0;
  // Tested before the null access, so a functional request without an access is left to the checks
  // of InitFunctional and does not become an edge with only a support.
  if (HasEveryBit(featurizeMode, MfFeaturizeFunctionalC1Intersection)) {
    result = InitFunctional(access, support, brepType, featurizeMode, version);
  } else if (!access) {
    // Without an access the edge gets its support and flags but no operands and no initial edge,
    // and no update is run here.
    QORBaseUnknown_var plugged;
    SetUpSupport(support, brepType, featurizeMode, plugged);
  } else {
    result = InitFromAccess(access, support, brepType, featurizeMode);
  }
  // Marking and naming are kept for a complete success; a route that returned 1 leaves the edge
  // unnamed.
  if (result == 0) MarkInitialisedAndAutoName(featurizeMode);
  return result;
}

// Works out the type flags, stores the operand, then sets the support and the initial edge. A
// failed step turns the result to 1 but does not always stop the following ones.
int QORMfIntersectionEdge::InitFromAccess(const QORIBRepAccess_var& access, const QORISpecObject_var& support,
                                          int brepType, std::uint32_t featurizeMode) {
  EdgeInitFlags flags;
  // The C1 and sub-element bits count only when this setting is on. If both are present the
  // sub-element wins: c1 becomes 1, then goes back to 0 while notPropagated becomes 1.
  if (QORUILevelManager::IRD_C1BRANCH()) {
    if (HasEveryBit(featurizeMode, MfFeaturizeC1Intersection)) flags.c1 = 1;
    if (HasEveryBit(featurizeMode, MfFeaturizeSubElement)) {
      flags.c1 = 0;
      flags.notPropagated = 1;
    }
  }
  // Stays 0 when the access has no semantic interface, so such an edge is treated as simple.
  int branch = 0;
  if (const auto semantic = As<QORIBRepAccessSemantic>(access)) {
    std::uint32_t mode = featurizeMode;
    int current = MfIE_Current;
    semantic->IsBranchEdge(branch, QORISpecObject_var(), mode, current, 0, nullptr, nullptr, nullptr);
  }
  flags.simple = branch == 0 ? 1 : 0;
  SetTypeEasy(flags.c1, flags.simple, flags.notPropagated, 0);

  // A plain edge needs no initial edge unless the multi-operand flag, read once at load time, is
  // at least 2.
  const bool wantsInitialEdge = flags.c1 == 1 || flags.notPropagated == 1 || kStandardMultiOperands >= 2;
  int result = StoreOperandsOfAccess(access, flags);
  bool madeInitialEdge = false;
  if (result == 0) {
    // Not tested for null because StoreOperandsOfAccess returns 0 only after finding this
    // interface.
    const auto priv = As<QORIBRepAccessPriv>(access);
    QORBaseUnknown_var plugged;
    SetUpSupport(priv->GetSupportSpec(static_cast<QORMfBRepType>(brepType), support, 0), brepType, featurizeMode,
                 plugged);
    if (wantsInitialEdge) {
      madeInitialEdge = true;
      result = MakeInitialEdge(access, support, featurizeMode, flags, true, plugged);
    }
  }
  // Reached only when the operands were refused. The initial edge is still stored, in the reduced
  // form without inversion or update, and the result stays 1 even if this succeeds.
  if (!madeInitialEdge && wantsInitialEdge && MakeInitialEdge(access, support, featurizeMode, flags, false, {}) != 0)
    result = 1;
  return result;
}

// Returns 0 only when the access is an edge, has an initial feature, and both the operand and the
// resolution mode are accepted.
int QORMfIntersectionEdge::StoreOperandsOfAccess(const QORIBRepAccess_var& access, const EdgeInitFlags& flags) {
  if (!As<QORIREdge>(access) || !As<QORIBRepAccessPriv>(access)) return 1;
  const QORISpecObject_var initial = InitialFeatureOfAccess(access, MfIE_Current, true);
  if (!initial) return 1;
  HRESULT partial = S_OK;
  // With this flag on, a simple C1 edge gets no first operand; partial stays S_OK, so the
  // resolution mode is still stored.
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_NO_FIRSTOPERAND_FOR_TGTEDGE() != 0 && flags.simple && flags.c1)
    QORSysBftier(-490, "QORMfIntersectionEdge::Init Arete NonBranche mais C1 => NO Operand", 0);
  else
    partial = SetFirstOperands(QORListValQORISpecObject_var{initial});
  // Only S_OK passes: another success code, such as S_FALSE, is refused as well.
  if (partial != S_OK) return 1;
  // Must follow SetFirstOperands, because the generated-edges mode checks the operands already
  // stored.
  return SetIntersectionResolveMode(GeneratedEdges, QORBaseUnknown_var()) != S_OK ? 1 : 0;
}

// With full set, replace inversion and the final update are included; otherwise the edge only gets
// its initial edge. Returns 1 if one of the steps fails.
int QORMfIntersectionEdge::MakeInitialEdge(const QORIBRepAccess_var& access, const QORISpecObject_var& support,
                                           std::uint32_t featurizeMode, const EdgeInitFlags& flags, bool full,
                                           const QORBaseUnknown_var& plugged) {
  // Without a featurization the edge is left without an initial edge, and its support chain is still set up.
  const auto featurize = As<QORIFeaturize>(access);
  int result = featurize ? 0 : 1;
  // Done before featurizing because it may invert this edge itself; the returned answer then
  // decides whether the initial edge has to follow.
  const bool invert = full && featurize && InvertOnReplace(access, flags);
  QORIMfBRep_var initialEdge = featurize ? FeaturizeInitialEdge(featurize, support, featurizeMode) : QORIMfBRep_var();
  // The two inversions have different thresholds. With the automatic selection at 1 only this edge
  // is inverted; from 2 upward its initial edge is inverted too.
  if (invert && initialEdge && QORMfBRepFLAGS::SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION() > 1)
    if (auto* edge = dynamic_cast<QORMfBRep*>(initialEdge.Get())) edge->Inverse(0);
  // A null initial edge is handed over as well, so the call is made on every path.
  if (SetEdgeInit(initialEdge) != S_OK) result = 1;
  // The update comes last, when support, operands and initial edge are in place. The lambda itself
  // returns 0, so a nonzero value here comes from FailureOf.
  if (full && FailureOf(1, [&] {
                UpdateAfterInit(plugged);
                return 0;
              }) != 0)
    result = 1;
  return result;
}

// Changes this edge as well as answering: it can set the factor property and calls Inverse when
// the answer is true. Calling it twice would therefore undo the inversion.
bool QORMfIntersectionEdge::InvertOnReplace(const QORIBRepAccess_var& access, const EdgeInitFlags& flags) {
  const auto replace = As<QORIBRepAccessForReplace>(access);
  // Independent of the inversion: a nonzero second flag sets the factor property to 1 even when
  // the code below asks for nothing.
  if (replace && replace->GetSecondFlag() != 0) {
    int factor = 1;
    ManagePropertyOneSCFactor(2, factor);
  }
  const int automatic = QORMfBRepFLAGS::SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION();
  // The code stays 0 when automatic selection is off or the access has no replace interface, and
  // the next test then leaves.
  const int code = automatic > 0 && replace ? replace->GetFirstFlag() : 0;
  // Codes from -2 to 2 never invert. For a simple edge, -2 is thus ignored although it is
  // negative, while -3 inverts.
  if (std::abs(code) <= 2) return false;
  constexpr const char* kText = "QORMfIntersectionEdge::Init Inversion par passage en replace auto";
  QORSysBftier(code, kText, 0);
  const bool invert = InvertsOnReplace(code, flags.simple == 1);
  if (flags.simple != 1) QORSysBftier(invert ? 0 : 1, kText, 0);
  if (invert) Inverse(0);
  return invert;
}

QORIMfBRep_var QORMfIntersectionEdge::FeaturizeInitialEdge(const QORIFeaturize_var& featurize,
                                                           const QORISpecObject_var& support,
                                                           std::uint32_t featurizeMode) {
  // These bits describe the intersection edge being built, so they are removed before its initial
  // edge is requested; the rest of the mode is passed on.
  constexpr std::uint32_t kReduced = MfFeaturizeC1Intersection | MfFeaturizeSubElement | MfFeaturizeIntersection;
  const QORISpecObject_var made = featurize->FeaturizeR(support, featurizeMode & ~kReduced);
  if (!made) return {};
  // Only an edge of a result or a border edge can stand as the initial edge.
  if (const auto edge = As<QORIMfRedge>(made)) return edge;
  if (const auto border = As<QORIMfBorderRedge>(made)) return border;
  return {};
}

// ---- Init of a functional edge -----------------------------------------------------------------------------------

int QORMfIntersectionEdge::InitFunctional(const QORIBRepAccess_var& access, const QORISpecObject_var& support,
                                          int brepType, std::uint32_t featurizeMode, double) {
  const int failure = [&]() -> int {
    if (!As<QORIREdge>(access)) return 98001;
    const auto priv = As<QORIBRepAccessPriv>(access);
    if (!priv) return 98005;
    // The kind goes into the type and also picks the featurization below: FeaturizeF for 1,
    // FeaturizeR for 2.
    const int kind = HasEveryBit(featurizeMode, MfFunctionalFeaturization) ? 1 : 2;
    return FailureOf(98099, [&]() -> int {
      QORBaseUnknown_var plugged;
      SetTypeEasy(0, 1, 0, kind);
      SetIntersEdgeVersion(MfIE_Current, 0);
      // Only the existence of the feature is checked; this route stores initial edges and no
      // operands.
      if (!InitialFeatureOfAccess(access, MfIE_Current, true)) return 98002;
      if (FAILED(SetIntersectionResolveMode(GeneratedEdges, QORBaseUnknown_var()))) return 98004;
      const QORISpecObject_var own = priv->GetSupportSpec(static_cast<QORMfBRepType>(brepType), support, 0);
      if (!own) return 98006;
      SetUpSupport(own, brepType, featurizeMode, plugged);

      // The members of the chain are requested without the intersection bits, which belong to the
      // edge that gathers them.
      std::uint32_t edgeMode = featurizeMode & ~(MfFeaturizeFunctionalC1Intersection | MfFeaturizeSubElement |
                                                 MfFeaturizeC1Intersection | MfFeaturizeIntersection);
      // For kind 1 the three support choices are narrowed to one: the selecting and last bits are
      // cleared and the initial one is set.
      if (kind == 1)
        edgeMode = (edgeMode & ~(MfSelectingFeatureSupport | MfLastFeatureSupport)) | MfInitialFeatureSupport;
      QORListValQORBaseUnknown_var accesses;
      if (FAILED(PropagateForInitFunctional(MfIE_Current, access, QORMfGNServices::GetScope(own, nullptr, 0), brepType,
                                            accesses)))
        return 98007;
      QORListValQORISpecObject_var initialEdges;
      // A collected access that cannot be featurized fails the whole call with 98008, but one that
      // featurizes to null is skipped. The initial edges can therefore be fewer than the accesses.
      for (const auto& collected : accesses) {
        const auto featurize = As<QORIFeaturize>(collected);
        if (!featurize) return 98008;
        const QORISpecObject_var edge =
            kind == 1 ? featurize->FeaturizeF(edgeMode) : featurize->FeaturizeR(support, edgeMode);
        if (!edge) continue;
        // The selector cache and scope are dropped before the edge is listed; an edge of another
        // class is listed as it is.
        if (auto* brep = dynamic_cast<QORMfBRep*>(As<QORIMfBRepPriv>(edge).Get())) {
          brep->ReleaseSelectorCache();
          brep->DeleteScope();
        }
        initialEdges.Append(edge);
      }
      if (FAILED(SetEdgesAllInit(0, initialEdges))) return 98009;
      // The update has its own code, so a failure there (98089) can be told from one in the steps
      // before it (98099).
      return FailureOf(98089, [&] {
        UpdateAfterInit(plugged);
        return 0;
      });
    });
  }();
  if (failure == 0) return 0;
  QORSysBftier(failure, "QORMfIntersectionEdge::InitFunctional", 0);
  return 1;
}

// Collects into edges one access for the starting cell and one for each new edge the grouping
// reaches. known holds the cells already covered, and edges the accesses made from them.
HRESULT QORMfIntersectionEdge::PropagateForInitFunctional(int ieVersion, const QORIBRepAccess_var& access,
                                                          QORBrpScope* scope, int brepType,
                                                          QORListValQORBaseUnknown_var& edges) {
  HRESULT grouped = S_OK;
  const int failure = [&]() -> int {
    if (!access || !scope) return 98101;
    const int propagator = ChoosePropagator(kFreshPropagator);
    if (propagator != kFreshPropagator)
      QORSysBftier(propagator, "QORMfIntersectionEdge::PropagateForInitFunctional propagator changed for debug", 0);
    return FailureOf(98199, [&]() -> int {
      const auto type = static_cast<QORMfBRepType>(brepType);
      QORListValQORBaseUnknown_var known;
      // Every cell of the starting access is recorded as known, so the grouping does not add one
      // of them again.
      for (const auto& cell : access->GetBRepCells(scope, type)) known.Append(cell);
      const QORBody_var body = QORMfGNServices::GetBody(scope);
      if (known.Size() == 0) return 98110;
      // Only the first cell is checked and decoded; that decoded access, not the one passed in,
      // opens the list.
      auto* first = CellOf(known[1]);
      if (!first || first->GetDimension() != QORCellDimension::Edge) return 98111;
      const QORIBRepAccess_var firstAccess = QORBRepDecode(QORCell_var(first), scope);
      if (!firstAccess) return 98112;
      edges.Append(firstAccess);
      return GrowFunctionalChain(ieVersion, propagator, body, scope, type, known, edges, grouped);
    });
  }();
  // On success the code of the last grouping is passed on, so the caller may see a success value
  // other than S_OK.
  if (failure == 0) return grouped;
  QORSysBftier(failure, "QORMfIntersectionEdge::PropagateForInitFunctional", 0);
  return E_FAIL;
}

// Repeats the grouping from all known cells until a round reaches no more cells than were known
// when it began. New cells become starting points for the next round.
int QORMfIntersectionEdge::GrowFunctionalChain(int ieVersion, int propagator, const QORBody_var& body,
                                               QORBrpScope* scope, QORMfBRepType type,
                                               QORListValQORBaseUnknown_var& known, QORListValQORBaseUnknown_var& edges,
                                               HRESULT& grouped) {
  int round = 0;
  int previous = 0;
  QORListValQORBaseUnknown_var reached;
  do {
    // A guard against a chain that keeps growing: 50 rounds may run, and the 51st returns 98198.
    if (++round > kMostPropagationRounds) return 98198;
    // Taken before this round adds cells, since known grows inside the loop. In round 1 previous
    // stays 0, so reaching a single cell is enough for a second round.
    if (round > 1) previous = known.Size();
    reached.RemoveAll();
    QORRawCollint sizes;
    const QORListValQORBaseUnknown_var none;
    grouped = QORMfTopoGroupEdges::MakeGroups(ieVersion, propagator, body.Get(), &known, nullptr, nullptr, none,
                                              nullptr, nullptr, reached, sizes, nullptr, nullptr, nullptr);
    if (FAILED(grouped)) return 98102;
    for (const auto& cell : reached) {
      auto* edge = CellOf(cell);
      if (!edge || edge->GetDimension() != QORCellDimension::Edge) return 98103;
      // The grouping can return cells it started from; without this test they would be decoded and
      // listed again.
      if (known.Locate(cell) != 0) continue;
      const QORIBRepAccess_var added = QORBRepDecode(QORCell_var(edge), scope);
      if (!added) return 98104;
      edges.Append(added);
      // One access can cover several cells. Recording them all keeps a sibling cell from producing
      // a second access to the same edge.
      for (const auto& own : added->GetBRepCells(scope, type)) known.Append(own);
    }
  } while (previous < reached.Size());
  // Suppose each access covers one cell, 1 is known, and round 1 reaches 3: round 2 starts with
  // previous at 3 and ends the loop if it reaches 3 again. Had it reached 5, round 3 would run and
  // -3 would be traced.
  if (round >= 3) QORSysBftier(-round, "QORMfIntersectionEdge::PropagateForInitFunctional super Fedge !", 0);
  return 0;
}

// ---- Direct initialisation ---------------------------------------------------------------------------------------

int QORMfIntersectionEdge::InitDirectos(unsigned const& type, unsigned const& resolutionMode, double const& brepVersion,
                                        int const& ieVersion, unsigned const& tangentMode,
                                        QORListValQORISpecObject_var const& firstOperands,
                                        QORListValQORISpecObject_var const& secondOperands,
                                        QORBaseUnknown_var const& applicativeObject,
                                        QORListValQORISpecObject_var const& initialEdges,
                                        QORISpecObject_var const& support) {
  const int failure = FailureOf(98699, [&]() -> int {
    std::uint32_t mode = 0;
    // Comes first because it only reads its arguments, so a refused type or a missing initial edge
    // leaves this edge unchanged.
    if (const int refused = DirectFeaturizeMode(type, initialEdges, mode)) return refused;
    SetIntersEdgeVersion(ieVersion, 0);
    // The stored BRep version is taken over only for edge versions that keep it; otherwise the
    // present one remains.
    if (QORMfIntersectEdgeServices::OKVersionStockeConfig(ieVersion)) ChangeBRepVersion(brepVersion);
    if (FAILED(SetIntersectionEdgeType(type))) return 98606;
    // The BRep type is 0 for a functional F edge and 1 for every other type accepted here.
    SetBRepFlags(type == TgtFunctionalFEdge ? 0 : 1, MfSimpleBRep, mode);
    SetInputSupport(support);
    if (const int refused = StoreDirectDefinition(resolutionMode, firstOperands, secondOperands, applicativeObject))
      return refused;
    if (initialEdges.Size() != 0 && FAILED(SetEdgesAllInit(0, initialEdges))) return 98611;
    // NotPropagEdge is the accepted type left out here, so its tangentMode argument is ignored.
    if (type == TgtIntersEdge || type == TgtEdge || type == TgtFunctionalFEdge || type == TgtFunctionalREdge)
      if (FAILED(SetTangentPropagationMode(tangentMode))) return 98612;
    // Set before the update, which runs last on the complete definition.
    _initialisation = 1;
    const auto self = As<QORISpecObject>(this);
    if (!self) return 98620;
    self->Update(QORBaseUnknown_var());
    return 0;
  });
  // The sense is the reverse of Init: 1 means success, 0 a refusal whose code has been traced.
  if (failure == 0) return 1;
  QORSysBftier(failure, "QORMfIntersectionEdge::InitDirectos", 0);
  return 0;
}

// Rebuilds the featurize mode from the type and the first initial edge; the other initial edges
// are not consulted. The result has the same request bits that the access routes receive from
// their caller.
int QORMfIntersectionEdge::DirectFeaturizeMode(unsigned type, const QORListValQORISpecObject_var& initialEdges,
                                               std::uint32_t& mode) {
  // The range tests rely on the order of the enumerators, so inserting or moving a type would
  // change which ones need an initial edge.
  if (type >= TgtIntersEdge && type <= TgtFunctionalREdge) {
    if (initialEdges.Size() == 0) return 98602;
    auto* first = dynamic_cast<QORMfBRep*>(As<QORIMfBRepPriv>(initialEdges[1]).Get());
    if (!first) return 98603;
    mode = first->GetFeaturizeMode();
  }
  if (type == TgtFunctionalFEdge || type == TgtFunctionalREdge) {
    mode |= MfFeaturizeFunctionalC1Intersection;
    if (type == TgtFunctionalFEdge) mode |= MfFunctionalFeaturization;
    return 0;
  }
  if (type >= TgtIntersEdge && type <= NotPropagEdge) {
    mode |= MfFeaturizeC1Intersection;
    // NotPropagEdge carries both the C1 and the sub-element bit, the pair that InitFromAccess
    // reads as not propagated.
    if (type == NotPropagEdge) mode |= MfFeaturizeSubElement;
    return 0;
  }
  return 98604;
}

int QORMfIntersectionEdge::StoreDirectDefinition(unsigned resolutionMode,
                                                 const QORListValQORISpecObject_var& firstOperands,
                                                 const QORListValQORISpecObject_var& secondOperands,
                                                 const QORBaseUnknown_var& applicativeObject) {
  // A generated-edges resolution checks the first operands already stored, and the first operands' writer
  // accepts several only under a resolution mode already stored that takes them: so the operands come first
  // in generated-edges mode and the mode first in any other. A refused definition is not stored half.
  const bool operandsFirst = resolutionMode == GeneratedEdges;
  if (!operandsFirst && SetIntersectionResolveMode(resolutionMode, applicativeObject) != S_OK) return 98610;
  // An empty list is skipped, not written, so it does not clear operands already stored. A success
  // code other than S_OK counts as a refusal.
  if (firstOperands.Size() != 0 && SetFirstOperands(firstOperands) != S_OK) return 98607;
  if (secondOperands.Size() != 0 && SetSecondOperands(secondOperands) != S_OK) return 98608;
  if (operandsFirst && SetIntersectionResolveMode(resolutionMode, applicativeObject) != S_OK) return 98610;
  return 0;
}

// ---- Propagator and closed contours ------------------------------------------------------------------------------

int QORMfIntersectionEdge::ChoosePropagator(int defaultPropagator) {
  struct Choice {
    // Needed because 0 is a valid choice, the one for "ExtractC0"; the propagator number alone
    // could not say that nothing was chosen.
    int state = 0;
    int propagator = 0;
  };
  // The environment is read on the first call only, so changing the variable later has no effect
  // in the same process.
  static const Choice choice = [] {
    Choice read;
    const char* value = std::getenv("SEMANTIC_EDGE_CHOOSE_PROPAGATOR");
    if (!value) return read;
    const struct {
      const char *name, *upper;
      int propagator;
    } names[] = {{"ExtractC0", "EXTRACTC0", 0},
                 {"ExtractC1", "EXTRACTC1", 1},
                 {"ExtractC2", "EXTRACTC2", 2},
                 {"FilletManual", "FILLETMANUAL", 10},
                 {"FilletTangency", "FILLETTANGENCY", 11}};
    // Only the two listed spellings match. "extractc1" or an unknown name leaves state at 0, and
    // the caller's default is used.
    for (const auto& name : names)
      if (std::strcmp(value, name.name) == 0 || std::strcmp(value, name.upper) == 0) return Choice{1, name.propagator};
    return read;
  }();
  return choice.state == 1 ? choice.propagator : defaultPropagator;
}

namespace {

/// The contour is closed at the join of its last edge with its first, as the parity and the last edge's
/// orientation read it; 0 when open.
int ClosedCode(int parity, int lastOrientation, const QOREdge& first, const QOREdge& last) {
  // Even parity joins at the end vertex of the first edge, odd parity at its start vertex. The
  // last edge contributes the same end as the first, or the opposite one when reversed. Even
  // parity gives 1 or 2 and odd gives 10 or 20, but the caller only tests for zero.
  const bool even = parity % 2 == 0;
  const bool reversed = lastOrientation == -1;
  if (even)
    return reversed ? (last.GetStartVertex() == first.GetEndVertex() ? 2 : 0)
                    : (last.GetEndVertex() == first.GetEndVertex() ? 1 : 0);
  return reversed ? (last.GetEndVertex() == first.GetStartVertex() ? 20 : 0)
                  : (last.GetStartVertex() == first.GetStartVertex() ? 10 : 0);
}

// Moves the element at position, counted from 1, to the front and keeps the cyclic order: [a, b,
// c, d] with position 3 becomes [c, d, a, b].
template <class List>
void RotateToStart(List& list, int position) {
  List rotated;
  for (int i = position; i <= list.Size(); ++i) rotated.Append(list[i]);
  for (int i = 1; i < position; ++i) rotated.Append(list[i]);
  list = rotated;
}

}  // namespace

HRESULT QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative(int parity,
                                                                          QORListValQORBaseUnknown_var& edges,
                                                                          QORRawCollint& orientations,
                                                                          QORListValQORBaseUnknown_var& companions,
                                                                          int* shift) {
  // Cleared first, so the caller reads 0 whenever no rotation takes place, including on failure.
  if (shift) *shift = 0;
  const int failure = FailureOf(97499, [&]() -> int {
    const int n = edges.Size();
    // The three lists run in parallel, so they must have one common, nonzero size; otherwise the
    // call fails before touching them.
    if (n == 0 || orientations.Size() != n || companions.Size() != n) return 97401;
    if (n == 1 || orientations[1] != -1) return 0;
    int start = 0;
    // Finds the first edge whose orientation is not -1. If there is none, no rotation could help
    // and the lists stay as they are.
    for (int i = 2; i <= n && start == 0; ++i)
      if (orientations[i] != -1) start = i;
    if (start == 0) return 0;
    const auto* first = dynamic_cast<QOREdge*>(edges[1].Get());
    if (!first) return 97411;
    const auto* last = dynamic_cast<QOREdge*>(edges[n].Get());
    if (!last) return 97412;
    // An open contour has a real beginning that rotation would break, so it is left alone and
    // still counts as success.
    if (ClosedCode(parity, orientations[n], *first, *last) == 0) return 0;
    // All three lists are rotated by the same start, which keeps edge, orientation and companion
    // matched by index.
    RotateToStart(edges, start);
    RotateToStart(orientations, start);
    RotateToStart(companions, start);
    // Orientations [-1, -1, 1, 1] give start 3: the list becomes [1, 1, -1, -1], shift is 2 and
    // the trace carries -2.
    if (shift) *shift = start - 1;
    QORSysBftier(1 - start, "QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative DeplacementEffectif", 0);
    return 0;
  });
  if (failure == 0) return S_OK;
  QORSysBftier(failure, "QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative", 0);
  return E_FAIL;
}
