// The services around the definition of intersection edges: the intersection that would define a selected
// edge, whether a selection becomes an intersection edge or needs its own featurization, the edges that
// border a split, and the copy of one edge's behaviour parameters onto another.

#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/src/QORStopCode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

using QORStopCode::Failure;

/// The configuration under which the definition of a selected edge is resolved.
constexpr int kResolutionConfiguration = 1;

// Works out which operands and feature would define a selected edge, decides how a selection is to
// be featurized, and copies parameters between edges. The definition query completes the caller's
// missing operands and feature, resolves them in the feature's scope in generated-edges mode, and
// reports through a found flag, with internal failures thrown as codes and turned into a status at
// the public method. The other methods are independent queries driven by mode bits, edge
// properties and process-wide switches. Those switches are read once, at first use, so a later
// change has no effect in the same process.
int SimplifiedSwitch() {
  static const int simplified = QORMfBRepFLAGS::SEMANTIC_EDGE_SIMPLIFIED();
  return simplified;
}

int MultiOperandsSwitch() {
  static const int multi = QORMfBRepFLAGS::SEMANTIC_EDGE_STANDARD_MULTI_OPERANDES();
  return multi;
}

/// What the definition of a selected edge is worked out from, and what it gives.
struct EdgeDefinition {
  const QORIBRepAccess_var& edge;
  QORListValQORISpecObject_var& operands;
  QORISpecObject_var& feature;
  std::uint32_t mode;
  int version;
  QORListValQORBaseUnknown_var& cells;
  QORRawCollint& orientations;
  int& found;
};

/// The operand that the edge itself gives when none was given, appended to the operands; whether the
/// resolution may try the simplified intersection.
QORISpecObject_var OperandOfEdge(EdgeDefinition& definition, const QORIBRepAccessPriv_var& priv, int& simplify) {
  QORISpecObject_var operand;
  // From MfIE_R25SP4 on, the private interface chooses the initial feature. Older versions keep
  // the plain master feature, so that an edge made under them goes on resolving from the same
  // operand.
  if (!QORMfIntersectEdgeServices::OKVersionBetterInitialFeature(definition.version))
    operand = definition.edge->GetBRepInitialMasterFeature();
  else if (FAILED(priv->GetBetterInitialMasterFeature(operand)))
    throw Failure{9105};
  if (!operand) throw Failure{9102};
  // The operand goes into the caller's own list, and it stays there even when a later step fails.
  definition.operands.Append(operand);
  // The simplified route is opened for C1 intersection, or for intersection together with the
  // sub-element bit. Intersection alone stays on the general route.
  if (SimplifiedSwitch() != 0 && (HasEveryBit(definition.mode, MfFeaturizeC1Intersection) ||
                                  HasEveryBit(definition.mode, MfFeaturizeIntersection | MfFeaturizeSubElement)))
    simplify = 1;
  return operand;
}

/// The feature in whose scope the definition is resolved, when none was given.
void CompleteFeature(EdgeDefinition& definition) {
  if (definition.feature) return;
  if (definition.edge) {
    definition.feature = definition.edge->GetFeature();
    if (!definition.feature) throw Failure{9103};
  } else {
    // Lists count from 1. Without an edge the entry check has already required at least one
    // operand, so this position exists.
    definition.feature = definition.operands[1];
    if (!definition.feature) throw Failure{9104};
  }
}

/// The feature's scope as a geometrical element; a feature that is none, or has none, fails.
QORBrpScope* RequiredScopeOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  if (!element) throw Failure{9111};
  QORBrpScope* scope = element->GetScope();
  if (!scope) throw Failure{9112};
  return scope;
}

/// The generated edges of the operands in the feature's scope; the status to answer.
HRESULT ResolveDefinition(EdgeDefinition& definition) {
  const auto priv = As<QORIBRepAccessPriv>(definition.edge);
  int simplify = 0;
  QORISpecObject_var operand;
  // Operands given by the caller take precedence, and the edge is asked for one only when the list
  // is empty. In that case the simplified route may be opened, otherwise it stays closed.
  if (priv && definition.operands.Size() < 1) operand = OperandOfEdge(definition, priv, simplify);
  CompleteFeature(definition);
  if (!operand) operand = definition.operands[1];
  QORBrpScope* scope = RequiredScopeOf(definition.feature);
  int nonNaming = 0;
  const HRESULT naming = QORMfBrepTools::IsANonNamingFeature(operand.Get(), nonNaming);
  // A feature that names nothing has no such definition: the query succeeds with found still 0 and
  // no cells.
  if (SUCCEEDED(naming) && nonNaming) return naming;

  QORListValQORBaseUnknown_var cells, domains;
  QORRawCollint orientations;
  int problem = 0;
  // The second list is empty because generated-edges mode takes both sides from the first operand.
  // Configuration 1 silences the traces of the resolution, since a miss is an ordinary answer
  // here.
  const HRESULT status = QORMfIntersectResolve::ResolveIntersection(
      simplify, definition.version, definition.operands, QORListValQORISpecObject_var(), scope,
      QORIMfIntersectionEdge::GeneratedEdges, definition.edge, definition.mode, cells, orientations, domains, problem,
      kResolutionConfiguration);
  // A problem met on the way means the edge has no such definition, which is no failure of the query.
  if (problem != 0) return S_OK;
  // A failure gets here only when no problem was recorded. A problem of 2 with E_FAIL, for
  // example, has already been answered as S_OK with found 0. Negative statuses give 9121 and
  // positive ones 9122.
  if (status != S_OK) throw Failure{status < 0 ? 9121 : 9122};
  definition.found = 1;
  definition.cells.Append(cells);
  definition.orientations.Append(orientations);
  return S_OK;
}

}  // namespace

