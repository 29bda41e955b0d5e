// The clean of a container and of a feature: several active scopes, bridges, the association of a
// feature's own scope, point datums on an unsuitable support and scopes whose nodes no longer match their
// body; and the rebuilds of a scope on a copy of its body and of a reference plane.

#include <string>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCheckLines.h"
#include "Kivaform/QORZvrBrepModel/src/QORMfBRepCleanSupport.h"

using namespace QORMfTraceManip;
using namespace QORMfBRepCheckLines;
using namespace QORMfBRepCleanSupport;

namespace {

constexpr const char* kFound = "QORMfBRepClean::CleanFeature erreur trouvee";
constexpr const char* kContainerFound = "QORMfBRepClean::CleanContainer erreur trouvee";
constexpr const char* kTopoTrail = "Erreur QORMfBRepClean::CleanTopoGN;";
constexpr const char* kContainerBanner = "---  Clean Container Feature ---------------------------------------";
constexpr const char* kPartBanner = "---  Clean Part ---------------------------------------";
/// The duplication modes of a datum's rebuilt body and of a scope rebuilt on its generic-naming cells.
constexpr int kDatumDuplication = 4;
constexpr int kScopeDuplication = 1;

// Every list that RunRules passes holds 0, so mode 0 runs all five rules there, while mode 5
// matches only {0, 5}. The lists inside the bridge rules, such as {6, 14}, leave 0 out where mode
// 0 must not match.
bool InModes(int mode, std::initializer_list<int> modes) {
  for (const int each : modes)
    if (mode == each) return true;
  return false;
}

// Writes the scopes as a comma-separated list, leaving out `except`, and deletes each one written
// when `remove` is set. With keys 4, 9 and 7 and the scope of key 9 as `except`, it writes and
// deletes 4 and 7. The list must hold no null, since each entry is dereferenced for its key; graph
// and factory are used only for the deletion.
void WriteScopeList(QORMfTrace& out, const QORListPtrQORBrpScope& scopes, QORBrpScope* except, bool remove,
                    QORBrpGraph* graph, QORBRepAccessFactory* factory) {
  bool first = true;
  for (QORBrpScope* scope : scopes) {
    if (scope == except) continue;
    if (!first) out << ",";
    first = false;
    out << " (" << static_cast<const void*>(scope) << ",*" << static_cast<int>(scope->GetKey()) << ") ";
    // The deletion comes after the key has been written, because the scope must not be read once
    // it is gone.
    if (remove) QORMfGNServices::DeleteScope(QORISpecObject_var(), graph, scope, factory);
  }
}

/// Several active scopes for one feature: the one with the greatest key is valid, the others go.
void CleanActiveScopes(const Cleaned& cleaned, Count& count) {
  QORListPtrQORBrpScope all, active;
  QORMfGNServices::GetAllScopes(cleaned.graph, cleaned.feature, all);
  QORBrpScope* valid = nullptr;
  for (QORBrpScope* scope : all)
    if (scope && scope->IsLive()) {
      active.Append(scope);
      // The comparison is strict, so of two live scopes with the same key the one found first
      // stays valid. Keys 4, 9, 7 make the valid scope go from 4 to 9 and stay there.
      if (!valid || scope->GetKey() > valid->GetKey()) valid = scope;
    }
  // Zero or one live scope is the normal state. Leaving here also guarantees that `valid` is not
  // null in the lines below.
  if (active.Size() <= 1) return;
  // Only a report makes the feature KO for this rule. A repair deletes the surplus and leaves the
  // count as it was.
  if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
  QORMfTrace& out = QORMfTrace::trace;
  out << comError << " ";
  QORZvrBrepDump::DumpFTR(cleaned.feature, 0);
  out << " *** "
      << " " << active.Size() << " actives Scopes : [";
  WriteScopeList(out, active, nullptr, false, nullptr, nullptr);
  out << "]" << endl;
  out << "     ===> Valid scope *" << static_cast<int>(valid->GetKey()) << endl;
  // The valid scope is one of the active ones, hence the minus one: three active scopes announce
  // two to delete or hold invalid.
  out << "     ===> " << (cleaned.action == QORMfBRepClean::Repair ? "Delete" : "Invalid") << " " << active.Size() - 1
      << " scopes : [";
  // For an action other than Repair the brackets stay empty; the line above has already listed all
  // the active scopes, the valid one included.
  if (cleaned.action == QORMfBRepClean::Repair)
    WriteScopeList(out, active, valid, true, cleaned.graph, cleaned.factory);
  out << "]" << endl;
}

std::string ScopeWord(QORBrpScope* scope) { return " scope *" + std::to_string(scope->GetKey()); }

void CheckNodesWithoutKey(const Cleaned& cleaned, QORBrpScope* scope, QORBrpBridge* bridge, Count& count) {
  // CleanBridges also comes here in modes 2 and 6, and this test turns those away: nodes without
  // key concern modes 0 and 14 only.
  if (!InModes(cleaned.mode, {0, 14}) || !bridge->HasNodeWithoutKey()) return;
  // A feature that answers the import interface but says it is not imported is exempt. One without
  // the interface is not exempt and goes on to the error.
  if (const QORIMechanicalImportInternal_var import = As<QORIMechanicalImportInternal>(cleaned.feature);
      import && !import->IsImported())
    return;
  // Nothing is repaired on the other branch: any action but Report only records a warning, which
  // makes CleanFeature answer suspect if nothing else failed.
  if (cleaned.action == QORMfBRepClean::Report) {
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Check detected mode 14 -> MGN_14", 0);
    count.ko = true;
  } else {
    QORSysBftier(-12345, "QORMfBRepClean::CleanFeature Clean non fonctionnel mode 14 -> MGN_14", 0);
    count.warning = true;
  }
  Error(cleaned.feature, ScopeWord(scope) + " With Bridge with nodes without key");
}

/// The bridge rules of a feature whose body comes through a bridge.
void CleanBridges(const Cleaned& cleaned, Count& count) {
  if (!QORMfBRepUtils::HasBridge(cleaned.feature, 1)) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(cleaned.feature, nullptr, 0);
  if (!scope) {
    // A missing scope is an error only for a feature that is expected to have one. For the rest
    // the rule ends silently, as there is no bridge to look for.
    if (QORMfBRepUtils::IsElemWithScope(cleaned.feature, 0) == 1) {
      Error(cleaned.feature, "  scope not found ");
      if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
    }
    return;
  }
  QORBrpBridge* bridge = QORMfGNServices::GetBridge(scope, nullptr);
  const std::string message = ScopeWord(scope) + " Without Bridge for this Import or BRep ftr or UDF";
  // No bridge, and no sign that one ever named the scope: this is only a warning. Modes 6 and 14
  // reach the same point but stay silent and leave the count alone.
  if (!bridge && !scope->HasBeenNamedByBridge()) {
    if (!InModes(cleaned.mode, {6, 14})) {
      Warning(cleaned.feature, message);
      count.warning = true;
    }
    return;
  }
  // Here the scope was named by a bridge that can no longer be found, which is graver than the
  // case above. Mode 14 looks only at node keys, and without a bridge it has nothing to examine.
  if (!bridge) {
    if (cleaned.mode == 14) return;
    // The loss counts against the feature only if the scope carries the feature's own number. When
    // GetScope returned a scope with another identifier, a report merely traces it and the feature
    // is not made KO.
    const bool own = scope->GetIdentifier().GetULong32() == Number(cleaned.feature);
    if (own) {
      if (cleaned.action == QORMfBRepClean::Report) {
        QORSysBftier(-cleaned.mode, "QORMfBRepClean::CleanFeature missing bridge -> MGN_1", 0);
        count.ko = true;
      }
      Error(cleaned.feature, message);
    } else if (cleaned.action == QORMfBRepClean::Report) {
      QORSysBftier(-cleaned.mode, "QORMfBRepClean::CleanFeature anciennement missing bridge, fausse erreur", 0);
    }
    return;
  }
  CheckNodesWithoutKey(cleaned, scope, bridge, count);
}

// The moving frame type has its own switch because the two callers differ: CleanOwnScope skips
// such features, CleanNodesAgainstCells still checks them. User features, axis systems and
// ElecCurve features are skipped by both.
bool IsSkippedType(const QORISpecObject_var& feature, bool withMovingFrame) {
  if (feature->IsSubTypeOf("AxisSystem") || feature->IsSubTypeOf("ElecCurve")) return true;
  if (withMovingFrame && feature->IsSubTypeOf("StKGTMovingFrameFeature")) return true;
  return QORZviUdfServices::IsAUserFeature(feature) == S_OK;
}

/// A geometrical element that should have its own scope has one, on one body or geometry.
void CleanOwnScope(const Cleaned& cleaned, Count& count) {
  if (IsSkippedType(cleaned.feature, true)) return;
  const QORIGeometricalElement_var element = As<QORIGeometricalElement>(cleaned.feature);
  if (!element || QORMfBRepUtils::IsElemWithScope(cleaned.feature, 0) != 1) return;
  QORBrpScope* scope = element->GetScope();
  // The null test must stay first, since the later branches dereference the scope. Exactly one
  // associated object is accepted: 0 gives the "no Body" text, 2 gives "too many", and 1 falls
  // through to nullptr, which means no fault.
  const char* fault = !scope                                 ? "  scope not found "
                      : scope->GetNbAssociatedObjects() == 0 ? "  no Body or Geometrical element Associated to scope "
                      : scope->GetNbAssociatedObjects() > 1
                          ? "  too many Bodies or Geometrical Elements Associated to scope "
                          : nullptr;
  if (!fault) return;
  Error(cleaned.feature, fault);
  // This rule has no repair. With another action the error line is written and the count stays
  // unchanged.
  if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
}

/// Rebuilds a datum's scope on a duplicate of its body, keeping the names of its initiating cells.
void RebuildScope(const Cleaned& cleaned, QORBrpScope* scope, const QORBody_var& body, QORSoftwareConfiguration* config,
                  int duplication) {
  // The factory is taken from the old body at the start because it is needed at the very end, to
  // remove that same body once the new scope stands on the duplicate.
  const QORGeoFactory_var factory(body->GetFactory());
  DuplicatedScopeBody duplicate = DuplicateScopeBody(scope, body, duplication, config);
  // The duplicate is tested before anything is deleted, so a failed duplication raises while the
  // old scope is still in place.
  if (!duplicate.body) QORMfRaiseInternal(L"New Scope KO");
  QORMfGNServices::DeleteScope(QORISpecObject_var(), cleaned.graph, scope, nullptr);
  // The duplicate's cells and the names go in as two parallel lists, the nth name for the nth
  // cell. A failure raises and CleanFeature turns it into KO.
  if (!QORMfGNServices::CreateScopeAndNodes(cleaned.feature, cleaned.graph, duplicate.cells, duplicate.names,
                                            duplicate.body))
    QORMfRaiseInternal(L"New Scope KO");
  if (factory) factory->Remove(body.Get());
  UpdateIfUpToDate(cleaned.feature);
}

/// A point datum whose body the datumiser would accept is built on an unsuitable support.
void CleanPointDatum(const Cleaned& cleaned, Count& count) {
  if (!IsADatum(cleaned.feature)) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(cleaned.feature, nullptr, 0);
  // A scope that is not live, or that hangs on no graph, is left alone: the repair would have to
  // delete it from the graph and build another.
  if (!scope || !scope->IsLive() || !scope->GetGraph()) return;
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  // The lowest dimension found in the body must be the vertex, which keeps datums of curves or
  // surfaces without vertices out of this rule.
  if (!body || QORMfTopoServices::GetLowDimension(body) != QORCellDimension::Vertex) return;
  const QORSoftwareConfiguration_var config = ConfigurationOf(cleaned.feature);
  // The sense of the test is easy to misread: a body the datumiser finds appropriate is the faulty
  // one, and a refusal ends the rule with no error. Without a configuration the question cannot be
  // put and the datum is passed over.
  if (!config.Get() || !QORMfTopoServices::DatumiserIsApropriate(body, config.Get())) return;
  Error(cleaned.feature, " Invalid support geometry for Point Datum Body");
  if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
  if (cleaned.action == QORMfBRepClean::Repair) RebuildScope(cleaned, scope, body, config.Get(), kDatumDuplication);
}

/// A datum's scope must have as many nodes as its body has generic-naming cells.
void CleanNodesAgainstCells(const Cleaned& cleaned, Count& count) {
  if (IsSkippedType(cleaned.feature, false) || !IsADatum(cleaned.feature)) return;
  if (QORMfBRepUtils::IsElemWithScope(cleaned.feature, 0) != 1) return;
  QORBrpScope* scope = QORMfGNServices::GetScope(cleaned.feature, nullptr, 0);
  // No separate test of the scope follows. The call to GetNbNodes below relies on a null scope
  // giving no body here.
  const QORBody_var body = SingleBodyOf(scope);
  if (!body || !cleaned.graph) return;
  QORListValQORBaseUnknown_var cells;
  // The call both fills `cells` and returns their number, and only the number is used. A body with
  // 6 cells and a scope with 6 nodes ends the rule, while 5 nodes would go on to the report or the
  // rebuild.
  if (QORMfTopoServices::GetBodyGNCells(body, cells) == scope->GetNbNodes()) return;
  if (cleaned.action == QORMfBRepClean::Report) count.ko = true;
  // CleanTopoGN turns its errors into a failure code instead of letting them through, so the code
  // has to be copied into the count or CleanFeature would not learn of the failed rebuild.
  if (cleaned.action == QORMfBRepClean::Repair && FAILED(QORMfBRepClean::CleanTopoGN(cleaned.feature, scope, body, 0)))
    count.failed = true;
}

// The surplus active scopes are dealt with first, so that in a repair the later rules look up the
// feature's scope after the extra ones are deleted. Modes 6 and 14 lead only to the bridge rules,
// and a mode such as 1017 matches nothing here and is served by CleanFeature2.
void RunRules(const Cleaned& cleaned, Count& count) {
  if (InModes(cleaned.mode, {0, 1})) CleanActiveScopes(cleaned, count);
  if (InModes(cleaned.mode, {0, 2, 6, 14})) CleanBridges(cleaned, count);
  if (InModes(cleaned.mode, {0, 3})) CleanOwnScope(cleaned, count);
  if (InModes(cleaned.mode, {0, 5})) CleanPointDatum(cleaned, count);
  if (InModes(cleaned.mode, {0, 7})) CleanNodesAgainstCells(cleaned, count);
}

/// Deletes the invalid scopes of the graph when repairing; every one counts as suspect.
int CleanInvalidScopes(QORBrpGraph* graph, const QORIContainer_var& container, const QORIContainer_var& brep,
                       int action) {
  QORListPtrQORBrpScope scopes;
  const int found = QORMfGNServices::GetInvalidScopes(graph, As<QORINamingContext>(container), scopes);
  // Outside a repair the scopes are only counted, and the caller adds that number to its suspects.
  if (action != QORMfBRepClean::Repair || found <= 0) return found;
  QORMfTrace& out = QORMfTrace::trace;
  out << comWarning << " " << found << " Delete Scopes : [";
  WriteScopeList(out, scopes, nullptr, true, graph, QORMfBRepUtils::GetInternalBRepAccessFactory(brep));
  out << "]" << endl;
  return found;
}

QORMfCheckCode CleanContainerMembers(const QORIContainer_var& container, int mode, int action) {
  QORMfTrace& out = QORMfTrace::trace;
  // Only a part container leads to a BRep container and from there to the graph. For another kind
  // of container both stay empty and the loop over the members is not entered.
  const QORIPrtContainer_var part = As<QORIPrtContainer>(container);
  const QORIContainer_var brep = part ? part->GetBRepContainer() : QORIContainer_var();
  QORBrpGraph* graph = brep ? QORMfBRepUtils::GetGraph(brep) : nullptr;
  const QORListValQORBaseUnknown_var members = container->ListMembers(QORISpecObject::InterfaceName());
  int ko = 0, suspect = 0;
  if (brep && graph) {
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(brep);
    // The host lists count from 1, while CleanFeature is given a position counted from 0, hence
    // the minus one.
    for (int position = 1; position <= members.Size(); ++position) {
      const QORISpecObject_var member = As<QORISpecObject>(members[position]);
      if (!member) {
        // The code traced tells which member was null: the third one gives 10 * (3 - 1) = 20. The
        // loop then goes on with the next member.
        QORSysBftier(10 * (position - 1), "QORMfBRepClean::CleanContainer Feature nul, suivant", 0);
        continue;
      }
      const QORMfCheckCode code = QORMfBRepClean::CleanFeature(member, graph, factory, position - 1, mode, action);
      ko += code == MfCheckKO ? 1 : 0;
      suspect += code == MfCheckSuspect ? 1 : 0;
    }
    suspect += CleanInvalidScopes(graph, container, brep, action);
  }
  // KO outranks suspect: with one KO and five suspects the container is KO and only the KO line is
  // written.
  if (ko > 0) {
    out << comError << ko << " Features KO in Container  / " << members.Size() << " features " << endl;
    QORSysBftier(1000, kContainerFound, 0);
    return MfCheckKO;
  }
  if (suspect > 0) {
    out << comWarning << suspect << " Features suspects in Container  / " << members.Size() << " features " << endl;
    QORSysBftier(1100, kContainerFound, 0);
    return MfCheckSuspect;
  }
  out << comment << " ==>  Container OK  " << endl << leave << kContainerBanner << endl << endl;
  return MfCheckOK;
}

/// The generic-naming cells of the body among the scope's initiating cells, with their names.
bool KeptInitiatingCells(QORBrpScope* scope, const QORBody_var& body, QORListPtrQORCell& cells,
                         QORListValQORUnicodeString& names) {
  QORListValQORBaseUnknown_var initiating, gnCells;
  QORListValQORUnicodeString initiatingNames;
  QORMfGNServices::GetInitiatingScopeKey(scope, initiating, initiatingNames);
  QORMfTopoServices::GetBodyGNCells(body, gnCells);
  // Cells and names are matched by position, so lists of different lengths cannot be paired and
  // the caller must give up before it changes anything.
  if (initiating.Size() != initiatingNames.Size()) return false;
  for (int position = 1; position <= initiating.Size(); ++position) {
    auto* cell = CellOf(initiating[position]);
    if (!cell) continue;
    for (const QORBaseUnknown_var& gn : gnCells)
      if (gn.Get() == cell) {
        // Cell and name are appended together to keep the two lists parallel, in the order of the
        // initiating list. Initiating cells A, B, C named a, b, c on a body that holds only C and
        // A give A, C and a, c.
        cells.Append(cell);
        names.Append(initiatingNames[position]);
        break;
      }
  }
  return true;
}

}  // namespace

