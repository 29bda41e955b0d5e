// The fast-run data of a procedural report: the operand scopes of the last report, matched to the parents
// of the feature's scope, their bodies, and the journal rebuilt from the graph.

#include "Kivaform/QORZvrBrepReport/QORMfGeomElemProcReportProtected.h"

#include <string>

#include "Host/Kernel/QORRZLJournalCompletion.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORProcReportServices.h"
#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORIMfProcReportPriv.h"

QOR_REGISTER(QORMfGeomElemProcReportProtected)
    .Kind(4)
    .Extends("GeometricalElement", "Sketch")
    .Answers<QORIMfProcReportProtected>();

namespace {

// One breadcrumb trail per worker. With the code left on it, a failure can be traced to a single
// test: 80xx for the fast run, 90xx for the old operation, 92xx for the validation, 95xx for the
// matching and 96xx for the journal. Keep new codes unique.
constexpr QORTrail kFastRunTrail{"QORMfGeomElemProcReportProtected::ComputeFastRunData"};
constexpr QORTrail kOldOperationTrail{"QORMfGeomElemProcReportProtected::ComputeDataOfOldOperation"};
constexpr QORTrail kMatchTrail{"QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents"};
constexpr QORTrail kValidateTrail{"QORMfGeomElemProcReportProtected::ValideListOldScopeInput"};
constexpr QORTrail kRecomputeTrail{"QORMfGeomElemProcReportProtected::GetBodiesAndRecomputeJournal"};

constexpr const char* kRefusedMessage = "Erreur qui annule tout, cf aussi code bftier";
constexpr const char* kImpossibleMessage = "Logique dixit, cf aussi code bftier";

/// A failure of one of the workers, with the code of its breadcrumb.
struct Refusal {
  int code;
};

// Leaves a worker from any depth of helper calls. Refusal is a plain struct, not a QORThrown, so a
// helper that refuses must run inside a try block that catches Refusal, as the five workers have.
[[noreturn]] void Refuse(int code) { throw Refusal{code}; }

// The scope's number is what identifies it across lists: the matching compares these numbers, and
// so does the search for replaced features.
std::uint32_t NumberOf(const QORBrpScope* scope) { return scope->GetIdentifier().GetULong32(); }

/// The body a scope is associated with; refuses with the codes for none and for another kind of object.
QORBody* RequiredBodyOf(const QORBrpScope* scope, int noneCode, int notABodyCode) {
  const QORBaseUnknown_var object = scope->GetAssociatedObject(1);
  if (!object) Refuse(noneCode);
  auto* body = dynamic_cast<QORBody*>(object.Get());
  if (!body) Refuse(notABodyCode);
  return body;
}

/// The scope of an operand of the report in the graph, when it belongs to that graph.
QORBrpScope* ScopeOfOperand(QORReportAppliElt* operand, QORBrpGraph* graph) {
  // The graph is compared again on the result, so an operand whose scope lies elsewhere counts as
  // having none, and AddReported refuses it.
  QORBrpScope* scope = OperandScopeIn(operand, graph);
  return scope && scope->GetGraph() == graph ? scope : nullptr;
}

/// " #number name", the end of the breadcrumbs of one feature.
std::string TraceSuffix(const QORISpecObject_var& feature) {
  if (!feature) return " #0 ";
  return " #" + std::to_string(QORZvlGNServices::GetDiezele(feature)) + " " + feature->GetName().ConvertToChar();
}

// Accepts null because the handlers call it even after the refusal for a missing fastRun.
void Tell(QORFastRunData* fastRun, const char* message) {
  if (fastRun) fastRun->SetMessage(QORString(message));
}

/// The scope's nodes that it made itself.
QORListPtrQORBrpObject CreatedNodes(const QORBrpScope* scope) {
  QORListPtrQORBrpObject created;
  // A scope also lists nodes that came from other scopes; the test on GetScope keeps those it
  // made.
  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All))
    if (node && node->GetScope() == scope) created.Append(node);
  return created;
}

/// A matched scope that holds a father of a node the scope made; 0 when none does.
int ValidatedByCreatedNodes(const QORBrpScope* scope, const QORListPtrQORBrpScope& matched, QORList<int>& valid) {
  // The first and strongest proof: a node made by the scope descends from a node of the matched
  // one. Positions proven are set to 1 in valid, and the later passes skip them. Counting up to
  // the full size is right here because the caller starts with every mark at 0.
  int count = 0;
  for (QORBrpObject* node : CreatedNodes(scope)) {
    if (!node) Refuse(9203);
    for (QORBrpObject* father : node->GetFathers()) {
      if (!father) Refuse(9203);
      for (int position = 1; position <= matched.Size(); ++position) {
        if (valid[position]) continue;
        if (!matched[position]) Refuse(9204);
        if (matched[position]->LocateMyNode(father)) {
          valid[position] = 1;
          if (++count == matched.Size()) return count;
        }
      }
    }
  }
  return count;
}

