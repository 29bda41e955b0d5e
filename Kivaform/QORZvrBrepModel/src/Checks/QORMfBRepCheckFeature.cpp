// The checks that find a feature's scope, its body and its bridge before the topology check, and the check
// of every scope of a graph.

#include <string>

#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMarkup.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCheckLines.h"

using namespace QORMfTraceManip;
using namespace QORMfBRepCheckLines;

namespace {

/// The mode of the topology check that the scope-level form runs.
constexpr int kFirstFault = 1;
constexpr const char* kGraphBanner = "---  Check Graph GenericNaming ---------------------------------------";

// The number is the key by which FindScope finds the feature's scope in a graph, and the anchor
// name in a web report. GraphHolds turns away a feature whose number is 0 before CheckFeatureGN
// looks up a scope with it.
std::uint32_t Number(const QORISpecObject_var& feature) { return QORMfBRepServices::GetDiezele(feature); }

// A feature that does not answer QORIUpdateError counts as free of error.
bool HasUpdateError(const QORISpecObject_var& feature) {
  const QORIUpdateError_var error = As<QORIUpdateError>(feature);
  return error && error->TestExistingUpdateError() != 0;
}

// A null object fails both casts and gives false, so ScopeFault treats an empty slot in a scope
// like an object of the wrong type.
bool IsBodyOrGeometry(const QORBaseUnknown_var& object) {
  return dynamic_cast<QORBody*>(object.Get()) || dynamic_cast<QORGeometry*>(object.Get());
}

// A null graph can mean two things, and hasContainer tells them apart: without a container
// GraphHolds can let the feature go on, while a container that has no graph is fault 3500.
QORBrpGraph* ContainerGraph(const QORISpecObject_var& feature, bool& hasContainer) {
  const QORIContainer_var container = QORMfBRepUtils::GetBRepContainer(feature);
  hasContainer = static_cast<bool>(container);
  return container ? QORMfBRepUtils::GetGraph(container) : nullptr;
}

/// The check-report file, when it says that this feature is not to be checked.
bool SkippedByReport(const QORISpecObject_var& feature) {
  QORMfFile* file = QORMfFile::GetMfFile(0);
  return file && !file->FeatureMustBeChecked(feature, 0);
}

// Returns void so that CheckTopoGN, itself void, can report and leave in one statement. Neither
// the report table nor the caller's diagnosis is touched.
void ScopeLevelKO(int code, const char* message) {
  QORSysBftier(code, "QORMfBRepCheck::CheckTopoGN erreur", 0);
  QORMfTrace::trace << endl << message << endl;
}

// CheckTopoGN may pass a null scope here, for a sketch or a feature in error. HasBridge is asked
// first, so a feature for which it says no passes without a look at the scope.
bool MissesBridge(const QORISpecObject_var& feature, QORBrpScope* scope) {
  return QORMfBRepUtils::HasBridge(feature, 0) && !QORMfGNServices::GetBridge(scope, nullptr);
}

// A KO is traced with or without a report file; the OK line and the table rows need the file.
void ReportTopologyVerdict(const QORISpecObject_var& feature, QORMfCheckCode result) {
  QORMfFile* file = QORMfFile::GetMfFile(0);
  QORMfTrace& out = QORMfTrace::trace;
  if (result == MfCheckKO) {
    // The page form makes the line an anchor named by the feature's number. The name is escaped
    // because a character such as '<' in it would otherwise be read as markup.
    if (file && file->IsOnAWebPage())
      out << endl
          << " Check GenericNaming KO for: <A NAME='" << static_cast<int>(Number(feature)) << "'>"
          << QOREscapeMarkup(QORMfFeatureServices::GetFeatureName(feature)).c_str() << "</A>." << endl
          << endl;
    else
      out << endl
          << " Check GenericNaming KO for: " << Shown(feature->GetDisplayName().ConvertToChar()).c_str() << "." << endl
          << endl;
  }
  if (!file) return;
  // A suspect result is also written as OK in the text; the table below keeps the difference,
  // since it receives the code itself.
  if (result != MfCheckKO)
    out << " Check GenericNaming/Topology OK for: " << Shown(QORMfFile::GetFeatureName(feature).ConvertToChar()).c_str()
        << "." << endl;
  // CheckTopoGN has already returned for a feature in update error when it calls this, so the
  // Update column can be set to 0 without asking again.
  if (As<QORIGeometricalElement>(feature)) {
    file->SetFeatureInTab(feature, QORMfFile::Naming, result);
    file->SetFeatureInTab(feature, QORMfFile::Update, 0);
  }
}

/// The scopes a feature has: the one its algorithm gives, and the graph's scope of its number.
struct FeatureScopes {
  QORBrpScope* algorithm = nullptr;
  QORBrpScope* internal = nullptr;
};

/// The checks of the feature's graph and scopes that end the check at once; 0 when none fails.
int ScopeFault(const QORISpecObject_var& feature, QORBrpGraph* given, QORBrpGraph* graph, FeatureScopes& scopes) {
  // Both scopes are filled along the way for ChooseScope to read after a 0. The first fault found
  // wins, so on a nonzero return the internal scope may still be null.
  if (const QORIGeometricalElement_var element = As<QORIGeometricalElement>(feature))
    scopes.algorithm = element->GetScope();
  if (QORBrpScope* algorithm = scopes.algorithm) {
    if (!algorithm->GetGraph()) return 3550;
    // GraphHolds has already matched a given graph with the container's, so with one given a wrong
    // graph ends here. 3555 is then left for calls with no graph given, including a feature
    // without a container, where graph is null.
    if (given && algorithm->GetGraph() != given) return 3551;
    if (algorithm->GetGraph() != graph) return 3555;
    if (algorithm->IsDeleted()) return 3560;
  }
  if (graph) {
    scopes.internal = graph->FindScope(Number(feature));
    if (scopes.internal && scopes.internal->IsDeleted()) return 3600;
    // A feature may own several scopes as long as at most one is live: one live and two others
    // pass, two live give 3650.
    QORListPtrQORBrpScope all;
    QORMfGNServices::GetAllScopes(graph, feature, all);
    int active = 0;
    for (QORBrpScope* scope : all)
      if (scope && scope->IsLive()) ++active;
    if (active >= 2) return 3650;
  }
  // The two scopes are tested differently: the algorithm's object is looked at when it is the
  // single one, the internal scope's first object whenever there is at least one. Positions start
  // at 1.
  if (scopes.algorithm && scopes.algorithm->GetNbAssociatedObjects() == 1 &&
      !IsBodyOrGeometry(scopes.algorithm->GetAssociatedObject(1)))
    return 3660;
  if (scopes.internal && scopes.internal->GetNbAssociatedObjects() >= 1 &&
      !IsBodyOrGeometry(scopes.internal->GetAssociatedObject(1)))
    return 3670;
  return 0;
}

const char* ScopeFaultText(int code) {
  switch (code) {
    case 3550:
      return "QORMfBRepCheck::CheckFeatureGN err pb scope->graph";
    case 3551:
      return "QORMfBRepCheck::CheckFeatureGN err pb graph ";
    case 3555:
      return "QORMfBRepCheck::CheckFeatureGN err pb graph 2";
    case 3560:
      return "QORMfBRepCheck::CheckFeatureGN erreur";
    case 3600:
      return "QORMfBRepCheck::CheckFeatureGN err scope detruit pas autorise";
    case 3650:
      return "QORMfBRepCheck::CheckFeatureGN err plusieurs scopes actifs";
    // 3660 and 3670 share this text, and so would a new code added to ScopeFault without a case of
    // its own here.
    default:
      return "QORMfBRepCheck::CheckFeatureGN err scope pas sur geom";
  }
}

/// What a feature without any scope says of itself; KO only when it should have one.
QORMfCheckCode ReportMissingScope(const QORISpecObject_var& feature) {
  // Code 1 alone fails the feature and code 2 alone makes it suspect. The others explain the
  // absence, or say nothing, and end as OK.
  switch (QORMfBRepUtils::IsElemWithScope(feature, 0)) {
    case 1:
      Error(feature, " Scope not found");
      return MfCheckKO;
    case 2:
      Warning(feature, " Scope not found ");
      return MfCheckSuspect;
    case 3:
      Information(feature, " Scope not found ");
      break;
    case 10:
      Information(feature, " Feature Inactived : Scope not found ");
      break;
    case 11:
      Information(feature, " UpdateError : Scope not Found");
      break;
    case 12:
      Information(feature, " Not UpToDate : Scope not Found");
      break;
    case 13:
      Information(feature, " Feature de Reference  ### Startup ###");
      break;
    case 14:
      Information(feature, " Feature de Reference  in Catalogue");
      break;
    default:
      break;
  }
  return MfCheckOK;
}

/// A feature that its open configuration kept from building is suspect.
bool ReportOpenConfiguration(const QORISpecObject_var& feature) {
  QORBody_var body;
  QORSoftwareConfiguration_var configuration;
  QORISpecObject_var configurationFeature;
  QORMfConfigStatus status = QORMfConfigInvalid;
  // Failing to read the configuration counts as not open, so the feature gets no suspicion from
  // here.
  if (FAILED(QORZvrBrepDump::GetConfigInfos(feature, body, configuration, configurationFeature, status))) return false;
  const bool open = status == QORMfConfigOpen;
  if (open) {
    QORMfTrace& out = QORMfTrace::trace;
    out << comWarning << " ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    // The warning the check writes, word for word, for a feature whose configuration is still open.
    out << " *** "
        << " Not Built feature --> Open Configuration <" << static_cast<const void*>(configuration.Get())
        << "> (FeatureConfig : ";
    QORZvrBrepDump::DumpFTR(configurationFeature, 0);
    out << ")" << endl;
  }
  return open;
}

/// Whether every child of the node lies in a scope of an existing, up-to-date feature.
bool ChildrenInLiveFeatures(QORBrpObject* node) {
  // A node without sons passes. One child whose scope leads to no feature, or to a feature that is
  // not up to date, is enough to refuse the node.
  for (QORBrpObject* child : node->GetSons()) {
    QORBrpScope* scope = child ? child->GetScope() : nullptr;
    const QORISpecObject_var feature = FeatureOfScope(scope);
    if (!feature || !feature->IsUpToDate(QORBaseUnknown_var())) return false;
  }
  return true;
}

// A passive scope is invalid when its feature is gone and yet all its nodes have their children in
// up-to-date features. A single node that fails this makes the scope acceptable to
// CheckGraphScope.
bool IsInvalidPassiveScope(QORBrpScope* scope, const QORBaseUnknown_var& feature) {
  if (!scope->IsPassive() || scope->IsDeleted() || feature) return false;
  const QORListPtrQORBrpObject nodes = scope->GetNodes();
  // Without this test the loop below would find nothing to refuse and call a scope without nodes
  // invalid.
  if (nodes.Size() == 0) return false;
  for (QORBrpObject* node : nodes)
    if (!ChildrenInLiveFeatures(node)) return false;
  return true;
}

/// Checks one scope of a graph; true when it is KO.
bool CheckGraphScope(QORBrpScope* scope) {
  QORMfTrace& out = QORMfTrace::trace;
  const int nodes = scope->GetNbNodes(QORBrpScope::All);
  const QORBaseUnknown_var feature = QORMfBRepServices::FindFeature(scope, 0);
  // A result its feature replaced is let go by the graph: its scope has no body by design.
  if (scope->GetNbAssociatedObjects() != 1 && !scope->HasLetGoItsResult()) {
    out << comError << " No Body/Geometry associated to scope scope *" << static_cast<int>(scope->GetKey())
        << " (nb nodes " << nodes << ", assoc "
        << "geometry"
        << " " << 0 << ", assoc feature : ";
    QORZvrBrepDump::DumpFTR(As<QORISpecObject>(feature), 0);
    out << ")" << endl;
    QORSysBftier(1500, "QORMfBRepCheck::CheckGraphGN erreur", 0);
    return true;
  }
  // Scopes with one associated object come this far, and so do those that let go their result,
  // whatever their count.
  if (!IsInvalidPassiveScope(scope, feature)) return false;
  const QORBaseUnknown_var object = scope->GetAssociatedObject(1);
  const char* word = dynamic_cast<QORBody*>(object.Get()) ? "body" : CellOf(object) ? "cell" : "geometry";
  out << comError << " Invalid passif scope *" << static_cast<int>(scope->GetKey()) << " ==> assoc feature deleted #"
      << static_cast<int>(scope->GetIdentifier().GetULong32()) << " (nb nodes " << nodes << ", assoc " << word << " "
      << QORMfTopoServices::GetTag(object) << ")" << endl;
  QORSysBftier(1510, "QORMfBRepCheck::CheckGraphGN erreur", 0);
  return true;
}

/// The feature's graph is that of its container, the one given when one is; the feature has a number.
bool GraphHolds(const QORISpecObject_var& feature, QORBrpGraph* graph, QORBrpGraph*& containerGraph) {
  bool hasContainer = false;
  // With neither a container nor a given graph the feature still passes, and containerGraph stays
  // null; ScopeFault then skips its search of the graph.
  containerGraph = ContainerGraph(feature, hasContainer);
  if (hasContainer && !containerGraph) {
    QORSysBftier(3500, "QORMfBRepCheck::CheckFeatureGN err graph ", 0);
    return false;
  }
  if (graph && graph != containerGraph) {
    QORSysBftier(3505, "QORMfBRepCheck::CheckFeatureGN err graph", 0);
    return false;
  }
  // The scope lookups that follow go by number, and a feature numbered 0 would have no key of its
  // own.
  if (Number(feature) == 0) {
    QORSysBftier(3510, "QORMfBRepCheck::CheckFeatureGN err diezele nul", 0);
    return false;
  }
  return true;
}

/// Neither the feature nor its master is inactive, and the feature is not in error: it should have built.
bool ShouldHaveBuilt(const QORISpecObject_var& feature) {
  // The answer matters to ChooseScope when no scope was found: a missing scope is then reported
  // only for a feature that had no excuse. A feature without a master is judged on its own state.
  const bool inError = HasUpdateError(feature);
  const bool inactive = !IsActive(feature);
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  const bool masterInactive = master && !IsActive(master);
  return !inError && !inactive && !masterInactive;
}

/// Adds what a check found to the suspicion; true when it failed.
bool Fails(QORMfCheckCode code, bool& suspect) {
  // An OK does not clear an earlier suspicion: suspect followed by OK stays suspect. On KO the
  // flag is left as it was, since the callers return at once.
  if (code == MfCheckKO) return true;
  suspect |= code == MfCheckSuspect;
  return false;
}

/// The scope whose topology the check reads: the algorithm's, else, for a geometrical element, the graph's
/// scope of its number; a B-rep feature's own scope is checked as such. Null when there is none to read.
QORMfCheckCode ChooseScope(const QORISpecObject_var& feature, const FeatureScopes& scopes, bool built, int mode,
                           QORBrpScope*& chosen, bool& suspect) {
  const bool element = static_cast<bool>(As<QORIGeometricalElement>(feature));
  if (scopes.algorithm) {
    // On a disagreement the algorithm's scope still wins: with *12 from the algorithm and *15 from
    // the graph, the feature becomes suspect and the topology is read from *12.
    if (scopes.internal && scopes.internal != scopes.algorithm) {
      Warning(feature, " Invalid Algo GetScope() (scope *" + std::to_string(scopes.algorithm->GetKey()) +
                           " != internalScope *" + std::to_string(scopes.internal->GetKey()) + ") ");
      suspect = true;
    }
    chosen = scopes.algorithm;
  } else if (scopes.internal) {
    // The chosen scope stays null on this path, because CheckBRepFeature has done the topology and
    // bridge checks itself; setting it would make CheckFeatureGN run the topology check a second
    // time.
    if (As<QORIMfBRep>(feature)) {
      if (Fails(QORMfBRepCheck::CheckBRepFeature(feature, scopes.internal, AssociatedBodyOf(scopes.internal), mode),
                suspect))
        return MfCheckKO;
    } else if (element) {
      // The graph knows a scope that the algorithm did not give. It is good enough to be checked,
      // but the feature is marked suspect.
      Warning(feature, " Invalid Algo GetScope() (scope *" + std::to_string(scopes.internal->GetKey()) + " notFound)");
      suspect = true;
      chosen = scopes.internal;
    }
  } else if (element && built) {
    // An inactive feature, one with an inactive master or one in error may lack a scope without a
    // word, so the question is put only when it should have built.
    if (Fails(ReportMissingScope(feature), suspect)) return MfCheckKO;
  }
  // Suspicion travels through the reference and not through this code, which the caller compares
  // with KO alone.
  return MfCheckOK;
}

/// An import that reads the chosen scope needs a bridge to it.
bool ImportMissesBridge(const QORISpecObject_var& feature, QORBrpScope* chosen) {
  // Both interfaces are required here, whereas the void CheckTopoGN asks for the bridge of any
  // feature that answers QORIMechanicalImportInternal.
  if (!chosen || !As<QORIExternalLink>(feature) || !As<QORIMechanicalImportInternal>(feature) ||
      !MissesBridge(feature, chosen))
    return false;
  Error(feature, " scope *" + std::to_string(chosen->GetKey()) + " Without Bridge for this Import ");
  return true;
}

}  // namespace

