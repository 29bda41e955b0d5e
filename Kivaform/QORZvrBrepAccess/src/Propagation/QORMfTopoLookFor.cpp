// The look-up of the access that stands for a semantic edge's initial edge in a new result: by the faces it
// shares with the candidates, by their connectivity, and by geometric mapping of its old cells; and the
// geometric search of a tangent edge controlled by the wire it propagates into.

#include "Kivaform/QORZvrBrepAccess/QORMfTopoLookFor.h"

#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/FindBRepAccessSpecific.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteMode.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/QORZvrGeomUtil.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoGroupEdges.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kConnexText = "QORMfTopoLookFor::ConnexBRepAccess";
constexpr QORTrail kConnex{kConnexText};
constexpr QORTrail kControlled{"QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled"};

using QORStopCode::Failure;

/// The propagator type that means "do not group the candidates".
constexpr int kNoPropagator = -1;
/// The cell kind of the list conversions: edges.
constexpr int kEdges = 1;
/// The search method of the geometric road: the first of the relaxed searches.
constexpr int kRelaxedSearch = 1;

/// The road by which a candidate access was found.
enum Marker : int { AlongFirstFace = 1, AlongSecondFace = 2, DecodedCandidate = 7 };

/// How the logical road accepted its only candidate: one cell, or several in one connected set.
enum Strategy : int { SingleCell = 0, ConnectedCells = 10 };

int Digit(int value, int position) { return value / position % 10; }

/// The switches of the look-up, read once a process.
struct LookUpSwitches {
  int betterStrategy;
  bool noStandardGeometric;
  bool far;
  bool map;
  int evolution;
  int convexity;
};

const LookUpSwitches& Switches() {
  static const LookUpSwitches switches{Digit(QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_BETTER_STRATEGY(), 1),
                                       QORMfBRepFLAGS::NO_SEMANTIC_EDGE_GEOM_STD_REROUTE() != 0,
                                       QORMfBRepFLAGS::SEMANTIC_EDGE_GEOM_FAR_REROUTE() != 0,
                                       QORMfBRepFLAGS::SEMANTIC_EDGE_GEOM_MAP_REROUTE() != 0,
                                       Digit(QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_AUTOMATIC_EVOLUTION(), 1),
                                       Digit(QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_CONVEXITY(), 100)};
  return switches;
}

bool SameAccess(const QORIBRepAccess_var& first, const QORIBRepAccess_var& second) {
  return first && second && first->IsSameBRepLabel(second, MfDefaultBRepType);
}

/// One access met on the way, with the road that gave it.
struct Candidate {
  QORIBRepAccess_var access;
  int marker = 0;
};

/// One run of ConnexBRepAccess: the roads in their order, each of which may settle the answer.
class ConnexLookUp {
 public:
  ConnexLookUp(const QORBaseUnknown_var& intersectionEdge, int version, int propagator,
               const QORIMfBRep_var& initialEdge, QORBrpScope* scope, const QORListValQORBaseUnknown_var& candidates,
               const QORRawCollint& orientations, QORIBRepAccess_var& access)
      : edge_(As<QORIMfPrivIntersectionEdge>(intersectionEdge)),
        version_(version),
        propagator_(propagator),
        initialEdge_(initialEdge),
        scope_(scope),
        candidates_(candidates),
        orientations_(orientations),
        access_(access) {}

  void Run() {
    body_ = QORMfGNServices::GetBody(scope_);
    if (!body_) throw Failure{9012};
    if (LogicalRoad() || ConnectivityRoad()) return;
    if (!Switches().noStandardGeometric || logical_.access) GeometricRoad();
    Decide();
  }

