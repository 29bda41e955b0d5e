// The graphic properties that a feature's scope takes from the feature's own visual properties, from the
// main input that a surface modification shows, or from the feature that an absorbing feature absorbs.

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

namespace {

using Attribute = QORBrpVisuAttributeOnScope;

// Names the trace under which TakeFaceProperties prints the red, green, blue and opacity that it
// has just packed into an attribute.
constexpr const char* kColorTrace = "TRACES_ZVR_GP_GN_COLOR_ALGO";
/// The build option of the visualization services for parts that show bodies as bags of their sets.
constexpr QORZvrBuildRepMode kBagForAggregatedSets = 0x80;
/// What ModifyVisuAttributeColorAndOpacityValueAndOwner replaces.
constexpr int kOpacityOnly = 0;
// With this mode the caller passes zero for the opacity and for its owner; with kOpacityOnly it
// passes zero for the three colour components and for the colour's owner.
constexpr int kColorOnly = 1;

bool Is3DElement(const QORBaseUnknown_var& feature) { return bool(As<QORI3DGeometricalElement>(feature)); }

/// The scope that holds the feature's visual attribute; null when the feature has none.
QORBrpScope* VisualScopeOf(const QORBaseUnknown_var& feature) {
  QORBrpScope* scope = nullptr;
  // A failed query and a feature without a scope both end as null here.
  // InitializeScopeWithFeatureGraphicProperties has to tell the two apart, so it calls the host's
  // query itself.
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(feature, scope))) return nullptr;
  return scope;
}

/// The object under which the visualization shows the feature: its topmost shape body.
QORBaseUnknown_var ShownIn(QORIZviServicesForVisu& services, const QORBaseUnknown_var& feature) {
  // The null argument leaves the path out: GetMainInputForSurfacicVisProperties only compares the
  // objects returned for two features.
  return services.GetTopShapeBodyAndPath(feature.Get(), nullptr);
}

/// Whether the type asked stands for this one.
bool Asks(QORVisPropertyType asked, QORVisPropertyType type) { return asked == type || asked == QORVPAllPropertyType; }

/// Reads one property of a geometry type; S_OK exactly when the object has it.
HRESULT Read(QORIVisProperties& properties, QORVisPropertyType type, QORVisGeomType geometry,
             QORVisPropertiesValues& values) {
  // Callers compare the result with S_OK instead of using SUCCEEDED, because another success code
  // such as S_FALSE must count as an absent property.
  return properties.GetPropertiesAtt(values, type, geometry);
}

/// Show, pick and layer of the object as a whole.
void TakeGlobalProperties(QORIVisProperties& properties, QORVisPropertyType type, Attribute& attribute) {
  // The Take functions write only what they could read. A property that the object lacks leaves
  // the attribute's earlier value in place; nothing is reset to a default.
  if (!IsPropertyDefined(&properties, QORVPGlobalType)) return;
  QORVisPropertiesValues values;
  if (Asks(type, QORVPShow) && Read(properties, QORVPShow, QORVPGlobalType, values) == S_OK) {
    QORShowAttribut show = QORShowAttr;
    // The attribute says shown with 1, the visualization with 0.
    if (values.GetShow(show) == 0) attribute.SetIntValue(Attribute::Show, show == QORShowAttr ? 1 : 0);
  }
  if (Asks(type, QORVPPick) && Read(properties, QORVPPick, QORVPGlobalType, values) == S_OK) {
    // Pick goes into the attribute with the visualization's own value, unlike show just above,
    // whose value is turned round.
    QORPickAttribut pick = QORPickAttr;
    if (values.GetPick(pick) == 0) attribute.SetIntValue(Attribute::Pick, pick);
  }
  if (Asks(type, QORVPLayer) && Read(properties, QORVPLayer, QORVPGlobalType, values) == S_OK) {
    int layer = 0;
    if (values.GetLayer(layer) == 0) attribute.SetUIntValue(Attribute::Layer, static_cast<std::uint32_t>(layer));
  }
}

