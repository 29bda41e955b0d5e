// The graphic properties of a whole feature turned into changes on naming scopes and nodes: a set or reset
// dispatched through the colour-on-context component, the non-colour properties written on the feature's
// scope, and whether a colouring or uncolouring feature changes the current one.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesFederator.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

using Attribute = QORBrpVisuAttributeOnScope;
using Context = QORIZvrColorOnContextServices::GPUpdateContext;

constexpr const char* kComponent = "ZvrColorOnContextServices";
/// The priority of an owner that is a set, or a feature with a set.
constexpr unsigned short kSetPriority = 20;
/// What ModifyVisuAttributeColorAndOpacityValueAndOwner replaces.
constexpr int kOpacityOnly = 0;
constexpr int kColourOnly = 1;
constexpr int kColourAndOpacity = 2;
constexpr const char* kBodyTypes[] = {"MechanicalTool", "HybridBody", "WFSTool"};
constexpr const char* kSketch = "PRTSketch";
constexpr const char* kGeometricalElement = "QORI3DGeometricalElement";

std::uint32_t NumberOf(const QORBaseUnknown_var& feature) {
  return feature ? QORMfBRepServices::GetDiezele(feature) : 0;
}

bool IsSketch(const QORISpecObject_var& feature) { return feature && feature->IsSubTypeOf(kSketch); }

bool IsBodyOrSet(const QORISpecObject_var& feature) {
  for (const char* type : kBodyTypes)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

/// The feature's children that are 3D geometrical elements, in order; none when it holds no children.
QORListValQORISpecObject_var GeometricalChildren(const QORISpecObject_var& feature) {
  const auto descendants = As<QORIDescendants>(feature);
  return descendants ? descendants->GetDirectChildren(kGeometricalElement) : QORListValQORISpecObject_var();
}

/// A feature copied to the clipboard keeps its properties as they were copied.
bool IsInClipboard(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return false;
  const QORIContainer_var container = spec->GetFeatContainer();
  return container && QORSpecIsClipSource(container.Get());
}

/// Sets answer for their features with their own number and the priority of sets when the caller names no
/// owner.
HRESULT ChooseOwnerAndPriority(const QORBaseUnknown_var& feature, unsigned int& owner, unsigned short& priority) {
  if (owner != 0 || priority != 0) return S_OK;
  if (QORZvrSetServices::IsASet(feature) != S_OK && !As<QORIZviGeometricalFeatureWithASet>(feature)) return S_OK;
  owner = NumberOf(feature);
  if (owner == 0) return E_FAIL;
  priority = kSetPriority;
  return S_OK;
}

/// Sets (action 1) or resets the property of one element through a colour-on-context component of its own.
void ApplyOnElement(const QORBaseUnknown_var& element, int action, QORVisPropertyType type,
                    const QORVisPropertiesValues& values, unsigned int owner, unsigned short priority,
                    Context context) {
  const auto component = QORCreateInstance<QORIZvrColorOnContextServices>(kComponent);
  if (!component) return;
  if (action == QORZvrColorOnFeatureServices::SetAction)
    component->SetGPOnFeature(element, values, type, owner, priority, 1, context);
  else
    component->ResetGPOnFeature(element, type, owner, priority, 1, context);
}

/// The elements that carry a federator's colours take them, owned by the caller's owner or by the federator
/// itself; then every federated feature is dispatched in turn.
void DispatchThroughFederator(const QORBaseUnknown_var& feature, QORIZviVisPropertiesFederator& federator, int action,
                              QORVisPropertyType type, const QORVisPropertiesValues& values, unsigned int& owner,
                              unsigned short& priority, Context context) {
  QORListValQORBaseUnknown_var elements;
  if (federator.GetGeometricalElementsToColor(elements) == S_OK) {
    std::uint32_t elementOwner = owner;
    std::uint16_t elementPriority = priority;
    if (owner == 0 && priority == 0) {
      elementOwner = NumberOf(feature);
      QORZvrColorOnNodeServices::GetOwnerPriorityFromDiezele(elementOwner, elementPriority, feature);
    }
    for (const auto& element : elements)
      if (element) ApplyOnElement(element, action, type, values, elementOwner, elementPriority, context);
  }
  QORListValQORBaseUnknown_var federated;
  if (federator.GetFederatedElements(federated) != S_OK) return;
  for (const auto& each : federated) {
    if (!each) continue;
    const QORVisPropertiesValues copy = values;
    QORZvrColorOnFeatureServices::Dispatch(each, action, type, copy, owner, priority, 0,
                                           QORIZvrColorOnContextServices::OnDemand);
  }
}

/// The scope that holds the feature's visual attribute, and a copy of that attribute; false without either.
bool ScopeAndAttribute(const QORBaseUnknown_var& feature, QORBrpScope*& scope, std::unique_ptr<Attribute>& attribute) {
  scope = nullptr;
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(feature, scope)) || !scope) return false;
  attribute = scope->GetVisuAttribute();
  return attribute != nullptr;
}