 private:
  /// The candidates that share a face with the initial edge; true when one of them is the answer.
  bool LogicalRoad() {
    QORListValQORBaseUnknown_var alongFirst, alongSecond;
    if (FAILED(FindBRepAccessSpecific::ChooseGoodEdge(initialEdge_, static_cast<QORMfTopoPropagatorType>(propagator_),
                                                      scope_, candidates_, alongFirst, alongSecond)))
      throw Failure{9011};
    const bool single = alongFirst.Size() + alongSecond.Size() == 1;
    ReadAlong(alongFirst, AlongFirstFace, single, 9001);
    ReadAlong(alongSecond, AlongSecondFace, single, 9002);
    if (!logical_.access) {
      if (initialCells_.IsEmpty()) DecodeCandidates();
      return false;
    }
    const int code = -(logical_.marker + strategy_);
    if (Switches().betterStrategy == 0) {
      access_ = logical_.access;
      QORSysBftier(code, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_LOGIQUE", 0);
      return true;
    }
    QORSysBftier(code, "QORMfTopoLookFor::ConnexBRepAccess ->better strategy: on shunte le REROUTE_LOGIQUE de base", 0);
    if (initialCells_.IsEmpty()) DecodeCandidates();
    return false;
  }

  void ReadAlong(const QORListValQORBaseUnknown_var& accesses, int marker, bool single, int nullCode) {
    for (const QORBaseUnknown_var& handle : accesses) {
      const auto access = handle ? As<QORIBRepAccess>(handle) : QORIBRepAccess_var();
      if (!access) throw Failure{nullCode};
      const QORListValQORCell_var cells = access->GetBRepCells(scope_, MfDefaultBRepType);
      if (single) Accept(access, marker, cells);
      for (const QORCell_var& cell : cells) {
        initialCells_.Append(cell);
        met_.Append(Candidate{access, marker});
      }
    }
  }

  /// The only candidate stands when it is one cell, or cells the body holds in one connected set.
  void Accept(const QORIBRepAccess_var& access, int marker, const QORListValQORCell_var& cells) {
    QORListValQORBaseUnknown_var handles;
    for (const QORCell_var& cell : cells) handles.Append(cell);
    if (cells.Size() == 1)
      strategy_ = SingleCell;
    else if (QORMfTopoServices::AllCellsConnex(handles, body_))
      strategy_ = ConnectedCells;
    else
      return;
    logical_ = Candidate{access, marker};
  }

  /// Without a candidate along a face, every candidate is a start of the chains, as its own access.
  void DecodeCandidates() {
    for (const QORBaseUnknown_var& candidate : candidates_) {
      const auto cell = candidate ? As<QORCell>(candidate) : QORCell_var();
      const QORIBRepAccess_var access = cell ? QORBRepDecode(cell, scope_) : QORIBRepAccess_var();
      if (!access) throw Failure{9003};
      met_.Append(Candidate{access, DecodedCandidate});
    }
    initialCells_ = candidates_;
  }

  /// The chains of the candidates grown from the cells met; true when they make one chain, whose first
  /// access is then the answer.
  bool ConnectivityRoad() {
    if (propagator_ == kNoPropagator) return false;
    const bool withOrientations = orientations_.Size() == candidates_.Size();
    QORRawCollint chainOrientations;
    if (FAILED(QORMfTopoGroupEdges::MakeGroups(version_, propagator_, body_.Get(), &initialCells_, nullptr, nullptr,
                                               candidates_, withOrientations ? &orientations_ : nullptr, nullptr,
                                               chainEdges_, chainSizes_,
                                               withOrientations ? &chainOrientations : nullptr, nullptr, nullptr)))
      throw Failure{9009};
    if (chainSizes_.Size() != 1 || logical_.access || met_.IsEmpty()) return false;
    access_ = met_[1].access;
    QORSysBftier(-met_[1].marker - 100 * initialCells_.Size(),
                 "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_CCX_UNIQUE ", 0);
    return true;
  }

  int Chains() const { return chainSizes_.Size(); }

  /// The chain (from 1) that holds the edge; 0 for none.
  int ChainOf(QORCell* edge) const {
    const int position = chainEdges_.Locate(QORBaseUnknown_var(edge));
    for (int chain = 1, end = 0; position && chain <= chainSizes_.Size(); ++chain) {
      end += chainSizes_[chain];
      if (position <= end) return chain;
    }
    return 0;
  }

  /// The cells the old cells are sought among, each with its orientation and connected set.
  void CellsToSearchIn(QORGeomRerouteCellsToSearchIn& search) const {
    if (Switches().evolution >= 2) {
      if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(initialCells_, search.Cells, kEdges))) throw Failure{9021};
      for (int position = 1; position <= search.Cells.Size(); ++position) {
        const int candidate = candidates_.Locate(initialCells_[position]);
        if (candidate == 0 || candidate > orientations_.Size()) throw Failure{9023};
        search.Orientations.Append(orientations_[candidate]);
        search.Components.Append(100 * initialCells_.Size() + position);
      }
    } else {
      if (FAILED(QORMfBrepTools::ListVUnknownToListPCell(candidates_, search.Cells, kEdges))) throw Failure{9029};
      search.Orientations = orientations_;
      if (Chains() > 0)
        for (int position = 1; position <= search.Cells.Size(); ++position)
          search.Components.Append(100 * Chains() + position);
    }
    if (Chains() == 0) return;
    for (int position = 1; position <= search.Cells.Size() && position <= search.Components.Size(); ++position)
      if (const int chain = ChainOf(search.Cells[position])) search.Components[position] = chain;
  }

  QORGeomRerouteMode Options() const {
    const LookUpSwitches& switches = Switches();
    const bool far = switches.far || (switches.evolution != 0 && Chains() > 0);
    QORGeomRerouteMode options;
    options.Filter01_BoiteEncombrementActive = far ? 0 : 1;
    options.Filter03_TangenteActive = 1;
    options.Filter04_FacteurTestEdgeProcheActive = switches.map ? 3 : 1;
    options.Filter06_SimpleDistanceForMin = switches.map ? 1 : 0;
    options.Filter07_OrientationActive = switches.evolution != 0 ? 1 : 0;
    options.Filter08_ComposanteConnexeActive = Chains() > 0 ? 1 : 0;
    options.Filter09_ConvexityActive = switches.convexity != 0 ? 1 : 0;
    return options;
  }

  /// The orientation of an old cell in the intersection edge's sick body, when that body is one domain that
  /// holds it; else 0.
  int SickOrientation(QORCell* cell) const {
    if (!sickBody_ || sickBody_->GetNbDomains() != 1) return 0;
    const QORDomain* domain = sickBody_->GetDomain(1);
    return domain && domain->ContainsCell(cell) ? domain->GetCellOrientation(cell) : 0;
  }

  /// Each old cell of the initial edge mapped onto the cells to search in; the first cell found is decoded as
  /// the answer.
  void GeometricRoad() {
    QORGeomRerouteCellsToSearchIn search;
    CellsToSearchIn(search);
    const QORGeomRerouteMode options = Options();
    const QORISpecObject_var support = initialEdge_->GetSupport();
    if (!support) throw Failure{9004};
    initialEdge_->GetSickCells(sickCells_);
    if (edge_) edge_->GetDirectSickBody(sickBody_);
    QORIBRepAccess_var first;
    for (const QORBaseUnknown_var& sick : sickCells_) {
      auto* cell = CellOf(sick);
      if (!cell) continue;
      const QORGeomRerouteCellToFind toFind{cell, SickOrientation(cell)};
      QORCell* found = nullptr;
      QORIBRepAccess_var access;
      const HRESULT status = FindBRepAccessFromCellUtils::GetBRepAccessFromCellAndSpecByMapping(
          kRelaxedSearch, &options, 0, scope_, toFind, support, &search, found, access);
      if (!found || !access) continue;
      if (FAILED(status)) QORSysBftier(-3217, "QORMfTopoLookFor::ConnexBRepAccess bizarre!", 0);
      if (!first) first = access;
      if (!found_.Locate(found)) found_.Append(found);
    }
    if (found_.IsEmpty()) return;
    access_ = QORBRepDecode(QORCell_var(found_[1]), scope_);
    if (!SameAccess(access_, first)) QORSysBftier(-3218, "QORMfTopoLookFor::ConnexBRepAccess bizarre!", 0);
  }

  /// The answer by the number of distinct cells the geometric road found.
  void Decide() {
    const int found = found_.Size();
    if (found == 1 && logical_.access) {
      if (SameAccess(logical_.access, access_))
        QORSysBftier(-1946, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_LOGIQUE_ET_GEOMETRIQUE_BETTER_STRATEGY", 0);
      else
        QORSysBftier(-1945, "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_GEOMETRIQUE_BETTER_STRATEGY", 0);
      return;
    }
    if (found == 1) {
      QORSysBftier(-Chains() - 1000 * initialCells_.Size(),
                   "QORMfTopoLookFor::ConnexBRepAccess OK_REROUTE_GEOMETRIQUE_STANDARD", 0);
      return;
    }
    const int code = -found - 1000 * Chains();
    if (!logical_.access) {
      QORSysBftier(code, "QORMfTopoLookFor::ConnexBRepAccess vraiment pas au point", 0);
      throw Failure{9007};
    }
    if (Chains() > 0 && Switches().evolution == 2 && !sickCells_.IsEmpty()) {
      QORSysBftier(code, "QORMfTopoLookFor::ConnexBRepAccess better strategy inefficace", 0);
      throw Failure{90071};
    }
    access_ = logical_.access;
    QORSysBftier(-(logical_.marker + strategy_),
                 "QORMfTopoLookFor::ConnexBRepAccess ->better strategy inefficace pour notprop/oldalgo/nosickcells: "
                 "OK REROUTE_LOGIQUE_BASIQUE",
                 0);
  }

  const QORIMfPrivIntersectionEdge_var edge_;
  const int version_;
  const int propagator_;
  const QORIMfBRep_var& initialEdge_;
  QORBrpScope* const scope_;
  const QORListValQORBaseUnknown_var& candidates_;
  const QORRawCollint& orientations_;
  QORIBRepAccess_var& access_;

  QORBody_var body_;
  /// The cells of the accesses met, and the access of each (the logical road's lists C and D).
  QORListValQORBaseUnknown_var initialCells_;
  QORList<Candidate> met_;
  /// The logical road's answer, kept while the other roads are tried, and how it was accepted.
  Candidate logical_;
  int strategy_ = SingleCell;
  QORListValQORBaseUnknown_var chainEdges_;
  QORRawCollint chainSizes_;
  QORListValQORBaseUnknown_var sickCells_;
  QORBody_var sickBody_;
  QORListPtrQORCell found_;
};

