// What other code asks of a resolved intersection edge: its cached and internal cells, its edges with their
// orientations, its connexity, its sick body, the orientation corrections it carries, and whether an edge
// migrated by an older behaviour version still agrees with what the corrected version resolves.

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORScopeGuard.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteVivicity.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kSource = "QORMfIntersectionEdgeQueries.cpp";
// The property methods take one of these two codes first. A read fills the int passed by reference
// and a write takes its value from it, which is why written values sit in named variables.
constexpr int kReadProperty = 1;
constexpr int kWriteProperty = 2;
// Put in the variable before the stored convexity is read, so that a property never written can be
// told from a real convexity, 0 included.
constexpr int kUnsetConvexity = -666;
constexpr unsigned long kErrorMask = 32;

/// Runs `work`, which answers 0 or the code of the place it stopped at; any thrown object is flushed and stops
/// it at `caught`: these queries answer a status and let nothing through.
template <class Work>
int AnyFailureOf(int caught, Work&& work) {
  try {
    // The code of `work` goes back unchanged, so `caught` should differ from the codes `work`
    // itself returns. GetDirectSickBody, for one, uses 98701 for a null body and 98799 for a
    // throw.
    return work();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return caught;
  }
}

}  // namespace

// ---- Cells -------------------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::CachedCellsCount(int& count) {
  // A null list and an empty one both count as 0, so the answer does not tell whether the edge was
  // ever resolved.
  count = _cells ? _cells->Size() : 0;
  return S_OK;
}

QORListValQORBaseUnknown_var QORMfIntersectionEdge::GetEdges(const QORISpecObject_var& feature) {
  return GetCells(feature);
}

// Answers from the cached cells when they still fit the internal scope, and from the base class
// otherwise. The result is the number of cells appended to `cells`, or 0 when the cache turns out
// to be stale or to belong to another scope.
int QORMfIntersectionEdge::GetInternalCells(QORListValQORBaseUnknown_var& cells, int scopeSelector, int mode,
                                            int delegation) {
  QORBrpScope* scope = GetValidInternalScope(nullptr, scopeSelector);
  if (!scope) return 0;
  const int cached = _cells ? _cells->Size() : 0;
  // The base class answers for a one-node scope, for modes -1, 0 and 2, and when nothing is
  // cached. Past this test `_cells` is not null and holds at least one cell, which the
  // dereferences below rely on.
  if (scope->GetNbNodes() == 1 || mode == -1 || mode == 0 || mode == 2 || cached == 0)
    return QORMfBRep::GetInternalCells(cells, scopeSelector, mode, delegation);
  int notSemantic = 0;
  // RecoverAsSimpleEdge raises `_nonSemantic` when a semantic resolution falls back to the initial
  // edge. If the type says semantic again, the cached cells come from that fallback and no longer
  // describe the edge, so they are dropped.
  if (_nonSemantic == 1 && SUCCEEDED(IsNotSemantic(notSemantic)) && notSemantic == 0) {
    _nonSemantic = 0;
    _cells->RemoveAll();
    QORSysBftier(
        -2013,
        "QORMfIntersectionEdge::GetInternalCells WasTransformedIntoNonSemantic annulated so total recompute is "
        "needed",
        0);
    // With the cache now empty, the next call takes the base class path above.
    return 0;
  }
  int count = 0;
  // Counts the nodes whose first associated object is an edge. The walk ends at the first node
  // that gives no cell, and the edges met before it still count.
  for (int position = 1; position <= scope->GetNbNodes(); ++position) {
    QORBrpObject* node = scope->GetNode(position);
    if (!node) QORMfRaiseNull(kSource, L"node");
    const QORListValQORBaseUnknown_var& objects = node->GetAssociatedObjects();
    const QORCell* cell = objects.IsEmpty() ? nullptr : CellOf(objects[1]);
    if (!cell) {
      cells.RemoveAll();
      break;
    }
    if (cell->GetDimension() == QORCellDimension::Edge) ++count;
  }
  if (count == 0) return 0;
  // A differing count is traced and does not stop the answer. The code packs both numbers: 3 edges
  // in the scope against 2 cached cells give -2003.
  if (count != cached) QORSysBftier(-count - 1000 * cached, "QORMfIntersectionEdge::GetInternalCells tres bizarre", 0);
  // Each cached cell must be known to this scope, since the cache may have been filled for another
  // one. This is checked for the whole list before anything is appended, so a mismatch adds
  // nothing to the caller's list.
  for (const QORBaseUnknown_var& cell : *_cells) {
    QORListPtrQORBrpObject nodes;
    if (scope->FindNodesAssociatedToObject(cell, nodes) == 0 && nodes.IsEmpty()) {
      QORSysBftier(-cached, "QORMfIntersectionEdge::GetInternalCells pas le bon scope", 0);
      return 0;
    }
  }
  for (const QORBaseUnknown_var& cell : *_cells) cells.Append(cell);
  if (delegation) {
    const auto brep = As<QORIMfBRep>(this);
    // An edge without the QORIMfBRep interface counts as not recent.
    const int recent = brep && GetBRepVersion() >= MFBRepVersion_KVL15 ? 1 : 0;
    AddDelegationFromCells(QORListValQORBaseUnknown_var(*_cells), recent);
  }
  // This is the number of cells appended, not the number of edge nodes counted in the scope, and
  // the two may differ.
  return cached;
}

