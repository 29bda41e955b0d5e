// The resolution of an intersection edge's cells in a naming scope: functional edges take the cells of
// their initial edges; semantic edges intersect the faces of their operands and, when tangent-continuous or
// not propagated, grow or group from their initial edge; an edge that cannot be resolved semantically turns
// into a simple edge resolved from its initial edge; the application mode asks an applicative resolver.
// Whatever cannot be recovered is thrown as a connexity error, which the build turns into an update error.

#include <ostream>
#include <string>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Naming/QORGNBftier.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectApplicativeResolution.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoLookFor.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrMSECOOperator.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

constexpr const char* kSource = "QORMfIntersectionEdgeResolution.cpp";
constexpr const char* kFunctionalText = "QORMfIntersectionEdge::GNResolveCellsForFunctional";

/// Propagator codes of the grouping and look-up services.
constexpr int kNotPropagated = -1;
constexpr int kC1Extraction = 1;
constexpr int kFilletTangency = 11;

constexpr int kReadProperty = 1;
constexpr int kWriteProperty = 2;

/// The debug masks under which a caught error is dumped.
constexpr unsigned long kErrorMask = 32;
constexpr unsigned long kResolutionFailureMask = 0x80000;

/// The switches read once a process.
struct ResolutionSwitches {
  // These initial values last only until Switches() has read the flags, which replaces each of
  // them.
  int nonFatalConfiguration = 8;
  int usePreviousOrientation = 1;
  int convexity = 0;
  int geometricControl = 0;
  int simplified = 2;
};

// The flags are read on the first call and kept for the life of the process, so changing one later
// has no effect here.
const ResolutionSwitches& Switches() {
  static const ResolutionSwitches switches = [] {
    ResolutionSwitches read;
    read.nonFatalConfiguration = QORMfBRepFLAGS::SEMANTIC_EDGE_RATTRAP_NONFATAL_CONFIGURATION();
    read.usePreviousOrientation = QORMfBRepFLAGS::SEMANTIC_EDGE_GEOMREROUTE_USE_PREVIOUS_ORIENTATION();
    // Only the units digit counts: a flag of 21 gives 1.
    read.convexity = QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_CONVEXITY() % 10;
    read.geometricControl = QORMfBRepFLAGS::SEMANTIC_EDGE_GEOM_CONTROL_REROUTE();
    read.simplified = QORMfBRepFLAGS::SEMANTIC_EDGE_SIMPLIFIED();
    return read;
  }();
  return switches;
}

/// Read when the library loads: above 1, standard edges look for their initial access too.
const int kStandardMultiOperands = QORMfBRepFLAGS::SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES();

/// Leaves the breadcrumb and throws a connexity error of the key, announced with the hook code.
[[noreturn]] void ThrowConnexity(int code, const char* text, int line, const char* key = "ERR_1002", int hook = 13003) {
  // A null text leaves no breadcrumb, for a caller whose failing step has already left one.
  if (text) QORSysBftier(code, text, 0);
  auto error = QORMake<QORReportConnexityError>(key);
  QORGNBftier::ZyvaGNBftier(hook, "QORReportConnexityError", line, kSource);
  error->PutList();
  // Callers put no return after this function and rely on it not coming back, so Throw has to
  // leave by exception.
  error->Throw(kSource, line, 0);
}

[[noreturn]] void ThrowNullPointer(int code, const char* text, const wchar_t* what, int line) {
  QORSysBftier(code, text, 0);
  QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, line, QORUnicodeString(what));
}

}  // namespace

/// What one resolution carries from step to step.
struct QORMfIntersectionEdge::Resolution {
  Resolution(QORBrpScope* s, QORListValQORBaseUnknown_var& c, QORRawCollint& o, int f)
      : scope(s), cells(c), orientations(o), full(f) {}

  QORBrpScope* scope;
  // This list and the orientations below are the caller's own, so what a step appends is already
  // part of the answer.
  QORListValQORBaseUnknown_var& cells;
  QORRawCollint& orientations;
  // 1 asks for a full resolution, which reads the initial edge, propagates from it and rewrites
  // the caches. Otherwise the cells are found and the caches are left as they were.
  int full;
  bool versionGiven = false;
  int version = MfIE_Unknown;
  int initialisation = 0;
  // Whether a failed semantic edge may be changed so that it resolves. It stays 0 during an
  // initialisation.
  int rerouteAllowed = 0;
  int mode = 0;
  QORISpecObject_var applicative;
  int notSemantic = 0;
  int c1 = 0;
  int notPropagated = 0;
  // 0 for an edge that is not functional, 1 for TgtFunctionalFEdge and 2 for TgtFunctionalREdge.
  int functionalKind = 0;
  QORIMfBRep_var initialEdge;
  int propagator = 0;
  // Each step overwrites it, so a test of it speaks of the latest step that set it.
  HRESULT status = S_OK;
  QORListValQORISpecObject_var first, second;
  QORIBRepAccess_var initialAccess;
  std::uint32_t featurizeMode = 0;
  int configuration = 0;
  // Set when this very resolution fell back to a simple edge. The stored orientation is then not
  // applied and the SC factor restarts at 1.
  bool recovered = false;
  // Paired by position with `cells` until the propagation replaces those by `grouped`.
  QORRawCollint localOrientations;
  QORListValQORBaseUnknown_var localDomains;
  QORListValQORBaseUnknown_var initialCells;
  QORRawCollint initialOrientations;
  QORListValQORBaseUnknown_var initialDomains;
  bool initialRerouted = false;
  QORBody_var body;
  QORListValQORBaseUnknown_var grouped;
  QORRawCollint groupedOrientations;
  QORListValQORBaseUnknown_var groupedDomains;
  // One entry for each chain found by the grouping, which must find exactly one.
  QORRawCollint groups;
  // Positions in `grouped`, from 1, of the edges the propagation started at.
  QORRawCollint starts;
  bool hasGrouped = false;
  // Counts the reversals noted along the way, for the closed contour step in FinishResolution.
  int inversions = 0;
};

