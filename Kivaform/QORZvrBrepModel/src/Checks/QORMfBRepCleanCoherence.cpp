// The coherence rules of the clean, each for one historical fault of part data: activity against results,
// update states, aggregation, useless bridges, reroute permissions, followed topologies and the orientation
// of intersection edges; and the rule on the parents and ancestors of a datum's scope.

#include <string>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCheckLines.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCleanSupport.h"

using namespace QORMfTraceManip;
using namespace QORMfBRepCheckLines;
using namespace QORMfBRepCleanSupport;

namespace {

constexpr const char* kFound2 = "QORMfBRepClean::CleanFeature2 erreur trouvee";
constexpr const char* kNamingFound = "QORMfBRepClean::CleanNamingGN erreur trouvee";
constexpr int kAllRules = 1000;
/// The difference of rule 1017 that its simulation and its standard case stand for.
constexpr int kStandardDifference = 65536;
constexpr int kScopeDuplication = 1;

// Mode 1000 runs the seven coherence rules, a rule's own number runs that rule alone. The small
// modes of CleanFeature, such as 0 or 7, match none of them, and CleanFeature2 then goes straight
// on to the naming rule.
bool RuleRuns(int mode, int rule) { return mode == kAllRules || mode == rule; }

void Line(const QORISpecObject_var& feature, const char* text) {
  QORMfTrace::trace << " QORISpecObject " << Shown(feature->GetDisplayName().ConvertToChar()).c_str() << text << endl;
}

// The null test comes first, so callers may pass an empty handle and get false.
bool IsUpToDate(const QORISpecObject_var& feature) { return feature && feature->IsUpToDate(QORBaseUnknown_var()); }

// ---- Rule 1001: activity against results -------------------------------------------------------------------

bool SkipsActivityRule(const QORISpecObject_var& feature) {
  // A feature without 3D behaviour is not skipped. Shapes are; a solid is skipped only if the
  // activity services answer that it was deactivated while keeping a result, since its output then
  // rightly differs from its input although it is inactive.
  const QORIMf3DBehavior_var behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour) return false;
  if (SUCCEEDED(behaviour->IsAShape())) return true;
  unsigned char kept = 0;
  return SUCCEEDED(behaviour->IsASolid()) &&
         SUCCEEDED(QORZvrActivityServices::GetSolidDeactivateWithResult(feature, kept)) && kept;
}

void CheckActivityAgainstResults(const Cleaned& cleaned, Count& count) {
  const QORIMechanicalProperties_var properties = As<QORIMechanicalProperties>(cleaned.feature);
  const QORIShapeInOutAccess_var inOut = As<QORIShapeInOutAccess>(cleaned.feature);
  if (!properties || !inOut || SkipsActivityRule(cleaned.feature)) return;
  QORISpecAttribute_var in, out;
  // Both attributes must be readable in the current context and present, because the rule is
  // nothing but a comparison of the two.
  if (FAILED(inOut->GetAttributeInOnCurrentContext(in)) || FAILED(inOut->GetAttributeOutOnCurrentContext(out)) || !in ||
      !out)
    return;
  // An active feature must have an output of its own, an inactive one must pass its input through.
  // So active with the same object on both sides is a fault, inactive with different objects is a
  // fault, and the other two combinations are right.
  const bool outOnIn = SameObject(out->GetObject(0), in->GetObject(0));
  const bool inactive = properties->IsInactive() != 0;
  if (!inactive && outOnIn) {
    Error(cleaned.feature, " feature Actif et result_out ---> result_in");
    if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
    if (cleaned.action == QORMfBRepClean::Repair) QORZvrActivityServices::ReactWhenActivated(cleaned.feature);
  } else if (inactive && !outOnIn) {
    Error(cleaned.feature, " feature Inactif et result_out -X-> result_in");
    if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
    if (cleaned.action == QORMfBRepClean::Repair) {
      // The attribute's name is the prefix joined to the name of the output: an output called X
      // gives _KivoInactiveX. An attribute already there under that name is removed before the
      // feature reacts to its inactivation.
      const std::string parked = "_KivoInactive" + std::string(out->GetName().Str());
      if (cleaned.feature->GetAttribute(parked.c_str())) cleaned.feature->RemoveAttribute(parked.c_str());
      QORZvrActivityServices::ReactWhenInActivated(cleaned.feature);
    }
  }
}

// ---- Rule 1002: update state -------------------------------------------------------------------------------

