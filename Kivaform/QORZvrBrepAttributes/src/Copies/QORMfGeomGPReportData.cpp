// The graphic-property data of a report that copies, imports or rebuilds a feature's result: the source faces'
// colours recorded per naming node and written onto the target's nodes.

#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"

#include <string>

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpPriorityAndOwnerAttr.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_EXPORT";

std::string NameOf(const QORBaseUnknown_var& feature) {
  // A feature without the spec interface gives an empty name, so the trace that uses it still has
  // a valid string.
  const auto spec = As<QORISpecObject>(feature);
  return spec ? spec->GetName().ConvertToChar() : std::string();
}

}  // namespace

// A constructor has no result to return, so a null feature or a missing configuration only leaves
// a breadcrumb, 100 or 200. The object exists all the same, without a configuration.
QORMfGeomGPReportData::QORMfGeomGPReportData(const QORBaseUnknown_var& feature) : QORGPReportData(feature) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::QORMfGeomGPReportData"};
  if (!feature) {
    trail.Leave(100);
    return;
  }
  configuration_ = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(feature);
  if (!configuration_) {
    trail.Leave(200);
    return;
  }
  ZvrTraceObject::Trace(kTrace, "%s%s", "QORMfGeomGPReportData::QORMfGeomGPReportData, creation du report pour ",
                        NameOf(feature).c_str());
}

QORMfGeomGPReportData::~QORMfGeomGPReportData() {
  ZvrTraceObject::Trace(kTrace, "%s", "QORMfGeomGPReportData::~QORMfGeomGPReportData, suppression du report");
}

// Records are keyed by naming node key, and the table is created by the first record, so a report
// that stores nothing has no table. The owner is moved on, so the caller gives it up.
HRESULT QORMfGeomGPReportData::StoreVisuAndEffect(unsigned int key, unsigned int packed, std::unique_ptr<QORUuid> owner,
                                                  unsigned char flag1, unsigned char flag2, unsigned char flag3) {
  // The records come from their own pool, whose allocation answers null rather than throwing.
  if (!records_) records_.reset(new QORBrpVisuAndEffectHashTable);
  if (!records_) return E_FAIL;
  records_->SetVisuAndEffect(key, packed, std::move(owner), flag1, flag2, flag3);
  return S_OK;
}

HRESULT QORMfGeomGPReportData::SetFeatureReferenceForConfig(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::SetFeatureReferenceForConfig"};
  if (!feature) return trail.Fail(100);
  // The reference is weak and does not keep the feature alive. It is set before the configuration
  // is looked up, so after failure 300 HasPartReference can still answer true.
  reference_ = QORWeakRef<QORBaseUnknown>(feature.Get());
  referenceConfiguration_ = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(feature);
  if (!referenceConfiguration_) return trail.Fail(300);
  return S_OK;
}

// The answer can change from true to false between two calls, when the referenced feature is
// destroyed.
bool QORMfGeomGPReportData::HasPartReference() { return reference_.IsAlive(); }

// Unpacks the colour and writes colour and opacity as two separate properties, each with its own
// priority and owner entry. The node's own key serves as owner in both.
HRESULT QORMfGeomGPReportData::WriteGPLumoOnNode(QORBrpObject* node, unsigned int packed) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::WriteGPLumoOnNode"};
  if (!node) return trail.Fail(100);
  const QORZvrPackedColor colour(packed);
  const std::uint32_t owner = node->GetKey();
  const QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
  if (!attribute) return trail.Fail(300);
  if (FAILED(attribute->SetColorBufferizedValue(colour.red, colour.green, colour.blue))) return trail.Fail(500);
  attribute->SetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color,
                                 QORBrpPriorityAndOwnerAttr(owner, kReportPriority, QORBrpPriorityAndOwnerAttr::Color));
  if (FAILED(attribute->ResetValue(QORBrpVisuAttributeOnNode::Color))) return trail.Fail(600);
  ZvrTraceObject::Trace(kTrace, "%s%u%s%u %u %u", "QORMfGeomGPReportData::WriteGPLumoOnNode, Couleur du noeud ", owner,
                        " Couleur : ", colour.red, colour.green, colour.blue);
  // The value goes in under Alpha, while its priority, owner and reset go under Opacity.
  if (FAILED(attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, colour.opacity))) return trail.Fail(700);
  attribute->SetPriorityAndOwner(
      QORBrpVisuAttributeOnNode::Opacity,
      QORBrpPriorityAndOwnerAttr(owner, kReportPriority, QORBrpPriorityAndOwnerAttr::Opacity));
  if (FAILED(attribute->ResetValue(QORBrpVisuAttributeOnNode::Opacity))) return trail.Fail(800);
  ZvrTraceObject::Trace(kTrace, "%s%u", " Opacite : ", colour.opacity);
  // The attribute is set on the node last, once both properties have been written; a failure above
  // returns before this step.
  if (FAILED(SetVisuAttributeOnNodeForColor(node, attribute.Get()))) return trail.Fail(900);
  return S_OK;
}