QORMfCheckCode QORMfBRepClean::CleanContainer(const QORIContainer_var& container, int mode, int action) {
  try {
    if (!container) {
      QORMfTrace::trace << comError << " Container : ***NullPointer*** " << endl;
      QORSysBftier(1500, kContainerFound, 0);
      return MfCheckKO;
    }
    return CleanContainerMembers(container, mode, action);
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError kind are turned into a result here; anything else thrown is
    // passed on to the caller. The other handlers of the clean follow the same rule.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // A clean broken off by an error has not done what it was asked: it is no success.
    QORMfTrace::trace << comment << comError << "Check Container " << endl << endl;
    thrown.Flush();
    return MfCheckKO;
  }
}

QORMfCheckCode QORMfBRepClean::CleanPart(const QORIContainer_var& container, int, int) {
  QORMfTrace& out = QORMfTrace::trace;
  try {
    out << endl << enter << kPartBanner;
    const QORIPrtContainer_var part = As<QORIPrtContainer>(container);
    if (part && part->GetPart()) out << "not yet implemented";
    out << leave << kPartBanner;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    out << comment << comError << "CleanPart " << endl << endl;
    thrown.Flush();
  }
  return MfCheckOK;
}

QORMfCheckCode QORMfBRepClean::CleanFeature(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                            QORBRepAccessFactory* factory, int position, int mode, int action) {
  if (!feature) {
    QORSysBftier(-333, kFound, 0);
    return MfCheckOK;
  }
  // Callers may pass no graph. CleanContainer fetches one for the whole container and hands it
  // down, so this lookup serves direct calls on a single feature.
  if (!graph) graph = QORMfGNServices::GetGraph(feature);
  Count count;
  QORMfCheckCode result = MfCheckOK;
  try {
    Cleaned cleaned{feature, graph, factory, mode, action};
    if (const auto stop = Prepare(cleaned, kFound, {-2000, -2100, -2200, 2250})) return *stop;
    RunRules(cleaned, count);
    // The coherence rules run whatever the mode, since CleanFeature2 sorts the modes by itself. It
    // gets `cleaned.factory` and not the parameter, so it works with what Prepare left in the
    // structure.
    const QORMfCheckCode next = CleanFeature2(feature, graph, cleaned.factory, position, mode, action);
    result = next == MfCheckKO || count.Failed() ? MfCheckKO : count.warning ? MfCheckSuspect : MfCheckOK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // A rule broken off by an error (a rebuilt scope that could not be made after the old one was deleted)
    // leaves the feature unclean: it is no success.
    QORMfTrace::trace << comment << comError << "Clean Feature " << endl << endl;
    thrown.Flush();
    result = MfCheckKO;
  }
  return result;
}

