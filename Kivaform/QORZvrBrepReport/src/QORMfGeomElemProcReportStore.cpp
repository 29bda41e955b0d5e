// Storing a geometrical element's procedural report into the part's naming graph once its kernel operation
// has run, and the operations that need no operands: the translation rule, the partial bridge and the
// report of an inactive feature.

#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORIZviModelEventsTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomGPReportDataOnProcReport.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfGeomElemProcReportBloc.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfTraceManip;

namespace {
/// Kinds of operands the journal check is told of.
enum OperandKind : int { RecordedAtCreation = 1, BuiltAtStore = 2 };

/// The mode of a store whose operands are handed to the host report again.
constexpr int kStoreWithOperands = 1;

/// Translation rules of the host's topological report: order type and reading.
struct TranslateRule {
  int orderType;
  int reading;
};
constexpr TranslateRule kKeepAsModification{27, 3};
constexpr TranslateRule kProcRules[] = {{0, 0}, {21, 5}, {21, 6}};

/// The graphic-property data of a store made for the feature.
QORHandle<QORMfGeomGPReportDataOnProcReport> NewGPReportData(const QORISpecObject_var& feature) {
  return QORHandle<QORMfGeomGPReportDataOnProcReport>(new QORMfGeomGPReportDataOnProcReport(feature));
}

/// The trace that follows the graphic-property data of reports.
constexpr const char* kGPTrace = "TRACES_ZVR_GP_EXPORT";

/// Whether a store brings the colours of the feature's nodes up to date through graphic-property data made
/// for it: when the feature keeps its colours on its nodes, and whenever the data's trace is on, which shows the
/// data made and its update asked for whatever the update finds. Otherwise the update has nothing to do, and
/// the data, which looks the part's configuration up as it is made, would be made at every store for nothing.
bool UpdatesNodesGP(const QORISpecObject_var& feature) {
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(feature)) return true;
  QORIZviModelEventsTrace* trace = nullptr;
  ZvrTraceObject::Invoke(kGPTrace, trace);
  // The trace's component, made for the asking, is let go of at once.
  return static_cast<bool>(QORHandle<QORIZviModelEventsTrace>::Adopt(trace));
}

/// The host report's naming type of a copy's naming type, 1 to 7; 0 for any other.
int HostNamingType(int namingType) {
  constexpr int kHostTypes[] = {3, 1, 4, 6, 5, 7, 8};
  return namingType >= 1 && namingType <= 7 ? kHostTypes[namingType - 1] : 0;
}

/// The copy's naming types that the versioning concerns: the copy by bridge marks its owner as versioned,
/// the copies for a synchronisation and for a replace fall back to naming by location on an owner that is not.
enum CopyNaming : int { ByBridge = 1, ForSynchro = 4, ForReplace = 5, WithRebuild = 7 };

/// The owner's mark of a versioned copy; 0 when set.
constexpr const char* kVersioningAttribute = "_ZVLVersioning";

/// An owner whose configuration attribute is there, valued or not, is versioned by its configuration.
bool VersionedByConfiguration(const QORISpecObject_var& owner) {
  const auto configuration = owner ? As<QORIAlgorithmConfiguration>(owner) : QORIAlgorithmConfiguration_var();
  QORMfConfigStatus status = QORMfConfigInvalid;
  if (!configuration || FAILED(configuration->GetConfigurationStatus(status))) return false;
  return status >= QORMfConfigNotValuated && status <= QORMfConfigValuated;
}

/// The feature whose geometry an inactive owner passes on, by its input description: none for a solid of
/// its own body, else the input it takes in its body (when that one is named in the owner's graph) or its
/// main input; a result reported on the feature that carries it passes on the main input's output.
QORISpecObject_var PassedOnSource(const QORISpecObject_var& owner, int boolOper, QORBrpGraph* graph) {
  const auto behavior = As<QORIMf3DBehavior>(owner);
  if (boolOper == 0 && behavior && SUCCEEDED(behavior->IsASolid())) return {};
  const auto description = As<QORIInputDescription>(owner);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Other;
  if (!description || FAILED(description->GetFeatureType(type))) return {};
  QORISpecObject_var input;
  if (type == QORIInputDescription::FeatureType_Creation) {
    input = InputFeatureOf(owner);
    const auto element = As<QORIGeometricalElement>(input);
    QORBrpScope* scope = element ? element->GetScope() : nullptr;
    if (!scope || !graph || scope->GetGraph() != graph) input = {};
  }
  if (type != QORIInputDescription::FeatureType_Modification && !input) return {};
  if (input) return input;
  QORBaseUnknown_var mainInput;
  description->GetMainInput(mainInput);
  const auto main = As<QORISpecObject>(mainInput);
  if (boolOper == 0 || !main || !As<QORIShapeInOutAccess>(main)) return main;
  return OutputFeatureOf(main);
}