/// Line type and width of a geometry type.
void TakeLineProperties(QORIVisProperties& properties, QORVisPropertyType type, QORVisGeomType geometry,
                        Attribute& attribute) {
  // One value holder serves both reads. Each value is taken out only after its own read gave S_OK,
  // so the width cannot come from the line type's read.
  QORVisPropertiesValues values;
  unsigned int value = 0;
  if (Asks(type, QORVPLineType) && Read(properties, QORVPLineType, geometry, values) == S_OK &&
      values.GetLineType(value) == 0)
    attribute.SetUIntValue(Attribute::LineType, value);
  if (Asks(type, QORVPWidth) && Read(properties, QORVPWidth, geometry, values) == S_OK && values.GetWidth(value) == 0)
    attribute.SetUIntValue(Attribute::LineWidth, value);
}

void TakeEdgeAndLineProperties(QORIVisProperties& properties, QORVisPropertyType type, Attribute& attribute) {
  // Both geometry types write the same LineType and LineWidth fields, so the order decides: where
  // an object has both, the line's value replaces the edge's. With an edge width of 2 and a line
  // width of 4, the attribute ends with 4.
  for (const QORVisGeomType geometry : {QORVPEdge, QORVPLine})
    if (IsPropertyDefined(&properties, geometry)) TakeLineProperties(properties, type, geometry, attribute);
}

void TakePointProperties(QORIVisProperties& properties, QORVisPropertyType type, Attribute& attribute) {
  // The symbol is the only property taken from points, so a request for any other single type can
  // leave before anything is read.
  if (!IsPropertyDefined(&properties, QORVPPoint) || !Asks(type, QORVPSymbol)) return;
  QORVisPropertiesValues values;
  unsigned int symbol = 0;
  if (Read(properties, QORVPSymbol, QORVPPoint, values) == S_OK && values.GetSymbolType(symbol) == 0)
    attribute.SetIntValue(Attribute::Symbol, static_cast<std::int32_t>(symbol));
}

void TakeAssemblyProperties(QORIVisProperties& properties, QORVisPropertyType type, Attribute& attribute) {
  if (!IsPropertyDefined(&properties, QORVPAsm)) return;
  QORVisPropertiesValues values;
  unsigned int inheritance = 0;
  if (Asks(type, QORVPInheritance) && Read(properties, QORVPInheritance, QORVPAsm, values) == S_OK &&
      values.GetInheritance(inheritance) == 0)
    attribute.SetUIntValue(Attribute::Inheritance, inheritance);
  // This writes the same line type and width fields as the edges and lines did. As
  // InitializeScopeWithFeatureGraphicProperties calls this function after them, an assembly value
  // that can be read wins over theirs.
  TakeLineProperties(properties, type, QORVPAsm, attribute);
}

/// The number of the feature that really owns a property of the faces: the one that gives it, else the
/// feature itself.
std::uint32_t OwnerOf(QORIVisProperties& properties, QORVisPropertyType type, const QORBaseUnknown_var& feature) {
  // Colour and opacity are looked up separately, since each can come from a different giver. The
  // owner is kept as a number, which is what the scopes are compared by.
  const QORBaseUnknown_var giver = QORZvlColor::GetRealPropertyOwner(&properties, QORVPMesh, type);
  return QORZvlGNServices::GetDiezele(giver ? giver : feature);
}

