// Opening a geometrical element's procedural report: the host report of a bloc, its operands, the reports
// of a copy and of a datum, and the debug dump.

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfGeomElemProcReportBloc.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

using namespace QORMfTraceManip;

namespace {
// Walks from the owner to its container, then to that container's relatives, and keeps the
// geometry one. A break at any link (no owner, no relatives, a failed query) gives an empty handle
// rather than a raise, which GetGeoFactory turns into E_FAIL.
QORGeoFactory_var GeoFactoryOf(const QORISpecObject_var& owner) {
  const auto container = owner ? owner->GetFeatContainer() : QORIContainer_var();
  const auto relatives = As<QORITriContRelatives>(container);
  QORIContainer_var specification, geometry, brep;
  if (!relatives || FAILED(relatives->GetRelatives(specification, geometry, brep))) return {};
  return As<QORGeoFactory>(geometry);
}

/// One operand line of the dump: its scope's feature and the tag of its geometry.
void DumpOperand(QORReportAppliElt* element, QORBrpGraph* graph) {
  auto& trace = QORMfTrace::trace;
  trace << "    Operand " << (QORZvrBrepDump::FullMode() ? "" : "         ");
  if (QORZvrBrepDump::FullMode()) trace << static_cast<const void*>(element);
  trace << " : ";
  // An element of another class, or a dump without a graph, gets the short line: the prefix and
  // the line end, with no bracketed part.
  auto* operand = dynamic_cast<QORReportNamingStructure*>(element);
  if (graph && operand) {
    QORBrpScope* scope = operand->GetScope();
    trace << " [";
    // The key and the feature are printed for a scope of the dumped graph; a scope of another
    // graph is shown as NULL, exactly like an absent one.
    if (scope && scope->GetGraph() == graph) {
      // A scope can outlive the loading of its feature, so a failed lookup is traced with the
      // scope's key and a marker instead of being treated as an error.
      const auto owner = As<QORISpecObject>(QORMfBRepServices::FindFeature(scope, 1));
      if (owner)
        QORZvrBrepDump::DumpFTR(owner, 0);
      else
        trace << "#" << static_cast<long>(scope->GetKey()) << " ###NotLoaded### ";
      if (QORZvrBrepDump::FullMode()) trace << ", *" << static_cast<unsigned int>(scope->GetKey());
    } else {
      trace << "NULL";
    }
    const QORBaseUnknown_var geometry = operand->GetGeometry();
    const char* kind = "tag";
    // These tests are not exclusive and the last one that holds wins: an object that passes both
    // the cell and the geometry tests is printed as "geometry", and one that passes none stays
    // "tag".
    if (CellOf(geometry)) kind = "cell";
    if (dynamic_cast<QORBody*>(geometry.Get())) kind = "body";
    if (dynamic_cast<QORGeometry*>(geometry.Get())) kind = "geometry";
    trace << " , " << kind << " : ";
    // A zero tag means there is no number to print for the geometry itself, so the line falls back
    // to the tag of the scope's body, or to NULL when there is no scope or no body.
    if (const int tag = QORMfTopoServices::GetTag(geometry)) {
      trace << tag;
    } else {
      const QORBody_var body = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
      trace << "body"
            << " : ";
      if (body)
        trace << QORMfTopoServices::GetTag(body);
      else
        trace << "NULL";
    }
    trace << "]";
  }
  trace << endl;
}
}  // namespace

// Gives null, not a raise, when the owner is missing or has no container; CreateProcReport and
// DumpProcReport each test for that and raise themselves.
QORBrpGraph* QORMfGeomElemProcReport::GetGraph() {
  const auto owner = Owner();
  const auto container = owner ? owner->GetFeatContainer() : QORIContainer_var();
  return container ? QORMfGNServices::GetGraph(container) : nullptr;
}