/// Deletes the scope of the reported feature; a scope its element no longer finds is found in the graph by
/// the feature's number.
void DeleteReportedScope(const QORIMfScopeAccess_var& access, QORBrpGraph* graph) {
  if (access->GetScope()) return access->DeleteScope();
  if (!graph) return;
  const auto feature = As<QORISpecObject>(access);
  if (QORBrpScope* scope = QORMfGNServices::GetScope(QORMfBRepServices::GetDiezele(feature), graph))
    QORMfGNServices::DeleteAllActivesScope(feature, graph, scope, nullptr);
}

/// At the journal check level, the journal is judged against the result and the operands: those recorded
/// when the report was made come as the first list, those built for the store as the second.
void CheckJournalBeforeStore(const QORISpecObject_var& target, QORProcReport* report, QORReportNamingStructure* result,
                             QORReportAppliElt** operands, int nbOperands, int operandKind) {
  constexpr int kOperandsMode = 1;
  if (!QORMfBRepCheck::Check(QORMfBRepCheck::Journal)) return;
  if (operandKind == OperandKind::BuiltAtStore)
    QORMfBRepCheck::CheckJournalTopo(target, report, result, nullptr, 0, operands, nbOperands, kOperandsMode);
  else
    QORMfBRepCheck::CheckJournalTopo(target, report, result, operands, nbOperands, nullptr, 0, kOperandsMode);
}

/// When asked for, the scope just stored is checked against its body.
void CheckNamingAfterStore(const QORISpecObject_var& target, QORProcReport* report) {
  if (!QORMfBRepFLAGS::ACTIVATE_MFCHECK_TOPOGN_MACRO() || !QORMfBRepCheck::Check(QORMfBRepCheck::Naming)) return;
  int diagnosis = 0;
  QORMfBRepCheck::CheckTopoGN(target, nullptr, report->GetGraph(), QORBody_var(), diagnosis);
}

/// Operands built for one store, deleted with it; `items` is what the host report reads.
struct OwnedOperands {
  std::vector<std::unique_ptr<QORReportAppliElt>> owned;
  std::vector<QORReportAppliElt*> items;
  void Add(std::unique_ptr<QORReportAppliElt> operand) {
    items.push_back(operand.get());
    owned.push_back(std::move(operand));
  }
  QORReportAppliElt** Data() { return items.empty() ? nullptr : items.data(); }
  int Count() const { return static_cast<int>(items.size()); }
};
}  // namespace

HRESULT QORMfGeomElemProcReport::Store(const QORISpecObject_var& target, QORProcReport* report,
                                       QORReportNamingStructure* result, int mode, QORReportAppliElt** operands,
                                       int nbOperands, int operandKind, int withBridge) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::Store"};
  if (!report) return trail.Fail(3301);
  if (!result) return trail.Fail(3302);
  const auto owner = Owner();
  if (owner && (owner->IsSubTypeOf("Split") || owner->IsSubTypeOf("SewSurface")))
    report->GetTopReport()->SetTranslateRule(kKeepAsModification.orderType, kKeepAsModification.reading);
  QORReportAppliElt** given = mode == kStoreWithOperands ? operands : nullptr;
  const int count = mode == kStoreWithOperands ? nbOperands : 0;
  CheckJournalBeforeStore(target, report, result, operands, nbOperands, operandKind);
  if (withBridge)
    report->StoreWithBridge(result, given, count);
  else
    report->Store(result, given, count);
  CheckNamingAfterStore(target, report);
  QORMfGNServices::CheckNbNodesNbCellsofScope(report->GetGNlevel(), target, 1);
  return S_OK;
}