// ---- Body and connexity ------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::GetDirectSickBody(QORBody_var& body) {
  const int failure = AnyFailureOf(98799, [&]() -> int {
    const auto spec = As<QORISpecObject>(this);
    // The body is asked for as sick when the edge is out of date or carries an update error.
    // Without the spec object interface, the update error alone decides.
    const bool sick = (spec && !spec->IsUpToDate(QORBaseUnknown_var())) || HasUpdateError();
    body = GetInternalBody(sick ? 1 : 0);
    return body ? 0 : 98701;
  });
  if (failure == 0) return S_OK;
  QORSysBftier(failure, "QORMfIntersectionEdge::GetDirectSickBody", 0);
  return E_FAIL;
}

// Answers 1 when all the resolved cells are connex in the internal body, 0 when they are not, and
// 2 when the question cannot be settled: other container, missing scope, no cell, update error, no
// body or a thrown error.
int QORMfIntersectionEdge::GetConnexity(const QORBaseUnknown_var& feature) {
  if (CheckOtherContainer(As<QORISpecObject>(feature)) != S_OK) return 2;
  try {
    QORBrpScope* scope = GetResolutionScope(feature);
    QORBrpScope* own = GetResolutionScope(QORBaseUnknown_var());
    QORListValQORBaseUnknown_var cells;
    QORRawCollint orientations;
    // When the feature sees the edge in another scope, the cells are resolved there. This is a
    // full resolution (the 1), so it also refills the edge's caches. The following 0 says that no
    // version is given, so MfIE_Unknown is not used and the edge's own version applies.
    if (scope && own && scope != own)
      GNResolveCells(scope, cells, orientations, 1, 0, MfIE_Unknown);
    else if (scope && own)
      Resolve(scope, cells, 0);
    // An update error makes the cells unfit for an answer even when some were found.
    if (cells.IsEmpty() || HasUpdateError()) return 2;
    const QORBody_var body = GetInternalBody(0);
    if (!body) return 2;
    return QORMfTopoServices::AllCellsConnex(cells, body) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    QORSysBftier(-4321, "QORMfIntersectionEdge::GetConnexity", 0);
    // The dump reads the source position from the thrown object, so it comes before Flush.
    if (QORZvrBrepDump::Debug(kErrorMask)) {
      QORMfTrace::trace << QORMfTraceManip::comError;
      QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
      QORMfTrace::trace << "  (" << thrown->GetSourceFileName() << " @" << thrown->GetSourceLineNumber() << ")"
                        << QORMfTraceManip::endl;
    }
    thrown.Flush();
    return 2;
  }
}

