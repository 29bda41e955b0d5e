// The parent-child descriptors of mechanical features, parts, shape features and intersection edges, and the
// rule by which a feature recognises its public components by their visibility.

#include "Kivaform/QORMfAnalyse/QORZvrMechFeatParentChildDescriptor.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

// Binds parent-child descriptors to late types and decides which attributes they leave out of the
// analysis. Each IsAnIgnoredAttribute adds its own names to those of the adapter, and the shape
// feature descriptor also gives its favourite sketches as internal parents.
// UseVisibleChildRecognition stands apart: it first asks the feature's own descriptor, then falls
// back on rules about the feature's type and its father. The edge descriptor depends on a switch
// whose digits are shared by the whole process.
QOR_REGISTER(QORZvrMechFeatParentChildDescriptor)
    .Kind(2)
    .Extends("MechanicalFeature")
    .Answers<QORIZvrParentChildDescriptor>();
QOR_REGISTER(QORZvrMechPartParentChildDescriptor)
    .Kind(2)
    .Extends("MechanicalPart")
    .Answers<QORIZvrParentChildDescriptor>();
QOR_REGISTER(QORZvrShapeFeatParentChildDescriptor)
    .Kind(2)
    .Extends("MechanicalShapeFeature", "UdfFeature", "WFSLoft")
    .Answers<QORIZvrParentChildDescriptor>();
QOR_REGISTER(QORMfIntersEdgeParentChildDescriptor)
    .Kind(4)
    .Extends("FeatureIntersectionEdge")
    .Answers<QORIZvrParentChildDescriptor>();

namespace {

bool IsAnyType(const QORISpecObject_var& object, std::initializer_list<const char*> types) {
  for (const char* type : types)
    if (IsOfType(object, type)) return true;
  return false;
}

/// A hidden status read from `initial`; true when the query answered.
bool HiddenStatus(const QORBaseUnknown_var& object, int& status) {
  const auto visible = As<QORISpecVisible>(object);
  return visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status));
}

bool IsPlainFunctionalSpecification(const QORISpecObject_var& object) {
  return IsOfType(object, "FunctionalSpecification") && !IsOfType(object, "FunctionalSpecificationWFSGeom");
}

bool NamesAnAttributeOf(const QORString& name, const QORListValQORISpecAttribute_var& attributes) {
  for (const auto& attribute : attributes)
    if (attribute && attribute->GetName() == name) return true;
  return false;
}

/// The switch of semantic edges and its two digits, read once a process.
struct SemanticEdgeSwitch {
  int value;
  int units;
  int tens;
};
const SemanticEdgeSwitch& SemanticEdges() {
  // The static is initialised at the first call, so a later change of the flag has no effect until
  // the process restarts.
  static const SemanticEdgeSwitch edges = [] {
    const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_ANALYSE_PARENTS();
    // A value of 10 gives units 0 and tens 1: operands of semantic edges are then ignored and
    // those of standard edges kept.
    return SemanticEdgeSwitch{value, value % 10, (value / 10) % 10};
  }();
  return edges;
}

/// Whether the switch leaves out the operands of an edge of this type: always for simple edges, for
/// semantic ones when its units digit is 0, for standard ones when its tens digit is 0.
bool OperandsOfTheTypeAreIgnored(const QORHandle<QORIMfIntersectionEdge>& edge) {
  int type = 0;
  // An edge whose type cannot be read counts as not ignored, which leaves the decision to the
  // adapter's rule.
  if (!edge || FAILED(edge->GetIntersectionEdgeType(type))) return false;
  const SemanticEdgeSwitch& edges = SemanticEdges();
  return QORMfIntersectEdgeServices::IsThisIESimple(type) ||
         (edges.units == 0 && QORMfIntersectEdgeServices::IsThisIESemantic(type, 1)) ||
         (edges.tens == 0 && QORMfIntersectEdgeServices::IsThisIEStandard(type));
}

}  // namespace