std::unique_ptr<QORMfReportNamingStructure> QORMfGeomElemProcReport::ResultNamingStructure(
    const QORISpecObject_var& target, const QORBaseUnknown_var& result) {
  const QORBaseUnknown_var feature = target;
  return std::make_unique<QORMfReportNamingStructure>(static_cast<long>(QORMfBRepServices::GetDiezele(feature)), result,
                                                      feature);
}

void QORMfGeomElemProcReport::TraceStore(int boolOper, const QORISpecObject_var& target, const QORBaseUnknown_var&) {
  if (!QORZvrBrepDump::Debug(DebugMask::Reports)) return;
  QORMfTrace::trace << "---> StoreProcReport (BoolOper : " << boolOper << " )  this : ";
  QORZvrBrepDump::DumpFTR(Owner(), 0);
  QORMfTrace::trace << " [feature ";
  QORZvrBrepDump::DumpFTR(target, 0);
  QORMfTrace::trace << " , scope ";
  QORZvrBrepDump::DumpFTR(target, 0);
  QORMfTrace::trace << " , body "
                    << "] "
                    << " <---" << endl;
}

// The old body of the target would be announced to its notifier and the B-rep accesses built on its scope
// dropped; the host's notifier has no such announcement and no B-rep container hands out access factories,
// so no access outlives its body here.
void QORMfGeomElemProcReport::InvalidateOldResult(const QORISpecObject_var&) {}

HRESULT QORMfGeomElemProcReport::PreStore_1(QORBaseUnknown_var& result, int mode, int boolOper,
                                            QORISpecObject_var& feature, int withBridge) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::PreStore_1"};
  if (!result) return trail.Fail(3101);
  const QORISpecObject_var target = GetReportedFeature(boolOper, feature);
  InvalidateOldResult(target);
  QORProcReport* report = GetCurrentProcReport();
  if (!report) return trail.Fail(3103);
  const auto resultNames = ResultNamingStructure(target, result);
  try {
    TraceStore(boolOper, target, result);
    if (mode == kStoreWithOperands && QORZvrBrepDump::Debug(DebugMask::Reports)) DumpProcReport(" NoCopy ");
    Store(target, report, resultNames.get(), mode, GetOperands(), GetNbOperands(), OperandKind::RecordedAtCreation,
          withBridge);
    InvalidateOldResult(target);
  } catch (const QORThrown&) {
    TraceFailureInReport(Owner(), __LINE__);
    InvalidateOldResult(target);
    DeleteProcReport();
    throw;
  }
  QORBrpGraph* graph = GetGraph();
  if (!graph) return trail.Fail(3111);
  resultNames->Check(graph);
  DeleteProcReport();
  QORMfBRepServices::Completed(target, Owner(), 0);
  if (!UpdatesNodesGP(target)) return S_OK;
  const auto colours = NewGPReportData(target);
  if (!colours) return trail.Fail(3102);
  colours->UpdateNodesGP(target);
  return S_OK;
}

HRESULT QORMfGeomElemProcReport::PreStore_2(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                                            const QORListValQORUnicodeString& keys, int boolOper,
                                            QORISpecObject_var& feature, int withBridge) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::PreStore_2"};
  const QORISpecObject_var target = GetReportedFeature(boolOper, feature);
  QORProcReport* report = GetCurrentProcReport();
  QORBrpGraph* graph = GetGraph();
  const auto fail = [&](int code) {
    DeleteProcReport();
    return trail.Fail(code);
  };
  if (!result) return fail(3201);
  if (specs.Size() != keys.Size()) return fail(3202);
  if (!graph) return fail(3204);
  if (!report) return fail(3205);
  QORSoftwareConfiguration* config = nullptr;
  GetCurrentConfig(config);
  InvalidateOldResult(target);
  const auto resultNames = ResultNamingStructure(target, result);

  const auto owner = Owner();
  const QORISpecObject_var input = InputFeatureOf(owner);
  QORBrpScope* inputScope = input ? QORMfGNServices::GetScope(input, nullptr, 0) : nullptr;
  if (inputScope && inputScope->GetGraph() != report->GetGraph()) RaiseForeignScope(input, __LINE__);
  OwnedOperands operands;
  QORMfReportNamingHelper helper(owner);
  for (int position = 1; position <= specs.Size(); ++position) {
    int keyUsed = 0;
    if (std::unique_ptr<QORMfReportNamingStructure> operand = helper.CreateNamingStructure(
            config, graph, specs[position], keys[position], result, feature, GetRZLJournalList(), keyUsed))
      operands.Add(std::move(operand));
  }
  try {
    TraceStore(boolOper, target, result);
    Store(target, report, resultNames.get(), kStoreWithOperands, operands.Data(), operands.Count(),
          OperandKind::BuiltAtStore, withBridge);
    InvalidateOldResult(target);
  } catch (const QORThrown&) {
    TraceFailureInReport(owner, __LINE__);
    DeleteProcReport();
    throw;
  }
  resultNames->Check(graph);
  QORMfBRepServices::Completed(target, Owner(), 0);
  DeleteProcReport();
  if (!UpdatesNodesGP(target)) return S_OK;
  const auto colours = NewGPReportData(target);
  if (!colours) return trail.Fail(3102);
  if (FAILED(colours->UpdateNodesGP(target))) return trail.Fail(4000);
  return S_OK;
}