/// The candidate of a controlled search and what it is checked against.
struct ControlledCheck {
  QORIBRepAccess_var candidate;
  QORBody_var sickBody;
  int version = 0;
  QORISpecObject_var support;
  QORBody_var supportBody;
  int propagator = 0;
};

/// The intersection edge above the feature when its type takes part in the controlled search; null else.
QORIMfIntersectionEdge_var EligibleFather(const QORIMfBRep_var& feature, bool tangentEligible) {
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  const auto edge = father ? As<QORIMfIntersectionEdge>(father) : QORIMfIntersectionEdge_var();
  int type = -1;
  if (!edge || FAILED(edge->GetIntersectionEdgeType(type))) return {};
  if (type == QORIMfIntersectionEdge::TgtEdge) return edge;
  if (type == QORIMfIntersectionEdge::TgtIntersEdge && tangentEligible) return edge;
  return {};
}

ControlledCheck ReadCandidate(const QORIMfBRep_var& feature, const QORIMfIntersectionEdge_var& father) {
  const auto priv = As<QORIMfPrivIntersectionEdge>(father);
  const auto brep = As<QORIMfBRep>(father);
  if (!As<QORIMfYTIntersectionEdge>(father) || !priv || !brep) throw Failure{9210};
  ControlledCheck check;
  if (FAILED(QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(feature, 0, QORListPtrQORCell(), nullptr, nullptr,
                                                                  check.candidate)) ||
      !check.candidate)
    throw Failure{9211};
  priv->GetDirectSickBody(check.sickBody);
  if (!check.sickBody) throw Failure{9212};
  if (FAILED(priv->GetIntersEdgeVersion(check.version))) throw Failure{9213};
  check.support = brep->GetSupport();
  if (!check.support) throw Failure{9214};
  QORBrpScope* scope = QORMfGNServices::GetScope(check.support, nullptr, 0);
  check.supportBody = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  if (!check.supportBody) throw Failure{9215};
  unsigned tangent = 0;
  if (FAILED(priv->GetTangentPropagationMode(tangent))) throw Failure{9216};
  check.propagator = tangent == QORIMfIntersectionEdge::MfTangentPropagationMode_Fillet
                         ? QORMfTopoPropagator::FilletTangency
                         : QORMfTopoPropagator::ExtractC1;
  return check;
}