// ---- Orientation corrections -------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::GetCumulatedCorrectingOrientation(int& value, const QORIBRepAccess_var& access) {
  constexpr const char* kText = "QORMfIntersectionEdge::GetCumulatedCorrectingOrientation erreur";
  // The neutral value is set first and replaced in the successful paths alone, so a caller that
  // ignores a failure multiplies by 1.
  value = 1;
  int orientation = 0, factor = 0;
  if (FAILED(ManagePropertyOneSemanticOrientation(kReadProperty, orientation))) {
    QORSysBftier(97201, kText, 0);
    return E_FAIL;
  }
  const HRESULT factorStatus = ManagePropertyOneSCFactor(kReadProperty, factor);
  if (FAILED(factorStatus)) {
    QORSysBftier(97202, kText, 0);
    return E_FAIL;
  }
  // Kept before the default below replaces it: 0 means that no orientation was stored, and the
  // coherence traces need to tell that from a stored 1.
  const int storedOrientation = orientation;
  if (orientation == 0) orientation = 1;
  if (factor == 0) factor = 1;
  QORMfBRepInverseMode inverse = MfNotInversedMode;
  if (const auto brep = As<QORIMfBRep>(this)) QORMfBRepServices::GetFeatureBrepInverseMode(brep, inverse);
  // Without a designated access or without caches, the stored properties are all there is to go
  // by. A factor of -1 with no stored orientation gives -1 * 1 = -1.
  if (!access || !_cells || !_orientations) {
    value = factor * orientation;
    return factorStatus;
  }
  const int failure = AnyFailureOf(97299, [&]() -> int {
    const QORListValQORCell_var designated = access->GetBRepCells();
    int first = 0;
    // Each designated cell must be in the cache, or the access does not belong to this resolution.
    // The first one gives the orientation; the others are just checked.
    for (int i = 1; i <= designated.Size(); ++i) {
      const int position = _cells->Locate(designated[i]);
      if (position == 0) return 97219;
      if (i == 1) first = position;
    }
    // An access that designates no cell leaves `first` at 0 and fails here, as does a cell beyond
    // the end of the orientations.
    if (first == 0 || first > _orientations->Size()) return 97219;
    int cached = (*_orientations)[first];
    // FinishResolution negates the cached orientations in inverse mode, after
    // KeepStartingOrientation has stored the starting one. Turning the sign back makes the two
    // comparable: a stored 1 is cached as -1 and becomes 1 again here.
    if (inverse == MfInversedMode) cached = -cached;
    // A disagreement is traced and nothing more; the cached orientation is the one that enters the
    // result.
    if (storedOrientation != 0 && storedOrientation != cached)
      QORSysBftier(-234, "QORMfIntersectionEdge::GetCumulatedCorrectingOrientation Semantic incoherente", 0);
    if (storedOrientation == 0 && factor == 1 && cached != 1)
      QORSysBftier(-235, "QORMfIntersectionEdge::GetCumulatedCorrectingOrientation NotSemantic negative", 0);
    value = factor * cached;
    return 0;
  });
  if (failure == 0) return S_OK;
  QORSysBftier(failure, kText, 0);
  return E_FAIL;
}

