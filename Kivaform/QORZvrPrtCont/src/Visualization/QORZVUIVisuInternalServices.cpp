// What is drawn for a feature: bodies consumed by boolean operations, unresolved operations, hidden
// elements, the part's children to draw, internal objects and shapes under construction.

#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrPrtCont/QORMechGeomNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuManage.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

// Decides what stands for a feature in the scene graph. For bodies consumed by boolean operations,
// GetTreeHierarchy lists the chain from a body up to its root body, and GetToolForBoolean picks
// the body to draw from it by where the current feature stands; GetElementForNoShow uses that
// choice for hidden elements. The remaining methods are separate queries on a feature, its fathers
// or its visualization parent. Most answers are 0 or 1, or an object that may be empty.
constexpr const char* kSceneGraphTrace = "TRACES_ZVR_SGCONSCTRUCTION";

/// The position (from 1) of an object in a list, compared as objects; 0 when absent.
int PositionIn(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  // A null object is reported as absent, so empty entries in a list do not match it. Callers use
  // the 0 as false.
  if (!object) return 0;
  for (int position = 1; position <= list.Size(); ++position)
    if (EqualObjects(list[position], object)) return position;
  return 0;
}

/// The feature that a feature hands its visibility to, when it has one.
QORBaseUnknown_var VisibleRepresentativeOf(const QORBaseUnknown* object) {
  const auto visible = As<QORISpecVisible>(const_cast<QORBaseUnknown*>(object));
  QORBaseUnknown_var shown;
  if (!visible || FAILED(visible->GetVisibleRepresentative(nullptr, shown))) return {};
  return shown;
}

/// The part's current feature, or the one the visualization takes as current.
QORBaseUnknown_var CurrentFeatureFor(const QORBaseUnknown_var& body, int useVisuCurrent, bool& known) {
  // known turns false only when the body is no specification object. A part without a current
  // feature, or a missing interface on the way to it, leaves known true and gives an empty handle.
  known = true;
  if (useVisuCurrent) {
    QORBaseUnknown_var current;
    if (const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(body.Get()))
      prerequisites->GetVisuCurrent(current);
    return current;
  }
  const auto feature = As<QORISpecObject>(body.Get());
  if (!feature) {
    known = false;
    return {};
  }
  const auto container = feature->GetFeatContainer();
  const auto prt = container ? As<QORIPrtContainer>(container.Get()) : QORIPrtContainer_var();
  const auto part = prt ? prt->GetPart() : QORISpecObject_var();
  const auto asPart = part ? As<QORIPrtPart>(part.Get()) : QORIPrtPart_var();
  return asPart ? ObjectOf(asPart->GetCurrentFeature()) : QORBaseUnknown_var();
}

/// The specification descendants of an object, or none when it has no descendants.
bool AllDescendants(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& descendants) {
  const auto holder = As<QORIDescendants>(object.Get());
  if (!holder) return false;
  // Appends without emptying the list, so callers pass a fresh one. The order matters:
  // ToolForCurrentOutside reads positions in it as before and after.
  for (const auto& child : holder->GetAllChildren(QORISpecObject::InterfaceName())) descendants.Append(ObjectOf(child));
  return true;
}

/// The body to draw when the current feature lies outside the hierarchy of `body`.
QORBaseUnknown_var ToolForCurrentOutside(const QORBaseUnknown_var& body, const QORListValQORBaseUnknown_var& tree,
                                         const QORBaseUnknown_var& current) {
  // Needs at least three entries and a last one that is not null, which GetToolForBoolean checks
  // beforehand. In tree, bodies are expected at odd positions and operations at even ones.
  const int n = tree.Size();
  const auto& top = tree[n];
  const auto& previous = tree[n - 1];
  const auto other = QORZVUIVisuInternalServices::GetTreeHierarchy(As<QORISpecObject>(current.Get()));
  const int m = other.Size();
  if (m == 0 || !other[m]) return body;
  // The current feature belongs to another root body, so this one is drawn with all its operations
  // done.
  if (!EqualObjects(top, other[m])) return top;
  if (m < 2) return {};
  // The current feature lies inside the body or below the operation that consumes it, so the body
  // is drawn on its own.
  if (!other[m - 1] || PositionIn(other, body) || PositionIn(other, tree[2])) return body;
  if (EqualObjects(other[m - 1], previous)) {
    // Both chains enter the root body through the same entry, so the lowest body they share is
    // looked for. The step of 2 visits bodies only, from the innermost outwards.
    for (int j = 3; j <= n; j += 2) {
      if (!tree[j]) continue;
      const int p = PositionIn(other, tree[j]);
      if (!p) continue;
      QORListValQORBaseUnknown_var descendants;
      // Take tree B, O, A, O2, C and a current feature F in A, whose chain is F, A, O2, C. The
      // shared body is A, with p 2. If O comes after F among A's descendants, the operation is
      // still ahead and B is drawn; otherwise A is.
      if (p >= 2 && AllDescendants(tree[j], descendants) &&
          PositionIn(descendants, tree[j - 1]) > PositionIn(descendants, other[p - 1]))
        return tree[j - 2];
      return tree[j];
    }
    return {};
  }
  QORListValQORBaseUnknown_var descendants;
  if (!AllDescendants(top, descendants)) return top;
  // The same comparison directly in the root body. With tree B, O, A and A's descendants F1, O,
  // F2, a current F1 gives 2 > 1 and draws B, while a current F2 gives 2 > 3, which is false, and
  // draws A.
  return PositionIn(descendants, previous) > PositionIn(descendants, other[m - 1]) ? tree[n - 2] : top;
}