/// The show attribute as the scope keeps it: 1 shown, 0 hidden.
std::int32_t ScopeShow(QORShowAttribut show) {
  if (show == QORShowAttr) return 1;
  return 0;
}

/// The rendering style as the scope keeps it; 0 for a style the scope has no code for.
std::int32_t ScopeRenderingStyle(unsigned int style) {
  switch (style) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    case 4:
      return 4;
    case 8:
      return 5;
    default:
      return 0;
  }
}

/// Writes into the attribute the value of the type that the values carry; colour, opacity and all
/// properties at once are the nodes' business, not the scope's.
void WriteScopeValue(Attribute& attribute, const QORVisPropertiesValues& values, QORVisPropertyType type) {
  unsigned int value = 0;
  switch (type) {
    case QORVPSymbol:
      if (values.GetSymbolType(value) == 0) attribute.SetIntValue(Attribute::Symbol, static_cast<std::int32_t>(value));
      break;
    case QORVPLineType:
      if (values.GetLineType(value) == 0) attribute.SetUIntValue(Attribute::LineType, value);
      break;
    case QORVPWidth:
      if (values.GetWidth(value) == 0) attribute.SetUIntValue(Attribute::LineWidth, value);
      break;
    case QORVPInheritance:
      if (values.GetInheritance(value) == 0) attribute.SetUIntValue(Attribute::Inheritance, value);
      break;
    case QORVPLayer: {
      int layer = 0;
      if (values.GetLayer(layer) == 0) attribute.SetUIntValue(Attribute::Layer, static_cast<std::uint32_t>(layer));
      break;
    }
    case QORVPShow: {
      QORShowAttribut show = QORShowAttr;
      if (values.GetShow(show) == 0) attribute.SetIntValue(Attribute::Show, ScopeShow(show));
      break;
    }
    case QORVPPick: {
      QORPickAttribut pick = QORPickAttr;
      if (values.GetPick(pick) == 0) attribute.SetIntValue(Attribute::Pick, static_cast<std::int32_t>(pick));
      break;
    }
    case QORVPRenderingStyle:
      if (values.GetRenderingStyle(value) == 0)
        attribute.SetIntValue(Attribute::RenderingStyle, ScopeRenderingStyle(value));
      break;
    default:
      break;
  }
}

/// The number under which the feature owns its own colours: its result feature's, else its master
/// feature's, else its own.
std::uint32_t OwnNumber(const QORISpecObject_var& feature) {
  if (const auto result = As<QORIMfResultBehaviour>(feature)) {
    QORISpecObject_var given;
    if (SUCCEEDED(result->GetResultFeature(given)) && given) return NumberOf(given);
  }
  if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0)) return NumberOf(master);
  return NumberOf(feature);
}

/// Under the bag level a solid set does not lend its colour to a volume, nor a solid set that is no root
/// set to a shape, nor an ordered geometrical set to a solid: such an owner does not count.
bool IsIgnoredOwner(const QORISpecObject_var& feature, const QORBaseUnknown_var& owner) {
  if (!QORZvrLevelManagerCommon::ZVR_BAG_FOR_ALL()) return false;
  const auto behavior = As<QORIMf3DBehavior>(feature);
  if (!behavior) return false;
  const bool solidSet = QORZvlSetServices::IsASolidSet(owner) == 0;
  const auto behavior2 = As<QORIMf3DBehavior2>(feature);
  if (solidSet && behavior2 && behavior2->IsAVolume() == S_OK) return true;
  if (solidSet && behavior->IsAShape() == S_OK && QORZvlSetServices::IsARootSet(owner) != 0) return true;
  return QORZvlSetServices::IsAnOGS(owner, 0) == 0 && behavior->IsASolid() == S_OK;
}