// Measures the convexity of the starting edge on `body` and stores it as a property.
// KeepStartingOrientation calls it when the convexity switch is on, and does not look at the
// status.
HRESULT QORMfIntersectionEdge::ComputeAndStoreConvexity(const QORBody_var& body, const QORCell_var& edge) {
  constexpr const char* kText = "QORMfIntersectionEdge::ComputeAndStoreConvexity erreur";
  HRESULT stored = S_OK;
  // A plain lambda and not AnyFailureOf: a throw from here goes on to the resolution that asked,
  // whose handler deals with it.
  const int failure = [&]() -> int {
    // A null cell and a cell that is not an edge both give a null pointer here and fail with
    // 97601.
    auto* asEdge = dynamic_cast<QOREdge*>(edge.Get());
    if (!body || !asEdge) return 97601;
    // The old value is read before the write replaces it, because the trace below compares the
    // two.
    int previous = kUnsetConvexity;
    if (FAILED(ManagePropertyOneSemanticConvexity(kReadProperty, previous))) return 97602;
    short sharpness = 0, convexity = 0;
    // A measure that fails is stored as convexity 0, not reported as an error.
    int current = GetGeomRerouteVivicity(body.Get(), asEdge, sharpness, convexity) == 0 ? convexity : 0;
    stored = ManagePropertyOneSemanticConvexity(kWriteProperty, current);
    if (FAILED(stored)) return 97603;
    if (previous != kUnsetConvexity && previous != current)
      QORSysBftier(previous, "QORMfIntersectionEdge::ComputeAndStoreConvexity before", 0);
    return 0;
  }();
  if (failure == 0) return stored;
  QORSysBftier(failure, kText, 0);
  return E_FAIL;
}

// ---- Oriented edges ----------------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::ComputeEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                                      const QORISpecObject_var& feature) {
  // Resolves the edge's cells, then copies the orientations which that resolution left in the
  // cache. A missing result gives E_FAIL, while a thrown error is traced and passed on to the
  // caller.
  int failure = 0;
  try {
    cells.RemoveAll();
    orientations.RemoveAll();
    // While the flag is up, ChooseVersion may resolve with the correcting version but does not
    // write it to the edge, so asking for orientations does not migrate the edge. The guard lowers
    // the flag on a throw too.
    const QORListValQORBaseUnknown_var resolved = [&] {
      _computingOrientations = 1;
      const QORScopeGuard computed([this] { _computingOrientations = 0; });
      return GetCells(feature);
    }();
    // The orientations are read after GetCells and not before, since a resolution refills
    // `_orientations`. Cells and orientations go together by position.
    for (const QORBaseUnknown_var& cell : resolved) cells.Append(CellOf(cell));
    if (cells.IsEmpty())
      failure = 97903;
    else if (!_orientations)
      failure = 97906;
    else
      orientations = *_orientations;
  } catch (const QORThrown& thrown) {
    QORSysBftier(97999, "QORMfIntersectionEdge::ComputeEdgesOrientedV2", 0);
    thrown.Rethrow();
  }
  if (failure == 0) return S_OK;
  QORSysBftier(failure, "QORMfIntersectionEdge::ComputeEdgesOrientedV2", 0);
  return E_FAIL;
}

// Adds a trace of its own to a thrown error on its way out; the lists and the status are those of
// ComputeEdgesOrientedV2.
HRESULT QORMfIntersectionEdge::GetIntersectionEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                                            const QORISpecObject_var& feature) {
  try {
    return ComputeEdgesOrientedV2(cells, orientations, feature);
  } catch (const QORThrown& thrown) {
    QORSysBftier(91999, "QORMfIntersectionEdge::GetIntersectionEdgesOriented", 0);
    thrown.Rethrow();
  }
}

// The same query for a mechanical feature. A null feature is passed on as a null spec object.
HRESULT QORMfIntersectionEdge::GetEdgesOriented(QORListPtrQORCell& cells, QORRawCollint& orientations,
                                                const QORIZviMechanicalFeature_var& feature) {
  return GetIntersectionEdgesOriented(cells, orientations,
                                      feature ? As<QORISpecObject>(feature) : QORISpecObject_var());
}

