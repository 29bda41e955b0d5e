// What the report data does around a store: recording the operands' colours before a copy is stored,
// synchronising colours and attributes after it, and bringing the feature's nodes up to date after every
// store.

#include <memory>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpScopeSorter.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportNamingStructure.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfGeomGPReportDataOnProcReport.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_EXPORT";
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
/// The priority of the colours of the operands once one operand's colours are synchronised on sub-elements.
constexpr int kSubElementsPriority = 60;
/// The synchronisation mode of a copy/paste: the applicative attributes, with the source stamped after.
constexpr int kCopyPasteSynchroMode = 2;

/// Naming types of a copy whose colours go with it: the others name nothing the colours could follow.
bool CarriesColours(int namingType) { return namingType == 1 || namingType == 4 || namingType == 5 || namingType == 6; }

/// The tens digit of the scope-sorter switch, read once.
int ScopeSorterDigit() {
  // The tens digit is isolated by dividing and taking the remainder: a switch of 213 gives 21,
  // then 1, while 7 gives 0. The static keeps the first answer for the life of the process, so a
  // later change of the switch has no effect here.
  static const int digit = (QORMfBRepFLAGS::ZVR_ACTIVE_SCOPESORTER_ISSYNCHRO() / 10) % 10;
  return digit;
}

/// Whether the node carries a colour or opacity of somebody's.
bool HasGraphicOwner(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  // Any answer but S_OK counts as no attribute, success codes such as S_FALSE included, so the
  // attribute below is read only after a full success.
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return false;
  // An owner of 0 stands for nobody. One owned property is enough: an owned opacity over an
  // unowned colour still makes the node count.
  return attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color).GetOwner() != 0 ||
         attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Opacity).GetOwner() != 0;
}

}  // namespace

// Works operand by operand: finds the operand's scope in the graph and its feature, asks whether
// synchronisation is needed, settles the priority threshold, then hands the scope to one of two
// writers. The first failure ends the loop, and nothing here takes back what earlier operands have
// stored. A count of 0 succeeds without storing anything.
HRESULT QORMfGeomGPReportDataOnProcReport::StoreGPInReport(const QORBaseUnknown_var& feature, int namingType,
                                                           QORBrpGraph* graph, QORProcReport* report,
                                                           QORReportAppliElt** operands, int count, int flag) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::StoreGPInReport"};
  ScopeSorterDigit();
  if (!feature || !graph || !report || !operands) return trail.Fail(100);
  if (!CarriesColours(namingType)) return S_OK;
  if (QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(feature) != S_OK) return S_OK;
  // Declared outside the loop on purpose: once an operand raises it to 60, the operands after it
  // keep that threshold. If the second of three operands is the first to need synchronisation, the
  // third is also stored with 60.
  int priority = 0;
  bool qorback = false;
  for (int index = 0; index < count; ++index) {
    QORReportAppliElt* operand = operands[index];
    if (!operand) return trail.Fail(300);
    QORBrpScope* scope = OperandScopeIn(operand, graph);
    if (!scope) return trail.Fail(400);
    const QORBaseUnknown_var operandFeature = QORMfBRepServices::FindFeature(scope, 0);
    if (!operandFeature) return trail.Fail(500);
    // While documents are saved for a release that keeps colours per face, the order of the scopes of the
    // graph decides which are synchronised.
    QORBrpScopeSorter* sorter = nullptr;
    // The digit is tested first, so the version management is not asked at all when the switch is
    // off. Once it has answered yes, the answer is kept for the remaining operands.
    if (ScopeSorterDigit() >= 1) {
      if (!qorback) qorback = QORGnVersionManagement::IsQorback() != 0;
      if (qorback) {
        if (!scope->GetGraph()) return trail.Fail(600);
        // The sorter comes from the graph the scope itself belongs to, hence the null check on it
        // just before. In every other case the sorter stays null.
        sorter = scope->GetGraph()->GetOrCreateCacheScopeSorter(0);
      }
    }
    int need = 0, synchronised = 0;
    if (FAILED(
            QORZvrBRepAttributeServices::IsSynchronizationNecessary(scope, 1, need, synchronised, 0, nullptr, sorter)))
      return trail.Fail(700);
    // An operand that needs nothing is skipped before the modes are read, so it cannot raise the
    // threshold for the operands after it.
    if (!need) continue;
    unsigned char mode = 0;
    if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroMode(feature, mode))) return trail.Fail(800);
    // The mode on sub-elements is asked only when the general mode is 0; with any other mode the
    // threshold stays as it was.
    if (mode == 0) {
      unsigned char onSubElements = 0;
      if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements(feature, onSubElements)))
        return trail.Fail(900);
      if (onSubElements == 1) priority = kSubElementsPriority;
    }
    // The new feature, not the operand, decides which writer runs. The flag argument reaches only
    // the second writer; the first works from the nodes of the scope alone.
    if (QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(feature))) {
      if (FAILED(StoreGPInReportTeka(operandFeature, scope, priority))) return trail.Fail(1100);
    } else if (FAILED(StoreGPInReportLumo(operandFeature, scope, priority, flag))) {
      return trail.Fail(1000);
    }
  }
  return S_OK;
}