// Fills in what the caller left out, the scope from the graph by number and the body from the
// scope, then hands over to the overload that returns a code. The early exits leave diagnosis as
// the caller set it.
void QORMfBRepCheck::CheckTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, QORBrpGraph* graph,
                                 const QORBody_var& body, int& diagnosis) {
  if (feature && SkippedByReport(feature)) return;
  QORMfAssume(static_cast<bool>(feature), "!!feature");
  if (!scope && graph) scope = graph->FindScope(Number(feature));
  const bool inError = HasUpdateError(feature);
  const bool sketch = static_cast<bool>(As<QORISketch>(feature));
  // A feature in error or a sketch may lack a scope or a body, so neither absence ends the check
  // for them.
  if (!scope && !inError && !sketch) return ScopeLevelKO(111, " Check KO  : Scope not found");
  const QORBody_var checkedBody = body ? body : AssociatedBodyOf(scope);
  if (!checkedBody && !inError && !sketch) return ScopeLevelKO(151, " Check KO  : Body not found");
  if (As<QORIMechanicalImportInternal>(feature) && MissesBridge(feature, scope))
    return ScopeLevelKO(161, " Check KO  : Bridge not found");
  if (QORZviUdfServices::IsAUserFeature(feature) == S_OK && MissesBridge(feature, scope))
    return ScopeLevelKO(181, " Check KO  : Bridge not found");
  // This comes after the bridge tests on purpose: a feature in error still has to show its bridge,
  // but its topology is not read and no verdict is reported for it.
  if (inError) return;
  ReportTopologyVerdict(feature, CheckTopoGN(feature, scope, checkedBody, kFirstFault, diagnosis));
}