// The second proof, for scopes whose nodes were passed on unchanged: the matched scope holds one
// of the nodes the scope lists. The search stops once the count reaches left, the number still
// without proof.
int ValidatedBySharedNodes(const QORBrpScope* scope, const QORListPtrQORBrpScope& matched, QORList<int>& valid,
                           int left) {
  int count = 0;
  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
    if (!node) Refuse(9205);
    for (int position = 1; position <= matched.Size(); ++position) {
      if (valid[position]) continue;
      if (!matched[position]) Refuse(9206);
      if (matched[position]->LocateMyNode(node)) {
        valid[position] = 1;
        if (++count == left) return count;
      }
    }
  }
  return count;
}

// The last resort, when the graph gives no trace: a matched scope is accepted if it is itself one
// of the present operands, so old and new are the same. The breadcrumb packs both places: matched
// 2 found as operand 3 leaves -2003.
int ValidatedAsOperands(const QORListPtrQORBrpScope& operands, const QORListPtrQORBrpScope& matched,
                        QORList<int>& valid, int left) {
  int count = 0;
  for (int position = 1; position <= matched.Size() && count < left; ++position) {
    if (valid[position]) continue;
    if (!matched[position]) Refuse(9207);
    if (const int index = operands.Locate(matched[position])) {
      QORSysBftier(-(1000 * position + index), "QORMfGeomElemProcReportProtected::ValideListOldScopeInput old=new", 0);
      valid[position] = 1;
      ++count;
    }
  }
  return count;
}

/// The feature whose last report gives the old operation: that of the report's boolean operation, the
/// first one for the shape-result kind.
QORISpecObject_var ReportedFeatureOf(const QORIMfProcReportPriv_var& report, int kind) {
  int boolOper = 0;
  QORISpecObject_var featureRef;
  report->GetBoolOperAndFeatureRef(boolOper, featureRef);
  if (boolOper < 0) Refuse(9003);
  // The shape-result kind overrides the stored operation, so that GetReportedFeature gives the
  // output feature, or the owner when there is none.
  if (kind == 1) boolOper = 1;
  const QORISpecObject_var reported = report->GetReportedFeature(boolOper, featureRef);
  if (!reported) Refuse(9004);
  return reported;
}

/// The operand scopes of the old operation, each once, with their bodies and, when asked, their numbers.
class OldOperands {
 public:
  OldOperands(QORListPtrQORBody& bodies, std::unique_ptr<QORRawCollQORDIEZELE>* numbers)
      : bodies_(bodies), numbers_(numbers) {}

  // Keeps three lists in step: scopes, bodies and, when asked for, numbers. The same position
  // means the same operand in each, which ComputeFastRunData relies on. A repeated scope is
  // dropped before any list grows, so two operands on one scope count once.
  void Add(QORBrpScope* operand) {
    if (scopes_.Locate(operand)) return;
    scopes_.Append(operand);
    bodies_.Append(RequiredBodyOf(operand, 9013, 9014));
    if (numbers_) {
      // Created at the first operand, so the caller's pointer stays null when there are no
      // operands; that is why it is tested before use.
      if (!*numbers_) *numbers_ = std::make_unique<QORRawCollQORDIEZELE>();
      (*numbers_)->Append(NumberOf(operand));
    }
  }

  /// The scopes of the operands the report lists.
  void AddReported(const QORIMfProcReportPriv_var& report, QORBrpGraph* graph) {
    for (int position = 1; position <= report->GetNbOperands(); ++position) {
      QORReportAppliElt* operand = report->GetOperand(position);
      if (!operand) Refuse(9011);
      QORBrpScope* operandScope = ScopeOfOperand(operand, graph);
      if (!operandScope) Refuse(9012);
      Add(operandScope);
    }
  }

