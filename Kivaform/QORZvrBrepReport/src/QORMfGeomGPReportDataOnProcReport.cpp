// The graphic-property data of the library's procedural reports: the operands' colours recorded before a copy
// is stored, and written onto the result's new nodes that descend from them.

#include "Kivaform/QORZvrBrepReport/QORMfGeomGPReportDataOnProcReport.h"

#include <cstdio>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_EXPORT";
/// The graph's data that, when it holds a mode other than 0, keeps attributes from following their nodes.
constexpr const char* kColorSynchroMode = "ColorSynchroMode";
/// The data of a node that lists the keys of the nodes whose applicative attributes it keeps.
constexpr const wchar_t* kBrpEle = L"BrpEle";

/// The synchronisation mode the graph keeps as text, 0 when it keeps none.
int SynchroModeOf(const QORBrpGraph* graph) {
  _SEQUENCE_octet stored;
  if (graph->GetData(kColorSynchroMode, stored) != S_OK) return 0;
  int mode = 0;
  if (std::sscanf(SequenceToUnicode(stored).ConvertToChar().c_str(), "%d", &mode) != 1) return 0;
  return mode;
}

}  // namespace

QORMfGeomGPReportDataOnProcReport::QORMfGeomGPReportDataOnProcReport(const QORBaseUnknown_var& feature)
    : QORMfGeomGPReportData(feature) {}

bool QORMfGeomGPReportDataOnProcReport::IsValuated() const { return VisuAndEffect() != nullptr; }

HRESULT QORMfGeomGPReportDataOnProcReport::TransferGPs(QORBrpObject* son, QORBrpObject* father, QORBrpGraph* graph,
                                                       QORBrpScope* scope) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::TransferGPs"};
  ZvrTraceObject::Trace(kTrace, "%s", "----- QORMfGeomGPReportData::TransferGPs ------");
  QORBrpVisuAndEffectHashTable* records = VisuAndEffect();
  if (!records || !son || !father || !graph) return trail.Fail(100);
  const unsigned int key = father->GetKey();
  if (FAILED(records->IsInHashTable(key))) return S_FALSE;
  if (FAILED(ValuePartReference(father))) return trail.Fail(200);
  if (FAILED(ValueGP_GNAndQORBackInfo(son))) return trail.Fail(400);
  if (FAILED(PutGPOnNode(son, key, graph))) return trail.Fail(700);
  if (!scope) return S_OK;
  if (FAILED(ReportBrpEleAttribute(graph, scope, son, father, key))) return trail.Fail(800);
  return S_OK;
}

HRESULT QORMfGeomGPReportDataOnProcReport::PutGPOnNode(QORBrpObject* node, unsigned int key, QORBrpGraph* graph) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::PutGPOnNode"};
  QORBrpVisuAndEffectHashTable* records = VisuAndEffect();
  if (!records || !node || !graph) return trail.Fail(100);
  unsigned int value = 0;
  QORUuid* owner = nullptr;
  unsigned char colorNotCarried = 0, opacityNotCarried = 0, third = 0;
  if (FAILED(records->GetVisuAndEffect(key, value, owner, colorNotCarried, opacityNotCarried, third))) return S_OK;
  // A document saved for a release that keeps colours per face gets them in that form, even from a part
  // whose colours are on nodes.
  if (gpMode_ != kModeOnNodes || qorback_ == 1) {
    if (FAILED(WriteGPLumoOnNode(node, value))) return trail.Fail(900);
    return S_OK;
  }
  if (FAILED(WriteTekaGPOnNode(node, node->GetScope(), value, owner, colorNotCarried, opacityNotCarried, third)))
    return trail.Fail(700);
  return S_OK;
}

HRESULT QORMfGeomGPReportDataOnProcReport::ReportBrpEleAttribute(QORBrpGraph* graph, QORBrpScope* scope,
                                                                 QORBrpObject* newNode, QORBrpObject* source,
                                                                 unsigned int key) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::ReportBrpEleAttribute"};
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportDataOnProcReport::ReportBrpEleAttribute");
  if (!graph || !scope || !newNode || !source) return trail.Fail(100);
  const int synchroMode = SynchroModeOf(graph);
  if (FAILED(ValueGP_GNAndQORBackInfo(newNode))) return trail.Fail(200);
  if (!scope->HasMovableAttribute() || gpMode_ == kModeOnNodes || synchroMode != 0) return S_OK;
  if (QORBrpObject* keeper = FindBrpEleNode(scope, key)) {
    keeper->ReportAttributesOn(newNode, QORBrpObject::AllAttributes);
    return S_OK;
  }
  // A node keeps its virtual fathers by key in its own graph: a source of another graph, a copy of another
  // document's result, would be read back there as whatever node of the copy's graph has its key.
  if (source->GetGraph() != newNode->GetGraph()) return S_OK;
  QORListPtrQORBrpObject sons;
  sons.Append(newNode);
  source->VirtualFatherOf(sons);
  return S_OK;
}

QORBrpObject* QORMfGeomGPReportDataOnProcReport::FindBrpEleNode(QORBrpScope* scope, unsigned int key) {
  static const _SEQUENCE_octet brpEle = UnicodeToSequence(QORUnicodeString(kBrpEle));
  const int count = scope->GetNbNodes(QORBrpScope::All);
  for (int position = 1; position <= count; ++position) {
    QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::All);
    _SEQUENCE_octet stored;
    QORRawCollint keys;
    if (!node || node->GetData(brpEle, stored) != S_OK || FAILED(QORBrpRead(stored, keys))) continue;
    for (const int listed : keys)
      if (static_cast<unsigned int>(listed) == key) return node;
  }
  return nullptr;
}

HRESULT QORMfGeomGPReportDataOnProcReport::ValueGP_GNAndQORBackInfo(QORBrpObject* node) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::ValueGP_GNAndQORBackInfo"};
  if (!node) return trail.Fail(100);
  if (gpMode_ == kModePerFace || gpMode_ == kModeOnNodes) return S_OK;
  QORBrpScope* scope = node->GetScope();
  if (!scope) return trail.Fail(200);
  const auto feature = As<QORIZviMechanicalFeature>(QORZvlGNServices::FindFeatureFromSpecID(scope));
  if (!feature) return trail.Fail(400);
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(feature))) {
    gpMode_ = kModeOnNodes;
    qorback_ = QORGnVersionManagement::IsQorback();
  } else {
    gpMode_ = kModePerFace;
  }
  return S_OK;
}

HRESULT QORMfGeomGPReportDataOnProcReport::ValuePartReference(QORBrpObject* node) {
  constexpr QORTrail trail{"QORMfGeomGPReportDataOnProcReport::ValuePartReference"};
  if (HasPartReference()) return S_OK;
  if (!node) return trail.Fail(100);
  QORBrpScope* scope = node->GetScope();
  if (!scope) return trail.Fail(200);
  const auto spec = As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope));
  if (!spec) return trail.Fail(300);
  const auto feature = As<QORIZviMechanicalFeature>(spec);
  if (!feature) return trail.Fail(400);
  QORIZviMechanicalFeature_var part;
  if (FAILED(feature->GetMechanicalPart(part)) || !part) return trail.Fail(500);
  if (FAILED(SetFeatureReferenceForConfig(part))) return trail.Fail(600);
  if (!HasPartReference()) return trail.Fail(800);
  return S_OK;
}