void TraceUpdateError(const QORBaseUnknown_var& feature) {
  if (ZvrTraceObject::IsActiveTrace(kSceneGraphTrace) != S_OK) return;
  const auto spec = As<QORISpecObject>(feature.Get());
  const std::string name = spec ? spec->GetDisplayName().ConvertToChar() : std::string("?");
  ZvrTraceObject::Trace(kSceneGraphTrace, " o Update error was found for %s", name.c_str());
}

bool CarriesUpdateError(const QORBaseUnknown_var& feature) {
  const auto errors = As<QORIUpdateError>(feature.Get());
  return errors && errors->TestExistingUpdateError();
}

bool IsUnderConstruction(QORBaseUnknown* object) {
  const auto priv = As<QORIZVNotifierPriv>(object);
  int state = 0;
  // The returned value is what counts; the state written through the argument is not used.
  return priv && priv->GetConstructionState(state) == QORExtIGeomNotifier::kUnderConstruction;
}

}  // namespace

// Lists the feature first, then each boolean operation and father up to the root body. A body B
// consumed by operation O in body A gives B, O, A; when A is itself consumed by O2 in C, the list
// goes on with O2, C. A null feature gives an empty list.
QORListValQORBaseUnknown_var QORZVUIVisuInternalServices::GetTreeHierarchy(const QORISpecObject_var& feature) {
  QORListValQORBaseUnknown_var tree;
  if (!feature) return tree;
  tree.Append(ObjectOf(feature));
  QORISpecObject_var current = feature;
  while (true) {
    if (const auto operation = QORZVServicesForVisu::GetBooleanOperation(ObjectOf(current))) {
      tree.Append(ObjectOf(operation));
      // The climb continues from the operation, so the next father is the one that holds the
      // operation, not the father of the consumed body.
      current = operation;
    }
    const auto father = current->GetFather();
    // The part itself is not entered in the list.
    if (!father || ImplementationClass(ObjectOf(father)) == "MechanicalPart") break;
    tree.Append(ObjectOf(father));
    current = father;
    // A solid set that no operation consumes is the root body and ends the chain.
    if (IsSolidSet(ObjectOf(father)) && !QORZVServicesForVisu::IsAnOperatedTool(ObjectOf(father))) break;
  }
  return tree;
}

// Gives the body to draw in place of the given one. An object that is no solid set, or that no
// operation consumes, stands for itself. The answer can be empty when ToolForCurrentOutside finds
// no shared body.
QORBaseUnknown_var QORZVUIVisuInternalServices::GetToolForBoolean(const QORBaseUnknown_var& body, int useVisuCurrent) {
  if (!body) return {};
  if (!IsSolidSet(body)) return body;
  const auto operation = QORZVServicesForVisu::GetBooleanOperation(body);
  if (!operation) return body;
  // An operation that is inactive or in error has no result to show for the body, so where this
  // display is enabled the body is drawn itself. Both tests are needed, since IsUnresolved answers
  // 0 for an inactive operation in error.
  if (QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(ObjectOf(operation)) &&
      (IsInactive(ObjectOf(operation)) || IsUnresolved(operation.Get())))
    return body;
  bool known = true;
  const auto current = CurrentFeatureFor(body, useVisuCurrent, known);
  if (!known || !current || EqualObjects(current, body)) return body;
  const auto tree = GetTreeHierarchy(As<QORISpecObject>(body.Get()));
  const int n = tree.Size();
  // Up to two entries means that no body was found above the operation.
  if (n <= 2 || !tree[n]) return body;
  if (const int k = PositionIn(tree, current)) {
    // Handled first, which keeps k + 1 below within the list.
    if (k == n) return tree[n];
    // An odd position is a body and is drawn. An even one is an operation, drawn through the body
    // that holds it: in B, O, A a current O has position 2 and gives A.
    return k % 2 ? tree[k] : tree[k + 1];
  }
  return ToolForCurrentOutside(body, tree, current);
}