/// The features that the feature's input links designate among its descendants, in attribute order.
QORListValQORISpecObject_var LinkedDescendants(const QORISpecObject_var& feature) {
  QORListValQORISpecObject_var kept;
  const QORIDescendants_var descendants = As<QORIDescendants>(feature);
  if (!descendants) return kept;
  QORListValQORISpecObject_var all;
  all = descendants->GetAllChildren(QORISpecObject::InterfaceName());
  // Keeps an attribute if it has a value, its quality does not rank above In, and it holds a
  // feature or a component. The quality test uses the order of the enumeration, so a change to
  // that order would change what is kept.
  for (const QORISpecAttribute_var& attribute : feature->ListAttributes()) {
    const int quality = attribute->GetQuality(), kind = attribute->GetType();
    if (!attribute->IsValuated(0) || quality > QORAttr::In) continue;
    if (kind != QORAttr::Specobject && kind != QORAttr::Component) continue;
    const QORISpecObject_var linked = As<QORISpecObject>(attribute->GetObject(0));
    if (!linked) continue;
    // The linked feature must also be one of the descendants. The inner break prevents doubles
    // from the descendant list only: a feature linked through two attributes is kept twice.
    for (const QORISpecObject_var& descendant : all)
      if (SameObject(descendant, linked)) {
        kept.Append(linked);
        break;
      }
  }
  return kept;
}

/// Whether the scope holds `held` among its ancestors.
bool HasAncestorScope(QORBrpScope* scope, QORBrpScope* held) {
  // No scope, or ancestors that cannot be read, count as not holding it. The comparison is by
  // pointer, so `held` must come from the same graph.
  QORListPtrQORBrpScope ancestors;
  if (!scope || FAILED(scope->GetAncestorsScope(ancestors))) return false;
  for (QORBrpScope* ancestor : ancestors)
    if (ancestor == held) return true;
  return false;
}

// All of it must hold: the linked feature is a BRep or user feature, has at least one active
// scope, is reported to have a bridge, and the graph finds that bridge on its scope. The caller
// uses the answer as an exemption, because such a feature may have a passive scope with no fault
// in the update state.
bool HasItsBridge(const Cleaned& cleaned, const QORISpecObject_var& linked) {
  const bool brepOrUdf = As<QORIMfBRep>(linked) || QORZviUdfServices::IsAUserFeature(linked) == S_OK;
  if (!brepOrUdf) return false;
  QORListPtrQORBrpScope active;
  const QORGnIdentifier number(Number(linked));
  if (cleaned.graph->FindActivesScopes(number, active) == 0) return false;
  if (!QORMfBRepUtils::HasBridge(linked, 1)) return false;
  QORBrpScope* scope = cleaned.graph->FindScope(number);
  return scope && cleaned.graph->GetBridge(scope);
}

/// Whether the feature's active scope was built on a passive scope of a feature it links to.
bool BuiltOnAPassiveScope(const Cleaned& cleaned, const QORListValQORISpecObject_var& linked) {
  const QORGnIdentifier own(Number(cleaned.feature));
  for (const QORISpecObject_var& feature : linked) {
    const QORGnIdentifier number(Number(feature));
    QORBrpScope* found = cleaned.graph->FindPassiveOrActiveScope(number);
    const bool passive = found && found->IsPassive();
    QORBrpScope* ownFound = cleaned.graph->FindPassiveOrActiveScope(own);
    // The linked feature needs a passive scope, and the feature itself must not be passive.
    // Otherwise this link proves nothing and the next one is tried.
    if (!passive || (ownFound && ownFound->IsPassive())) continue;
    QORListPtrQORBrpScope all;
    cleaned.graph->FindAllPassiveOrActiveScopes(number, all);
    // Only the first passive scope in the graph's order is compared with the ancestors, not all of
    // them.
    QORBrpScope* firstPassive = nullptr;
    for (QORBrpScope* scope : all)
      if (scope && scope->IsPassive()) {
        firstPassive = scope;
        break;
      }
    // Suppose feature 40 links to feature 12, and the first passive scope of 12 is an ancestor of
    // the scope of 40. Then 40 was built on a result that is no longer active, and the answer is
    // true unless 12 has its bridge.
    if (firstPassive && HasAncestorScope(cleaned.graph->FindScope(own), firstPassive) &&
        !HasItsBridge(cleaned, feature))
      return true;
  }
  return false;
}