/// Colour and opacity of the faces, with their owners; both reads run whichever of the two is asked.
void TakeFaceProperties(QORIVisProperties& properties, QORVisPropertyType type, const QORBaseUnknown_var& feature,
                        Attribute& attribute) {
  if (!IsPropertyDefined(&properties, QORVPMesh)) return;
  if (type != QORVPColor && type != QORVPOpacity && type != QORVPAllPropertyType) return;
  QORVisPropertiesValues colour, opacity;
  // Colour and opacity share the one PackedColor field, which is written whole. Reading only the
  // property asked for would put zero in place of the other one.
  const bool hasColour = Read(properties, QORVPColor, QORVPMesh, colour) == S_OK;
  const bool hasOpacity = Read(properties, QORVPOpacity, QORVPMesh, opacity) == S_OK;
  if (hasColour) attribute.SetUIntValue(Attribute::ColorOwner, OwnerOf(properties, QORVPColor, feature));
  if (hasOpacity) attribute.SetUIntValue(Attribute::OpacityOwner, OwnerOf(properties, QORVPOpacity, feature));
  // With neither property there is nothing to pack, and leaving here keeps the PackedColor already
  // stored instead of overwriting it with zeros.
  if (!hasColour && !hasOpacity) return;
  // A component whose property is absent is packed as 0. A red face of 255, 0, 0 with no opacity
  // of its own is packed from 255, 0, 0, 0, and only ColorOwner is written beside it.
  unsigned int red = 0, green = 0, blue = 0, alpha = 0;
  if (hasColour) colour.GetColor(red, green, blue);
  if (hasOpacity) opacity.GetOpacity(alpha);
  attribute.SetUIntValue(Attribute::PackedColor, QORZvrPackedColor(red, green, blue, alpha).Packed());
  ZvrTraceObject::Trace(kColorTrace, "%s%u %u %u %u",
                        "QORZvrColorOnNodeServices::InitializeScopeWithFeatureGraphicProperties : Values : ", red,
                        green, blue, alpha);
}

/// Copies the absorption data of one attribute into another.
void KeepAbsorptionData(const Attribute& from, Attribute& into) {
  // These four fields say how a feature stands towards the one it absorbs, not how it looks.
  // ReportScopeGPFromFeature therefore moves them from the target's attribute into the one taken
  // from the source, before that one is stored on the target.
  std::int32_t absorbing = 0, carried = 0, status = 0;
  std::uint32_t absorbed = 0;
  from.GetIntValue(Attribute::AbsorbingFlag, absorbing);
  from.GetUIntValue(Attribute::AbsorbedNumber, absorbed);
  from.GetIntValue(Attribute::AbsorptionCarried, carried);
  from.GetIntValue(Attribute::AbsorptionStatus, status);
  into.SetIntValue(Attribute::AbsorbingFlag, absorbing);
  into.SetUIntValue(Attribute::AbsorbedNumber, absorbed);
  into.SetIntValue(Attribute::AbsorptionCarried, carried);
  into.SetIntValue(Attribute::AbsorptionStatus, status);
}

}  // namespace

// Finds the input whose surface properties a modification should show. The feature has to be a
// shape, its type a modification, and its main input must be shown in the same topmost body as the
// feature itself.
HRESULT QORZvrColorOnNodeServices::GetMainInputForSurfacicVisProperties(const QORISpecObject_var& feature,
                                                                        QORISpecObject_var& mainInput) {
  constexpr QORTrail trail{"QORZvrColorOnNodeServices::GetMainInputForSurfacicVisProperties"};
  // The result is cleared first because S_OK is also the answer for a feature that simply has no
  // such input. A caller must test both the return code and mainInput.
  mainInput = nullptr;
  if (!feature) return trail.Fail(100);
  QORIZviServicesForVisu_var services;
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services)
    return trail.Fail(200);
  // The mode is set before the first body query. Both queries below go through this same services
  // object, so the two bodies compared are found under the same mode.
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(feature) == 1)
    services->SetBuildRepMode(kBagForAggregatedSets);
  const QORBaseUnknown_var held(feature);
  const auto behaviour = As<QORIMf3DBehavior>(held);
  if (!behaviour || FAILED(behaviour->IsAShape())) return S_OK;
  const QORBaseUnknown_var shown = ShownIn(*services, held);
  const auto description = As<QORIInputDescription>(held);
  if (!shown || !description) return S_OK;
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (FAILED(description->GetFeatureType(type))) return trail.Fail(700);
  // A feature that creates geometry keeps its own properties, and so does any other type than a
  // modification; this is a normal answer, not a failure.
  if (type != QORIInputDescription::FeatureType_Modification) return S_OK;
  QORBaseUnknown_var input;
  if (FAILED(description->GetMainInput(input)) || !input) return trail.Fail(900);
  // From here on the feature is known to be a modification that is shown, so an input that is
  // missing or shown nowhere is reported as a failure.
  const QORBaseUnknown_var inputShown = ShownIn(*services, input);
  if (!inputShown) return trail.Fail(1100);
  // A modification shown in the same object as what it modifies takes that input's surface properties.
  if (inputShown == shown) mainInput = As<QORISpecObject>(input);
  return S_OK;
}

