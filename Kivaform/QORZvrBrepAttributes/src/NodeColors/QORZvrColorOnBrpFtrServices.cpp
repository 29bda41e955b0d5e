// The colours that colour B-rep features and live-shape delegates left on the nodes of a live-shape
// feature, taken back to what the feature's scope gives.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnBrpFtrServices.h"

#include <cstdint>

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"

namespace {

using ScopeValue = QORBrpVisuAttributeOnScope::QORBrpVisPropertyUInt;

/// The priorities taken back: a colour B-rep feature's on its sub-element, and a live-shape delegate node's.
constexpr std::uint16_t kSubElementPriority = 80;
constexpr std::uint16_t kDelegatePriority = 70;
/// What the scope's feature gives its nodes: as their owner, or as the set's value they fall back to.
constexpr std::uint16_t kOwnedPriority = 40;
constexpr std::uint16_t kSetPriority = 20;

bool IsTakenBack(std::uint16_t priority) {
  const std::uint16_t mapped = QORZvlColor::ManagePriorityLegacy(priority);
  return mapped == kSubElementPriority || mapped == kDelegatePriority;
}

const _SEQUENCE_octet& VisPropKey() {
  static const _SEQUENCE_octet key = UnicodeToSequence(QORUnicodeString(L"VisProp"));
  return key;
}
const _SEQUENCE_octet& EffectKey() {
  static const _SEQUENCE_octet key = UnicodeToSequence(QORUnicodeString(L"UuidAttribute"));
  return key;
}

/// What the feature's scope gives: its colour and opacity streamed as a node keeps them, and their owners
/// with the priority each gets on the nodes.
struct ScopeProperties {
  _SEQUENCE_octet streamed;
  std::uint32_t colourOwner = 0, opacityOwner = 0;
  std::uint16_t colourPriority = kSetPriority, opacityPriority = kSetPriority;
};

HRESULT ReadScopeProperties(QORBrpScope& scope, std::uint32_t feature, ScopeProperties& properties) {
  std::uint32_t packed = 0;
  {
    const auto attribute = scope.GetVisuAttribute();
    if (!attribute || FAILED(attribute->GetUIntValue(ScopeValue::PackedColor, packed)) ||
        FAILED(attribute->GetUIntValue(ScopeValue::ColorOwner, properties.colourOwner)) ||
        FAILED(attribute->GetUIntValue(ScopeValue::OpacityOwner, properties.opacityOwner)))
      return E_FAIL;
  }
  const QORZvrPackedColor colour(packed);
  QORVisPropertiesValues values;
  values.SetColor(colour.red, colour.green, colour.blue, 0);
  values.SetOpacity(colour.opacity, 0);
  const HRESULT streamed = QORZvlColor::StreamVisProperties(values, properties.streamed);
  if (FAILED(streamed)) return streamed;
  if (feature == properties.colourOwner) properties.colourPriority = kOwnedPriority;
  if (feature == properties.opacityOwner) properties.opacityPriority = kOwnedPriority;
  return streamed;
}

/// A property that nobody owns on the scope is left to nobody on the node.
HRESULT GiveBackColourAndOpacity(QORBrpObject& node, const ScopeProperties& scope) {
  node.RemoveData(VisPropKey());
  node.SetColorPriorityAndOwner(scope.colourOwner ? scope.colourPriority : 0, scope.colourOwner);
  HRESULT result = node.SetOpacityPriorityAndOwner(scope.opacityOwner ? scope.opacityPriority : 0, scope.opacityOwner);
  if (scope.colourOwner || scope.opacityOwner) result = node.PutData(VisPropKey(), scope.streamed, 1);
  return result;
}

HRESULT DropEffect(QORBrpObject& node) {
  node.RemoveData(EffectKey());
  return node.SetEffectPriorityAndOwner(0, 0);
}

}  // namespace

HRESULT QORZvrColorOnBrpFtrServices::RemoveColorOnNodeForLiveShapeFeature(QORISpecObject_var feature,
                                                                          QORListPtrQORBrpObject& nodes) {
  if (!feature) return E_UNEXPECTED;
  const QORBaseUnknown_var object = feature;
  if (!QORZvlColor::BelongsToLiveShapeStructure(object)) return E_FAIL;
  QORBrpScope* scope = QORZvlGNServices::GetScope(object, nullptr, 0);
  if (!scope) return S_FALSE;
  ScopeProperties properties;
  HRESULT result = ReadScopeProperties(*scope, QORMfBRepServices::GetDiezele(object), properties);
  if (FAILED(result)) return result;
  if (nodes.IsEmpty()) nodes = scope->GetNodes();
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    if (IsTakenBack(node->GetColorPriorityAndOwner().GetPriority()) ||
        IsTakenBack(node->GetOpacityPriorityAndOwner().GetPriority()))
      result = GiveBackColourAndOpacity(*node, properties);
    if (IsTakenBack(node->GetEffectPriorityAndOwner().GetPriority())) result = DropEffect(*node);
  }
  return result;
}