// Reads edges and orientations from the stored internal body without resolving anything, so the
// caches play no part. After a failure the lists may still hold what was gathered before it.
HRESULT QORMfIntersectionEdge::GetEdgesOrientedV2(QORListPtrQORCell& cells, QORRawCollint& orientations) {
  cells.RemoveAll();
  orientations.RemoveAll();
  const int failure = AnyFailureOf(97899, [&]() -> int {
    QORBrpScope* scope = GetInternalScope();
    if (!scope) return 97803;
    QORListValQORBaseUnknown_var objects;
    QORMfGNServices::GetAssociatedObject(scope, objects);
    // The internal scope must have exactly one associated object and it must be a body; none,
    // several or another kind fail alike.
    auto* body = objects.Size() == 1 ? dynamic_cast<QORBody*>(objects[1].Get()) : nullptr;
    if (!body) return 97805;
    // Domains and cells are numbered from 1. The orientation is asked of the domain because it
    // belongs to the cell's use there, and it is appended together with the cell to keep both
    // lists paired.
    for (int d = 1; d <= body->GetNbDomains(); ++d) {
      const QORDomain* domain = body->GetDomain(d);
      if (!domain) return 97810;
      for (int c = 1; c <= domain->GetNbCells(); ++c) {
        QORCell* cell = domain->GetCell(c);
        if (!cell) return 97813;
        cells.Append(cell);
        orientations.Append(domain->GetCellOrientation(cell));
      }
    }
    return 0;
  });
  if (failure == 0) return S_OK;
  QORSysBftier(failure, "QORMfIntersectionEdge::GetEdgesOrientedV2", 0);
  return E_FAIL;
}

// ---- The check of an edge migrated by the MGN18 clean version ----------------------------------------------

bool QORMfIntersectionEdge::QualifiesForMGN18Check(int level, int filletOnly) {
  // The check concerns edges of exactly the clean MGN18 version that continue in C1 and carry no
  // migration mark. Level 0 turns it off and level 2 narrows it to non-semantic edges.
  int version = 0;
  GetIntersEdgeVersion(version);
  if (version != MfIE_MGN18_CleanDefinitlyNumeroIEVersion || level == 0) return false;
  if (!As<QORISpecObject>(this) || !As<QORIMfBRepPriv>(this)) return false;
  int migrated = 0;
  // A mark other than 0 belongs to an edge that ChooseVersion moves, or has already moved, to the
  // correcting version, so there is nothing left to compare.
  ManagePropertyMGN18(kReadProperty, migrated);
  int c1 = 0, notSemantic = 0;
  IsContinueC1(c1);
  IsNotSemantic(notSemantic);
  if (migrated != 0 || c1 != 1 || (level == 2 && notSemantic != 1)) return false;
  // With the fillet restriction on, the edge counts only if its grandfather is an edge fillet. A
  // missing father or grandfather disqualifies it.
  if (filletOnly != 1) return true;
  const QORISpecObject_var father = As<QORISpecObject>(this)->GetFather();
  const QORISpecObject_var grandFather = father ? father->GetFather() : QORISpecObject_var();
  return grandFather && As<QORIEdgeFillet>(grandFather);
}