  /// The scopes of the shape feature itself and of the solid it gives out.
  void AddShapeAndResult(const QORISpecObject_var& feature, QORBrpGraph* graph) {
    const auto body = As<QORIShapeFeatureBody>(feature);
    const QORISpecObject_var resultOut = body ? body->GetResultOUT() : QORISpecObject_var();
    QORBrpScope* ownScope = QORMfGNServices::GetScope(feature, graph, 0);
    QORBrpScope* outScope = resultOut ? QORMfGNServices::GetScope(resultOut, graph, 0) : nullptr;
    // Both are required: with one scope missing, the operands could not be compared with the
    // parents one for one.
    if (!ownScope || !outScope) Refuse(9032);
    Add(ownScope);
    Add(outScope);
  }

  const QORListPtrQORBrpScope& Scopes() const { return scopes_; }

 private:
  QORListPtrQORBody& bodies_;
  std::unique_ptr<QORRawCollQORDIEZELE>* numbers_;
  QORListPtrQORBrpScope scopes_;
};

/// Whether the matched scopes leave enough trace in the scope: some without trace are accepted with a
/// breadcrumb, all without trace stop the computation.
bool TracesOfOperandsFound(QORBrpScope* scope, const QORListPtrQORBrpScope& operands,
                           const QORListPtrQORBrpScope& matched, int& status) {
  // Three outcomes: 0 unvalidated passes quietly; some, but fewer than the operands, pass with a
  // breadcrumb (1 out of 3 leaves -301); all of them set the status and return false, which the
  // caller reports as a success without data.
  int unvalidated = -1;
  if (FAILED(QORMfGeomElemProcReportProtected::ValideListOldScopeInput(scope, operands, matched, unvalidated)))
    Refuse(9024);
  if (unvalidated > 0 && unvalidated < operands.Size()) {
    QORSysBftier(-(operands.Size() * 100 + unvalidated),
                 "QORMfGeomElemProcReportProtected::ComputeDataOfOldOperation accepte scope sans traces", 0);
  } else if (unvalidated > 0) {
    status = QORMfGeomElemProcReportProtected::StatusNoTraceOfOperands;
    return false;
  }
  return true;
}

// Follows the order of matched, which is that of the operands, so input and operand bodies can
// later be paired by position.
void AppendBodiesOfInputs(const QORListPtrQORBrpScope& matched, QORListPtrQORBody& inputBodies) {
  for (QORBrpScope* input : matched) {
    if (!input) Refuse(9026);
    inputBodies.Append(RequiredBodyOf(input, 9027, 9028));
  }
}

/// The feature's configuration for the journal, the caller's; a default one when it has none.
QORSoftwareConfiguration_var JournalConfigurationOf(const QORISpecObject_var& feature) {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(feature, configuration, toStore);
  if (configuration) return configuration;
  return QORMake<QORSoftwareConfiguration>();
}

}  // namespace

QORISpecObject_var QORMfGeomElemProcReportProtected::Feature() { return As<QORISpecObject>(Identity()); }

bool QORMfGeomElemProcReportProtected::IsNoFastUpdate() {
  // Read once and kept for the life of the process, so setting the variable later has no effect.
  // Being defined is enough; its value is not looked at.
  static const bool noFastUpdate = QORGetEnv("NO_FAST_UPDATE_KIVA") != nullptr;
  return noFastUpdate;
}