void CheckUpdateState(const Cleaned& cleaned, Count& count) {
  const QORISpecObject_var& feature = cleaned.feature;
  // A feature that is inactive or already out of date is no concern of the rule: the fault is
  // precisely that it claims to be up to date.
  if (!As<QORIGeometricalElement>(feature) || !IsActive(feature) || !IsUpToDate(feature)) return;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  // Only a feature that is its own master is judged. One driven by another feature is left out
  // here.
  if (!SameObject(master, feature)) return;
  if (!QORMfBRepUtils::IsElemWithScope(feature, 0)) return;
  if (!cleaned.graph->FindPassiveOrActiveScope(QORGnIdentifier(Number(feature)))) return;
  const QORListValQORISpecObject_var linked = LinkedDescendants(feature);
  if (!BuiltOnAPassiveScope(cleaned, linked)) return;
  if (cleaned.action == QORMfBRepClean::Report) {
    count.ko = true;
    Error(feature, "Invalid Update State ");
    return;
  }
  if (cleaned.action != QORMfBRepClean::Repair) return;
  // All the linked features are marked as not up to date, not only the one that revealed the
  // fault, since BuiltOnAPassiveScope stops at the first match and does not say which it was.
  for (const QORISpecObject_var& each : linked) {
    each->SetUpToDate(0);
    QORMfTrace::trace << ">>> Force Not UpToDate ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    QORMfTrace::trace << endl;
  }
}

// ---- Rule 1003: aggregation --------------------------------------------------------------------------------

void CheckAggregation(const Cleaned& cleaned) {
  // This rule takes no count: a feature found without a father is written out or destroyed, but it
  // never changes the code returned for the feature.
  const QORISpecObject_var& feature = cleaned.feature;
  bool listed = false;
  for (const char* type : {"BrpRsur", "BrpWire", "BrpBRedge", "BrpVertex", "BrpIRedge"})
    listed = listed || feature->IsSubTypeOf(type);
  // Only the five listed types must be aggregated under a father. Any other feature without one is
  // left alone.
  if (!listed || feature->GetFather()) return;
  if (cleaned.action == QORMfBRepClean::Report) Line(feature, " not aggregated");
  if (cleaned.action != QORMfBRepClean::Repair) return;
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) {
    // The display name is written before the removal, while the feature can still be asked for it.
    QORMfTrace::trace << " Destruction of not aggregated spec "
                      << Shown(feature->GetDisplayName().ConvertToChar()).c_str() << endl;
    lifeCycle->remove(0);
  }
}

// ---- Rule 1004: useless bridge -----------------------------------------------------------------------------

bool IsUselessBridge(const QORISpecObject_var& feature, QORBrpBridge* bridge) {
  // A bridge that is not streamable is never held useless, whatever its source.
  if (!bridge->IsStreamable()) return false;
  // A bridge to another document's result comes from no feature of this part: its source is missing here.
  QORBrpScope* source = bridge->GetImportedScope();
  if (!source) return true;
  // The source feature is looked up by the number in the identifier of its scope, within the
  // naming context of the feature under check.
  const QORISpecObject_var origin = As<QORISpecObject>(QORMfBRepServices::FindFeature(
      source->GetIdentifier().GetULong32(), NamingContextOf(feature), QORMfBRepServices::FindAlways, 0));
  // The bridge is of use only if its source feature is found and has a bridge in its turn. A
  // source that is missing, or that is there without a bridge, makes it useless.
  return !origin || !QORMfBRepUtils::HasBridge(origin, 1);
}

void CheckUselessBridge(const Cleaned& cleaned, Count& count) {
  const QORISpecObject_var& feature = cleaned.feature;
  // Basic tools and features whose body rightly comes through a bridge are outside the rule; what
  // is sought is a bridge on a feature that should have none.
  if (As<QORIBasicTool>(feature) || QORMfBRepUtils::HasBridge(feature, 1)) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  QORBrpBridge* bridge = QORMfGNServices::GetBridge(scope, nullptr);
  // Past this test a bridge was found, and the repair below relies on that for using the scope
  // without testing it again.
  if (!bridge || !IsUselessBridge(feature, bridge)) return;
  if (cleaned.action == QORMfBRepClean::Report) {
    count.ko = true;
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1004 -> MGN_5", 0);
    Line(feature, " has a bridge !");
  } else if (cleaned.action == QORMfBRepClean::Repair && scope->GetGraph()) {
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Clean action mode 1004 -> MGN_5", 0);
    scope->GetGraph()->DeleteBridge(bridge, 2);
    QORMfTrace::trace << " Destruction of useless bridge of "
                      << Shown(feature->GetDisplayName().ConvertToChar()).c_str() << endl;
  }
}