// ---- Entry -------------------------------------------------------------------------------------------------

int QORMfIntersectionEdge::GNResolveCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                          QORRawCollint& orientations, int full, int versionGiven, int version) {
  // Functional edges branch off early and ignore `full` and the given version. The others go
  // through definition, operands, intersection or application, propagation and the final filling
  // of the caches, with `r` carrying the state. The result is the number of cells.
  Resolution r(scope, cells, orientations, full);
  Switches();
  // The mark is used up at once, so it applies to a single resolution even when that one throws.
  r.initialisation = _initialisation;
  _initialisation = 0;
  if (r.initialisation == 0 && Switches().nonFatalConfiguration != 0) r.rerouteAllowed = IsAllowGeomReroute() ? 1 : 0;
  int type = 0;
  const HRESULT typeStatus = GetIntersectionEdgeType(type);
  // A type that cannot be read counts as not functional, and the ordinary path then deals with the
  // edge.
  r.functionalKind = SUCCEEDED(typeStatus) ? (type == TgtFunctionalFEdge ? 1 : type == TgtFunctionalREdge ? 2 : 0) : 0;
  if (r.functionalKind != 0) return ResolveFunctional(scope, cells, orientations);
  if (versionGiven == 1) {
    r.versionGiven = true;
    r.version = version;
  }
  return ResolveNonFunctional(r);
}

void QORMfIntersectionEdge::DumpCaughtError(const QORThrown& thrown, int line) {
  // Either mask is enough for a dump, while the announcement at the end is made in any case.
  if (QORZvrBrepDump::Debug(kErrorMask) || QORZvrBrepDump::Debug(kResolutionFailureMask)) {
    QORMfTrace::trace << QORMfTraceManip::comError;
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
    QORMfTrace::trace << "  (" << thrown->GetSourceFileName() << " @" << thrown->GetSourceLineNumber() << ")"
                      << QORMfTraceManip::endl;
  }
  QORGNBftier::ZyvaGNBftier(1234, "QORGNManageRaiseError", line, kSource);
}

// ---- Functional edges --------------------------------------------------------------------------------------

int QORMfIntersectionEdge::ResolveFunctional(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                             QORRawCollint& orientations) {
  try {
    // Thrown inside the try, so that a failed status is traced and dumped by the same handler as
    // an error from below. The failing step has already left its breadcrumb, hence the null text.
    if (FAILED(GNResolveCellsForFunctional(scope, cells, orientations))) ThrowConnexity(0, nullptr, __LINE__);
  } catch (const QORThrown& thrown) {
    QORSysBftier(90999, "QORMfIntersectionEdge::GNResolveCells-Functional ya eu un throw ...", 0);
    DumpCaughtError(thrown, __LINE__);
    thrown.Rethrow();
  }
  // 0 is possible here: initial edges without cells are no error for a functional edge, whereas
  // FinishResolution rejects an empty result for the others.
  return cells.Size();
}

HRESULT QORMfIntersectionEdge::GNResolveCellsForFunctional(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                                           QORRawCollint&) {
  if (!scope) {
    QORSysBftier(98201, kFunctionalText, 0);
    return E_FAIL;
  }
  int failure = 0;
  try {
    failure = [&]() -> int {
      const QORBody_var body = QORMfGNServices::GetBody(scope);
      if (!body) return 98210;
      const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(scope, 0);
      if (!owner) return 98202;
      QORListValQORISpecObject_var initials;
      if (FAILED(GetEdgesAllInit(0, initials))) return 98203;
      for (int position = 1; position <= initials.Size(); ++position) {
        const auto brep = As<QORIMfBRep>(initials[position]);
        // An initial edge without the BRep interface is passed over in silence.
        if (!brep) continue;
        QORListPtrQORCell found;
        try {
          // The initial edge is asked for its cells as the feature of this scope sees them.
          for (const QORBaseUnknown_var& cell : brep->GetCells(As<QORISpecObject>(owner))) found.Append(CellOf(cell));
        } catch (const QORThrown& thrown) {
          // One initial edge that cannot be resolved does not stop the others. The trace packs
          // total and position: the second of 3 gives 3002.
          thrown.Flush();
          QORSysBftier(1000 * initials.Size() + position,
                       "QORMfIntersectionEdge::GNResolveCellsForFunctional et un irresolu de plus", 0);
        }
        if (FAILED(QORMfBrepTools::ListPCellToListVUnknown(found, cells, 0))) return 98204;
      }
      // The caches describe this resolution alone: one orientation 1 and one shell for each cell.
      if (_cells) *_cells = cells;
      if (_orientations) _orientations->RemoveAll();
      if (_domains) _domains->RemoveAll();
      for (const QORBaseUnknown_var& cell : cells) {
        if (_orientations) _orientations->Append(1);
        QORDomain* shell = nullptr;
        // A cell that is a face gives its shell directly; the bordered faces are looked up just
        // for edges.
        if (auto* face = dynamic_cast<QORFace*>(CellOf(cell))) shell = QORPGMTopTools::GetShell(body.Get(), face);
        if (!shell) {
          // An edge's shell is that of a face it borders.
          QORListPtrQORFace faces;
          QORRawCollint sides;
          if (auto* edge = dynamic_cast<QOREdge*>(CellOf(cell));
              edge && QORPGMTopTools::GetBorderedFaces(body.Get(), edge, faces, sides, 1) > 0)
            shell = QORPGMTopTools::GetShell(body.Get(), faces[1]);
        }
        // A null shell is appended as well, or the domains after it would no longer match their
        // cells by position.
        if (_domains) _domains->Append(QORBaseUnknown_var(shell));
      }
      return 0;
    }();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    failure = 98299;
  }
  if (failure == 0) return S_OK;
  QORSysBftier(failure, kFunctionalText, 0);
  return E_FAIL;
}