/// The feature that really gives the feature its faces property of the type; none when the faces carry
/// no such property or the value is the feature's own.
QORBaseUnknown_var RealFacesOwner(const QORISpecObject_var& feature, QORVisPropertyType type) {
  const auto properties = As<QORIVisProperties>(feature);
  if (!properties || properties->IsGeomTypeDefined(QORVPMesh) != S_OK) return QORBaseUnknown_var();
  QORVisPropertiesValues values;
  if (properties->GetPropertiesAtt(values, type, QORVPMesh) != S_OK) return QORBaseUnknown_var();
  const QORBaseUnknown_var owner = QORZvlColor::GetRealPropertyOwner(properties.Get(), QORVPMesh, type);
  if (!owner || IsIgnoredOwner(feature, owner)) return QORBaseUnknown_var();
  return owner;
}

/// Gives the scope the colour (type 0) or opacity (1) of the values, owned by the colouring feature.
void WriteColouring(const QORISpecObject_var& feature, Attribute& attribute, std::uint32_t colouring,
                    const QORVisPropertiesValues& values, QORVisPropertyType type) {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  unsigned char colourSet = 0, opacitySet = 0;
  QORZvrColorOnNodeServices::ExtractColorAndOpacityFromVisPropertiesValues(values, red, green, blue, colourSet, opacity,
                                                                           opacitySet);
  std::uint32_t colourOwner = 0, opacityOwner = 0;
  attribute.GetUIntValue(Attribute::ColorOwner, colourOwner);
  attribute.GetUIntValue(Attribute::OpacityOwner, opacityOwner);
  if (type == QORVPColor && colourSet)
    QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(&attribute, kColourOnly, red, green,
                                                                               blue, opacity, colouring, opacityOwner);
  else if (type == QORVPOpacity && opacitySet)
    QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(&attribute, kOpacityOnly, red, green,
                                                                               blue, opacity, colourOwner, colouring);
  QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(feature, attribute);
}

/// Whether removing the colour feature of that number reaches the feature's scope.
bool IsConcernedByRemoval(const QORISpecObject_var& feature, std::uint32_t removed, QORVisPropertyType type,
                          std::uint32_t colourOwner, std::uint32_t opacityOwner) {
  if (removed == NumberOf(feature)) return true;
  QORISpecObject_var mainInput;
  if (SUCCEEDED(QORZvrColorOnNodeServices::GetMainInputForSurfacicVisProperties(feature, mainInput)) && mainInput &&
      removed == NumberOf(mainInput))
    return true;
  // The scopes of this host carry no UUID attribute, so its optional integer never names the feature.
  switch (type) {
    case QORVPColor:
      return removed == colourOwner;
    case QORVPOpacity:
      return removed == opacityOwner;
    default:
      return removed == colourOwner || removed == opacityOwner;
  }
}

}  // namespace