int QORZVUIVisuInternalServices::IsUnresolved(QORISpecObject* feature) {
  const auto self = ObjectOf(feature);
  // A feature without this interface counts as resolved, and its specifications are not looked at.
  if (!As<QORIUpdateError>(feature)) return 0;
  if (CarriesUpdateError(self)) {
    if (IsInactive(self)) return 0;
    TraceUpdateError(self);
    return 1;
  }
  // The feature has no error of its own. For a shape feature body, an error on one of the features
  // it names in its BRep specifications still makes it unresolved.
  const auto properties = As<QORIShapeFeatureProperties>(feature);
  if (!As<QORIShapeFeatureBody>(feature) || !properties) return 0;
  QORListValQORIZviUseMfBRep_var specifications;
  if (FAILED(properties->GiveMeYourBRepSpecifications(specifications))) return 0;
  for (const auto& specification : specifications) {
    const auto entry = ObjectOf(specification.Get());
    if (entry && CarriesUpdateError(entry)) {
      TraceUpdateError(entry);
      return 1;
    }
  }
  return 0;
}

// Finds the element whose visibility decides for the object. A shape stands for itself; otherwise
// the visible representative is taken, then the geometrical element above it if there is one. With
// forBoolean the answer can move on to the body in which an operation shows it.
QORBaseUnknown_var QORZVUIVisuInternalServices::GetElementForNoShow(const QORBaseUnknown* object, int forBoolean) {
  QORBaseUnknown* implementation = object ? const_cast<QORBaseUnknown*>(object)->GetImpl(0) : nullptr;
  if (!implementation) return {};
  const auto behavior = As<QORIMf3DBehavior>(implementation);
  if (!behavior) return {};
  if (SUCCEEDED(behavior->IsAShape())) return QORBaseUnknown_var(implementation);
  QORBaseUnknown_var element(implementation);
  if (const auto shown = VisibleRepresentativeOf(implementation)) element = shown;
  auto parent = VisuParentOf(element.Get());
  if (!parent) return element;
  if (As<QORI3DGeometricalElement>(parent.Get())) {
    element = ImplementationOf(parent.Get());
    if (!forBoolean) return element;
    // The element has changed, so its parent is looked up again before the test for a solid set.
    parent = VisuParentOf(element.Get());
  }
  if (!forBoolean || !parent || !IsSolidSet(ObjectOf(parent))) return element;
  const auto tool = GetToolForBoolean(ObjectOf(parent), 0);
  if (!tool) return element;
  // When another body is drawn in place of the parent, that body's last shape feature is the
  // answer. When the parent is drawn itself, the element found so far stays.
  if (!EqualObjects(tool, ObjectOf(parent)))
    if (const auto mechanical = As<QORIMechanicalTool>(tool.Get())) return ObjectOf(mechanical->GetLastShapeFeature());
  return element;
}

QORBaseUnknown_var QORZVUIVisuInternalServices::GetFirstVisibleFeature(const QORBaseUnknown* object) {
  if (!object) return {};
  auto* self = const_cast<QORBaseUnknown*>(object);
  QORBaseUnknown_var result(self);
  if (IsKind(object, "Solid")) {
    const auto behavior = As<QORIMf3DBehavior>(self);
    if (behavior && SUCCEEDED(behavior->IsASolid())) {
      const auto master = QORMfBRepServices::GetMasterFeature(As<QORISpecObject>(self));
      // A solid is answered by its master feature, or by itself when it has none. Its visible
      // representative is not asked for.
      return master ? ImplementationOf(master.Get()) : result;
    }
  }
  if (const auto shown = VisibleRepresentativeOf(self)) return shown;
  return result;
}