// ---- Other edges -------------------------------------------------------------------------------------------

int QORMfIntersectionEdge::ResolveNonFunctional(Resolution& r) {
  // Checked ahead of the try, so a missing scope is thrown without the clean-up and dump of the
  // handler below.
  if (!r.scope) ThrowNullPointer(9001, "QORMfIntersectionEdge::GNResolveCells;", L"iScope", __LINE__);
  ReadDefinition(r);
  try {
    // A definition that cannot be read ends with 0 cells and no throw, before any cache is
    // touched.
    if (r.status < 0) return 0;
    ReadOperands(r);
    if (r.mode == GeneratedEdges || r.mode == ListAgainstList || r.mode == ListAgainstCurrent || r.mode == FreeEdges) {
      // The intersection comes first because the propagation grows from the cells and orientations
      // it leaves in `r`.
      ResolveByIntersection(r);
      PropagateFromInitialEdge(r);
    } else if (r.mode == Application) {
      ResolveByApplication(r);
    }
    FinishResolution(r);
  } catch (const QORThrown& thrown) {
    QORSysBftier(9099, "QORMfIntersectionEdge::GNResolveCells ya eu un throw ...", 0);
    // After an error the caller must not see orientations left over from a partial result, and the
    // initial edge manager must not keep what it held about this attempt.
    r.orientations.RemoveAll();
    if (_edgeInitManager) _edgeInitManager->Reset(0);
    DumpCaughtError(thrown, __LINE__);
    thrown.Rethrow();
  }
  return r.status >= 0 ? r.cells.Size() : 0;
}

// Turns the edge's type and settings into the flags that steer the later steps, and ends by
// choosing the version they work with.
void QORMfIntersectionEdge::ReadDefinition(Resolution& r) {
  r.status = GetIntersectionResolveMode(r.mode, r.applicative);
  int type = 0;
  r.status = GetIntersectionEdgeType(type);
  r.notSemantic = SUCCEEDED(r.status) && !QORMfIntersectEdgeServices::IsThisIESemantic(type, 0) ? 1 : 0;
  // C1, non-propagation and the initial edge are read for a full resolution only. In a plain one
  // `initialEdge` stays null, which is what makes PropagateFromInitialEdge return at once.
  if (r.full == 1) {
    r.c1 = SUCCEEDED(r.status) && QORMfIntersectEdgeServices::IsThisIEContinueC1(type) ? 1 : 0;
    r.notPropagated = SUCCEEDED(r.status) && QORMfIntersectEdgeServices::IsThisIENotPropagated(type) ? 1 : 0;
    r.status = GetIntersectionEdgeInit(r.initialEdge);
    // Non-propagation wins over C1 when the type has both.
    if (r.notPropagated) {
      r.propagator = kNotPropagated;
    } else if (r.c1) {
      unsigned tangent = 0;
      r.status = GetTangentPropagationMode(tangent);
      r.propagator = tangent == MfTangentPropagationMode_Fillet ? kFilletTangency : kC1Extraction;
      // A debug setting may replace the propagator; the trace shows when it did.
      const int chosen = ChoosePropagator(r.propagator);
      if (chosen != r.propagator) {
        r.propagator = chosen;
        QORSysBftier(chosen, "QORMfIntersectionEdge::GNResolveCells propagator changed for debug", 0);
      }
    }
  }
  ChooseVersion(r);
}

void QORMfIntersectionEdge::ReadOperands(Resolution& r) {
  QORListValQORIZviMechanicalFeature_var first, second;
  GetFirstOperands(first);
  GetSecondOperands(second);
  QORZvrZNDConversionsServices::ConvertListForZND(first, r.first, 1);
  QORZvrZNDConversionsServices::ConvertListForZND(second, r.second, 1);
  // The operands are checked before the caches are emptied, so an operand error leaves the cached
  // result of the last resolution in place.
  CheckFirstOperands(r);
  if (r.full == 1) {
    if (_orientations) _orientations->RemoveAll();
    if (_domains) _domains->RemoveAll();
    if (_cells) _cells->RemoveAll();
  }
}