HRESULT QORMfIntersectEdgeServices::GetIntersectionEdgeInformation(const QORIBRepAccess_var& edge,
                                                                   QORListValQORISpecObject_var& operands,
                                                                   QORISpecObject_var& feature,
                                                                   const std::uint32_t& mode, int version,
                                                                   QORListValQORBaseUnknown_var& cells,
                                                                   QORRawCollint& orientations, int& found) {
  constexpr QORTrail trail{"QORMfIntersectEdgeServices::GetIntersectionEdgeInformation"};
  // The outputs are reset before any check, so no early exit can show the results of a former
  // call.
  found = 0;
  cells.RemoveAll();
  orientations.RemoveAll();
  int code = 0;
  // Something must supply the first operand: either an edge with the private interface or a list
  // that is not empty.
  if ((!edge || !As<QORIBRepAccessPriv>(edge)) && operands.Size() < 1) {
    code = 9101;
  } else {
    EdgeDefinition definition{edge, operands, feature, mode, version, cells, orientations, found};
    const QORStopCode::Outcome outcome = QORStopCode::Run(9199, [&] { return ResolveDefinition(definition); });
    if (!outcome.stopped) return outcome.status;
    code = outcome.code;
  }
  // A stopped run may have filled part of the outputs, so they are cleared again. The operands and
  // the feature keep what was completed.
  found = 0;
  cells.RemoveAll();
  orientations.RemoveAll();
  return trail.Fail(code);
}

int QORMfIntersectEdgeServices::NeedSpecificProcess(const QORBaseUnknown_var& feature, const QORIBRepAccess_var& access,
                                                    QORBaseUnknown_var& result) {
  result = {};
  // With the switch at 0, or without a feature or an access, no specific process is needed and the
  // result stays empty.
  if (QORUILevelManager::IRD_C1BRANCH() == 0 || !feature || !access) return 0;
  const auto brep = As<QORIMfBRep>(feature);
  const auto edge = As<QORIMfYTIntersectionEdge>(feature);
  const auto featurize = As<QORIFeaturize>(access);
  if (!As<QORIMfIntersectionEdge>(feature) || !brep || !edge || !featurize) return 0;
  const QORISpecObject_var support = brep->GetSupport();
  if (!support) return 0;
  int c1 = 0, notPropagated = 0;
  edge->IsContinueC1(c1);
  edge->IsNotPropagated(notPropagated);
  // Only C1 continuous or not propagated edges need their own featurization. A plain intersection
  // edge leaves here with 0.
  if (!c1 && !notPropagated) return 0;
  std::uint32_t mode = MfRelimitedFeaturization | MfSelectingFeatureSupport | MfPermanentBody;
  if (c1) {
    // C1 decides the kind of intersection and a missing propagation adds the sub-element bit. C1
    // alone gives the C1 bit, both give C1 with sub-element, and not propagated alone gives
    // intersection with sub-element.
    mode |= MfFeaturizeC1Intersection;
    if (notPropagated) mode |= MfFeaturizeSubElement;
  } else {
    mode |= MfFeaturizeIntersection | MfFeaturizeSubElement;
  }
  const QORISpecObject_var featurized = featurize->FeaturizeR(support, mode);
  if (featurized) result = featurized;
  return result ? 1 : 0;
}