QORMfCheckCode QORMfBRepCheck::CheckBRepFeature(const QORISpecObject_var& feature, QORBrpScope* scope,
                                                const QORBody_var& body, int mode) {
  // Having nothing to check is not a fault. When ChooseScope passes a scope without a body, the
  // feature is accepted here and its bridge is not asked for.
  if (!feature || !scope || !body) return MfCheckOK;
  const QORIMfBRep_var brep = As<QORIMfBRep>(feature);
  if (!brep) {
    Error(feature, " Not a brep feature ");
    return MfCheckKO;
  }
  bool suspect = false;
  // Other build types skip the topology check and are judged on their bridge alone. The diagnosis
  // is local and dropped; the code carries the result.
  if (brep->GetBRepBuildType() == MfPermanentBodyType) {
    int diagnosis = 0;
    const QORMfCheckCode code = CheckTopoGN(feature, scope, body, mode, diagnosis);
    if (code == MfCheckKO) return MfCheckKO;
    suspect = code == MfCheckSuspect;
  }
  if (MissesBridge(feature, scope)) {
    Error(feature, " No Bridge found for this brep feature ");
    return MfCheckKO;
  }
  return suspect ? MfCheckSuspect : MfCheckOK;
}

// The steps build on each other: GraphHolds supplies the graph that ScopeFault compares,
// ScopeFault fills the scopes that ChooseScope picks from, and the chosen scope gives the body for
// the topology check. Cleaning comes last, and the first KO on the way ends everything.
QORMfCheckCode QORMfBRepCheck::CheckFeatureGN(const QORISpecObject_var& feature, QORBrpGraph* graph, int index,
                                              int mode) {
  if (!feature) {
    QORMfTrace::trace << comment << "   feature : ***NullPointer*** " << endl;
    return MfCheckKO;
  }
  QORBrpGraph* containerGraph = nullptr;
  if (!GraphHolds(feature, graph, containerGraph)) return MfCheckKO;
  const bool built = ShouldHaveBuilt(feature);
  FeatureScopes scopes;
  if (const int fault = ScopeFault(feature, graph, containerGraph, scopes)) {
    QORSysBftier(fault, ScopeFaultText(fault), 0);
    return MfCheckKO;
  }

  bool suspect = false;
  QORBrpScope* chosen = nullptr;
  if (ChooseScope(feature, scopes, built, mode, chosen, suspect) == MfCheckKO) return MfCheckKO;
  if (ImportMissesBridge(feature, chosen)) return MfCheckKO;

  const QORBody_var body = AssociatedBodyOf(chosen);
  // The caller's index reaches CleanFeature only when no body was checked: with index 4, a feature
  // whose topology passed is cleaned with 0, one without a chosen scope or body with 4.
  int cleanIndex = index;
  if (chosen && body) {
    int diagnosis = 0;
    if (CheckTopoGN(feature, chosen, body, mode, diagnosis) == MfCheckKO) return MfCheckKO;
    cleanIndex = 0;
  } else if (ReportOpenConfiguration(feature)) {
    // No body was there to check, and the open configuration accounts for it, so this is a
    // suspicion and not a KO.
    suspect = true;
  }
  // The graph is passed as the caller gave it, possibly null; the container's graph is not put in
  // its place.
  if (Fails(QORMfBRepClean::CleanFeature(feature, graph, nullptr, cleanIndex, 0, 0), suspect)) return MfCheckKO;
  return suspect ? MfCheckSuspect : MfCheckOK;
}