// ---- Rule 1016: reroute behaviour --------------------------------------------------------------------------

void CheckRerouteBehaviour(const Cleaned& cleaned, Count& count) {
  const QORIMfBRepPriv_var brep = As<QORIMfBRepPriv>(cleaned.feature);
  // The permission to reroute geometry belongs to a feature that still has to be updated. Held by
  // an up-to-date BRep feature it is out of place, which is the whole fault.
  if (!brep || !IsUpToDate(cleaned.feature) || !brep->IsAllowGeomReroute()) return;
  if (cleaned.action == QORMfBRepClean::Report) {
    count.ko = true;
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Check detected mode 1016 -> MGN_16", 0);
    Line(cleaned.feature, " is UpToDate and AllowGeomReroute: wrong behaviour");
  } else if (cleaned.action == QORMfBRepClean::Repair) {
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Clean action mode 1016 -> MGN_16", 0);
    // The repair only uses up the permission. The feature stays up to date and no update is asked
    // for.
    brep->ConsumeGeomRerouteAllowed();
    Line(cleaned.feature, " is UpToDate and behaviour AllowGeomReroute was suspended");
  }
}

// ---- Rule 1017: followed topologies ------------------------------------------------------------------------

/// The switch that extends the rule, cached here once: the end of a simulation resets it.
int& ExtendedRule() {
  // The flag is read at the first call and kept for the life of the process. A reference is
  // returned so that the repair can write 0 into it. The value 1 turns the extended rule on, and a
  // greater value is the number of the one feature on which the fault is simulated.
  static int value = QORMfBRepFLAGS::ZVR_EXTEND_RULE_MGN17();
  return value;
}

void WriteAlias(std::ostream& out, const QORISpecObject_var& feature) {
  if (const QORIAlias_var alias = As<QORIAlias>(feature)) {
    const std::string text = alias->GetAlias().ConvertToChar();
    if (!text.empty()) out << "  Alias: " << text;
  }
}

void WriteFollowedMismatch(const QORISpecObject_var& feature, const QORISpecObject_var& master, int nodes,
                           int followed) {
  // This line goes to the host's output, not to the trace used by the other messages. It shows the
  // master's alias if there is a master, otherwise the feature's own, never both.
  std::ostream& out = QORRZLOutput::GetOut();
  out << "MGN_17 error: Feature #" << Number(feature) << "  DN: " << feature->GetDisplayName().ConvertToChar();
  if (master) {
    out << " [ Master #" << Number(master) << "  DN: " << master->GetDisplayName().ConvertToChar();
    WriteAlias(out, master);
    out << " ]";
  } else {
    WriteAlias(out, feature);
  }
  out << "  has difference between  NbNodesGN= " << nodes << "  and NbFollowedTopologies= " << followed << "\n";
}