// S_OK means recognition by visibility, S_FALSE means not, and E_FAIL means no specification
// object or a father that is a FunctionalPart. S_FALSE is a success code, so compare the result
// with S_OK instead of using SUCCEEDED.
HRESULT QORZvrMechFeatParentChildDescriptor::UseVisibleChildRecognition(QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_FAIL;
  // Only an answer of 1 settles the matter here; a failure or the adapter's default 0 lets the
  // type rules below decide.
  if (const auto descriptor = As<QORIZvrParentChildDescriptor>(feature)) {
    unsigned char byVisibility = 0;
    if (SUCCEEDED(descriptor->UseVisibleChildForPublicComponentRecognition(byVisibility)) && byVisibility == 1)
      return S_OK;
  }
  if (IsAnyType(feature, {"MechanicalElement", "MechanicalSet"})) return S_OK;
  const auto father = feature->GetFather();
  if (IsOfType(father, "WFSLoft")) return S_OK;
  // These types are tested before the FunctionalPart refusal, so they get S_OK even under such a
  // father.
  if (IsAnyType(feature,
                {"KGTMainLT", "StDynAnalysisRootNodeFeature", "StTopoTypeFeature", "QORDesSubdivisionFeature"}))
    return S_OK;
  const bool fillet = IsOfType(feature, "EdgeFillet");
  // 0 marks the two special cases, an edge fillet and a plain functional specification; neither
  // goes through the father's privacy query below.
  const int recognised = fillet || IsPlainFunctionalSpecification(feature) ? 0 : 1;
  if (IsOfType(father, "FunctionalPart")) return E_FAIL;
  // Under a plain functional specification the father's privacy decides: status 0 or 2 gives S_OK,
  // while 1 or an unanswered query gives S_FALSE. A Sketch skips this and ends with S_FALSE below.
  if (father && recognised == 1 && IsPlainFunctionalSpecification(father) && !IsOfType(feature, "Sketch")) {
    int status = 1;
    const auto privacy = As<QORISpecChildPrivacy>(father);
    const bool answered = privacy && SUCCEEDED(privacy->GetChildPrivacy(feature.Get(), status));
    return answered && (status == 0 || status == 2) ? S_OK : S_FALSE;
  }
  // For anything but a fillet, 0 becomes S_OK and 1 is returned as it is, which is the value of
  // S_FALSE.
  if (!fillet) return recognised == 0 ? S_OK : recognised;
  int status = 1;
  // A fillet needs an answered query with status 0; one without QORISpecVisible gets S_FALSE.
  return HiddenStatus(feature, status) && status == 0 ? S_OK : S_FALSE;
}

int QORZvrMechPartParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  if (QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key)) return 1;
  return key && key->GetName() == "_UpdateRegister" ? 1 : 0;
}

int QORZvrShapeFeatParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  if (!key) return 0;
  if (QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key)) return 1;
  const auto plugs = As<QORIShapeInOutPlugs>(Identity());
  if (!plugs) return 0;
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  // An element that behaves as a shape keeps its plugs in the analysis; only the adapter's names
  // are ignored for it.
  if (behaviour && behaviour->IsAShape() == S_OK) return 0;
  QORListValQORISpecAttribute_var in, out;
  plugs->GetInOutPlugs(in, out);
  const QORString name = key->GetName();
  // Plugs are matched by attribute name, so a key is ignored when it shares its name with an input
  // or output plug.
  return NamesAnAttributeOf(name, in) || NamesAnAttributeOf(name, out) ? 1 : 0;
}

HRESULT QORZvrShapeFeatParentChildDescriptor::GetInternalParents(QORListValQORIZviMechanicalFeature_var& parents) {
  if (!As<QORISpecObject>(Identity())) return E_FAIL;
  const auto properties = As<QORIShapeFeatureProperties>(Identity());
  if (!properties) return E_NOINTERFACE;
  QORListValQORIZviMechanicalFeature_var sketches;
  const HRESULT result = properties->GiveMeYourFavoriteSketches(sketches);
  // Leaving before the loop keeps the caller's list untouched on failure. On success the sketches
  // are appended to what it already holds.
  if (FAILED(result)) return result;
  for (const auto& sketch : sketches)
    if (sketch) parents.Append(sketch);
  return result;
}

int QORMfIntersEdgeParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  const bool operand = key && (key->GetName() == MaIEFirstOperand || key->GetName() == MaIESecondOperand);
  // A switch of 0 ignores both operands without reading the edge type, so it also covers edges
  // whose type query would fail.
  if (operand && SemanticEdges().value == 0) return 1;
  if (operand && OperandsOfTheTypeAreIgnored(As<QORIMfIntersectionEdge>(Identity()))) return 1;
  return QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key);
}