QORBaseUnknown_var QORZVUIVisuInternalServices::GetRepresentedObject(const QORBaseUnknown_var& object) {
  if (!object || !IsKind(object.Get(), "FunctionalSpecification")) return object;
  const auto feature = As<QORISpecObject>(object.Get());
  // The search starts at the father and stops at the nearest geometrical element. When none is
  // found, the specification itself is returned.
  for (auto father = feature ? feature->GetFather() : QORISpecObject_var(); father; father = father->GetFather())
    if (IsKind(father.Get(), "GeometricalElement3D")) return ObjectOf(father);
  return object;
}

HRESULT QORZVUIVisuInternalServices::GetPartChildrenToDraw(QORBaseUnknown_var part,
                                                           QORListValQORBaseUnknown_var& children) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::GetPartChildrenToDraw"};
  if (!part) return trail.Fail(100);
  const auto holder = As<QORIDescendants>(part.Get());
  if (!holder) return trail.Fail(200);
  const auto descendants = holder->GetAllChildren(QORISpecObject::InterfaceName());
  // Goes from last to first, so descendants A, B, C are added as C, B, A. They are appended to
  // what the caller's list already holds.
  for (int position = descendants.Size(); position >= 1; --position) {
    const auto& entry = descendants[position];
    if (!entry || entry->IsSubTypeOf("PositionedMaterial") || entry->IsSubTypeOf("PartAlgoConfigs")) continue;
    const auto visu = As<QORIMechanicalVisu>(entry.Get());
    // An entry that does not answer QORIMechanicalVisu is kept; only a status of 0 leaves one out.
    if (!visu || visu->GetVisuStatus()) children.Append(ObjectOf(entry));
  }
  return S_OK;
}

int QORZVUIVisuInternalServices::IsInternal(const QORBaseUnknown_var& object) {
  const std::string_view type = ImplementationClass(object);
  if (type.empty()) return 0;
  if (type == "TwbTool" || type == "TWB_NewGenTool" || type == "GenerativeTool") return 1;
  if (type != "FunctionalSpecification") return 0;
  // Read once, the first time a functional specification is tested; later changes to the
  // environment have no effect. The variable only has to exist, whatever its value.
  static const bool colorActivated = QORGetEnv("FM_COLOR_ACTIVATED") != nullptr;
  return colorActivated || QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(object.Get())) == 1 ? 1 : 0;
}

int QORZVUIVisuInternalServices::IsShapeUnderConstruction(QORBaseUnknown* object) {
  if (!object) return 0;
  if (IsUnderConstruction(object)) return 1;
  // Looks one level up and no further: the parent counts only if it is a shape.
  const auto parent = VisuParentOf(object);
  if (!parent) return 0;
  const auto behavior = As<QORIMf3DBehavior>(parent.Get());
  return behavior && SUCCEEDED(behavior->IsAShape()) && IsUnderConstruction(parent.Get()) ? 1 : 0;
}

int QORZVUIVisuInternalServices::IsParameterToBeDisplayed(const QORIDimDimensionStyle_var& style) {
  int display = 0;
  if (!style || FAILED(style->GetDisplay(display))) return 0;
  // A display value other than 1 counts as not displayed, like a missing style or a failed query.
  return display == 1 ? 1 : 0;
}

HRESULT QORZVUIVisuInternalServices::CheckValidityForSecondaryOutput(const QORBaseUnknown_var& object, int) {
  // Only the presence of the object is tested; the integer argument is not used.
  return object ? S_OK : E_FAIL;
}

int QORZVUIVisuInternalServices::SearchOwnerForVisProperties(const QORISpecObject* feature) {
  if (!feature) return 0;
  auto* self = const_cast<QORISpecObject*>(feature);
  // Without propagation from the root body, every feature that is not null answers 1. Otherwise
  // only geometrical elements and solid sets consumed by an operation do, so a root body answers
  // 0.
  if (QORZVServicesForVisu::GetPropagationFromRootBody() == QORZVNoPropagationFromRootBody ||
      IsKind(self, "GeometricalElement3D"))
    return 1;
  const auto object = ObjectOf(self);
  if (!IsSolidSet(object)) return 0;
  return QORZVServicesForVisu::IsAnOperatedTool(object) ? 1 : 0;
}

int QORZVUIVisuInternalServices::SynchronizeGraphicProperties() {
  // Each mode other than NotSynchronized counts as synchronized, including one added later.
  return QORMuiVisuManageInternal::GetIt()->GetVisuMode() != QORMuiVisuManage::NotSynchronized ? 1 : 0;
}