void CheckFollowedTopologies(const Cleaned& cleaned, Count& count) {
  const QORISpecObject_var& feature = cleaned.feature;
  const QORIMfBRep_var brep = As<QORIMfBRep>(feature);
  // Among BRep features only those built on a permanent body are compared. A feature that is no
  // BRep feature at all passes this test and goes on.
  if (brep && brep->GetBRepBuildType() != MfPermanentBodyType) return;
  // A report skips a feature that is not up to date, whose counts may differ until its update. A
  // repair does not skip it.
  if (cleaned.action == QORMfBRepClean::Report && !IsUpToDate(feature)) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, cleaned.graph, 0);
  const QORBody_var body = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  if (!body) return;
  int followed = QORReportTopoAccess::GetFollowedTopologies(body.Get(), cleaned.graph);
  const int nodes = scope->GetNbNodes(QORBrpScope::All);
  const int number = static_cast<int>(Number(feature));
  const bool simulated = ExtendedRule() > 1 && ExtendedRule() == number;
  // The simulation replaces the number just read: with 8 nodes it becomes 8 + 65536 = 65544, so
  // the feature takes the standard path below as if the fault were real.
  if (simulated) {
    followed = nodes + kStandardDifference;
    QORSysBftier(-number, "QORMfBRepClean::CleanFeature simulation MGN_17", 0);
  }
  // Zero followed topologies is taken as nothing to compare, not as a difference from the nodes.
  if (followed == 0 || followed == nodes) return;
  const int difference = followed - nodes;
  QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  // A feature that is its own master is treated as having none. This keeps the output from naming
  // it twice and the repair from resetting it twice.
  if (SameObject(master, feature)) master = {};
  WriteFollowedMismatch(feature, master, nodes, followed);
  const bool extended = ExtendedRule() == 1;
  if (cleaned.action == QORMfBRepClean::Report) {
    // Only a difference of exactly 65536 is the standard case, and it is KO whatever the switch
    // says. With 8 nodes and 10 followed topologies the difference is 2: KO if the extended rule
    // is on, otherwise only a trace with code -2.
    if (difference == kStandardDifference) {
      count.ko = true;
      QORSysBftier(-kStandardDifference, "QORMfBRepClean::CleanFeature Check detected mode 1017 -> MGN_17 standard", 0);
      Line(feature, " has incoherence Nodes/FollowedTopologies");
    } else if (extended) {
      count.ko = true;
      QORSysBftier(-difference, "QORMfBRepClean::CleanFeature Check detected mode 1017 -> MGN_17 extended", 0);
      Line(feature, " has incoherence Nodes/FollowedTopologies");
    } else {
      QORSysBftier(-difference, "QORMfBRepClean::CleanFeature Check detected mode 1017 -> MGN_17 not detected", 0);
    }
    return;
  }
  if (cleaned.action != QORMfBRepClean::Repair) return;
  if (difference == kStandardDifference) {
    QORSysBftier(-kStandardDifference,
                 "QORMfBRepClean::CleanFeature Clean mode 1017 -> MGN_17 standard force update sur feature concerne",
                 0);
    // Nothing is corrected in place. The feature and its master are marked as not up to date, so
    // that their next update computes the result again.
    feature->SetUpToDate(0);
    if (master) master->SetUpToDate(0);
    if (simulated) {
      QORSysBftier(-number, "QORMfBRepClean::CleanFeature fin simulation MGN_17", 0);
      // The switch goes back to 0 so that the simulated fault occurs once. Without it the same
      // feature would be found faulty again at each later pass.
      ExtendedRule() = 0;
    }
  } else if (extended) {
    QORSysBftier(-difference, "QORMfBRepClean::CleanFeature Clean non fonctionnel mode 1017 -> MGN_17 extended", 0);
    // The extended case has no repair, so it is recorded as a warning and the feature comes out as
    // suspect. With the switch off, the branch below leaves only a trace.
    count.warning = true;
  } else {
    QORSysBftier(-difference, "QORMfBRepClean::CleanFeature Clean non fonctionnel mode 1017 -> MGN_17 not detected", 0);
  }
}

// ---- Rule 1018: intersection-edge orientation --------------------------------------------------------------

/// The digits that decide the rule's run: units, tens, hundreds, thousands.
struct Mgn18Digits {
  int units = 0, tens = 0, hundreds = 0, thousands = 0;
  // Packs three digits into one number: {2, 1, 1, 0} gives 2 + 10 + 100 = 112. The thousands are
  // left out on purpose for the reader of this code: they are not part of the comparison and are
  // read only by RepairOrientation.
  int Code() const { return units + 10 * tens + 100 * hundreds; }
};

// All digits at zero means the rule is off. The process flag sets a first choice, and a positive
// value of the other flag replaces it entirely: 1112 is split into units 2, tens 1, hundreds 1 and
// thousands 1, the same digits as process 2.
Mgn18Digits RuleDigits() {
  Mgn18Digits digits;
  const int process = QORMfBRepFLAGS::ZVR_PROCESS_EDGE_FILLET_MGN18();
  if (process == 1) digits = {2, 1, 1, 0};
  if (process == 2) digits = {2, 1, 1, 1};
  if (const int value = QORMfBRepFLAGS::ZVR_MAYUSE_RULE_MGN18(); value > 0)
    digits = {value % 10, (value / 10) % 10, (value / 100) % 10, (value / 1000) % 10};
  return digits;
}