// Rebuilds the scope on a duplicate of its body in a fixed order: collect the named cells, get the
// configuration, duplicate, delete the old scope, create the new one. Each way out has its own
// code on the trail, so the number tells which step failed.
HRESULT QORMfBRepClean::CleanTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body,
                                    int) {
  const QORTrail trail{kTopoTrail};
  if (!feature || !scope || !body) return trail.Fail(9101);
  try {
    QORBrpGraph* graph = scope->GetGraph();
    if (!graph) return trail.Fail(9102);
    QORListPtrQORCell cells, outputs;
    QORListValQORUnicodeString names;
    // This must be done while the old scope exists, because the names are read from it. Only cells
    // that are still generic-naming cells of the body are kept.
    if (!KeptInitiatingCells(scope, body, cells, names)) return trail.Fail(91022);
    QORSoftwareConfiguration_var config;
    int toStore = 0;
    const HRESULT status = QORMfAlgoConfigServices::GetConfiguration(feature, config, toStore);
    if (FAILED(status)) return trail.Fail(9104);
    if (!config.Get()) return trail.Fail(9103);
    QORBody_var duplicate;
    // The inner handler gives a duplication error the same code as a null duplicate, 91041,
    // instead of the general 9120. In both cases the old scope has not been touched.
    try {
      duplicate = QORMfTopoServices::DuplicateBody(body, &cells, nullptr, QORGeoFactory_var(body->GetFactory()),
                                                   &outputs, nullptr, kScopeDuplication, config.Get(), 0);
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      return trail.Fail(91041);
    }
    if (!duplicate) return trail.Fail(91041);
    // The old scope goes only once there is a duplicate to replace its body; every earlier failure
    // leaves the feature as it was.
    QORMfGNServices::DeleteScope(QORISpecObject_var(), graph, scope, nullptr);
    QORListValQORBaseUnknown_var made;
    for (QORCell* cell : outputs) made.Append(QORBaseUnknown_var(cell));
    // The names were collected in the order of `cells`, while the nodes are made for `outputs`.
    // The pairing therefore rests on the duplication returning its cells in the order in which
    // they were given.
    if (!QORMfGNServices::CreateScopeAndNodes(feature, graph, made, names, duplicate)) return trail.Fail(9105);
    UpdateIfUpToDate(feature);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9120);
  }
}