/// The chain the candidate's one edge propagates into, as cells with their orientations and shells; the
/// orientation of the edge in it.
int PropagateCandidate(const ControlledCheck& check, QORListPtrQORCell& chain, QORRawCollint& orientations,
                       QORListPtrQORDomain& shells) {
  const QORListValQORCell_var cells = check.candidate->GetBRepCells(check.support, MfDefaultBRepType);
  if (cells.Size() != 1) throw Failure{9220};
  QORCell* edge = cells[1].Get();
  if (!edge || edge->GetDimension() != QORCellDimension::Edge) throw Failure{9221};
  QORListValQORBaseUnknown_var domains;
  QORMfTopoServices::GetDomain(cells[1], check.supportBody, domains);
  auto* shell = domains.IsEmpty() ? nullptr : dynamic_cast<QORDomain*>(domains[1].Get());
  if (!shell) throw Failure{9222};
  const QORListPtrQORCell start{edge};
  const QORRawCollint forward{1};
  const QORListPtrQORDomain startShells{shell};
  QORRawCollint sizes;
  if (FAILED(QORMfTopoGroupEdges::PropagAndGroup(check.version, check.propagator, check.supportBody.Get(), &start,
                                                 &forward, nullptr, start, &forward, &startShells, chain, sizes,
                                                 &orientations, &shells, nullptr)))
    throw Failure{9231};
  if (sizes.Size() != 1) throw Failure{9232};
  const int position = chain.Locate(edge);
  if (position == 0 || position > orientations.Size()) throw Failure{9233};
  return orientations[position];
}