// Gives the target the source's graphic properties as a whole, whichever property was asked for,
// while the target keeps its own absorption data.
HRESULT QORZvrColorOnNodeServices::ReportScopeGPFromFeature(const QORISpecObject_var& source,
                                                            const QORISpecObject_var& target) {
  constexpr QORTrail trail{"QORZvrColorOnNodeServices::ReportScopeGPFromFeature"};
  if (!source || !target) return trail.Fail(100);
  QORBrpScope* sourceScope = VisualScopeOf(QORBaseUnknown_var(source));
  if (!sourceScope) return trail.Fail(300);
  const auto copy = sourceScope->GetVisuAttribute();
  if (!copy) return trail.Fail(500);
  // A source whose properties were never valued has nothing to hand over. The failure makes
  // InitializeScopeWithFeatureGraphicProperties read the target's own visual properties instead.
  if (FAILED(copy->AreGraphicPropertiesValuated())) return trail.Fail(800);
  QORBrpScope* targetScope = VisualScopeOf(QORBaseUnknown_var(target));
  if (!targetScope) return trail.Fail(900);
  const auto own = targetScope->GetVisuAttribute();
  if (!own) return trail.Fail(1100);
  // This must come before the write below: otherwise the target's scope would take over the
  // source's absorbing flag, absorbed number and status.
  KeepAbsorptionData(*own, *copy);
  if (FAILED(QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(QORBaseUnknown_var(target), *copy)))
    return trail.Fail(1300);
  return S_OK;
}

// Fills the feature's scope from one of two sources: the main input's scope when the feature is a
// modification shown in that input's body, else the feature's own visual properties, one geometry
// type after the other.
HRESULT QORZvrColorOnNodeServices::InitializeScopeWithFeatureGraphicProperties(const QORISpecObject_var& feature,
                                                                               int& asked) {
  if (!feature) return E_INVALIDARG;
  const auto type = static_cast<QORVisPropertyType>(asked);
  const QORBaseUnknown_var held(feature);
  if (!Is3DElement(held)) return S_OK;
  QORISpecObject_var mainInput;
  // All three conditions must hold. A failure in the search or in the report is not passed on; it
  // only leads to the feature's own properties below.
  if (SUCCEEDED(GetMainInputForSurfacicVisProperties(feature, mainInput)) && mainInput &&
      SUCCEEDED(ReportScopeGPFromFeature(mainInput, feature)))
    return S_OK;
  QORBrpScope* scope = nullptr;
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(held, scope))) return E_FAIL;
  // A feature without a scope has nowhere to store properties, which is accepted, whereas a failed
  // query above is an error.
  if (!scope) return S_OK;
  const auto properties = As<QORIVisProperties>(held);
  if (!properties) return E_INVALIDARG;
  const auto attribute = scope->GetVisuAttribute();
  if (!attribute) return E_FAIL;
  // The order matters for line type and width, which edges, lines and assemblies all write: the
  // last one that can be read stays.
  TakeGlobalProperties(*properties, type, *attribute);
  TakeEdgeAndLineProperties(*properties, type, *attribute);
  TakePointProperties(*properties, type, *attribute);
  TakeAssemblyProperties(*properties, type, *attribute);
  TakeFaceProperties(*properties, type, held, *attribute);
  // The mark must be set before the attribute is written back. UpdateMyNodeAndScopeProperty relies
  // on it to skip scopes that already have their properties.
  attribute->SetGraphicPropertiesValuated(true);
  QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(held, *attribute);
  return S_OK;
}