// Pairs each body the last run used with the present body of the same operand, then adds the
// rebuilt journal, so that an update can reuse the old result. Returns 1 after a refusal. Zero
// does not by itself mean the data is filled: it is also returned when the fast run is switched
// off or impossible, and the message then tells which.
int QORMfGeomElemProcReportProtected::ComputeFastRunData(QORFastRunData* fastRun, int kind, int mode,
                                                         QORListValQORBaseUnknown_var* features) {
  const QORISpecObject_var feature = Feature();
  const std::string suffix = TraceSuffix(feature);
  std::unique_ptr<QORRZLJournalList> journal;
  try {
    if (!fastRun) Refuse(8001);
    if (fastRun->IsActive() == 0) Refuse(8002);
    if (IsNoFastUpdate()) {
      Tell(fastRun, "variable NO_FAST_UPDATE_KIVA activated");
      QORSysBftier(-9876, ("QORMfGeomElemProcReportProtected NO_FAST_UPDATE_KIVA activee" + suffix).c_str(), 0);
      return 0;
    }
    QORRawCollQORDIEZELE listed;
    // With a list of features, the numbers decide which inputs are replaced and mode is ignored.
    // Without one, mode 1 replaces all of them and any other mode replaces none.
    const bool byFeature = features && !features->IsEmpty();
    if (byFeature)
      for (const QORBaseUnknown_var& listedFeature : *features) {
        if (!listedFeature) Refuse(8031);
        listed.Append(QORZvlGNServices::GetDiezele(listedFeature));
      }
    std::unique_ptr<QORRawCollQORDIEZELE> numbers;
    QORListPtrQORBody inputs;
    QORListPtrQORBody operands;
    QORBody* previous = nullptr;
    int status = 0;
    const HRESULT computed =
        ComputeDataOfOldOperation(kind, byFeature ? &numbers : nullptr, inputs, operands, previous, journal, status);
    if (FAILED(computed)) Refuse(8003);
    // A non-zero status is not an error: the old operation was read correctly but cannot be
    // matched with the present one. The negated status is left in the breadcrumb.
    if (status != 0) {
      Tell(fastRun, kImpossibleMessage);
      QORSysBftier(-status, ("QORMfGeomElemProcReportProtected IMPOSSIBLE_FastRun" + suffix).c_str(), 0);
      return computed;
    }
    // From here on the lists are read in parallel, so a difference in length would pair bodies of
    // different operands.
    if (inputs.Size() != operands.Size()) Refuse(8004);
    if (inputs.IsEmpty()) Refuse(8005);
    if (byFeature && (!numbers || numbers->Size() != operands.Size())) Refuse(8032);

    QORListPtrQORBody kept;
    QORListPtrQORBody replaced;
    for (int position = 1; position <= inputs.Size(); ++position) {
      if (!inputs[position] || !operands[position]) Refuse(8006);
      fastRun->AddBodies(inputs[position], operands[position]);
      // For example, with operand numbers 12, 15, 18 and one listed feature numbered 15, the
      // second input goes to replaced and the other two to kept.
      const bool isReplaced = byFeature ? listed.Locate((*numbers)[position]) != 0 : mode == 1;
      (isReplaced ? replaced : kept).Append(inputs[position]);
    }
    // Each listed feature must have been found among the operands. Two listed and one found means
    // the caller asked to replace something the old operation did not use.
    if (byFeature && replaced.Size() != features->Size()) Refuse(8034);

    const auto report = As<QORIMfProcReportPriv>(feature);
    if (!report) Refuse(8010);
    QORSoftwareConfiguration* configuration = nullptr;
    report->GetCurrentConfig(configuration);
    if (!configuration) Refuse(8011);
    // Built on the kept inputs alone; the replaced ones are declared separately, and before Run,
    // so that it can take them into account.
    const auto completion = QORCreateRZLJournalCompletion(kept, previous, journal.get(), configuration);
    if (!completion) Refuse(8012);
    completion->SetReplacedInputs(replaced);
    completion->Run();
    fastRun->SetJournal(previous, journal.get(), 1);
    QORSysBftier(-1945, ("QORMfGeomElemProcReportProtected FastRunPossible" + suffix).c_str(), 0);
    return computed;
  } catch (const Refusal& refusal) {
    Tell(fastRun, kRefusedMessage);
    kFastRunTrail.Leave(refusal.code);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    Tell(fastRun, kRefusedMessage);
    kFastRunTrail.Leave(8099);
  }
  return 1;
}