// Settles which behaviour version resolves the edge, and moves a marked edge from the clean MGN18
// version to the correcting one. A version given by the caller skips this migration altogether.
void QORMfIntersectionEdge::ChooseVersion(Resolution& r) {
  if (!r.versionGiven) {
    r.status = GetIntersEdgeVersion(r.version);
    if (r.version == MfIE_MGN18_CleanDefinitlyNumeroIEVersion) {
      int migrated = 0;
      ManagePropertyMGN18(kReadProperty, migrated);
      // 1 and -1 mark an edge still to be moved, and other values leave the version as it is.
      if (migrated == 1 || migrated == -1) {
        r.version = MfIE_MGN18_CorrectingNumeroIEVersion;
        // A query for orientations uses the correcting version without recording it on the edge;
        // see ComputeEdgesOrientedV2.
        if (!_computingOrientations) {
          SetIntersEdgeVersion(r.version, 0);
          // Doubling records that the move was made and keeps the sign: 1 becomes 2 and -1 becomes
          // -2. Neither passes the test above again.
          int twice = 2 * migrated;
          ManagePropertyMGN18(kWriteProperty, twice);
          QORSysBftier(migrated, "QORMfIntersectionEdge::GNResolveCells take into account of previous clean MGN18", 0);
        }
      }
    }
  }
  // The flag overrides both the stored version and one given by the caller, for this resolution
  // only.
  if (r.version != MfIE_Current && QORMfBRepFLAGS::FBSEMANTIC_EDGE_CHANGE_VERSION_TO_CURRENT() != 0) {
    QORRZLOutput::GetOut() << "==============> QORMfIntersectionEdge::GNResolveCells special VERSIONNING OFF -> "
                              "IntersEdge resolved with last version: "
                           << MfIE_Current << " instead of former version: " << r.version << "\n";
    r.version = MfIE_Current;
  }
}

void QORMfIntersectionEdge::CheckFirstOperands(Resolution& r) {
  // The other modes check their operands in ResolveByIntersection or leave them to the applicative
  // resolver.
  if (r.mode != GeneratedEdges) return;
  // A semantic edge without first operand has three ways out: the flag tolerates the absence, or a
  // permitted reroute turns the edge into a simple one, or the resolution fails.
  if (r.first.IsEmpty() && r.notSemantic == 0) {
    if (QORMfBRepFLAGS::SEMANTIC_EDGE_ALLOW_ABSENCE_FIRSTOPERAND() != 0) {
      QORSysBftier(-1346, "QORMfIntersectionEdge::GNResolveCells absence FirstOperand ... traite plus loin", 0);
    } else if (r.rerouteAllowed) {
      r.notSemantic = 1;
      QORSysBftier(-r.c1, "QORMfIntersectionEdge::GNResolveCells creation rattrap no operande", 0);
      // The new type is stored on the edge, so later resolutions see a simple edge too.
      if (FAILED(SetTypeEasy(r.c1, 1, r.notPropagated, r.functionalKind)))
        ThrowConnexity(9087, "QORMfIntersectionEdge::GNResolveCells ayayay SetTypeEasy", __LINE__);
      QORMfRerouteUtils::SetUpdateRequest(1);
      QORSysBftier(-1515, "QORMfIntersectionEdge::GNResolveCells geomreroute rattrap no operande;", 0);
    } else {
      ThrowConnexity(9002, "QORMfIntersectionEdge::GNResolveCells pas d'operande1;", __LINE__);
    }
  }
  // At most one first operand makes sense in this mode. The code carries the count: 2 operands
  // give 9005.
  if (r.first.Size() > 1) {
    const std::string text = "QORMfIntersectionEdge::GNResolveCells trop d'operandes;";
    ThrowNullPointer(9003 + r.first.Size(), text.c_str(), L"nbprems", __LINE__);
  }
}

// ---- Modes 1 to 4 ------------------------------------------------------------------------------------------

void QORMfIntersectionEdge::ResolveByIntersection(Resolution& r) {
  // GeneratedEdges is left out because CheckFirstOperands has already dealt with its missing
  // operand, possibly by tolerating it.
  if (r.first.IsEmpty() && r.notSemantic == 0 && r.mode != GeneratedEdges)
    ThrowConnexity(9004, "QORMfIntersectionEdge::GNResolveCells pb coherence;", __LINE__, "ERR_1003", 13005);
  if (r.notSemantic == 0) {
    r.featurizeMode = (r.c1 || r.notPropagated) ? MfFeaturizeC1Intersection : MfFeaturizeIntersection;
    if (r.c1 || r.notPropagated || kStandardMultiOperands > 1) {
      FindInitialAccess(r);
      // Runs before the attempts because it may replace the first operand and set the
      // configuration, and ResolveIntersection receives both.
      RerouteSpecialCase(r);
    }
    AttemptIntersections(r);
  }
  // A separate test and not an else: the attempts above may just have turned the edge into a
  // simple one, which still has to be resolved here.
  if (r.notSemantic == 1) ResolveAsSimpleEdge(r, r.recovered);
  // A failed attempt that was not recovered ends here as a connexity error, as does a result
  // without orientations or domains.
  if (r.status < 0 || r.localOrientations.IsEmpty() || r.localDomains.IsEmpty() || !_orientations || !_domains)
    ThrowConnexity(9005, "QORMfIntersectionEdge::GNResolveCells pb annexe;", __LINE__);
  for (const int orientation : r.localOrientations) {
    r.orientations.Append(orientation);
    if (r.full == 1) _orientations->Append(orientation);
  }
  // A plain resolution leaves both caches as the last full one made them, so that they stay paired with the
  // cached cells.
  if (r.full == 1)
    for (const auto& domain : r.localDomains) _domains->Append(domain);
}

void QORMfIntersectionEdge::FindInitialAccess(Resolution& r) {
  // No initial edge, no access: the attempts then run with a null initial access.
  if (!r.initialEdge) return;
  try {
    const QORListValQORBaseUnknown_var accesses = r.initialEdge->GetBRep(QORBaseUnknown_var());
    // With several accesses the first one is used and the rest are only traced.
    if (!accesses.IsEmpty()) r.initialAccess = As<QORIBRepAccess>(accesses[1]);
    if (accesses.Size() > 1) QORSysBftier(-9051, "init multiple des le debut QORMfIntersectionEdge::GNResolveCells", 0);
    if (accesses.IsEmpty()) QORSysBftier(-9055, "liste vide mais sans throw QORMfIntersectionEdge::GNResolveCells", 0);
  } catch (const QORThrown& thrown) {
    // An initial edge that cannot be resolved yet is no error at this point. It may still be
    // rerouted in PropagateFromInitialEdge.
    thrown.Flush();
    QORSysBftier(-9052, "init irresolue des le debut QORMfIntersectionEdge::GNResolveCells", 0);
  }
}

