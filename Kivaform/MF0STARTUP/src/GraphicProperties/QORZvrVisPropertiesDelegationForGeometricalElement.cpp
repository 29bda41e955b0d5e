// The graphic-properties delegation of 3D geometrical elements: the scope resolving their colour B-rep
// features, and whether they break the continuity of graphic properties.

#include "Kivaform/MF0STARTUP/QORZvrVisPropertiesDelegationForGeometricalElement.h"

#include <cstring>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"

QOR_REGISTER(QORZvrVisPropertiesDelegationForGeometricalElement)
    .Kind(4)
    .Extends("GeometricalElement3D")
    .Answers<QORIZviVisPropertiesDelegation>();

namespace {

/// The lowest level of the graphic-properties-and-attributes modification that resolves colour B-rep
/// features in the result-out feature's scope.
constexpr int kResultOutScopeLevel = 300;
/// The attribute through which a test asks for a continuity behaviour, and the behaviours it names.
constexpr const char* kBehaviorAttribute = "BreaksGPContinuityBehavior_For_Test";
struct NamedBehavior {
  const char* name;
  BreaksGPMode mode;
};
constexpr NamedBehavior kBehaviors[] = {
    {"BreaksGPForDifferentFeatureType", BreaksGPForDifferentFeatureType},
    {"BreaksAllGP", BreaksAllGP},
    {"NoGPBreak", NoGPBreak},
};

QORString StringAttribute(const QORBaseUnknown_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, name);
  return key ? QORString(access->GetString(key).ConvertToChar()) : QORString();
}

}  // namespace

HRESULT QORZvrVisPropertiesDelegationForGeometricalElement::GetScopeForColorBRepFeatureResolution(
    QORBrpScope*& scope, const QORUnicodeString& view) {
  scope = nullptr;
  if (const QORSoftwareConfiguration* configuration = GetConfiguration())
    if (QORZvlSoftModifGPAndAttrInfra::GetZvrSoftModifValueInConfig(*configuration) < kResultOutScopeLevel)
      return E_FAIL;
  const QORBaseUnknown_var result = QORZvlGNServices::GetFeatResultOut(QORBaseUnknown_var(Identity()), view, 0);
  if (!result) return E_FAIL;
  scope = QORZvlGNServices::GetScope(result, nullptr, 0);
  return scope ? S_OK : E_FAIL;
}

HRESULT QORZvrVisPropertiesDelegationForGeometricalElement::GetScopeForColorBRepFeatureResolution(QORBrpScope*& scope) {
  return GetScopeForColorBRepFeatureResolution(scope, MfDefault3DView);
}

HRESULT QORZvrVisPropertiesDelegationForGeometricalElement::BreaksGPContinuity(BreaksGPMode& mode) {
  const QORBaseUnknown_var feature(Identity());
  QORZvrGPGNFeatureHelper helper(feature);
  unsigned char mixed = 0;
  if (FAILED(helper.EnableGP_GNMixedBoolForThisFeature(mixed)) || mixed != 1) return E_NOTIMPL;
  const QORString behavior = StringAttribute(feature, kBehaviorAttribute);
  for (const NamedBehavior& named : kBehaviors)
    if (std::strcmp(behavior.c_str(), named.name) == 0) {
      mode = named.mode;
      return S_OK;
    }
  return E_NOTIMPL;
}

HRESULT QORZvrVisPropertiesDelegationForGeometricalElement::OnBreaksGPContinuityChange() {
  QORZvrGPGNFeatureHelper helper{QORBaseUnknown_var(Identity())};
  return helper.OnBreaksGPContinuityChange();
}