// Finds the result scope of the last run, collects the present operands, matches them with the
// scope's parents and rebuilds the journal from that. Two kinds of stop must be told apart: a
// failed HRESULT for inconsistent data, and success with a non-zero status when no fast run is
// possible. In the second case the lists may already be partly filled.
HRESULT QORMfGeomElemProcReportProtected::ComputeDataOfOldOperation(
    int kind, std::unique_ptr<QORRawCollQORDIEZELE>* numbers, QORListPtrQORBody& inputBodies,
    QORListPtrQORBody& operandBodies, QORBody*& previousBody, std::unique_ptr<QORRZLJournalList>& journal,
    int& status) {
  // All outputs are reset before the first test, so an early stop leaves nothing from a previous
  // call. The status must start at 0, as the matching below writes it only when it gives up.
  inputBodies.RemoveAll();
  operandBodies.RemoveAll();
  previousBody = nullptr;
  journal.reset();
  status = 0;
  try {
    const QORISpecObject_var feature = Feature();
    if (!feature) Refuse(9001);
    if (kind >= 2) Refuse(9031);
    const auto report = As<QORIMfProcReportPriv>(feature);
    if (!report) Refuse(9002);
    const QORISpecObject_var reported = ReportedFeatureOf(report, kind);
    QORSoftwareConfiguration* configuration = nullptr;
    report->GetCurrentConfig(configuration);
    if (!configuration) Refuse(9005);

    QORBrpScope* scope = QORMfGNServices::GetScope(reported, nullptr, 0);
    // No scope means there is no earlier result in the graph to start from, which is a status and
    // not a failure.
    if (!scope) {
      status = StatusNoScope;
      return S_OK;
    }
    QORBrpGraph* graph = scope->GetGraph();
    if (!graph) Refuse(9007);
    previousBody = RequiredBodyOf(scope, 9008, 9009);

    OldOperands operands(operandBodies, numbers);
    // Kind 0 takes the operands listed in the report. The shape-result kind takes the feature's
    // own scope and that of its result instead.
    if (kind == 0)
      operands.AddReported(report, graph);
    else
      operands.AddShapeAndResult(feature, graph);

    QORListPtrQORBrpScope matched;
    const HRESULT matching = GlobalComputeOldScopeInputByParents(graph, scope, operands.Scopes(), matched, status);
    if (FAILED(matching)) Refuse(9021);
    if (status != 0) return matching;
    // Checked before the bodies are collected, as matching by number or by elimination does not
    // prove that the scope really used these parents.
    if (!TracesOfOperandsFound(scope, operands.Scopes(), matched, status)) return S_OK;
    AppendBodiesOfInputs(matched, inputBodies);
    journal = std::make_unique<QORRZLJournalList>(configuration);
    // Receives the matched parents rather than the present operands: the journal describes what
    // happened in the old run.
    const HRESULT rebuilt = QORProcReportServices::ComputeOldJournal(matched, scope, configuration, journal.get(), 0);
    if (FAILED(rebuilt)) Refuse(9030);
    return rebuilt;
  } catch (const Refusal& refusal) {
    return kOldOperationTrail.Fail(refusal.code);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kOldOperationTrail.Fail(9099);
  }
}

// Fills matched so that position i holds the parent for operand i, whatever order the parents come
// in. With parents 12, 15, 18 and operands 15, 12, 20, the first two take parents 2 and 1 by
// number, and the last one gets parent 3 by elimination. On success with status 0, no place in
// matched is null.
HRESULT QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents(QORBrpGraph* graph, QORBrpScope* scope,
                                                                              const QORListPtrQORBrpScope& operands,
                                                                              QORListPtrQORBrpScope& matched,
                                                                              int& status) {
  matched.RemoveAll();
  try {
    if (!graph || !scope || operands.IsEmpty()) Refuse(9501);
    const QORListPtrQORBrpScope parents = scope->GetListScopesParents();
    if (parents.IsEmpty()) {
      status = StatusNoParentScope;
      return S_OK;
    }
    // An operand added or removed since the last run rules out a one-to-one pairing, so nothing is
    // tried.
    if (parents.Size() != operands.Size()) {
      status = StatusParentCountDiffers;
      return S_OK;
    }
    QORList<int> taken;
    // Both lists are filled to full size up front, because the loops below write by position:
    // taken marks the parents in use, and a null in matched marks an operand still without one.
    for (int position = 1; position <= parents.Size(); ++position) {
      taken.Append(0);
      matched.Append(nullptr);
    }
    int left = operands.Size();
    for (int position = 1; position <= operands.Size(); ++position) {
      if (!operands[position]) Refuse(9502);
      for (int index = 1; index <= parents.Size(); ++index) {
        // A parent is given out once, so two operands can't share it even if their numbers are
        // equal.
        if (taken[index]) continue;
        if (!parents[index]) Refuse(9503);
        if (NumberOf(parents[index]) != NumberOf(operands[position])) continue;
        if (matched[position]) Refuse(9504);
        matched[position] = parents[index];
        taken[index] = 1;
        --left;
        break;
      }
    }
    if (left == 0) return S_OK;
    // With two or more left over, any pairing would be a guess; with exactly one, a single choice
    // remains.
    if (left > 1) {
      status = StatusSeveralUnmatched;
      return S_OK;
    }
    // As the sizes are equal, one empty place in matched implies one free parent, and Locate finds
    // their positions. The pair is kept in the breadcrumb: place 3 with parent 3 leaves -3003.
    const int empty = matched.Locate(nullptr);
    const int parent = taken.Locate(0);
    if (!empty || !parent) Refuse(9505);
    matched[empty] = parents[parent];
    QORSysBftier(-(1000 * empty + parent),
                 "QORMfGeomElemProcReportProtected::GlobalComputeOldScopeInputByParents rattrapLast", 0);
    return S_OK;
  } catch (const Refusal& refusal) {
    return kMatchTrail.Fail(refusal.code);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kMatchTrail.Fail(9499);
  }
}