// Looks at an edge whose first operand is no longer the feature its initial access was made on. If
// that access is a branch edge, the operand is set back to that feature; if not, the configuration
// tells ResolveIntersection about the case.
void QORMfIntersectionEdge::RerouteSpecialCase(Resolution& r) {
  if (!r.rerouteAllowed || !(r.c1 || r.notPropagated) || !r.initialAccess || r.mode != GeneratedEdges ||
      r.notSemantic != 0)
    return;
  const auto priv = As<QORIBRepAccessPriv>(r.initialAccess);
  if (!priv) return;
  // The initial feature asked as the initialisation asked it, so that an edge whose operand is still the
  // one it was made on is recognised.
  QORISpecObject_var initialFeature = QORMfIntersectEdgeServices::OKVersionBetterInitialFeature(r.version)
                                          ? priv->GetInitialFeature(QORISpecObject_var(), 0)
                                          : r.initialAccess->GetBRepInitialFeature();
  if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(initialFeature, 0);
      master && master != initialFeature)
    initialFeature = master;
  // The operand is still the feature the edge was made on, so nothing has to be rerouted and the
  // branch question is not asked.
  if (!r.first.IsEmpty() && r.first[1] == initialFeature) {
    QORSysBftier(-654321, "QORMfIntersectionEdge::GNResolveCells -> casegeom no need to call IsBranchEdge", 0);
    return;
  }
  QORSysBftier(-123456, "QORMfIntersectionEdge::GNResolveCells -> casegeom: IsGeomRerouteAllowed & co", 0);
  const auto semantic = As<QORIBRepAccessSemantic>(r.initialAccess);
  int branch = 0;
  std::uint32_t branchMode = 0;
  int branchVersion = r.version;
  // Without the semantic interface `branch` stays 0 and the edge is treated as no branch edge.
  if (semantic) semantic->IsBranchEdge(branch, initialFeature, branchMode, branchVersion, 0, nullptr, nullptr, nullptr);
  if (branch != 1) {
    r.configuration = 10;
    return;
  }
  // 2 stands for a missing operand and 1 for one that differs from the initial feature. The trace
  // below shows it negated.
  const int reason = r.first.IsEmpty() ? 2 : (r.first[1] != initialFeature ? 1 : 0);
  if (reason == 0) return;
  r.first = QORListValQORISpecObject_var{initialFeature};
  // The operand is replaced on the edge as well as in `r`, so the next resolution starts from it.
  SetFirstOperands(r.first);
  QORSysBftier(-reason, "QORMfIntersectionEdge::GNResolveCells RattrapSpecialGeomReroute", 0);
  QORMfRerouteUtils::SetUpdateRequest(1);
}

// Intersects the operands once, and a second time if an initial access can be found by mapping
// after the first failure. A failure ends in a fallback to the simple edge or leaves a failed
// status for ResolveByIntersection to throw on.
void QORMfIntersectionEdge::AttemptIntersections(Resolution& r) {
  const int simplified =
      Switches().simplified != 0 && r.initialAccess && (r.c1 || r.notPropagated) && r.mode == GeneratedEdges ? 1 : 0;
  int limit = 1;
  for (int attempt = 0; attempt < limit; ++attempt) {
    int problem = 0;
    r.status = QORMfIntersectResolve::ResolveIntersection(
        simplified, r.version, r.first, r.second, r.scope, static_cast<QORMfResolutionMode>(r.mode), r.initialAccess,
        r.featurizeMode, r.cells, r.localOrientations, r.localDomains, problem, r.configuration);
    if (SUCCEEDED(r.status)) return;
    // Problems 1, 2 and 6 lead to the fallback in any case, other non-zero ones only during an
    // initialisation or when a reroute is allowed. Problem 0 does not.
    if (problem == 1 || problem == 2 || problem == 6 || (problem != 0 && (r.initialisation || r.rerouteAllowed))) {
      RecoverAsSimpleEdge(r);
      return;
    }
    // Tried after the first failure only, for a propagated C1 edge without initial access. An
    // access found this way raises `limit` to 2, which grants exactly one more attempt.
    if (attempt == 0 && Switches().geometricControl != 0 && r.c1 && !r.notPropagated && !r.initialAccess) {
      int inverted = 0;
      QORIBRepAccess_var found;
      if (SUCCEEDED(QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(Switches().geometricControl + 100,
                                                                                  r.initialEdge, found, inverted)) &&
          found) {
        r.initialAccess = found;
        limit = 2;
      }
    }
  }
}