// Makes the report and stores it with its configuration as the current ones, so a bloc must have
// been pushed before the call. A null config means asking the configuration services for the
// owner's; if they give none, null is returned before anything is stored. The returned pointer is
// a plain view: ownership goes to SetCurrentProcReport.
QORProcReport* QORMfGeomElemProcReport::CreateInternalProcReport(QORSoftwareConfiguration* config, QORBrpGraph* graph,
                                                                 QORReportAppliElt** operands, int nbOperands,
                                                                 int* keyIndices, int nbKeyIndices) {
  QORSoftwareConfiguration_var asked;
  if (!config) {
    int isNew = 0;
    QORMfAlgoConfigServices::GetConfiguration(Owner(), asked, isNew);
    if (!asked) return nullptr;
    config = asked.Get();  // the handle and the bloc hold it from here
  }
  SetCurrentConfig(config);
  auto made = std::make_unique<QORProcReport>(config, graph, operands, nbOperands, keyIndices, nbKeyIndices);
  // Taken before the move below, which empties the unique_ptr but leaves the report at the same
  // address.
  QORProcReport* report = made.get();
  if (listExtractedNodes_.Size() > 0) report->SetListExtractedNodesToReportData(listExtractedNodes_);
  SetCurrentProcReport(std::move(made));
  return report;
}

void QORMfGeomElemProcReport::CreateProcReport(const QORListValQORBaseUnknown_var& specs,
                                               const QORListValQORUnicodeString& keys, int boolOper,
                                               QORISpecObject_var& feature) {
  // The null configuration makes CreateInternalProcReport look up the owner's.
  CreateProcReport(nullptr, specs, keys, boolOper, feature);
}

// Specs and keys are parallel lists: the key at position 2 belongs to the spec at position 2,
// hence the size check. The work is left to RecordOperands so that a failure at any step of it
// passes through the single handler below.
void QORMfGeomElemProcReport::CreateProcReport(QORSoftwareConfiguration* config,
                                               const QORListValQORBaseUnknown_var& specs,
                                               const QORListValQORUnicodeString& keys, int boolOper,
                                               QORISpecObject_var& feature) {
  // Pushed first because the configuration, the report and the operands recorded afterwards all go
  // to the current bloc.
  PushProcReportBloc();
  AssumeInReport(specs.Size() == keys.Size(), "nbSpecs == Keys.Size()", __LINE__);
  QORBrpGraph* graph = GetGraph();
  if (!graph) QORMfRaiseNull(kProcReportSource, L"Graph");
  // A half-recorded report must not stay current, so it is deleted before the same exception goes
  // on to the caller. The failure is traced before the deletion, while the report still exists.
  try {
    RecordOperands(config, graph, specs, keys, boolOper, feature);
  } catch (const QORThrown&) {
    TraceFailureInReport(Owner(), __LINE__);
    DeleteProcReport();
    throw;
  }
}

