// The graphic properties that naming nodes give faces: a node's own colour attribute, that of the ancestor
// of a face's node that belongs to a feature or to an import, and the colour of a face that a pattern, a
// mirror or a user feature copied from another node or feature.

#include <memory>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr const char* kGPTrace = "TRACES_ZVR_MODEL_GPS";
/// The answer that starts each step of the transformation walk and lets it go on to the next node.
constexpr HRESULT kWalkOn = 0x40203;
/// The versioning level from which transformations give their faces the colour of what they copied.
constexpr int kTransformationColoursLevel = 3;
/// The expected size of the table of nodes met in a search of grandfathers.
constexpr int kGrandfatherBuckets = 200;

/// The first naming node of the face; null when it has none.
QORBrpObject* FirstNodeOf(const QORIBRepAccess_var& face) {
  QORListPtrQORBrpObject nodes;
  if (face) face->GetNodes(nodes);
  return nodes.IsEmpty() ? nullptr : nodes[1];
}

/// The versioning level of the feature's master's configuration; 0 when none can be read.
int VersioningLevelOf(const QORISpecObject_var& feature, QORISpecObject_var& master) {
  master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  if (!master) return 0;
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfConfigStatus status{};
  QORMfAlgoConfigServices::ReadConfigurationInfos(master, configuration, toStore, status);
  return configuration ? QORKivoVersionning::GetKivoVersionningLevel(configuration.Get()) : 0;
}

bool IsAnImport(const QORBaseUnknown_var& feature) {
  return static_cast<bool>(As<QORIMechanicalImportInternal>(feature));
}

/// The nodes that the transformation's operator follows from the face's node to what it copied.
QORListPtrQORBrpObject PathOfCopy(const QORISpecObject_var& feature, QORBrpObject* node) {
  QORListPtrQORBrpObject path;
  std::unique_ptr<QORZvrGPOperator> op;
  QORZvrGPOperator::GetGPOperator(feature, op);
  if (!op || !node) return path;
  QORListPtrQORBrpObject nodes{node};
  QORListValQORBaseUnknown_var cells;
  op->GetCellsToColor(nodes, feature, cells, &path, 1);
  return path;
}

}  // namespace

HRESULT QORZvrVisPropServices::GetVisPropertiesFromNode(QORBrpObject* node, QORVisPropertiesValues& values,
                                                        QORVisPropertyType type) {
  constexpr QORTrail trail{"QORZvrVisPropServices::GetVisPropertiesFromNode"};
  if (!node) return trail.Fail(100);
  QORBrpVisuAttributeOnNode_var attribute;
  if (FAILED(GetVisuAttributeOnNodeForColor(node, attribute))) return trail.Fail(200);
  if (!attribute) {
    ZvrTraceObject::Trace(kGPTrace, "QORZvrVisPropServices::GetVisPropertiesFromNode : Pas de GP data sur le noeud %u",
                          node->GetKey());
    return E_FAIL;
  }
  // The attribute answers S_FALSE, its outputs untouched, for a property the node neither holds nor was given:
  // such a property cannot be taken into account, and reading it as zero would show black or transparent.
  const bool colour = type == QORVPColor || type == QORVPAllPropertyType;
  const bool opaque = type == QORVPOpacity || type == QORVPAllPropertyType;
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  if (colour && attribute->GetColor(red, green, blue) != S_OK) return trail.Fail(300);
  if (opaque && attribute->GetOpacity(opacity) != S_OK) return trail.Fail(300);
  if (colour) values.SetColor(red, green, blue, 0);
  if (opaque) values.SetOpacity(opacity, 0);
  return S_OK;
}

HRESULT QORZvrVisPropServices::GetVisPropertiesFromNodes(const QORIBRepAccess_var& face,
                                                         const QORISpecObject_var& feature,
                                                         QORVisPropertiesValues& values, QORVisPropertyType type) {
  QORBrpObject* node = feature ? FirstNodeOf(face) : nullptr;
  if (!node) return E_FAIL;
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
  QORListPtrQORBrpObject ancestors;
  try {
    QORBrpHashTable visited(kGrandfatherBuckets);
    QORMfGNServices::SearchGranFathers(node, MfNodeGeneration, nullptr, MfFathersOrSons_AllInitial, ancestors, 0,
                                       &visited);
  } catch (const QORThrown& error) {
    error.Flush();
  }
  QORINamingContext_var context;
  QORZvrBRepAttributeServices::GetNamingContext(face, context);
  const auto owned = [&](QORBrpObject* ancestor) {
    QORBrpScope* scope = ancestor ? ancestor->GetScope() : nullptr;
    const std::uint32_t identifier = scope ? scope->GetIdentifier().GetULong32() : 0;
    return identifier == number ||
           IsAnImport(QORBaseUnknown_var(QORZvrBRepAttributeServices::GetSpec(ancestor, context)));
  };
  // A simplification node keeps its history in the order it was made; others are read from the nearest.
  const bool forward = node->IsASimplificationNode();
  for (int step = 0; step < ancestors.Size(); ++step) {
    QORBrpObject* ancestor = ancestors[forward ? step + 1 : ancestors.Size() - step];
    if (owned(ancestor)) return GetVisPropertiesFromNode(ancestor, values, type);
  }
  return E_FAIL;
}

HRESULT QORZvrVisPropServices::GetColorOnTransformationFeature(QORISpecObject_var& feature, QORIBRepAccess_var& face,
                                                               QORVisPropertyType type, int geometryType,
                                                               QORVisPropertiesValues& values) {
  if (!feature || !face) return E_FAIL;
  QORISpecObject_var master;
  int level = 0;
  try {
    level = VersioningLevelOf(feature, master);
  } catch (const QORThrown& error) {
    error.Flush();
    master = QORISpecObject_var();
  }
  if (level < kTransformationColoursLevel) return S_OK;

  const QORListPtrQORBrpObject path = PathOfCopy(feature, FirstNodeOf(face));
  if (path.Size() < 2) return E_FAIL;
  HRESULT result = kWalkOn;
  for (int position = 2; position <= path.Size() && result == kWalkOn; ++position) {
    QORBrpObject* initialNode = nullptr;
    const QORISpecObject_var initial =
        QORMfGNServices::GetInitialFeature(path[position], MfNodeModification, initialNode);
    if (initial) master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(initial));
    // A node without initial feature met before any master leaves nothing to ask: the walk goes on.
    if (!master) continue;
    // An import or a user feature keeps the colours of what it copied on the node where they came in.
    if ((IsAnImport(QORBaseUnknown_var(master)) || master->IsSubTypeOf("UdfFeature")) && initialNode &&
        GetVisPropertiesFromNode(initialNode, values, QORVPAllPropertyType) == S_OK)
      return S_OK;
    if (const auto properties = As<QORIVisProperties>(master))
      result = properties->GetPropertiesAtt(values, type, static_cast<QORVisGeomType>(geometryType), nullptr, 0);
  }
  return result;
}