// Counts the matched scopes for which no link to the scope is found, trying three proofs from the
// strongest to the weakest. Each pass looks only at what the previous ones left. The count is
// written at the very end, so -1 on return means the check did not finish.
HRESULT QORMfGeomElemProcReportProtected::ValideListOldScopeInput(QORBrpScope* scope,
                                                                  const QORListPtrQORBrpScope& operands,
                                                                  const QORListPtrQORBrpScope& matched,
                                                                  int& unvalidated) {
  unvalidated = -1;
  try {
    if (!scope) Refuse(9201);
    QORList<int> valid;
    for (int position = 1; position <= matched.Size(); ++position) valid.Append(0);
    int left = matched.Size();
    // Guarded, like the passes below, so that an empty list or a fully proven one skips the search
    // through the nodes.
    if (left > 0) left -= ValidatedByCreatedNodes(scope, matched, valid);
    if (left > 0) left -= ValidatedBySharedNodes(scope, matched, valid, left);
    if (left > 0) left -= ValidatedAsOperands(operands, matched, valid, left);
    unvalidated = left;
    return S_OK;
  } catch (const Refusal& refusal) {
    return kValidateTrail.Fail(refusal.code);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    unvalidated = -1;
    return kValidateTrail.Fail(9299);
  }
}

// Rebuilds the journal straight from the scope's parents, without matching them to the present
// operands, and gives out the bodies on both sides of the operation. The bodies are borrowed from
// their scopes, and are to be used only when the call succeeds.
HRESULT QORMfGeomElemProcReportProtected::GetBodiesAndRecomputeJournal(QORRZLJournalList* journal,
                                                                       QORListPtrQORBody& bodies, QORBody*& body,
                                                                       int complete, int topologyType) {
  body = nullptr;
  bodies.RemoveAll();
  try {
    const QORISpecObject_var feature = Feature();
    const QORSoftwareConfiguration_var configuration = JournalConfigurationOf(feature);
    if (!configuration) Refuse(9601);
    QORBrpScope* scope = feature ? QORMfGNServices::GetScope(feature, nullptr, 0) : nullptr;
    if (!scope) Refuse(9603);
    // Checked before the value reaches the journal computation; the other journal rebuild in this
    // class passes a plain 0 there.
    if (topologyType != QORBrpScope::Cells && topologyType != QORBrpScope::Domains && topologyType != QORBrpScope::All)
      Refuse(9606);
    const QORListPtrQORBrpScope parents = scope->GetListScopesParents();
    // Tolerated with a breadcrumb: an old feature may have no recorded parents. The journal is
    // still computed, but the completion at the end is skipped.
    if (parents.IsEmpty())
      QORSysBftier(-1492,
                   "QORMfGeomElemProcReportProtected::GetBodiesAndRecomputeJournal liste parents vide: normal si "
                   "feature assez vieux",
                   0);
    const HRESULT rebuilt =
        QORProcReportServices::ComputeOldJournal(parents, scope, configuration.Get(), journal, topologyType);
    if (FAILED(rebuilt) || !journal) Refuse(9604);
    // The scopes hold their bodies, so the pointers handed out stay valid as long as they do.
    body = AssociatedBodyOf(scope).Get();
    for (QORBrpScope* parent : parents) {
      // A parent without a body is passed over, so bodies can be shorter than the list of parents
      // and the two must not be paired by position.
      QORBody* parentBody = AssociatedBodyOf(parent).Get();
      if (parentBody) bodies.Append(parentBody);
      // A body taken out of its factory has been deleted by the kernel.
      if (parentBody && !parentBody->GetFactory()) {
        QORSysBftier(-13579,
                     "QORMfGeomElemProcReportProtected::GetBodiesAndRecomputeJournal Scope parent avec Body "
                     "suppressed, cas detecte sur MultiPad",
                     0);
        Refuse(9605);
      }
    }
    // The completion needs input bodies to work from, hence the test on the parents. A value other
    // than 1 leaves the journal as the graph gave it.
    if (complete == 1 && !parents.IsEmpty()) {
      const auto completion = QORCreateRZLJournalCompletion(bodies, body, journal, configuration.Get());
      if (!completion) Refuse(9610);
      completion->Run();
    }
    return rebuilt;
  } catch (const Refusal& refusal) {
    return kRecomputeTrail.Fail(refusal.code);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kRecomputeTrail.Fail(9699);
  }
}