// The second argument is ignored. A null graph is accepted: the banners are written and the result
// is OK.
QORMfCheckCode QORMfBRepCheck::CheckGraphGN(QORBrpGraph* graph, int) {
  QORMfTrace& out = QORMfTrace::trace;
  out << endl << enter << kGraphBanner << endl;
  if (graph) {
    // The loop goes on after a KO so that the count is complete, for example 3 KO out of 40. Null
    // positions are skipped but still belong to the total.
    int ko = 0;
    for (int position = 1; position <= graph->GetNbScopes(); ++position)
      if (QORBrpScope* scope = graph->GetScope(position)) ko += CheckGraphScope(scope) ? 1 : 0;
    if (ko > 0) {
      out << comError << ko << " Scopes KO in Graph GenericNaming / " << graph->GetNbScopes() << " Scopes " << endl;
      return MfCheckKO;
    }
    out << comment << " ==>  Container OK  " << endl;
  }
  out << leave << kGraphBanner << endl << endl;
  return MfCheckOK;
}

void QORMfBRepCheck::Add_strError_FeatureName(const QORISpecObject_var& feature, QORUnicodeString& text) {
  if (!feature) return;
  // Light mode leaves out the number. A name that starts with "Solid" also names its master when
  // that has mechanical properties: Solid.3 made by Pad.1 reads " for feature :Solid.3: ResultOut
  // of Pad.1".
  if (QORZvrBrepDump::LightMode()) {
    QORUnicodeString name = feature->GetName();
    if (name.ConvertToChar().rfind("Solid", 0) == 0) {
      const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
      if (As<QORIMechanicalProperties>(master))
        name.Append(QORUnicodeString(L": ResultOut of ") + QORMfFeatureServices::GetFeatureName(master));
    } else {
      name = QORMfFeatureServices::GetFeatureName(feature);
    }
    text.Append(QORUnicodeString(L" for feature :") + name);
    return;
  }
  // Feature 42 displayed as Pad.1 adds " for feature (#42) :Pad.1".
  text.Append(QORUnicodeString(L" for feature (#") +
              QORUnicodeString(std::to_string(static_cast<int>(Number(feature))).c_str()) + QORUnicodeString(L") :") +
              feature->GetDisplayName());
}