// The first index is 0 when the edge was inverted and 1 when not; the second is 0 when an update
// is needed and 1 when not. RepairOrientation relies on this order.
constexpr const char* kInversionTexts[2][2] = {
    {"QORMfBRepClean::CleanFeature Clean mode 1018 -> MGN_18 standard inversion FBRep IntersEdge C1 and change "
     "version and update needed",
     "QORMfBRepClean::CleanFeature Clean mode 1018 -> MGN_18 standard inversion FBRep IntersEdge C1 and change "
     "version and NO update needed"},
    {"QORMfBRepClean::CleanFeature Clean mode 1018 -> MGN_18 standard no-inversion FBRep IntersEdge C1 and change "
     "version and update needed",
     "QORMfBRepClean::CleanFeature Clean mode 1018 -> MGN_18 standard no-inversion FBRep IntersEdge C1 and change "
     "version and NO update needed"}};

void RepairOrientation(const Cleaned& cleaned, QORIMfPrivIntersectionEdge* edge, int status,
                       const Mgn18Digits& digits) {
  // The thousands digit chooses the kind of repair: 0 corrects the edge and asks for an update,
  // any other digit changes it without one.
  const bool needsUpdate = digits.thousands == 0;
  // Only status -1 calls for the inversion. With status 1 the geometry keeps its direction and
  // just the version or the property below is changed.
  if (status == -1) As<QORIMfBRepPriv>(cleaned.feature)->Inverse(needsUpdate ? 0 : 1);
  QORSysBftier(-987654321, kInversionTexts[status == -1 ? 0 : 1][needsUpdate ? 0 : 1], 0);
  if (needsUpdate) {
    edge->SetIntersEdgeVersion(MfIE_MGN18_CorrectingNumeroIEVersion, 1);
    cleaned.feature->SetUpToDate(0);
    // The master is marked along with the feature when there is one, because the edge may be
    // computed through it.
    if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(cleaned.feature, 0))
      master->SetUpToDate(0);
    Line(cleaned.feature, " has been cleaned and update needed");
  } else {
    int migrated = status;
    edge->ManagePropertyMGN18(2, migrated);
    Line(cleaned.feature, " has been cleaned and NO update needed");
  }
}

void CheckIntersectionEdgeOrientation(const Cleaned& cleaned, Count& count) {
  const QORIMfPrivIntersectionEdge_var edge = As<QORIMfPrivIntersectionEdge>(cleaned.feature);
  if (!edge || !As<QORIMfBRep>(cleaned.feature)) return;
  const Mgn18Digits digits = RuleDigits();
  // The units digit is the rule's main switch, and the test stands before the comparison so that a
  // rule turned off costs nothing.
  if (digits.units == 0) return;
  int status = 0, light = 0;
  if (FAILED(edge->CompareOrientationBodyWireVersusEdges(cleaned.action, digits.Code(), status, light, nullptr)))
    return;
  // Both -1 and 1 are faults for a report, and the repair tells them apart. Any other status
  // leaves the edge as it is.
  if (status == -1 || status == 1) {
    if (cleaned.action == QORMfBRepClean::Report) {
      count.ko = true;
      QORSysBftier(-987654321, "QORMfBRepClean::CleanFeature Check detected mode 1018 -> MGN_18 standard", 0);
      Line(cleaned.feature, " has very probably incoherent orientation BodyWire versus ComputedEdges");
    } else if (cleaned.action == QORMfBRepClean::Repair) {
      RepairOrientation(cleaned, edge.Get(), status, digits);
    }
  }
  // The light result is judged separately from the status, so one feature can be reported for
  // both. It is a mere suspicion: a report gives a warning instead of KO, and a repair changes
  // nothing and asks for a manual check.
  if (light != -1) return;
  if (cleaned.action == QORMfBRepClean::Report) {
    count.warning = true;
    QORSysBftier(-987654321, "QORMfBRepClean::CleanFeature Check detected mode 1018 -> MGN_18 light", 0);
    Line(cleaned.feature, " might have incoherent orientation BodyWire versus ComputedEdges");
  } else if (cleaned.action == QORMfBRepClean::Repair) {
    QORSysBftier(-987654321,
                 "QORMfBRepClean::CleanFeature Clean mode 1018 -> MGN_18 light clean impossible: verif manuelle "
                 "necessaire",
                 0);
    Line(cleaned.feature, " clean impossible: verif manuelle necessaire");
  }
}