HRESULT QORMfGeomElemProcReport::StoreProcReport(QORBaseUnknown_var& result) {
  QORISpecObject_var none;
  return StoreProcReport(result, kStoreWithOperands, 0, none);
}

HRESULT QORMfGeomElemProcReport::StoreProcReport(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                                                 const QORListValQORUnicodeString& keys, int boolOper,
                                                 QORISpecObject_var& feature) {
  return PreStore_2(result, specs, keys, boolOper, feature, 0);
}

HRESULT QORMfGeomElemProcReport::StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper,
                                                 QORISpecObject_var& feature) {
  return PreStore_1(result, mode, boolOper, feature, 0);
}

HRESULT QORMfGeomElemProcReport::StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper) {
  QORISpecObject_var none;
  return StoreProcReport(result, mode, boolOper, none);
}

HRESULT QORMfGeomElemProcReport::StoreProcReportWithBridge(QORBaseUnknown_var& result,
                                                           const QORListValQORBaseUnknown_var& specs,
                                                           const QORListValQORUnicodeString& keys, int boolOper,
                                                           QORISpecObject_var& feature) {
  return PreStore_2(result, specs, keys, boolOper, feature, 1);
}

HRESULT QORMfGeomElemProcReport::StoreProcReportWithBridge(QORBaseUnknown_var& result, int mode, int boolOper,
                                                           QORISpecObject_var& feature) {
  return PreStore_1(result, mode, boolOper, feature, 1);
}

HRESULT QORMfGeomElemProcReport::SetProcTranslateRule(int rule) {
  constexpr QORTrail trail{"Erreur QORMfGeomElemProcReport::SetProcTranslateRule"};
  QORProcReport* report = GetCurrentProcReport();
  if (!report) return trail.Fail(3001);
  QORTopoReport* topology = report->GetTopReport();
  if (!topology) return trail.Fail(3002);
  if (rule < 0 || rule >= static_cast<int>(std::size(kProcRules))) return trail.Fail(3012);
  if (rule == 0)
    topology->SetTranslateRule();
  else
    topology->SetTranslateRule(kProcRules[rule].orderType, kProcRules[rule].reading);
  return S_OK;
}

HRESULT QORMfGeomElemProcReport::StoreReportWithPartialBridge(const QORListValQORBaseUnknown_var&, int,
                                                              QORListPtrQORBrpObject&, QORListPtrQORBrpObject&) {
  constexpr QORTrail trail{"QORMfGeomElemProcReport::StoreReportWithPartialBridge"};
  return trail.Guard(9099, [this] {
    QORSysBftier(12345, "QORMfGeomElemProcReport::StoreReportWithPartialBridge on passe par ici", 0);
    // No partial bridge is ever stored. Answering success would leave the element without the copy it was
    // promised and its copy report open: the report is dropped and the store refused.
    DeleteProcReport();
    return E_FAIL;
  });
}

