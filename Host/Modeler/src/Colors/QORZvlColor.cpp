// The live colour services on features: default colours and graphic properties, colour scopes and streaming of visual
// properties.

#include "Host/Modeler/Colors/QORZvlColor.h"

#include <iterator>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIVisProperties.h"

// Being below a live structure is not enough: the feature must appear in the list of live features
// that one of its ancestors gives.
int QORZvlColor::BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  int depth = 0;
  for (QORISpecObject_var father = spec->GetFather(); father && depth < 10000; father = father->GetFather(), ++depth) {
    // An ancestor that is no live structure, or that fails to list its features, is passed over,
    // so one further up can still claim the feature.
    const auto structure = As<QORIZviLiveStructure>(father);
    if (!structure) continue;
    QORListValQORISpecObject_var live;
    if (FAILED(structure->GetLiveFeatures(live))) continue;
    for (const QORISpecObject_var& member : live)
      if (member == spec) return 1;
  }
  return 0;
}

namespace {
/// The graphic-property behaviour of a part whose colours live on naming nodes.
constexpr int kGPOnNodes = 2;
constexpr int kMaxDepth = 10000;
}  // namespace

// The walk starts at the feature itself and climbs through the fathers.
unsigned char QORZvlColor::COLORS_ON_NODES(const QORBaseUnknown_var& feature) {
  QORBaseUnknown_var object = feature;
  for (int depth = 0; object && depth < kMaxDepth; ++depth) {
    if (const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(object)) {
      int behaviour = 0;
      // The first object that answers the interface decides. If its call fails or it reports
      // another behaviour the answer is 0, and its fathers are not asked.
      return behaviours->GetGPBehavior(behaviour) == S_OK && behaviour == kGPOnNodes ? 1 : 0;
    }
    const auto spec = As<QORISpecObject>(object);
    // An object that is not a QORISpecObject has no father to follow, which ends the loop with 0.
    object = spec ? QORBaseUnknown_var(spec->GetFather()) : QORBaseUnknown_var();
  }
  return 0;
}

std::uint16_t QORZvlColor::ManagePriorityLegacy(std::uint16_t priority) {
  // Earlier releases: 1 a set, 2 a feature, 3 the node itself, 4 a live-shape delegate, 5 a sub-element.
  static constexpr std::uint16_t kLegacy[] = {0, 20, 40, 60, 70, 80};
  // Values 0 to 5 index the table, so 2 becomes 40 and 5 becomes 80; from 6 up they pass
  // unchanged, so 60 stays 60. Converting twice is harmless, since every nonzero entry lies beyond
  // the table's indexes.
  return priority < std::size(kLegacy) ? kLegacy[priority] : priority;
}

// Writes five integers: the format, red, green, blue and opacity. Red 255 without opacity gives 1,
// 255, 0, 0, -1; opacity 128 without a colour gives 1, -1, -1, -1, 128.
HRESULT QORZvlColor::StreamVisProperties(const QORVisPropertiesValues& values, _SEQUENCE_octet& bytes) {
  constexpr int kFormat = 1;
  // Marks an absent value, which 0 could not do because it is a valid component.
  constexpr int kNotValuated = -1;
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  // The getters answer 0 when the value is present.
  const bool coloured = values.GetColor(red, green, blue) == 0;
  const bool opaque = values.GetOpacity(opacity) == 0;
  // With neither colour nor opacity there is nothing to write, and the caller's bytes stay as they
  // were.
  if (!coloured && !opaque) return E_FAIL;
  QORRawCollint stream;
  stream.Append(kFormat);
  for (const unsigned int component : {red, green, blue})
    stream.Append(coloured ? static_cast<int>(component) : kNotValuated);
  stream.Append(opaque ? static_cast<int>(opacity) : kNotValuated);
  QORBrpWrite(stream, bytes);
  return S_OK;
}

namespace {

// The names serve as values of QORZvrBehaviorType. NoScope and NoContext have no row in kDefaults,
// so asking for their defaults fails.
enum ColorType : int { NoScope = 0, NoContext = 1, Wireframe = 3, MeshSolid = 4, Surface = 5, Volume = 6, Solid = 7 };

/// Where the part keeps the defaults of a type for colour: the property set and, for faces, the object.
struct DefaultsAddress {
  QORZvrBehaviorType type;
  int section;
  QORValuesForStandardTheme::MeshObject object;
};
constexpr int kMeshSection = 1;
constexpr int kLineSection = 3;
// One row for each type that has defaults. MeshSolid and Solid share an address, and Wireframe
// names no mesh object because its defaults are in the line section. A new type needs a row here,
// or GetDefaultGraphicProperties answers E_FAIL for it.
constexpr DefaultsAddress kDefaults[] = {
    {Wireframe, kLineSection, QORValuesForStandardTheme::NoMeshObject},
    {MeshSolid, kMeshSection, QORValuesForStandardTheme::SolidObject},
    {Surface, kMeshSection, QORValuesForStandardTheme::SurfaceObject},
    {Volume, kMeshSection, QORValuesForStandardTheme::VolumeObject},
    {Solid, kMeshSection, QORValuesForStandardTheme::SolidObject},
};

}  // namespace