HRESULT QORMfBRepClean::RestoreRefPlane(const QORISpecObject_var& feature, const QORMathPlane& plane, int& count) {
  // `count` tells the caller how many changes were made: 2 when an old scope was deleted and a new
  // one created, 1 when there was no old scope, and 1 as well when the creation failed after the
  // deletion.
  count = 0;
  const QORIMfScopeAccess_var access = As<QORIMfScopeAccess>(feature);
  if (!access) return E_FAIL;
  // Factory and body are declared outside the try so that the handler can still reach them and
  // remove a body already created when the error came.
  QORGeoFactory_var factory;
  QORBody_var body;
  try {
    factory = As<QORGeoFactory>(QORMfBRepUtils::GetGeoContainer(feature));
    if (!factory) return E_FAIL;
    const QORPlane_var surface =
        factory->CreatePlane(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection());
    body = QORMfTopoServices::CreateInternalBody(factory, QORGeometry_var(surface.Get()), nullptr);
    if (!body) return E_FAIL;
    // The new body exists by now, so a failure to create the plane or the body cannot cost the
    // feature its old scope.
    if (access->GetScope()) {
      ++count;
      access->DeleteScope();
    }
    // The call receives a second handle, so whatever it does to its argument, `body` still names
    // what the handler would have to remove.
    QORBody_var made = body;
    if (!access->CreateScopeAndNodes(made)) return E_FAIL;
    ++count;
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    if (factory && body) factory->Remove(body.Get());
    thrown.Flush();
    return E_FAIL;
  }
}