// Unlike WriteGPLumoOnNode, this fills one buffered value with colour and opacity together and
// lets the scope's computer put each of them on the node, unless its skip flag is set.
HRESULT QORMfGeomGPReportData::WriteTekaGPOnNode(QORBrpObject* node, QORBrpScope* scope, unsigned int packed, QORUuid*,
                                                 unsigned char skipColor, unsigned char skipOpacity, unsigned char) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::WriteTekaGPOnNode"};
  if (!node || !scope) return trail.Fail(100);
  std::unique_ptr<QORBrpVisuAttributeOnNodeComputer> computer;
  // A creation that succeeds but gives no computer is treated as a failure as well.
  if (FAILED(QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(scope, computer)) || !computer)
    return trail.Fail(200);
  // The kind is None because this one entry serves both puts below, and each of them names its own
  // kind.
  const QORBrpPriorityAndOwnerAttr owner(node->GetKey(), kReportPriority, QORBrpPriorityAndOwnerAttr::None);
  // Nothing is left to write, so the attribute is not even requested. The node, the scope and the
  // computer have been checked by now, so failures 100 and 200 come even when both parts are
  // skipped.
  if (skipColor && skipOpacity) return S_OK;

  const QORZvrPackedColor colour(packed);
  const QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
  if (!attribute) return trail.Fail(500);
  // All four numbers are set whatever the skip flags say. With skipColor 1 and skipOpacity 0 the
  // attribute holds the colour too, but only BufferedOpacity is put on the node.
  if (FAILED(attribute->SetColorAndOpacityBufferizedValue(colour.red, colour.green, colour.blue, colour.opacity)))
    return trail.Fail(600);
  if (FAILED(attribute->ResetColorAndOpacityValue())) return trail.Fail(700);
  if (!skipColor &&
      FAILED(computer->PutVisuAttributeOnNode(node, attribute.Get(), owner, QORBrpPriorityAndOwnerAttr::BufferedColor)))
    return trail.Fail(900);
  if (!skipOpacity && FAILED(computer->PutVisuAttributeOnNode(node, attribute.Get(), owner,
                                                              QORBrpPriorityAndOwnerAttr::BufferedOpacity)))
    return trail.Fail(1100);
  return S_OK;
}

// Appends one node and one access per cell, so equal positions in the two lists belong together if
// the lists come in with equal lengths. They are not cleared here, and after a failure they keep
// the pairs appended so far.
HRESULT QORMfGeomGPReportData::GetBRepListFromFeature(const QORBaseUnknown_var& feature, QORListPtrQORBrpObject& nodes,
                                                      QORListValQORBaseUnknown_var& accesses) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::GetBRepListFromFeature"};
  // A null feature, a missing result and a missing scope all end in the same failure 100.
  const QORBaseUnknown_var resultOut = feature ? QORZvlGNServices::GetFeatResultOut(feature, 0, 0) : nullptr;
  QORBrpScope* scope = resultOut ? QORZvlGNServices::GetScope(resultOut, nullptr, 0) : nullptr;
  if (!scope) return trail.Fail(100);
  const int count = scope->GetNbNodes(QORBrpScope::Cells);
  // Node positions count from 1 to count inclusive; a scope without cells gives S_OK and appends
  // nothing.
  for (int position = 1; position <= count; ++position) {
    QORBrpObject* node = scope->GetTheGNNode(position, QORBrpScope::Cells);
    if (!node) return trail.Fail(500);
    QORIBRepAccess_var access;
    // The decoding can raise a host error. The lambda itself answers S_OK, so a failure here comes
    // from the guard, which is given code 700; hence the bare E_FAIL below.
    if (FAILED(trail.Guard(700, [&] {
          access = QORBRepDecode(node, scope);
          return S_OK;
        })))
      return E_FAIL;
    if (!access) return trail.Fail(600);
    nodes.Append(node);
    accesses.Append(access);
  }
  return S_OK;
}

// Only ever writes 1, so the caller must set intra to 0 beforehand. Different containers, or a
// missing one, leave it as it was and still give S_OK.
HRESULT QORMfGeomGPReportData::IsIntraPartCCP(const QORBaseUnknown_var& target, unsigned char& intra) {
  constexpr QORTrail trail{"QORMfGeomGPReportData::IsIntraPartCCP"};
  const auto imported = As<QORISpecObject>(GetFeatureImport());
  const auto other = As<QORISpecObject>(target);
  if (!imported || !other) return trail.Fail(100);
  const QORIContainer_var mine = imported->GetFeatContainer();
  const QORIContainer_var theirs = other->GetFeatContainer();
  if (mine && theirs && mine == theirs) intra = 1;
  return S_OK;
}