// Rule 1016 concerns only features that are up to date, so it has to come before 1017 and 1018,
// whose repairs can mark the feature as not up to date. In mode 1000 the other order could hide
// its fault.
void RunCoherenceRules(const Cleaned& cleaned, Count& count) {
  if (RuleRuns(cleaned.mode, 1001)) CheckActivityAgainstResults(cleaned, count);
  if (RuleRuns(cleaned.mode, 1002)) CheckUpdateState(cleaned, count);
  if (RuleRuns(cleaned.mode, 1003)) CheckAggregation(cleaned);
  if (RuleRuns(cleaned.mode, 1004)) CheckUselessBridge(cleaned, count);
  if (RuleRuns(cleaned.mode, 1016)) CheckRerouteBehaviour(cleaned, count);
  if (RuleRuns(cleaned.mode, 1017)) CheckFollowedTopologies(cleaned, count);
  if (RuleRuns(cleaned.mode, 1018)) CheckIntersectionEdgeOrientation(cleaned, count);
}

// ---- The naming rule ---------------------------------------------------------------------------------------

void NamingProblem(const QORISpecObject_var& feature) {
  QORMfTrace::trace << " Naming Problem " << Shown(feature->GetDisplayName().ConvertToChar()).c_str() << endl;
}

/// A parent scope of no feature, or of the feature itself, is wrong; 90090 for an empty entry.
bool HasWrongParent(const Cleaned& cleaned, QORBrpScope* scope) {
  for (QORBrpScope* parent : scope->GetListScopesParents()) {
    // An empty entry ends the search with false, even if parents further on have not been looked
    // at.
    if (!parent) {
      QORSysBftier(90090, kNamingFound, 0);
      return false;
    }
    const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(parent, 0);
    // The feature itself is a wrong parent because a scope cannot come from its own feature. A
    // parent without an owner points to something that is gone.
    if (!owner || SameObject(owner, cleaned.feature)) return true;
  }
  return false;
}

/// Whether an ancestor of the scope belongs to no feature; 90091 and 90093 when the ancestors cannot be read.
bool HasOrphanAncestor(QORBrpScope* scope) {
  QORListPtrQORBrpScope ancestors;
  // The comma writes the trace code and then yields false, so ancestors that cannot be read count
  // as no orphan and no rebuild is started.
  if (FAILED(scope->GetAncestorsScope(ancestors))) return QORSysBftier(90091, kNamingFound, 0), false;
  for (QORBrpScope* ancestor : ancestors) {
    if (!ancestor) return QORSysBftier(90093, kNamingFound, 0), false;
    // Unlike the test on the direct parents, an ancestor that belongs to the feature itself is
    // accepted here; only one without any feature is wrong.
    if (!QORMfBRepServices::FindFeature(ancestor, 0)) return true;
  }
  return false;
}

/// Rebuilds the datum's scope on a duplicate of its body, through the feature's own scope access. The nodes
/// are made again for the duplicate's cells under the names of the initiating cells: a scope on the body
/// alone would name none of them, and every reference to the datum would lose its element.
void RebuildDatumScope(const Cleaned& cleaned, QORBrpScope* scope) {
  QORSoftwareConfiguration_var config;
  int toStore = 0;
  const HRESULT status = QORMfAlgoConfigServices::GetConfiguration(cleaned.feature, config, toStore);
  // Without a configuration the body cannot be duplicated, so both failures leave before the old
  // scope is touched, each with its own code.
  if (FAILED(status)) return QORSysBftier(9011, kNamingFound, 0);
  if (!config.Get()) return QORSysBftier(9010, kNamingFound, 0);
  // The duplicate, its cells and their names are taken from the old scope, so this has to come
  // before the deletion below.
  DuplicatedScopeBody duplicate =
      DuplicateScopeBody(scope, QORMfGNServices::GetBody(scope), kScopeDuplication, config.Get());
  QORMfGNServices::DeleteScope(QORISpecObject_var(), cleaned.graph, scope, nullptr);
  const QORIMfScopeAccess_var access = As<QORIMfScopeAccess>(cleaned.feature);
  if (!access || !duplicate.body || !access->CreateScopeAndNodes(duplicate.cells, duplicate.names, duplicate.body, 0))
    return QORSysBftier(9012, kNamingFound, 0);
  // The feature was up to date with its old scope, so it has to be computed again on the new one.
  // One that was already out of date is left to its normal update.
  if (IsUpToDate(cleaned.feature)) {
    cleaned.feature->SetUpToDate(0);
    // The permission is opened before the update so that the BRep features that refer to this
    // datum may reroute while it runs. After the update it would come too late.
    QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(cleaned.feature, 0);
    cleaned.feature->Update(QORBaseUnknown_var());
  }
  NamingProblem(cleaned.feature);
}