HRESULT QORMfGeomElemProcReport::StoreReportForInactive(int boolOper) {
  if (boolOper > 1) return E_FAIL;
  const auto owner = Owner();
  const auto properties = As<QORIMechanicalProperties>(owner);
  if (!properties || !properties->IsInactive()) return E_FAIL;
  const auto access = As<QORIMfScopeAccess>(GetReportedFeature(boolOper, QORISpecObject_var()));
  QORISpecObject_var source = PassedOnSource(owner, boolOper, GetGraph());
  if (!access) return E_FAIL;
  DeleteReportedScope(access, GetGraph());
  if (source) {
    try {
      access->CreateScopeAndNodesFromGeom(source);
    } catch (const QORThrown& thrown) {
      // A source whose naming cannot be copied leaves the element without a scope, as an inactive
      // element that passes nothing on.
      thrown.Flush();
    }
  }
  return S_OK;
}

void QORMfGeomElemProcReport::StoreReportInCopy(QORBaseUnknown_var& result, int namingType) {
  QORBrpGraph* graph = GetGraph();
  if (!graph) QORMfRaiseNull(kProcReportSource, L"Graph");
  const auto owner = Owner();
  InvalidateOldResult(owner);
  QORProcReport* report = GetCurrentProcReport();
  if (!report) return;
  const QORBaseUnknown_var ownerFeature = owner;
  const auto colours = NewGPReportData(owner);
  if (!colours) QORMfRaiseNull(kProcReportSource, L"QORMfGeomGPReportDataOnProcReport");
  report->SetQORGPReportData(colours.Get());
  const auto resultNames = ResultNamingStructure(owner, result);
  try {
    const int hostNamingType = CopyNamingType(namingType);
    colours->StoreGPInReport(ownerFeature, namingType, graph, report, GetOperands(), GetNbOperands(), 1);
    report->StoreInCopy(resultNames.get(), graph, hostNamingType);
    QORMfGNServices::CheckNbNodesNbCellsofScope(report->GetGNlevel(), owner, 1);
    if (QORZvrBrepDump::Debug(DebugMask::Reports)) {
      QORMfTrace::trace << "---> StoreReportInCopy Copy/Paste  this : ";
      QORZvrBrepDump::DumpFTR(owner, 0);
      QORMfTrace::trace << " [duplicated_body ";
      QORZvrBrepDump::DumpGEO(result);
      QORMfTrace::trace << " , "
                        << "NType"
                        << " : " << namingType << "] <---" << endl;
    }
    InvalidateOldResult(owner);
  } catch (const QORThrown&) {
    TraceFailureInReport(owner, __LINE__);
    report->SetQORGPReportData(nullptr);
    InvalidateOldResult(owner);
    DeleteProcReport();
    throw;
  }
  report->SetQORGPReportData(nullptr);
  colours->SynchroGPInReport(ownerFeature, namingType, graph, GetOperands(), GetNbOperands());
  DeleteProcReport();
  QORMfBRepServices::Completed(ownerFeature, 0);
  colours->UpdateNodesGP(ownerFeature);
  if (namingType == CopyNaming::WithRebuild) owner->MarkForRebuild();
  if (QORMfBRepCheck::Check(QORMfBRepCheck::Naming)) {
    int diagnosis = 0;
    QORMfBRepCheck::CheckTopoGN(owner, nullptr, graph, As<QORBody>(result), diagnosis);
  }
}

int QORMfGeomElemProcReport::CopyNamingType(int namingType) {
  if (namingType == CopyNaming::ByBridge) SetZVLVersioning();
  if ((namingType == CopyNaming::ForSynchro || namingType == CopyNaming::ForReplace) && !IsZVLVersioned())
    return QORProcReport::NamingWithLocation;
  return HostNamingType(namingType);
}

void QORMfGeomElemProcReport::SetZVLVersioning() {
  const auto owner = Owner();
  if (!owner || VersionedByConfiguration(owner)) return;
  const auto access = As<QORISpecAttrAccess>(owner);
  if (!access) return;
  if (!access->GetAttrKey(kVersioningAttribute))
    owner->AddAttribute(kVersioningAttribute, QORAttr::Integer, QORAttr::Neutral);
  if (const auto key = access->GetAttrKey(kVersioningAttribute)) access->SetInteger(key, 0);
}

bool QORMfGeomElemProcReport::IsZVLVersioned() {
  const auto owner = Owner();
  if (!owner) return false;
  if (VersionedByConfiguration(owner)) return true;
  const auto access = As<QORISpecAttrAccess>(owner);
  const auto key = AttributeKeyOf(access, kVersioningAttribute);
  return key && access->TestAttributeValue(key) && access->GetInteger(key) == 0;
}