// Walks the nodes of the operand's scope, obtains for each owned one the colour and opacity that
// hold in its context, and stores under the node's key those whose priority reaches the threshold.
// Any failure stops the walk and leaves the nodes already stored.
HRESULT QORMfGeomGPReportDataOnProcReport::StoreGPInReportTeka(const QORBaseUnknown_var& operandFeature,
                                                               QORBrpScope* scope, int priority) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::StoreGPInReportTeka"};
  const auto spec = As<QORISpecObject>(operandFeature);
  if (!spec || !scope) return trail.Fail(100);
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(spec, 0);
  unsigned char active = 0;
  if (master) QORZvrActivityServices::ActivityStatus(master, active);
  // The master's scope replaces the node's own as context only when there is a master and its
  // status is exactly 1. Without a master the status keeps its initial 0, and a master without a
  // scope also falls back to the node's own.
  QORBrpScope* masterScope = active == 1 ? QORMfGNServices::GetScope(master, nullptr, 0) : nullptr;

  for (QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
    // This test comes before the service is created, so nodes without an owned colour or opacity
    // cost no more than an attribute lookup.
    if (!node || !HasGraphicOwner(node)) continue;
    QORBrpScope* context = masterScope ? masterScope : node->GetScope();
    if (!context) return trail.Fail(200);
    // Declared outside the inner block because it must outlive the service handle, which is
    // released at the end of that block.
    std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
    {
      const auto service = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
      if (!service) return trail.Fail(300);
      if (FAILED(service->GetGPOnContext(context, node, record))) return trail.Fail(400);
      if (!record) return trail.Fail(500);
    }
    QORVisPropertiesValues values;
    // Both flags go in as 1; a node for which both are still 1 after the two calls stores nothing.
    unsigned char colorFlag = 1, opacityFlag = 1;
    record->GetValue(QORVPColor, values, colorFlag);
    record->GetValue(QORVPOpacity, values, opacityFlag);
    if (colorFlag == 1 && opacityFlag == 1) continue;
    unsigned int red = 0, green = 0, blue = 0, opacity = 0;
    if (colorFlag == 1) values.GetColor(red, green, blue);
    if (opacityFlag == 1) values.GetOpacity(opacity);
    unsigned char colorNotCarried = 1, opacityNotCarried = 1;
    // Carrying takes both an owner and enough priority. With a threshold of 60, a colour of
    // priority 60 is carried and one of 59 is not; with a threshold of 0, 59 passes too. Opacity
    // is judged separately below, so one may be carried without the other.
    if (record->GetOwner(QORVPColor) != 0 && record->GetPriority(QORVPColor) >= priority) {
      record->GetValue(QORVPColor, values, colorFlag);
      values.GetColor(red, green, blue);
      colorNotCarried = 0;
    }
    if (record->GetOwner(QORVPOpacity) != 0 && record->GetPriority(QORVPOpacity) >= priority) {
      record->GetValue(QORVPOpacity, values, opacityFlag);
      values.GetOpacity(opacity);
      opacityNotCarried = 0;
    }
    // Colour and opacity share one packed word, so a node that carries just one still packs both,
    // and the two flags passed beside the word tell which is not carried. With neither carried the
    // word is 0, and the node is stored all the same.
    const unsigned int value =
        colorNotCarried && opacityNotCarried ? 0 : QORZvrPackedColor(red, green, blue, opacity).Packed();
    if (FAILED(StoreVisuAndEffect(node->GetKey(), value, nullptr, colorNotCarried, opacityNotCarried, 1)))
      return trail.Fail(600);
  }
  return S_OK;
}

// Applies the same two gates as the store, naming type and settings, so both steps act on the same
// copies. Every operand is synchronised into the one scope of the new feature, in array order, and
// the first failure ends the work.
HRESULT QORMfGeomGPReportDataOnProcReport::SynchroGPInReport(const QORBaseUnknown_var& feature, int namingType,
                                                             QORBrpGraph* graph, QORReportAppliElt** operands,
                                                             int count) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::SynchroGPInReport"};
  if (!feature || !graph || !operands) return trail.Fail(100);
  if (!CarriesColours(namingType)) return S_OK;
  if (QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(feature) != S_OK) return S_OK;
  // Looked up once, before the loop, as the common target. A feature without a scope fails even
  // when there are no operands.
  QORBrpScope* featureScope = QORMfGNServices::GetScope(As<QORISpecObject>(feature), nullptr, 0);
  if (!featureScope) return trail.Fail(300);
  for (int index = 0; index < count; ++index) {
    QORReportAppliElt* operand = operands[index];
    if (!operand) return trail.Fail(400);
    QORBrpScope* scope = OperandScopeIn(operand, graph);
    if (!scope) return trail.Fail(500);
    // The feature found is not used further: an operand whose scope leads to no feature is refused
    // before its attributes are touched.
    if (!QORMfBRepServices::FindFeature(scope, 0)) return trail.Fail(600);
    if (FAILED(QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(scope, featureScope, kCopyPasteSynchroMode, 0,
                                                                         1)))
      return trail.Fail(700);
  }
  return S_OK;
}

// Answers S_FALSE when there is nothing to do and S_OK after an update. S_FALSE passes a FAILED
// test as success, so a caller that must know whether nodes were updated has to compare with S_OK.
HRESULT QORMfGeomGPReportDataOnProcReport::UpdateNodesGP(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::UpdateNodesGP"};
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportDataOnProcReport::UpdateNodesGP");
  if (!feature) return trail.Fail(100);
  if (!QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(feature))) return S_FALSE;
  if (QORZvrColorOnNodeServices::IsThisFeatureReadyForManage(feature) != S_OK) return S_FALSE;
  const auto service = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
  if (!service) return trail.Fail(200);
  // Init ties the service to the feature and to all property types, so it has to come before the
  // update, which is given neither.
  if (FAILED(service->Init(feature, QORVPAllPropertyType, 0, 0))) return trail.Fail(300);
  if (FAILED(service->UpdateGPOnScopeAndNodes(QORIZvrColorOnContextServices::AfterFeatureUpdate)))
    return trail.Fail(400);
  return S_OK;
}