HRESULT QORZvrColorOnFeatureServices::Dispatch(const QORBaseUnknown_var& feature, int action, QORVisPropertyType type,
                                               const QORVisPropertiesValues& values, unsigned int& owner,
                                               unsigned short& priority, short,
                                               QORIZvrColorOnContextServices::GPUpdateContext context) {
  if (!feature) return E_FAIL;
  if (IsInClipboard(feature)) return S_OK;
  if (FAILED(ChooseOwnerAndPriority(feature, owner, priority))) return E_FAIL;
  if (action != SetAction && action != ResetAction) return S_OK;
  if (const auto federator = As<QORIZviVisPropertiesFederator>(feature))
    DispatchThroughFederator(feature, *federator, action, type, values, owner, priority, context);
  else if (As<QORIMfBRep>(feature))
    ApplyOnElement(feature, action, type, values, 0, 0, context);
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::SetFeatureGraphicProperties(const QORISpecObject_var& feature,
                                                                  const QORVisPropertiesValues& values,
                                                                  QORVisPropertyType type) {
  if (!feature) return E_FAIL;
  if (IsBodyOrSet(feature)) {
    for (const auto& child : GeometricalChildren(feature))
      if (child) SetFeatureGraphicProperties(child, values, type);
    return S_OK;
  }
  QORBrpScope* scope = nullptr;
  std::unique_ptr<Attribute> attribute;
  if (!ScopeAndAttribute(feature, scope, attribute)) return E_FAIL;
  WriteScopeValue(*attribute, values, type);
  QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(feature, *attribute);
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::ResetFeatureGraphicProperties(const QORISpecObject_var& feature,
                                                                    QORVisPropertyType type) {
  constexpr QORTrail trail{"QORZvrColorOnFeatureServices::ResetFeatureGraphicProperties"};
  if (!feature || IsSketch(feature)) return trail.Fail(100);
  const HRESULT isASet = QORZvrSetServices::IsASet(feature);
  if (isASet == S_OK) {
    if (!As<QORIDescendants>(feature)) return trail.Fail(200);
    for (const auto& child : GeometricalChildren(feature)) {
      if (!child) return trail.Fail(400);
      if (IsSketch(child)) continue;
      if (FAILED(ResetFeatureGraphicProperties(child, type))) return trail.Fail(500);
    }
    return S_OK;
  }
  if (isASet == S_FALSE && !As<QORIPrtBooleanOperation>(feature) && As<QORI3DGeometricalElement>(feature) &&
      type >= QORVPSymbol) {
    int refilled = type;
    if (FAILED(QORZvrColorOnNodeServices::InitializeScopeWithFeatureGraphicProperties(feature, refilled)))
      return trail.Fail(600);
  }
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::WillColoringFeatureModifyPropertyOnCurrentFeature(
    const QORISpecObject_var& feature, unsigned int colouring, const QORVisPropertiesValues& values,
    QORVisPropertyType type) {
  if (!feature || colouring == 0 || HasInactiveStatus(feature) || (type != QORVPColor && type != QORVPOpacity))
    return E_INVALIDARG;
  QORBrpScope* scope = nullptr;
  std::unique_ptr<Attribute> attribute;
  if (!ScopeAndAttribute(feature, scope, attribute)) return E_FAIL;
  const std::uint32_t own = OwnNumber(feature);
  if (own == colouring) {
    WriteColouring(feature, *attribute, colouring, values, type);
    return S_OK;
  }
  std::uint32_t current = 0;
  attribute->GetUIntValue(type == QORVPColor ? Attribute::ColorOwner : Attribute::OpacityOwner, current);
  const HRESULT answer = current == own ? S_FALSE : E_FAIL;
  if (NumberOf(RealFacesOwner(feature, type)) != colouring) return answer;
  WriteColouring(feature, *attribute, colouring, values, type);
  return S_OK;
}

HRESULT QORZvrColorOnFeatureServices::WillRemovingColorFeatureModifyCurrentFeature(const QORISpecObject_var& feature,
                                                                                   unsigned int removed,
                                                                                   QORVisPropertyType type) {
  if (type != QORVPColor && type != QORVPOpacity && type != QORVPAllPropertyType) return E_INVALIDARG;
  const auto properties = As<QORIVisProperties>(feature);
  QORBrpScope* scope = nullptr;
  std::unique_ptr<Attribute> attribute;
  if (!properties || !ScopeAndAttribute(feature, scope, attribute)) return E_FAIL;
  std::uint32_t colourOwner = 0, opacityOwner = 0;
  attribute->GetUIntValue(Attribute::ColorOwner, colourOwner);
  attribute->GetUIntValue(Attribute::OpacityOwner, opacityOwner);
  if (!IsConcernedByRemoval(feature, removed, type, colourOwner, opacityOwner)) return E_FAIL;

  const bool colour = type == QORVPColor || type == QORVPAllPropertyType;
  const bool opacity = type == QORVPOpacity || type == QORVPAllPropertyType;
  if (colour) colourOwner = 0;
  if (opacity) opacityOwner = 0;
  QORVisPropertiesValues faces;
  if (properties->GetPropertiesAtt(faces, QORVPColor, QORVPMesh) == S_OK && colour)
    colourOwner = NumberOf(QORZvlColor::GetRealPropertyOwner(properties.Get(), QORVPMesh, QORVPColor));
  if (properties->GetPropertiesAtt(faces, QORVPOpacity, QORVPMesh) == S_OK && opacity)
    opacityOwner = NumberOf(QORZvlColor::GetRealPropertyOwner(properties.Get(), QORVPMesh, QORVPOpacity));
  unsigned int red = 0, green = 0, blue = 0, alpha = 0;
  unsigned char colourSet = 0, opacitySet = 0;
  QORZvrColorOnNodeServices::ExtractColorAndOpacityFromVisPropertiesValues(faces, red, green, blue, colourSet, alpha,
                                                                           opacitySet);
  QORZvrColorOnNodeServices::ModifyVisuAttributeColorAndOpacityValueAndOwner(
      attribute.get(), kColourAndOpacity, red, green, blue, alpha, colourOwner, opacityOwner);
  QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(feature, *attribute);
  return S_OK;
}