HRESULT QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(const QORBaseUnknown_var& feature, QORBrpScope*& scope) {
  scope = nullptr;
  if (!feature) return E_FAIL;
  // The feature's own scope is preferred; the second lookup runs only when the first gives none.
  scope = QORZvlGNServices::GetScope(feature, nullptr, 0);
  if (!scope) scope = QORZvlGNServices::GetScopeRO_or_ROC(feature, 1);
  return scope ? S_OK : E_FAIL;
}

HRESULT QORZvlColor::ModifyMyScopeVisuAttAccordingFtrType(const QORBaseUnknown_var& feature,
                                                          const QORBrpVisuAttributeOnScope& attribute) {
  QORBrpScope* scope = nullptr;
  if (FAILED(GetFtrScopeForVisuAttAccordingFtrType(feature, scope)) || !scope) return E_FAIL;
  // The attribute is set on the resolved scope itself, not on the feature.
  scope->SetVisuAttribute(attribute);
  return S_OK;
}

QORBaseUnknown_var QORZvlColor::GetRealPropertyOwner(QORIVisProperties* properties, QORVisGeomType geometry,
                                                     QORVisPropertyType type) {
  // The giver takes the property type before the geometry, the reverse of this method's own order.
  return properties ? properties->GetPropertiesGiver(type, geometry) : QORBaseUnknown_var();
}

QORZvrBehaviorType QORZvlColor::GetScopeTypeForColor(QORBrpScope* scope) {
  // A null scope and a scope whose feature cannot be found are told apart: NoScope for the first,
  // NoContext for the second.
  if (!scope) return NoScope;
  const QORBaseUnknown_var feature = QORZvlGNServices::FindFeatureFromSpecID(scope);
  if (!feature) return NoContext;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  // The order of the tests sets the precedence: a feature that answers yes both as a solid and as
  // a shape is a Solid, and a volume is recognized before a shape.
  if (behaviour && behaviour->IsASolid() == S_OK) return Solid;
  if (const auto volume = As<QORIMf3DBehavior2>(feature); volume && volume->IsAVolume() == S_OK) return Volume;
  if (behaviour && behaviour->IsAShape() == S_OK) return Surface;
  // What is left counts as Wireframe, including a feature that answers neither behaviour
  // interface.
  return Wireframe;
}

// Looks the scope up again from the feature before typing it; a feature without a scope gives
// NoScope.
QORZvrBehaviorType QORZvlColor::RefreshScopeTypeForColor(const QORBaseUnknown_var& feature) {
  QORBrpScope* scope = nullptr;
  if (FAILED(GetFtrScopeForVisuAttAccordingFtrType(feature, scope))) return NoScope;
  return GetScopeTypeForColor(scope);
}

HRESULT QORZvlColor::GetDefaultGraphicProperties(const QORIZviDefaultGraphicProperties_var& defaults,
                                                 QORZvrBehaviorType type, QORVisPropertiesValues& values) {
  if (!defaults) return E_FAIL;
  // The type is looked up in the table: Volume, for instance, reads section 1 with VolumeObject. A
  // type without a row gives E_FAIL and leaves the values untouched.
  for (const DefaultsAddress& address : kDefaults)
    if (address.type == type)
      return defaults->GetDefaultGraphicPropertiesValue(address.section, values, address.object);
  return E_FAIL;
}

HRESULT QORZvlColor::GetDefaultColor(QORBrpScope* scope, QORVisPropertiesValues& values, QORZvrBehaviorType& type) {
  // The type is set before anything can fail, so it is meaningful to the caller even when the
  // answer is E_FAIL.
  type = GetScopeTypeForColor(scope);
  const auto feature = As<QORIMechanicalFeature>(QORZvlGNServices::FindFeatureFromSpecID(scope));
  if (!feature) return E_FAIL;
  // The defaults belong to the part, which is reached through the feature the scope names.
  return GetDefaultGraphicProperties(As<QORIZviDefaultGraphicProperties>(feature->GetPart()), type, values);
}

HRESULT QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(
    QORBrpScope* scope, const QORIContainer_var& container,
    std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer, unsigned char) {
  // A scope takes precedence; the container matters only without one, when the computer is made
  // for the container's whole graph.
  if (scope) return QORBrpVisuAttributeOnNodeComputer::CreateQORBrpVisuAttributeOnNodeComputer(scope, computer);
  return QORBrpVisuAttributeOnNodeComputer::CreateComputerForGraph(QORZvlGNServices::GetGraph(container), computer);
}