bool CheckDatumNaming(const Cleaned& cleaned) {
  if (!IsADatum(cleaned.feature)) return false;
  QORBrpScope* scope = QORMfGNServices::GetScope(cleaned.feature, cleaned.graph, 0);
  // A scope with a bridge takes its names from elsewhere, and one without nodes names nothing;
  // neither is examined.
  if (!scope || QORMfGNServices::GetBridge(scope, nullptr) || scope->GetNbNodes(QORBrpScope::All) == 0) return false;
  bool ko = false;
  if (HasWrongParent(cleaned, scope)) {
    if (cleaned.action == QORMfBRepClean::Report) {
      ko = true;
      NamingProblem(cleaned.feature);
    } else if (cleaned.action == QORMfBRepClean::Repair) {
      // For wrong parents it is enough to cut the links: the scope, its nodes and the names that
      // others refer to all stay.
      scope->RemoveAllScopeParents();
    }
  }
  // The cache is reset after the parents may have been removed and before the ancestors are read,
  // so that the next test does not work on the former links.
  if (cleaned.action == QORMfBRepClean::Repair) cleaned.graph->ResetCacheScopeSorter();
  if (HasOrphanAncestor(scope)) {
    if (cleaned.action == QORMfBRepClean::Report) {
      ko = true;
      NamingProblem(cleaned.feature);
    } else if (cleaned.action == QORMfBRepClean::Repair) {
      // An orphan further up cannot be cut off from here as a direct parent can, so the whole
      // scope is built anew.
      RebuildDatumScope(cleaned, scope);
    }
  }
  // Only a report can set `ko`. A repair answers false whether or not it had something to do, and
  // its failures are visible in the trace codes alone.
  return ko;
}

}  // namespace

QORMfCheckCode QORMfBRepClean::CleanFeature2(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                             QORBRepAccessFactory* factory, int position, int mode, int action) {
  if (!feature) {
    QORSysBftier(-333, kFound2, 0);
    return MfCheckOK;
  }
  if (!graph) graph = QORMfGNServices::GetGraph(feature);
  Count count;
  try {
    Cleaned cleaned{feature, graph, factory, mode, action};
    // Prepare may end the run before any rule, and its code is then the answer for the feature.
    if (const auto stop = Prepare(cleaned, kFound2, {-2000, -2100, -2200, 2250})) return *stop;
    RunCoherenceRules(cleaned, count);
    // The naming rule is called after every run of the coherence rules and picks its own modes.
    // This is how modes 0 and 7, which select no coherence rule, still lead to a check of the
    // datum's scope.
    const QORMfCheckCode naming = CleanNamingGN(feature, graph, cleaned.factory, position, mode, action);
    if (count.Failed()) return MfCheckKO;
    if (count.warning) return MfCheckSuspect;
    return naming;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    QORMfTrace::trace << comment << comError << "Clean Feature2 " << endl << endl;
    thrown.Flush();
  }
  return count.Failed() ? MfCheckKO : count.warning ? MfCheckSuspect : MfCheckOK;
}

QORMfCheckCode QORMfBRepClean::CleanNamingGN(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                             QORBRepAccessFactory* factory, int, int mode, int action) {
  // The rule answers to 0 and 1000, the two modes that run everything, and to 7 and 1007.
  if (mode != 0 && mode != 7 && mode != 1000 && mode != 1007) return MfCheckOK;
  // A feature that is not up to date is passed over, including one that a coherence repair has
  // just marked so in the same run; its scope can still change with the update.
  if (!feature || !IsUpToDate(feature)) return MfCheckOK;
  if (!graph) graph = QORMfGNServices::GetGraph(feature);
  if (!graph) return QORSysBftier(9002, kNamingFound, 0), MfCheckOK;
  try {
    Cleaned cleaned{feature, graph, factory, mode, action};
    // Any early stop counts as OK here, whereas CleanFeature2 returns the code that Prepare gave.
    if (Prepare(cleaned, kNamingFound, {9003, 9004, 9005, 9006})) return MfCheckOK;
    return CheckDatumNaming(cleaned) ? MfCheckKO : MfCheckOK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    QORMfTrace::trace << comment << comError << "Clean CleanNamingGN " << endl << endl;
    thrown.Flush();
  }
  return MfCheckOK;
}