int QORMfIntersectEdgeServices::TraiterMultiOperandes(const QORISpecObject_var& feature,
                                                      const QORIBRepAccess_var& access, std::uint32_t mode) {
  if (!feature) return 0;
  // Standard means intersection without the sub-element bit. This case depends on the
  // multi-operand switch, whereas the C1 and sub-element cases below need an access but not the
  // switch.
  const bool standard = HasEveryBit(mode, MfFeaturizeIntersection) && !HasEveryBit(mode, MfFeaturizeSubElement);
  const bool multiOperands = MultiOperandsSwitch() >= 1;
  int answer = 0;
  if (access) {
    if (HasEveryBit(mode, MfFeaturizeC1Intersection) ||
        HasEveryBit(mode, MfFeaturizeIntersection | MfFeaturizeSubElement)) {
      answer = 1;
    } else if (standard && multiOperands) {
      QORSysBftier(-1274, "QORMfIntersectEdgeServices::TraiterMultiOperandes IE std mit edge", 0);
      answer = 1;
    }
  } else if (standard && multiOperands) {
    QORSysBftier(-1275, "QORMfIntersectEdgeServices::TraiterMultiOperandes IE std niet edge", 0);
    answer = 1;
  }
  if (answer) {
    QORBaseUnknown* implementation = feature->GetImpl(0);
    // Whatever the mode allowed, only an assemble or a trim feature keeps the answer. A feature
    // without an implementation is refused as well.
    if (!implementation || !(implementation->IsAKindOf("WFSAssemble") || implementation->IsAKindOf("WFSTrim"))) {
      QORSysBftier(-987, "QORMfIntersectEdgeServices::TraiterMultiOperandes feature kivapa...pour le moment", 0);
      answer = 0;
    }
  }
  // The switch is tested last and overrides the answer, so the traces above can appear even when
  // the method gives 0.
  return QORUILevelManager::IRD_C1BRANCH() == 0 ? 0 : answer;
}

int QORMfIntersectEdgeServices::IsAreteBordSplit(const QORIMfIntersectionEdge_var& edge) {
  constexpr QORTrail trail{"QORMfIntersectEdgeServices::IsAreteBordSplit erreur"};
  // Errors give 0, like an edge that borders no split, and only the code on the trail tells the
  // two apart.
  const auto refuse = [&](int code) {
    trail.Leave(code);
    return 0;
  };
  const auto priv = As<QORIMfPrivIntersectionEdge>(edge);
  if (!priv) return refuse(500);
  int mode = 0;
  QORBaseUnknown_var application;
  if (FAILED(priv->GetIntersectionResolveMode(mode, application))) return refuse(510);
  // Edges resolved in another mode are a normal negative answer, so no code is left.
  if (mode != QORIMfIntersectionEdge::GeneratedEdges) return 0;
  QORListValQORIZviMechanicalFeature_var operands;
  if (FAILED(priv->GetFirstOperands(operands))) return refuse(530);
  if (operands.IsEmpty()) return refuse(540);
  const auto first = As<QORISpecObject>(operands[1]);
  if (!first) return refuse(550);
  QORBaseUnknown* implementation = first->GetImpl(0);
  // The positive answer is 2, not 1, so callers should not compare it with 1. Only the first
  // operand is looked at.
  return implementation && implementation->IsAKindOf("WFSSplit") ? 2 : 0;
}

HRESULT QORMfIntersectEdgeServices::MakeSameIEParameters(const QORBaseUnknown_var& from, const QORBaseUnknown_var& to,
                                                         int what) {
  static const int enabled = QORMfBRepFLAGS::SEMANTIC_EDGE_MAKESAMEIEPARAMETERS();
  // The switched-off state gives S_FALSE, which passes a success test but can be told from a copy
  // that was made.
  if (enabled == 0) return S_FALSE;
  constexpr QORTrail trail{"QORMfIntersectEdgeServices::MakeSameIEParameters"};
  // 0 asks for both parameters, bit 1 for the version and bit 2 for the tangent propagation, so 3
  // does the same as 0. A value of 4 selects neither, copies nothing and gives S_OK.
  const bool version = what == 0 || (what & 1) != 0;
  const bool tangent = what == 0 || (what & 2) != 0;
  const auto source = As<QORIMfPrivIntersectionEdge>(from);
  const auto target = As<QORIMfPrivIntersectionEdge>(to);
  if (!source || !target) return trail.Fail(9101);
  int count = 0, code = 0;
  HRESULT status = S_OK;
  if (version) {
    int value = 0;
    if (FAILED(source->GetIntersEdgeVersion(value)))
      code = 9111;
    else if (FAILED(status = target->SetIntersEdgeVersion(value, 1)))
      code = 9112;
    else
      count += 1;
  }
  // The tangent mode is tried only when the version went through. If it then fails, the version
  // already copied stays on the target.
  if (tangent && code == 0) {
    unsigned value = 0;
    if (FAILED(source->GetTangentPropagationMode(value)))
      code = 9121;
    else if (FAILED(status = target->SetTangentPropagationMode(value)))
      code = 9122;
    else
      count += 10;
  }
  if (code) trail.Leave(code);
  // The units digit stands for the version and the tens digit for the tangent mode, so a full copy
  // is traced as -11.
  if (count) QORSysBftier(-count, "QORMfIntersectEdgeServices::MakeSameIEParameters effectif", 0);
  return code ? E_FAIL : status;
}