// Turns the edge into a non-semantic one and discards the partial result. It resolves nothing
// itself: ResolveByIntersection sees `notSemantic` at 1 and calls ResolveAsSimpleEdge.
void QORMfIntersectionEdge::RecoverAsSimpleEdge(Resolution& r) {
  // GetInternalCells reads this mark later to notice that the cached cells came from a fallback.
  _nonSemantic = 1;
  r.notSemantic = 1;
  r.recovered = true;
  QORSysBftier(-r.c1, "QORMfIntersectionEdge::GNResolveCells rattrap non semantique", 0);
  if (FAILED(SetTypeEasy(r.c1, 1, r.notPropagated, r.functionalKind)))
    ThrowConnexity(9081, "QORMfIntersectionEdge::GNResolveCells ayayay SetTypeEasy", __LINE__);
  // The failed attempt may have left cells behind, and mixed with those of the simple edge they
  // would break the pairing by position.
  r.cells.RemoveAll();
  r.localOrientations.RemoveAll();
  r.localDomains.RemoveAll();
  r.status = S_OK;
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_NO_FIRSTOPERAND_FOR_TGTEDGE() != 0) {
    r.first.RemoveAll();
    SetFirstOperands(r.first);
  }
  QORSysBftier(-2001, "QORMfIntersectionEdge::GNResolveCells on rattrape par une simple edge", 0);
  // The stored orientation is read for the trace alone; it is not applied to a recovered edge.
  if (r.rerouteAllowed && Switches().usePreviousOrientation) {
    int previous = 0;
    ManagePropertyOneSemanticOrientation(kReadProperty, previous);
    QORSysBftier(previous, "QORMfIntersectionEdge::GNResolveCells GeomReroute TheOrientationOfTheEdgeDepart", 0);
  }
  QORMfRerouteUtils::SetUpdateRequest(1);
}

void QORMfIntersectionEdge::ResolveAsSimpleEdge(Resolution& r, bool recovered) {
  r.status = QORMfIntersectResolve::ResolveSimpleEdge(r.version, r.initialEdge, r.scope, r.cells, r.localOrientations,
                                                      r.localDomains, nullptr, nullptr, nullptr, 0);
  // An edge recovered in this same resolution keeps the orientation it was just found with. The
  // stored one is applied to edges that were already simple.
  if (recovered || !Switches().usePreviousOrientation) return;
  int previous = 0;
  ManagePropertyOneSemanticOrientation(kReadProperty, previous);
  // Only a stored -1 calls for an inversion, and only when there is a single orientation it can
  // refer to.
  if (previous != -1 || r.localOrientations.Size() != 1) return;
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_INVERSE_FROM_SEMANTIC_VISIBLE() == 1) {
    // The inversion is left to the inverse mode, which FinishResolution applies to the cached
    // orientations. The stored orientation becomes 1, or the next resolution would find -1 and
    // invert again.
    SetBRepInverseMode(MfInversedMode);
    QORSysBftier(-1, "QORMfIntersectionEdge::GNResolveCells inversion done with SetBRepInverseMode", 0);
    int positive = 1;
    ManagePropertyOneSemanticOrientation(kWriteProperty, positive);
  } else {
    // Here the stored -1 stays in place, so the same inversion is made again at each resolution.
    r.localOrientations[1] = -r.localOrientations[1];
    QORSysBftier(-1, "QORMfIntersectionEdge::GNResolveCells inversion done with TheOrientationOfTheEdgeDepart", 0);
  }
}

// ---- Mode 10 -----------------------------------------------------------------------------------------------

void QORMfIntersectionEdge::ResolveByApplication(Resolution& r) {
  // A missing resolver is only traced here; FinishResolution then throws because there are no
  // cells.
  if (!r.applicative) {
    QORSysBftier(9007, "QORMfIntersectionEdge::GNResolveCells pb appli;", 0);
    return;
  }
  if (const auto resolver = As<QORIMfIntersectApplicativeResolution>(r.applicative))
    resolver->Resolve(r.first, r.second, QORMfBRepServices::FindFeature(r.scope, 0), r.cells);
  else
    QORSysBftier(9006, "QORMfIntersectionEdge::GNResolveCells pb adhesion appli;", 0);
  // Keeps the edges and removes other cells and nulls. The walk goes backwards so that a removal
  // does not shift the positions still to be visited.
  for (int position = r.cells.Size(); position >= 1; --position) {
    const QORCell* cell = CellOf(r.cells[position]);
    if (!cell || cell->GetDimension() != QORCellDimension::Edge) r.cells.RemovePosition(position);
  }
}

// ---- Propagation from the initial edge ---------------------------------------------------------------------