// Tells through `answer` whether the edge should be looked at, and through `indicator` what the
// comparison found. It returns S_OK in each case, so a failed comparison shows in `answer` and in
// the traces, not in the status.
HRESULT QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges(int mode, int configuration, int& answer,
                                                                     int& second, int* indicator) {
  // -1 stands for no comparison result, and stays so on the early returns below.
  if (indicator) *indicator = -1;
  answer = 0;
  second = 0;
  try {
    // The units digit is the level and the tens digit the fillet restriction: 12 means level 2,
    // fillets only.
    const int level = configuration % 10;
    const int filletOnly = (configuration / 10) % 10;
    if (!QualifiesForMGN18Check(level, filletOnly)) return S_OK;
    // Mode 0 lists the candidates: an edge that qualifies is reported without being compared.
    if (mode == 0) {
      answer = 1;
      return S_OK;
    }
    // Only mode 1 compares.
    if (mode != 1) return S_OK;
    {
      // The feature whose activity matters is the fillet itself for a fillet edge, and otherwise
      // the visible feature that owns the edge.
      QORISpecObject_var visible;
      if (filletOnly == 1) {
        const QORISpecObject_var father = As<QORISpecObject>(this)->GetFather();
        visible = father ? father->GetFather() : QORISpecObject_var();
      }
      if (!visible) visible = QORMfProceduralServices::GetVisibleFeature(As<QORISpecObject>(this), 1);
      const auto properties = visible ? As<QORIMechanicalProperties>(visible) : QORIMechanicalProperties_var();
      // The edge of an inactive feature is reported without a comparison.
      if (properties && properties->IsInactive()) {
        answer = 1;
        return S_OK;
      }
    }
    int first = 0, secondIndicator = 0;
    bool undecided = false;
    int failure = 0;
    try {
      failure = CompareWithCorrectedVersion(answer, first, secondIndicator, undecided);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      // A throw counts as undecided, not as a failure, so that the simpler test of SettleUndecided
      // still gets its turn.
      undecided = true;
    }
    if (failure == 0 && undecided) failure = SettleUndecided(answer);
    if (failure != 0) {
      // A comparison that could not be made keeps the edge in the list of those to look at.
      if (answer == 0) answer = 1;
      QORSysBftier(-12345, "QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges rattrap in extremis", 0);
      QORSysBftier(failure, "QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges", 0);
    }
    // Two zeros give 0 and a 1 on either side gives 1. Other pairs, such as 0 and -1, leave the
    // indicator at -1.
    if (indicator) {
      if (first == 0 && secondIndicator == 0)
        *indicator = 0;
      else if (first == 1 || secondIndicator == 1)
        *indicator = 1;
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORSysBftier(97799, "QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges", 0);
  }
  return S_OK;
}

// Resolves the edge again with the correcting version, makes a temporary body from the result and
// compares it with the stored wire. Returns 0 once the comparison was run, whatever it found, and
// otherwise the code of the step that failed.
int QORMfIntersectionEdge::CompareWithCorrectedVersion(int& answer, int& first, int& second, bool& undecided) {
  QORIMfBRep_var initial;
  GetIntersectionEdgeInit(initial);
  // The configuration is that of the initial edge when there is one, and the edge's own otherwise.
  const auto owner = initial ? As<QORIMfBRepPriv>(initial) : As<QORIMfBRepPriv>(this);
  if (!owner) return 97703;
  int storeFlag = 0;
  // `held` keeps the configuration alive for as long as the raw pointer taken from it is in use.
  const QORSoftwareConfiguration_var held = owner->GetConfiguration(storeFlag);
  QORSoftwareConfiguration* configuration = held.Get();
  const auto priv = As<QORIMfBRepPriv>(this);
  QORBrpScope* resolutionScope = priv ? priv->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
  if (!resolutionScope) return 97705;
  const QORBody_var resolutionBody = QORMfGNServices::GetBody(resolutionScope);
  if (!resolutionBody) return 97707;
  QORBrpScope* internal = GetInternalScope();
  if (!internal) return 97710;
  QORListValQORBaseUnknown_var objects;
  QORMfGNServices::GetAssociatedObject(internal, objects);
  auto* stored = objects.Size() == 1 ? dynamic_cast<QORBody*>(objects[1].Get()) : nullptr;
  if (!stored) return 97712;
  // The stored body must have a wire as its first domain, with no null cell. This is checked
  // before the costlier resolution and body creation.
  const QORDomain* wire = stored->GetNbDomains() > 0 ? stored->GetDomain(1) : nullptr;
  if (!wire) return 97761;
  if (wire->GetHighDimension() != QORCellDimension::Edge) return 97762;
  for (int c = 1; c <= wire->GetNbCells(); ++c)
    if (!wire->GetCell(c)) return 97767;
  QORListValQORBaseUnknown_var copiedCells, copiedDomains;
  QORRawCollint copiedOrientations;
  if (const int failure = ResolveWithCorrectedVersion(resolutionScope, copiedCells, copiedOrientations, copiedDomains))
    return failure;
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(As<QORISpecObject>(this));
  if (!factory) return 97727;
  int axisSystemCode = 0, orientationMark = 0;
  const QORBody_var made =
      QORMfTopoServices::CreateInternalBody(factory, resolutionBody, copiedCells, copiedOrientations, copiedDomains,
                                            axisSystemCode, orientationMark, MFBRepVersion_CURRENT, configuration);
  if (!made) return 97731;
  // The body is made for the comparison only, whatever way the comparison ends.
  const QORScopeGuard removeMade([&] { factory->Remove(made.Get()); });
  int equality = 0;
  const HRESULT compared =
      QORZvrGeomUtil::CompareWireBodies(nullptr, factory, stored, made.Get(), 1, 0.01, equality, &first, &second);
  // Only 1 and -1 settle the matter. With a failed call or another value, `undecided` makes the
  // caller replace this answer through SettleUndecided.
  answer = equality;
  undecided = FAILED(compared) || (equality != 1 && equality != -1);
  return 0;
}

int QORMfIntersectionEdge::ResolveWithCorrectedVersion(QORBrpScope* resolutionScope,
                                                       QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                                       QORListValQORBaseUnknown_var& domains) {
  // The check looks at the edge without changing it: what the edge cached from its own version is what the
  // queries that follow it answer from.
  const QORListValQORBaseUnknown_var keptCells = _cells ? *_cells : QORListValQORBaseUnknown_var();
  // A null cache is kept as an empty list. The guard writes back by value into the lists that
  // exist, so their pointers do not change.
  const QORRawCollint keptOrientations = _orientations ? *_orientations : QORRawCollint();
  const QORListValQORBaseUnknown_var keptDomains = _domains ? *_domains : QORListValQORBaseUnknown_var();
  const QORScopeGuard restore([&] {
    if (_cells) *_cells = keptCells;
    if (_orientations) *_orientations = keptOrientations;
    if (_domains) *_domains = keptDomains;
  });
  QORListValQORBaseUnknown_var resolved;
  QORRawCollint resolvedOrientations;
  // The given version keeps ChooseVersion from reading or writing the version and migration mark
  // stored on the edge.
  if (GNResolveCells(resolutionScope, resolved, resolvedOrientations, 1, 1, MfIE_MGN18_CorrectingNumeroIEVersion) < 1)
    return 97715;
  if (!_cells) return 97721;
  if (!_orientations) return 97722;
  if (!_domains) return 97723;
  // GNResolveCells does not hand back the domains; they are in the cache alone. Taking all three
  // lists from there keeps them paired, and the copies are made before the guard restores the old
  // content on return.
  cells = *_cells;
  orientations = *_orientations;
  domains = *_domains;
  return 0;
}

// Fallback for a comparison that gave no verdict: a stored wire edge that the resolution body does
// not contain proves a disagreement by itself.
int QORMfIntersectionEdge::SettleUndecided(int& answer) {
  answer = 0;
  QORBrpScope* internal = GetInternalScope();
  const auto priv = As<QORIMfBRepPriv>(this);
  QORBrpScope* resolutionScope = priv ? priv->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
  const QORBody_var resolutionBody = resolutionScope ? QORMfGNServices::GetBody(resolutionScope) : QORBody_var();
  QORListValQORBaseUnknown_var objects;
  if (internal) QORMfGNServices::GetAssociatedObject(internal, objects);
  auto* stored = objects.Size() == 1 ? dynamic_cast<QORBody*>(objects[1].Get()) : nullptr;
  const QORDomain* wire = stored && stored->GetNbDomains() > 0 ? stored->GetDomain(1) : nullptr;
  if (!wire || !resolutionBody) return 97751;
  for (int c = 1; c <= wire->GetNbCells(); ++c) {
    if (!resolutionBody->ContainsCell(wire->GetCell(c))) {
      answer = 1;
      // The trace carries the position of the edge: the third one gives -3.
      QORSysBftier(-c, "QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges rattrap edge_not_on_body", 0);
      return 0;
    }
  }
  // Edges that are all on the body prove nothing about their orientation. The case stays open as a
  // failure, and the caller then turns the answer 0 into 1.
  return 97751;
}