// Works in three steps: an empty report is made to settle the configuration, the operands are
// added to the bloc one by one, and the finished arrays are handed to the report at the end.
void QORMfGeomElemProcReport::RecordOperands(QORSoftwareConfiguration* config, QORBrpGraph* graph,
                                             const QORListValQORBaseUnknown_var& specs,
                                             const QORListValQORUnicodeString& keys, int boolOper,
                                             QORISpecObject_var& feature) {
  QORProcReport* report = CreateInternalProcReport(config, graph, nullptr, 0, nullptr, 0);
  SetBoolOperAndFeatureRef(boolOper, feature);
  // Read back from the bloc because config may have been null on entry; the naming helper below
  // needs the configuration really in use.
  QORSoftwareConfiguration* current = nullptr;
  GetCurrentConfig(current);
  if (!report) QORMfRaiseNull(kProcReportSource, L"CurrentProcReport");
  report->SetGraph(graph);

  const auto owner = Owner();
  const QORISpecObject_var input = InputFeatureOf(owner);
  // The input feature counts as an operand for operation 0 alone. For the other operations it is
  // still passed to the helper, but not recorded here.
  const bool inputIsOperand = boolOper == 0 && input;
  // This is an upper bound. With three specs and an input, four places are reserved; if one spec
  // is null, three operands are recorded and the counts passed on at the end say three.
  AllocateOperands(specs.Size() + (inputIsOperand ? 1 : 0));
  if (inputIsOperand) {
    // An input without a scope is left out silently, but one whose scope lies in another graph
    // raises, since a report refers to a single graph.
    if (QORBrpScope* scope = QORMfGNServices::GetScope(input, nullptr, 0)) {
      if (scope->GetGraph() != graph) RaiseForeignScope(input, __LINE__);
      AddOperand(std::make_unique<QORMfReportNamingStructure>(scope, owner));
    }
  }
  QORMfReportNamingHelper helper(owner);
  for (int position = 1; position <= specs.Size(); ++position) {
    // Skipping a null spec keeps the pairing intact, because specs and keys are read with the same
    // 1-based position.
    if (!specs[position]) continue;
    int keyUsed = 0;
    std::unique_ptr<QORMfReportNamingStructure> operand = helper.CreateNamingStructure(
        current, graph, specs[position], keys[position], input, feature, GetRZLJournalList(), keyUsed);
    if (!operand) continue;
    // The count returned includes the new operand, while key indices start from 0. If the input
    // took the first place, the first spec gives count 2 and, when its key was used, index 1 is
    // recorded.
    const int count = AddOperand(std::move(operand));
    if (keyUsed) AddOperandKeyIndex(count - 1);
  }
  if (QORZvrBrepDump::Debug(DebugMask::Reports)) {
    QORMfTrace::trace << "---> CreateProcReport (BoolOper : " << boolOper << " )  this : ";
    QORZvrBrepDump::DumpFTR(owner, 0);
    QORMfTrace::trace << " <---" << endl;
    DumpProcReport("");
  }
  // Done last, once both arrays are complete: the report was made with no operands and no key
  // indices.
  report->SetOperands(GetOperands(), GetNbOperands(), GetOperandKeyIndices(), GetNbOperandKeyIndices());
}

HRESULT QORMfGeomElemProcReport::CreateReport(QORBaseUnknown_var& startPoint) {
  return CreateReport(nullptr, startPoint);
}

// Records a copy with a single operand, the scope of the feature it was copied from. The first
// three refusals come before the push, so they leave the blocs as they were. The graph is that of
// the copied feature's scope, not one looked up through the owner.
HRESULT QORMfGeomElemProcReport::CreateReport(QORSoftwareConfiguration* config, QORBaseUnknown_var& startPoint) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::CreateReport"};
  if (!startPoint) return trail.Fail(4150);
  const auto copied = As<QORISpecObject>(startPoint);
  QORBrpScope* scope = QORMfGNServices::GetScope(copied, nullptr, 0);
  if (!scope) return trail.Fail(4151);
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) return trail.Fail(4152);
  PushProcReportBloc();
  const auto owner = Owner();
  AllocateOperands(1);
  AddOperand(std::make_unique<QORMfReportNamingStructure>(scope, owner));
  if (QORZvrBrepDump::Debug(DebugMask::Reports)) {
    QORMfTrace::trace << "---> CreateReport Copy/Paste  this : ";
    QORZvrBrepDump::DumpFTR(owner, 0);
    QORMfTrace::trace << " [startPoint ";
    QORZvrBrepDump::DumpFTR(copied, 0);
    QORMfTrace::trace << "] <---" << endl;
    DumpProcReport(" ");
  }
  // Unlike RecordOperands, the operand is already known here, so it is given at construction and
  // no later SetOperands is needed. No key indices apply to a copy.
  if (!CreateInternalProcReport(config, graph, GetOperands(), GetNbOperands(), nullptr, 0)) return trail.Fail(4154);
  return S_OK;
}