/// The comparison of the chain, as a wire body of the support's factory, with the sick body: 1 the same,
/// -1 reversed, 0 another wire. The wire body leaves the factory again.
int CompareWithSickBody(const ControlledCheck& check, int level, const QORListPtrQORCell& chain,
                        const QORRawCollint& orientations, const QORListPtrQORDomain& shells) {
  QORListValQORBaseUnknown_var cells, domains;
  if (FAILED(QORMfBrepTools::ListPCellToListVUnknown(chain, cells, kEdges))) throw Failure{9240};
  for (QORDomain* shell : shells) domains.Append(QORBaseUnknown_var(shell));
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(check.support);
  if (!factory) throw Failure{9241};
  int axisSystemCode = 0, orientationMark = 0;
  const QORBody_var wire =
      QORMfTopoServices::CreateInternalBody(factory, check.supportBody, cells, orientations, domains, axisSystemCode,
                                            orientationMark, MFBRepVersion_CURRENT, nullptr);
  if (!wire) throw Failure{9242};
  int compared = 0;
  const HRESULT status = QORZvrGeomUtil::CompareWireBodies(nullptr, factory, wire.Get(), check.sickBody.Get(), level,
                                                           0.05, compared, nullptr, nullptr);
  factory->Remove(wire.Get());
  if (FAILED(status)) throw Failure{9243};
  return compared;
}

}  // namespace

HRESULT QORMfTopoLookFor::ConnexBRepAccess(const QORBaseUnknown_var& intersectionEdge, int version, int propagator,
                                           const QORIMfBRep_var& initialEdge, QORBrpScope* scope,
                                           const QORListValQORBaseUnknown_var& candidates,
                                           const QORRawCollint& orientations, QORIBRepAccess_var& access) {
  access = {};
  const QORStopCode::Outcome outcome = QORStopCode::Run(9099, [&]() -> HRESULT {
    ConnexLookUp(intersectionEdge, version, propagator, initialEdge, scope, candidates, orientations, access).Run();
    return S_OK;
  });
  if (!outcome.stopped) return outcome.status;
  access = {};
  return kConnex.Fail(outcome.code);
}

HRESULT QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled(int control, const QORIMfBRep_var& feature,
                                                                      QORIBRepAccess_var& access, int& inverted) {
  access = {};
  inverted = 0;
  const int level = control % 100;
  const bool tangentEligible = Digit(control, 100) == 1;
  const QORStopCode::Outcome outcome = QORStopCode::Run(9299, [&]() -> HRESULT {
    if (!feature) throw Failure{9201};
    const QORIMfIntersectionEdge_var father = EligibleFather(feature, tangentEligible);
    if (!father) {
      QORSysBftier(-1214, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled -> non eligible au test", 0);
      return S_OK;
    }
    const ControlledCheck check = ReadCandidate(feature, father);
    QORListPtrQORCell chain;
    QORRawCollint orientations;
    QORListPtrQORDomain shells;
    const int orientation = PropagateCandidate(check, chain, orientations, shells);
    const int compared = CompareWithSickBody(check, level, chain, orientations, shells);
    if (compared == 0) return S_OK;
    access = check.candidate;
    QORSysBftier(-1789, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled YES!", 0);
    if (orientation * compared < 0) {
      inverted = 1;
      QORSysBftier(-1, "QORMfTopoLookFor::FindBRepAccessFromFtrBRepByMappingControled inversionix", 0);
    }
    return S_OK;
  });
  if (!outcome.stopped) return outcome.status;
  access = {};
  inverted = 0;
  return kControlled.Fail(outcome.code);
}
