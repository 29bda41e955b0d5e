// The entries of the reroute that other modules reach by name, and the mapping search of a B-rep feature
// that first prepares what an intersection edge knows of its semantic definition.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteGeom.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

constexpr QORTrail kHelpCheck{
    "QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping pb BodiesHelp absents alors que attendus"};

/// The mapping modes of the search: it finds its cells itself, or it is given them.
constexpr int kOwnCells = 0;
constexpr int kGivenCells = 1;
/// The verification level under which the sizes of the help lists are not checked.
constexpr int kNoSizeCheck = -10;

/// The settings the search reads once a process.
struct SemanticSettings {
  int verification = QORMfBRepFLAGS::SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU();
  int proposalUnits = QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION() % 10;
  int proposalTens = QORMfBRepFLAGS::SEMANTIC_EDGE_REROUTE_PROPOSAL_EVOLUTION() / 10 % 10;
};

const SemanticSettings& Settings() {
  static const SemanticSettings settings;
  return settings;
}

/// What the search runs on: the B-rep feature or its initial edge, and the semantic cells when they are used.
struct MappingTarget {
  QORIMfBRep_var brep;
  bool semantic = false;
  QORListPtrQORCell cells;
  QORRawCollint orientations;
};

void VerifyHelpLists(const QORListPtrQORBody* bodies, const QORRawCollint* kinds, int level) {
  if (!bodies || !kinds) return kHelpCheck.Leave(1);
  if (level != kNoSizeCheck && (bodies->Size() != level || kinds->Size() != level)) kHelpCheck.Leave(level + 10);
}

/// Chooses between the semantic information of an intersection edge and its initial edge.
MappingTarget ChooseTarget(const QORIMfBRep_var& brep, QORListPtrQORBody* bodies, QORRawCollint* kinds) {
  MappingTarget target;
  target.brep = brep;
  const auto edge = As<QORIMfPrivIntersectionEdge>(brep);
  int type = 0;
  if (!edge || FAILED(edge->GetIntersectionEdgeType(type))) return target;
  QORIMfBRep_var initial;
  edge->GetIntersectionEdgeInit(initial);
  if (!QORMfIntersectEdgeServices::IsThisOwningInit(type, 1)) {
    if (initial) target.brep = initial;
    return target;
  }
  QORRawCollint groups;
  if (SUCCEEDED(QORMfBrepTools::GiveMeAllInformationsForSemanticReroute(brep, target.cells, target.orientations, groups,
                                                                        bodies, kinds)) &&
      !target.cells.IsEmpty()) {
    target.semantic = true;
  } else {
    target.cells.RemoveAll();
    target.orientations.RemoveAll();
    if (initial) target.brep = initial;
  }
  const SemanticSettings& settings = Settings();
  if (settings.verification != 0) VerifyHelpLists(bodies, kinds, settings.verification);
  if (settings.proposalUnits == 0 && settings.proposalTens == 0 && initial) target.brep = initial;
  return target;
}

/// An initial edge with no cell left to map gives the search back to the B-rep feature itself.
void FallBackWithoutInitialCells(MappingTarget& target, const QORIMfBRep_var& brep) {
  if (target.brep == brep) return;
  QORListValQORBaseUnknown_var cells;
  target.brep->GetSickCells(cells);
  if (cells.IsEmpty()) target.brep = brep;
}

}  // namespace

HRESULT QORMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(const QORISpecObject_var& feature) {
  return QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(feature, 0);
}

HRESULT QORMfBRepReroute::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(
    const QORISpecObject_var& feature, const QORListValQORISpecObject_var& features) {
  QORListValQORBaseUnknown_var candidates;
  for (const QORISpecObject_var& candidate : features) candidates.Append(candidate);
  return QORMfBRepRerouteServices::AllowGeomRerouteOnListOfFeatureBrepImpactedByFeature(feature, candidates);
}

void QORMfBRepReroute::BRepListAnalyseImpact(const QORISpecObject_var& feature,
                                             QORListValQORISpecObject_var& impacted) {
  QORListValQORBaseUnknown_var found;
  QORMfRerouteUtils::BRepListAnalyseImpact(feature, found);
  for (const QORBaseUnknown_var& element : found) impacted.Append(As<QORISpecObject>(element));
}

unsigned char QORMfBRepReroute::EquivalentObjSel(const QORISpecObject_var& feature, QORIBRepAccess_var& access) {
  return QORMfBRepRerouteServices::EquivalentObjSel(feature, access);
}

HRESULT QORMfBRepReroute::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                     const QORBaseUnknown* element,
                                                     QORListValQORBaseUnknown_var& found) {
  return QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(role, path, element, found);
}

HRESULT QORMfBRepReroute::GetBRepAccessOnFeatureFromBRepAccessByMapping(QORIBRepAccess_var access,
                                                                        QORISpecObject_var feature,
                                                                        QORIBRepAccess_var& found, int mode) {
  return QORMfRerouteGeom::GetBRepAccessOnFeatureFromBRepAccessByMapping(access, feature, found, mode);
}

HRESULT QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping(QORIMfBRep_var brep, QORBrpScope*,
                                                            QORIBRepAccess_var& access, QORListPtrQORBody* helpBodies,
                                                            QORRawCollint* helpKinds) {
  Settings();
  MappingTarget target = ChooseTarget(brep, helpBodies, helpKinds);
  FallBackWithoutInitialCells(target, brep);
  return QORMfRerouteGeom::FindBRepAccessFromFtrBRepByMapping(
      target.brep, target.semantic ? kGivenCells : kOwnCells, target.cells,
      target.semantic ? &target.orientations : nullptr, nullptr, access);
}