void QORMfIntersectionEdge::PropagateFromInitialEdge(Resolution& r) {
  // Replaces the intersection cells by the chain that continues the initial edge, or by the
  // initial edge's own result when it is not propagated. Other modes and plain resolutions keep
  // the cells as they are.
  if (r.mode != GeneratedEdges || !(r.c1 || r.notPropagated) || !r.initialEdge) return;
  if (!QORMfBRepServices::FindFeature(r.scope, 0))
    ThrowConnexity(9008, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  ReadInitialCells(r);
  // An empty list means that the initial edge is unresolved in this scope, either by a throw or by
  // having no cells, so it is attached anew before it serves as a start.
  if (r.initialCells.IsEmpty()) RerouteInitialEdge(r);
  r.body = QORMfGNServices::GetBody(r.scope);
  if (!r.notPropagated) {
    GroupPropagatedEdges(r);
  } else {
    r.status =
        QORMfIntersectResolve::ResolveSimpleEdge(r.version, r.initialEdge, r.scope, r.grouped, r.groupedOrientations,
                                                 r.groupedDomains, &r.cells, &r.localOrientations, nullptr, 1);
    // ResolveSimpleEdge gives no starting positions, so the first edge is named as the start for
    // KeepStartingOrientation.
    r.starts.Append(1);
    r.hasGrouped = true;
  }
  if (FAILED(r.status)) ThrowConnexity(9014, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  // Must come before the next line, because it compares the grouped cells with the intersection
  // cells that line replaces.
  VerifyInitialEdgeNotCut(r);
  r.cells = r.grouped;
  // Stores the orientation before FinishResolution applies the inverse mode, so the property holds
  // it uninverted.
  KeepStartingOrientation(r);
  // The orientations and domains cached by ResolveByIntersection belong to the cells just
  // replaced, so the grouped ones take their place. FinishResolution caches the cells themselves.
  if (r.full == 1) {
    if (_orientations) *_orientations = r.groupedOrientations;
    if (_domains) *_domains = r.groupedDomains;
  }
}

void QORMfIntersectionEdge::ReadInitialCells(Resolution& r) {
  const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(r.scope, 0);
  try {
    r.initialCells = r.initialEdge->GetCells(As<QORISpecObject>(owner));
    if (r.notPropagated && r.initialCells.Size() > 1)
      QORSysBftier(-9053, "init multiple not prop des le debut QORMfIntersectionEdge::GNResolveCells", 0);
    QORSysBftier(-1917, "==> AreteInit DEJA RESOLUE <== QORMfIntersectionEdge::GNResolveCells", 0);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The empty list is the signal for RerouteInitialEdge, so nothing partial may remain in it.
    r.initialCells.RemoveAll();
    QORSysBftier(-1917, "==> REROUTE AreteInit TO DO <== QORMfIntersectionEdge::GNResolveCells", 0);
  }
}

// Finds an access connex with the intersection cells, points the initial edge at it, updates that
// edge and reads its cells again. Each step is required, and a failure ends the resolution with a
// connexity error.
void QORMfIntersectionEdge::RerouteInitialEdge(Resolution& r) {
  QORIBRepAccess_var found;
  if (FAILED(QORMfTopoLookFor::ConnexBRepAccess(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), r.version,
                                                r.propagator, r.initialEdge, r.scope, r.cells, r.localOrientations,
                                                found)))
    ThrowConnexity(9012, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  const auto priv = As<QORIMfBRepPriv>(r.initialEdge);
  if (!priv) ThrowConnexity(9010, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  // The request is held at 0 through Modify and Update and raised to 1 afterwards, so that the end
  // state asks for an update.
  QORMfRerouteUtils::SetUpdateRequest(0);
  const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(r.scope, 0);
  r.initialEdge->Modify(found, As<QORISpecObject>(owner), priv->GetFeaturizeMode());
  const auto spec = As<QORISpecObject>(r.initialEdge);
  if (!spec) ThrowConnexity(90101, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  // The modified edge has to be updated before its cells are asked for, or they would not reflect
  // the new access.
  spec->Update(QORBaseUnknown_var());
  QORMfRerouteUtils::SetUpdateRequest(1);
  try {
    r.initialCells = r.initialEdge->GetCells(As<QORISpecObject>(owner));
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // An initial edge still unresolved after the reroute is fatal, unlike the same throw in
    // ReadInitialCells, which led here.
    ThrowConnexity(9011, "QORMfIntersectionEdge::GNResolveCells", __LINE__);
  }
  // Passed on to VerifyInitialEdgeNotCut as the units digit of its mode.
  r.initialRerouted = true;
}

void QORMfIntersectionEdge::GroupPropagatedEdges(Resolution& r) {
  // Versions with the old orientation handling resolve the initial cells again through the
  // selector, to get their orientations as well. For the others `initialOrientations` stays empty.
  const bool oldOrientation = QORMfIntersectEdgeServices::OKVersionOldManageOrientationAA(r.version) != 0;
  if (oldOrientation) {
    if (const QORZvrHandedSelector selector(*r.initialEdge, r.initialEdge->GetSelector()); selector) {
      r.initialCells.RemoveAll();
      QORMfBRepResolve::ResolveEdgeOrientations(selector, r.scope, 1, r.initialCells, r.initialOrientations,
                                                r.initialDomains);
    }
  }
  // Orientations are handed to the grouping only when there is one for each cell. A list of
  // another length could not be paired by position, so a null is passed in its place.
  const bool withInitialOrientations = r.initialOrientations.Size() == r.initialCells.Size();
  const bool withOrientations = r.localOrientations.Size() == r.cells.Size();
  r.status = QORMfTopoGroupEdges::MakeGroups(
      r.version, r.propagator, r.body.Get(), &r.initialCells,
      withInitialOrientations ? &r.initialOrientations : nullptr, nullptr, r.cells,
      withOrientations ? &r.localOrientations : nullptr,
      withOrientations && r.localDomains.Size() == r.cells.Size() ? &r.localDomains : nullptr, r.grouped, r.groups,
      withOrientations ? &r.groupedOrientations : nullptr, withOrientations ? &r.groupedDomains : nullptr, &r.starts);
  r.hasGrouped = true;
  // The result must be a single chain. The code ends with the number found, so 3 chains give
  // 9013003. A failed status is left to the caller, which throws on it.
  if (SUCCEEDED(r.status) && r.groups.Size() != 1)
    ThrowConnexity(9013000 + r.groups.Size(), "QORMfIntersectionEdge::GNResolveCells  trop de ccx", __LINE__,
                   QORReportConnexityError::kSeparateChains, 13006);
  if (SUCCEEDED(r.status)) ApplySCFactor(r);
}

// The SC factor tells whether the grouped chain runs against the initial edge. It is computed
// once, at the initialisation, stored on the edge and read back by the later resolutions.
void QORMfIntersectionEdge::ApplySCFactor(Resolution& r) {
  int factor = 0;
  if (r.initialisation) {
    ManagePropertyOneSCFactor(kReadProperty, factor);
    // A factor already stored is kept even in an initialisation; 0 means that none was stored yet.
    if (factor == 0) {
      if (FAILED(QORZvrMSECOOperator::ServiceComputeSCFactor(r.scope, r.version, r.initialCells, r.grouped,
                                                             r.groupedOrientations, r.groups, factor)))
        factor = 1;
      // A factor that could not be computed counts as 1, so no inversion is noted for it.
      if (factor < 0) {
        ++r.inversions;
        QORSysBftier(factor, "QORMfIntersectionEdge::GNResolveCells SCFactor computed actif", 0);
      }
      ManagePropertyOneSCFactor(kWriteProperty, factor);
    } else {
      QORSysBftier(factor, "QORMfIntersectionEdge::GNResolveCells MSECO interdit en init, take SCFactor value", 0);
    }
    return;
  }
  // Written before the read below, so a recovered edge starts again from 1 and an older negative
  // factor does not invert it.
  if (r.recovered) {
    int one = 1;
    ManagePropertyOneSCFactor(kWriteProperty, one);
  }
  ManagePropertyOneSCFactor(kReadProperty, factor);
  if (factor < 0) {
    ++r.inversions;
    QORSysBftier(factor, "QORMfIntersectionEdge::GNResolveCells SCFactor recuperated actif", 0);
  }
  // Orientations 1, -1 become -1, 1. Any negative factor is counted as an inversion above, but
  // only -1 changes the signs.
  if (factor == -1)
    for (int& orientation : r.groupedOrientations) orientation = -orientation;
}

void QORMfIntersectionEdge::VerifyInitialEdgeNotCut(Resolution& r) {
  // The check is made for semantic edges only, when its flag is 1 and a manager exists.
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_INIT_VERIFY_CUT() != 1 || r.notSemantic != 0 || !_edgeInitManager) return;
  QORSysBftier(-1816, "QORMfIntersectionEdge::GNResolveCells verif decoupe init edge", 0);
  const auto spec = As<QORISpecObject>(this);
  const int upToDate =
      spec && spec->IsUpToDate(QORBaseUnknown_var()) && QORMfRerouteUtils::GetUpdateRequest() == 0 ? 10 : 0;
  // The units digit says that the initial edge was rerouted, the tens digit that the edge is up to
  // date with no update requested: 10 is an up-to-date edge with an untouched initial edge.
  const int mode = (r.initialRerouted ? 1 : 0) + upToDate;
  int cut = 0;
  _edgeInitManager->VerifyAndSet(r.version, mode, r.initialCells, r.scope, r.grouped, r.cells, r.groupedOrientations,
                                 r.localOrientations, cut);
  // An initial edge cut into pieces can no longer serve as the one start of the chain, so the
  // resolution fails.
  if (cut) ThrowConnexity(9016, "QORMfIntersectionEdge::GNResolveCells EdgeInit decoupee", __LINE__);
  r.status = S_OK;
}

void QORMfIntersectionEdge::KeepStartingOrientation(Resolution& r) {
  // With several starts, or none, there is no single orientation to keep, so the stored property
  // is left unchanged.
  if (r.starts.Size() != 1) {
    QORSysBftier(-r.starts.Size(), "QORMfIntersectionEdge::GNResolveCells nbEdgesDepart<> 1", 0);
    return;
  }
  const int position = r.starts[1];
  // A position outside the grouped orientations covers the case where the grouping received none.
  // Simple edges keep the orientation stored while they were semantic, which ResolveAsSimpleEdge
  // reads.
  if (position < 1 || position > r.groupedOrientations.Size() || r.notSemantic != 0) return;
  int starting = r.groupedOrientations[position];
  if (Switches().usePreviousOrientation) ManagePropertyOneSemanticOrientation(kWriteProperty, starting);
  if (Switches().convexity != 0 && position <= r.grouped.Size())
    ComputeAndStoreConvexity(r.body, QORCell_var(CellOf(r.grouped[position])));
}

// ---- End of the resolution ---------------------------------------------------------------------------------

void QORMfIntersectionEdge::FinishResolution(Resolution& r) {
  if (r.cells.IsEmpty()) ThrowConnexity(9015, "QORMfIntersectionEdge::GNResolveCells, pas de resultat", __LINE__);
  // A plain resolution ends here with the caches untouched; the caller's lists are its whole
  // result.
  if (r.full != 1 || !_orientations) return;
  if (GetBRepInverseMode() == MfInversedMode) {
    ++r.inversions;
    QORSysBftier(-12345678, "QORMfIntersectionEdge::GNResolveCells INVERSION", 0);
    // Inverts the cached orientations. With a stored SC factor of -1 as well, an orientation 1
    // became -1 in ApplySCFactor and is 1 again here, with 2 inversions counted.
    for (int& orientation : *_orientations) orientation = -orientation;
  }
  if (r.hasGrouped && !r.groupedOrientations.IsEmpty()) {
    // The cache now carries the inverse mode and the grouped list does not yet, so the cached
    // orientations are taken back before the contour step.
    r.groupedOrientations = *_orientations;
    if (QORMfIntersectEdgeServices::OKVersionTranslateClosedContour(r.version))
      TranslateListIfClosedContourBeginsNegative(r.inversions, r.cells, r.groupedOrientations, r.groupedDomains,
                                                 nullptr);
  }
  // Cached after the contour step, which may have moved the cells, and written back with the
  // orientations and domains below so that the caches match by position.
  if (_cells) *_cells = r.cells;
  if (r.hasGrouped && !r.groupedOrientations.IsEmpty()) {
    *_orientations = r.groupedOrientations;
    if (_domains) *_domains = r.groupedDomains;
  }
}