// With full at 0 only the missing values of the scope are filled in; any other value hands the
// feature to the context services, which update scope and nodes.
HRESULT QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(const QORISpecObject_var& feature, const int& full) {
  if (!feature) return E_FAIL;
  const QORBaseUnknown_var held(feature);
  if (!Is3DElement(held)) return E_INVALIDARG;
  QORBrpScope* scope = QORZvlGNServices::GetScope(held, nullptr, 0);
  if (!scope) return E_FAIL;
  if (full == 0) {
    std::uint32_t number = 0;
    // E_INVALIDARG is the answer of a scope whose absorbing data was never set. Every other answer
    // means that the data exists, and it is left alone.
    if (scope->IsShapeAbsorbingUnderOrderedSet(number) == E_INVALIDARG)
      InitializeScopeAbsorbingProperties(feature, scope, 1);
    // Properties that the scope already holds are not read again, so repeated calls in this mode
    // do not overwrite them.
    if (scope->IsGraphicPropertyValuated() != S_OK) {
      int all = QORVPAllPropertyType;
      InitializeScopeWithFeatureGraphicProperties(feature, all);
    }
    return S_OK;
  }
  if (const auto context = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices")) {
    // The context has to know its feature before the update is asked for.
    context->Init(held);
    context->UpdateGPOnScopeAndNodes(QORIZvrColorOnContextServices::AfterFeatureUpdate);
  }
  return S_OK;
}

// Passes the colour or opacity of an absorbed feature on to the feature that absorbs it, and names
// the absorbed feature as owner of the value passed on.
HRESULT QORZvrColorOnNodeServices::UpdateMyAbsorbingsGraphicProperties(const QORISpecObject_var& absorbed,
                                                                       const QORISpecObject_var& absorbing,
                                                                       QORVisPropertyType type) {
  if (!absorbed || !absorbing) return E_FAIL;
  const QORBaseUnknown_var heldAbsorbed(absorbed), heldAbsorbing(absorbing);
  if (!Is3DElement(heldAbsorbed)) return E_INVALIDARG;
  QORBrpScope* absorbedScope = VisualScopeOf(heldAbsorbed);
  QORBrpScope* absorbingScope = VisualScopeOf(heldAbsorbing);
  if (!absorbedScope || !absorbingScope) return E_FAIL;
  const std::uint32_t absorbedNumber = absorbedScope->GetIdentifier().GetULong32();
  std::uint32_t number = 0;
  // The answer is sorted by exact code: E_FAIL leaves as E_INVALIDARG, S_FALSE means that there is
  // nothing to pass on, and the remaining codes go on to the comparison of numbers.
  switch (absorbingScope->IsShapeAbsorbingUnderOrderedSet(number)) {
    case E_INVALIDARG: {
      // Never set: the absorbing feature's scope is valued first; the number its query gave decides.
      constexpr int kValuesOnly = 0;
      UpdateMyNodeAndScopeProperty(absorbing, kValuesOnly);
      break;
    }
    case E_FAIL:
      return E_INVALIDARG;
    case S_FALSE:
      return S_FALSE;
    default:
      break;
  }
  // The absorbing feature may absorb another one. If its scope names number 15 and the absorbed
  // feature's is 12, the answer is S_FALSE and nothing is written.
  if (number != absorbedNumber) return S_FALSE;
  const auto from = absorbedScope->GetVisuAttribute();
  const auto into = absorbingScope->GetVisuAttribute();
  if (!from || !into) return E_FAIL;
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  GetColorComponantFromVisuAttribute(from.get(), red, green, blue, opacity);
  // For a type other than colour or opacity nothing is replaced: the attribute is written back as
  // it stands and the result stays S_OK.
  HRESULT result = S_OK;
  if (type == QORVPColor)
    result =
        ModifyVisuAttributeColorAndOpacityValueAndOwner(into.get(), kColorOnly, red, green, blue, 0, absorbedNumber, 0);
  else if (type == QORVPOpacity)
    result =
        ModifyVisuAttributeColorAndOpacityValueAndOwner(into.get(), kOpacityOnly, 0, 0, 0, opacity, 0, absorbedNumber);
  QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(heldAbsorbing, *into);
  return result;
}