// A datum depends on nothing else, so its report has no operands and takes its graph from the
// owner's own scope. As in CreateReport, a missing scope or graph is refused before a bloc is
// pushed.
HRESULT QORMfGeomElemProcReport::CreateReportForDatum(QORSoftwareConfiguration* config) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::CreateReportForDatum"};
  const auto owner = Owner();
  QORBrpScope* scope = QORMfGNServices::GetScope(owner, nullptr, 0);
  if (!scope) return trail.Fail(4051);
  QORBrpGraph* graph = scope->GetGraph();
  if (!graph) return trail.Fail(4052);
  PushProcReportBloc();
  if (QORZvrBrepDump::Debug(DebugMask::Reports)) {
    QORMfTrace::trace << "---> CreateReport Copy/Paste  this : ";
    QORZvrBrepDump::DumpFTR(owner, 0);
    QORMfTrace::trace << " [startPoint ";
    QORZvrBrepDump::DumpFTR(owner, 0);
    QORMfTrace::trace << "] <---" << endl;
    DumpProcReport(" ");
  }
  // A datum whose report could not be made has nothing to store: say so rather than succeed.
  return CreateInternalProcReport(config, graph, nullptr, 0, nullptr, 0) ? S_OK : E_FAIL;
}

// Tells which feature carries the result of the operation: the owner for 0 and 3, the output
// feature for 1 (the owner if it has none), and the feature passed in for 2, which must then be
// set. Another value raises. The fast-run code calls this with 1 for the shape-result kind,
// whatever the report stored.
QORISpecObject_var QORMfGeomElemProcReport::GetReportedFeature(int boolOper, const QORISpecObject_var& feature) {
  switch (boolOper) {
    case 0:
    case 3:
      return Owner();
    case 1: {
      const auto out = OutputFeatureOf(Owner());
      return out ? out : Owner();
    }
    case 2:
      AssumeInReport(static_cast<bool>(feature), "!!feature", __LINE__);
      return feature;
    default:
      RaiseInternalInReport(QORUnicodeString(L"invalid BoolOper"), __LINE__);
  }
}

// The argument is overwritten in both cases, and is empty when E_FAIL is returned.
HRESULT QORMfGeomElemProcReport::GetGeoFactory(QORGeoFactory_var& factory) {
  factory = GeoFactoryOf(Owner());
  return factory ? S_OK : E_FAIL;
}

// Although meant for debugging, this raises when the owner has no graph, because the operand lines
// compare scopes against it.
void QORMfGeomElemProcReport::DumpProcReport(const char* label) {
  auto& trace = QORMfTrace::trace;
  trace << enter << " DumpProcReport : " << label << endl;
  trace << " feature : ";
  QORZvrBrepDump::DumpFTR(Owner(), 0);
  trace << endl;
  QORBrpGraph* graph = GetGraph();
  if (!graph) QORMfRaiseNull(kProcReportSource, L"Graph");
  trace << comment << "NbProcReportBloc : " << nbProcReportBloc_ << endl;
  if (nbProcReportBloc_ != 0) trace << comment << "CurrentProcReportBloc_ : " << currentProcReportBloc_ << endl;
  for (int index = 0; index < currentProcReportBloc_; ++index) {
    trace << "------- debut bloc : " << index << " -----------" << endl;
    const BlocReport* bloc = procReportBlocs_[static_cast<size_t>(index)].get();
    if (!bloc) {
      trace << "    bloc NULL" << endl;
    } else {
      trace << "    bloc             : " << static_cast<const void*>(bloc) << endl;
      trace << "    CurentProcReport : " << static_cast<const void*>(bloc->currentProcReport.get()) << endl;
      if (bloc->currentConfig)
        trace << "    CurentConfig     : " << static_cast<const void*>(bloc->currentConfig.Get()) << endl;
      trace << "    maxOperands     : " << bloc->maxOperands << endl;
      trace << "    nbOperands       : " << bloc->nbOperands << endl;
      if (bloc->operands.empty()) trace << "    Operands         : NULL" << endl;
      // Bounded by the recorded count, not by maxOperands, as places can be reserved and left
      // unused.
      for (int operand = 0; operand < bloc->nbOperands; ++operand)
        DumpOperand(bloc->operands[static_cast<size_t>(operand)], graph);
      trace << "    nbOperandKeyIndices       : " << bloc->nbOperandKeyIndices << endl;
      for (int key = 0; key < bloc->nbOperandKeyIndices; ++key)
        trace << "    Key Indice : " << bloc->operandKeyIndices[static_cast<size_t>(key)] << endl;
    }
    trace << "------- fin bloc : " << index << " -----------" << endl;
  }
  trace << leave << " DumpProcReport : " << label << endl;
}
