// The graphic properties and absorption data that the visual attribute of a feature's scope carries.

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

using Attribute = QORBrpVisuAttributeOnScope;

/// What ModifyVisuAttributeColorAndOpacityValueAndOwner replaces.
constexpr int kOpacityOnly = 0;
constexpr int kColorOnly = 1;
constexpr int kColorAndOpacity = 2;

/// Sets the scope's shape-absorbing state from the answer of the absorption relation for the master.
void SetShapeAbsorbingState(QORBrpScope& scope, const QORISpecObject_var& master) {
  const QORBaseUnknown_var held(master);
  const HRESULT absorbing = QORZvrAbsorptionServices::IsAbsorbing(held);
  if (absorbing == S_OK) {
    // A feature that absorbs without being a shape is recorded as not shape absorbing.
    if (!IsAShape(held)) {
      scope.SetNotShapeAbsorbingUnderOrderedSet();
    } else if (QORZvrSetServices::IsInsideOrderedRoot(held) == S_OK) {
      QORBaseUnknown_var input;
      QORZvrAbsorptionServices::GetMainInput(held, input);
      // The main input's number is kept with the state; when no input was given, 0 takes its
      // place.
      scope.SetShapeAbsorbingUnderOrderedSet(input ? QORZvlGNServices::GetDiezele(input) : 0);
    }
    // An absorbing shape outside an ordered root gets here with the scope's state unchanged.
    return;
  }
  // Only a plain S_FALSE leads to the second test; on any other answer, such as an error, the
  // state stays as it was.
  if (absorbing != S_FALSE) return;
  // A feature that describes its inputs and does not create its result modifies something, even though
  // the absorption relation names nothing.
  const auto description = As<QORIInputDescription>(held);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  // A description whose type cannot be read counts as modifying; a feature without a description
  // does not.
  const bool modifies =
      description && (FAILED(description->GetFeatureType(type)) || type != QORIInputDescription::FeatureType_Creation);
  if (!modifies)
    scope.SetNotShapeAbsorbingUnderOrderedSet();
  else if (IsAShape(held))
    scope.SetShapeAbsorbingUnderOrderedSet(0);
}

}  // namespace

HRESULT QORZvrColorOnNodeServices::GetScopeProperties(QORBrpScope* scope, QORVisPropertiesValues& values,
                                                      unsigned char& colorDefault, unsigned char& opacityDefault) {
  constexpr QORTrail trail{"QORZvrColorOnNodeServices::GetScopeProperties"};
  // Both flags are set before the first check, so a caller that meets a failure still reads
  // "default" for colour and opacity.
  colorDefault = 1;
  opacityDefault = 1;
  if (!scope) return trail.Fail(100);
  const auto attribute = scope->GetVisuAttribute();
  if (!attribute) return trail.Fail(200);
  std::uint32_t colorOwner = 0, opacityOwner = 0, packed = 0;
  if (FAILED(attribute->GetUIntValue(Attribute::ColorOwner, colorOwner))) return trail.Fail(300);
  if (FAILED(attribute->GetUIntValue(Attribute::OpacityOwner, opacityOwner))) return trail.Fail(400);
  // Without any owner the packed colour means nothing, so it is not read and both flags stay at 1.
  if (colorOwner == 0 && opacityOwner == 0) return S_OK;
  if (FAILED(attribute->GetUIntValue(Attribute::PackedColor, packed))) return trail.Fail(500);
  const QORZvrPackedColor colour(packed);
  // A nonzero owner is what makes a value count. With colour owner 12 and opacity owner 0, the
  // colour is set and colorDefault becomes 0, while the opacity in values is untouched and
  // opacityDefault stays 1.
  if (colorOwner) {
    values.SetColor(colour.red, colour.green, colour.blue);
    colorDefault = 0;
  }
  if (opacityOwner) {
    values.SetOpacity(colour.opacity);
    opacityDefault = 0;
  }
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties(const QORISpecObject_var& feature,
                                                                      QORBrpScope* scope, unsigned char valuate) {
  constexpr QORTrail trail{"QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties"};
  if (!feature || !scope) return trail.Fail(100);
  // A feature that is no 3D geometrical element has no absorption to record, which is a success
  // and not an error.
  if (!As<QORI3DGeometricalElement>(feature)) return S_OK;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  if (!master) return trail.Fail(200);
  // The state must be set before the valuation below, which copies it from the scope into the
  // visual attribute.
  SetShapeAbsorbingState(*scope, master);
  if (valuate == 1 && FAILED(ValuateScopeAbsorption(scope))) return trail.Fail(300);
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::ValuateScopeAbsorption(QORBrpScope* scope) {
  if (!scope) return E_FAIL;
  const auto attribute = scope->GetVisuAttribute();
  // No attribute means nothing to update, so this is a success.
  if (!attribute) return S_OK;
  std::uint32_t number = 0;
  // The return codes serve as four states here, not as errors: S_OK is absorbing with a known
  // number, S_FALSE absorbing with 0, E_FAIL not absorbing, and E_INVALIDARG becomes -1.
  switch (scope->IsShapeAbsorbingUnderOrderedSet(number)) {
    case S_OK:
      attribute->ValuateAbsorption(1, number);
      break;
    case S_FALSE:
      attribute->ValuateAbsorption(1, 0);
      break;
    case E_FAIL:
      attribute->ValuateAbsorption(0, 0);
      break;
    case E_INVALIDARG:
      attribute->ValuateAbsorption(-1, 0);
      break;
    default:
      break;
  }
  scope->SetVisuAttribute(*attribute);
  return S_OK;
}

HRESULT QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(
    QORBrpVisuAttributeOnScope* attribute, int which, unsigned int red, unsigned int green, unsigned int blue,
    unsigned int opacity, std::uint32_t colorOwner, std::uint32_t opacityOwner) {
  if (!attribute) return E_FAIL;
  std::uint32_t packed = 0;
  // An attribute without a readable packed colour starts from 0, so the part that is not replaced
  // is then 0.
  if (FAILED(attribute->GetUIntValue(Attribute::PackedColor, packed))) packed = 0;
  QORZvrPackedColor colour(packed);
  if (which == kColorOnly || which == kColorAndOpacity) {
    // Colour and opacity share one packed value, so the present opacity is carried over when only
    // the colour changes.
    colour = QORZvrPackedColor(red, green, blue, colour.opacity);
    attribute->SetUIntValue(Attribute::ColorOwner, colorOwner);
  }
  if (which == kOpacityOnly || which == kColorAndOpacity) {
    // Only the low eight bits are kept: 255 stays 255, but 256 becomes 0.
    colour.opacity = opacity & 0xFF;
    attribute->SetUIntValue(Attribute::OpacityOwner, opacityOwner);
  }
  attribute->SetUIntValue(Attribute::PackedColor, colour.Packed());
  // This is reached for any value of which; one outside 0 to 2 changes no owner, yet the attribute
  // is still marked as valuated.
  attribute->SetGraphicPropertiesValuated(true);
  return S_OK;
}
