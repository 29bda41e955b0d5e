// The upward questions of the visualization services: visual and graphic-property parents, shape bodies,
// the path of visual parents and what a change of properties reaches.

#include <cstring>
#include <unordered_set>
#include <vector>

#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/UserFeatures/QORIMfAgregatedTool.h"
#include "Host/Modeler/Visualization/QORIZviViewServices.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Answers who an object's visual parent is by climbing its fathers, and builds on that the path to
// the part and the reach of a property change. GetVisuParent first asks the object's own
// delegation, then falls back on GetGraphicPropertiesParent, which sorts fathers into sets, tools
// and plain features. ParentBeside may send the question back to GetVisuParent one level up, so
// the two recurse along the father chain. GetShapeBody finds the nearest enclosing shape body and
// GetTopShapeBodyAndPath repeats it up to the outermost one. The mode bits in buildRepMode_ are
// shared by these climbs, and an optional path collects the levels they skip.
constexpr const char* kPart = "MechanicalPart";
/// Read when the library loads: boolean operations met on the way up go into the caller's path.
const bool kKeepBooleanInPath = QORGetEnv("QORMuiKeepBoolenInPath") != nullptr;

bool FunctionalColoursActivated() {
  // Read at the first call and kept for the life of the process, so a later change of the
  // environment has no effect. The test is whether the variable is set; its value is not looked
  // at.
  static const bool activated = QORGetEnv("FM_COLOR_ACTIVATED") != nullptr;
  return activated;
}

// Compares the late type name itself, so an object of a derived type does not match, unlike with
// IsAKindOf. A null handle answers false.
bool IsExactly(const QORBaseUnknown_var& object, const char* type) {
  return object && std::strcmp(object->IsA(), type) == 0;
}

QORBaseUnknown* Implementation(const QORBaseUnknown_var& object) { return object ? object->GetImpl(0) : nullptr; }

// The object must not be null, since it is dereferenced without a test; GetShapeBody calls this
// inside a loop that stops on a null father.
bool IsToolKind(const QORBaseUnknown_var& object) {
  return object->IsAKindOf("MechanicalTool") || object->IsAKindOf("HybridBody") || object->IsAKindOf("WFSTool");
}

/// A father whose children are aggregated into it: the generative and functional tools.
bool IsAggregatingTool(const QORBaseUnknown_var& father) {
  for (const char* type : {"TwbTool", "TWB_NewGenTool", "GenerativeTool"})
    if (IsExactly(father, type)) return true;
  if (!IsExactly(father, "FunctionalSpecification")) return false;
  // COLORS_ON_NODES is asked only when the environment has not already switched the functional
  // colours on; its answer must be exactly 1 to count.
  return FunctionalColoursActivated() || QORZvrColorOnNodeServices::COLORS_ON_NODES(As<QORISpecObject>(father)) == 1;
}

/// Hands a parent out as the feature it is.
HRESULT GiveParent(const QORBaseUnknown_var& found, QORISpecObject_var& parent) {
  parent = As<QORISpecObject>(found);
  return S_OK;
}

}  // namespace

bool QOREZvrServicesForVisu::HasOwnBagRep(const QORBaseUnknown_var& object) const {
  const auto delegation = As<QORIZviVisualizationDelegation>(object);
  unsigned char flag = 0;
  // Three conditions must hold: the object answers the delegation, the call succeeds and the flag
  // is exactly 1. An object without the delegation therefore counts as having no representation of
  // its own.
  return delegation && SUCCEEDED(delegation->HaveMyOwnBagRep(flag)) && flag == 1;
}

HRESULT QOREZvrServicesForVisu::GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                              const QORUnicodeString& view, QORPathElement* path) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetVisuParent"};
  parent = nullptr;
  if (!object) return trail.Fail(100);
  const QORBaseUnknown_var asked(const_cast<QORBaseUnknown*>(object));
  if (const auto delegation = As<QORIZviVisualizationDelegation>(asked)) {
    QORBaseUnknown_var visual;
    // A delegated parent is taken only if it is a specification object; otherwise the general
    // climb below decides. When it is taken, the path is left as the caller gave it.
    if (SUCCEEDED(delegation->GetVisualParent(visual)) && visual && As<QORISpecObject>(visual))
      return GiveParent(visual, parent);
  }
  // The bit is stored in the service object, so it outlives this call: later climbs in
  // GetShapeBody and GetTopShapeBodyAndPath see it too. It must be set before the climb below,
  // which tests it.
  if (!Has(BagForAggregatedOGS) && QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(asked)))
    buildRepMode_ |= BagForAggregatedOGS;
  return SUCCEEDED(GetGraphicPropertiesParent(object, parent, view, path)) ? S_OK : E_FAIL;
}

HRESULT QOREZvrServicesForVisu::GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                                           const QORUnicodeString& view, QORPathElement* path) {
  parent = nullptr;
  const QORBaseUnknown_var asked(const_cast<QORBaseUnknown*>(object));
  if (!asked || !As<QORISpecObject>(asked)) return E_FAIL;
  QORBaseUnknown_var working = asked;
  // A solid set used by a boolean operation is placed in the tree by that operation, so the climb
  // starts from the operation. From here on, working is what is climbed from, while asked stays
  // the object of the question.
  if (IsSolidSet(asked))
    if (const QORBaseUnknown_var operation = QORZVServicesForVisu::GetBooleanOperation(asked)) {
      working = operation;
      if (path && kKeepBooleanInPath) path->AddChildElement(Implementation(operation));
    }
  // The part is the top of the climb: it succeeds with a null parent. Callers must test the parent
  // as well as the result, as GetVisuPathElementToFeature does.
  if (IsExactly(asked, kPart)) return S_OK;
  QORBaseUnknown_var father = FatherOf(working);
  if (!father) return E_FAIL;
  if (IsExactly(father, kPart)) return GiveParent(father, parent);
  if (IsAggregatingTool(father)) father = ClimbAggregatingTools(father);

  // Order matters in this block. An unordered set is itself the parent; under an ordered one,
  // solid sets and surface sets are settled before the test for the father's own representation,
  // so that test concerns the other objects only.
  if (!IsPlainFeature(father)) {
    if (!IsOrderedSet(father)) return GiveParent(father, parent);
    if (IsSolidSet(working)) return GiveParent(OutermostBodyFrom(father, path), parent);
    if (IsSurfaceSet(working)) return GiveParent(TopShapeBodyOf(father, path), parent);
    if (Has(BagForAggregatedOGS) && HasOwnBagRep(father)) return GiveParent(father, parent);
    const auto behavior = As<QORIMf3DBehavior>(working);
    // An element that says it is not a shape stays with its direct father. One that has no 3D
    // behaviour at all is treated like a shape and goes to the top shape body.
    if (behavior && FAILED(behavior->IsAShape())) return GiveParent(father, parent);
    return GiveParent(TopShapeBodyOf(father, path), parent);
  }
  // Wireframe geometry held by a plain feature belongs to the geometrical set around that feature.
  // When the climb ends on something other than such a set, found stays false and the ordinary
  // rules below apply.
  if (working->IsAKindOf("WFSGeom")) {
    bool found = false;
    const QORBaseUnknown_var tool = WireframeParent(father, found);
    if (found) return GiveParent(tool, parent);
  }
  if (const auto visible = As<QORISpecVisible>(father)) {
    QORBaseUnknown_var shown;
    // The representative replaces the father only when it is a different specification object;
    // otherwise the father is kept.
    if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown && !(shown == father) &&
        As<QORISpecObject>(shown))
      father = shown;
  }
  return ParentBeside(asked, working, father, parent, view, path);
}

/// A father that shows the object beside its own representation passes on its own visual parent.
HRESULT QOREZvrServicesForVisu::ParentBeside(const QORBaseUnknown_var& asked, const QORBaseUnknown_var& working,
                                             const QORBaseUnknown_var& father, QORISpecObject_var& parent,
                                             const QORUnicodeString& view, QORPathElement* path) {
  const auto visuChildren = As<QORIVisuChildren>(father);
  if (!visuChildren) return GiveParent(father, parent);
  QORListValQORBaseUnknown_var before, after;
  // The lists are searched for asked, not working, because the father lists the object itself and
  // not the boolean operation that may stand for it.
  const bool beside =
      SUCCEEDED(visuChildren->GetChildrenToVisualizeBeforeAndAfterMyRep(ViewFor(father, view), before, after)) &&
      (Contains(before, asked) || Contains(after, asked));
  if (!beside) return GiveParent(father, parent);
  if (path && !IsPlainFeature(working)) path->AddChildElement(Implementation(father));
  // The father is skipped and its own parent given instead. If F lists O before its representation
  // and F's visual parent is B, then O's visual parent is B, not F.
  return GetVisuParent(father.Get(), parent, ViewFor(father, view), path);
}

QORUnicodeString QOREZvrServicesForVisu::ViewFor(const QORBaseUnknown_var& father, const QORUnicodeString& view) const {
  // An explicit view is used as it is. Only the unset view is replaced by the current one, and it
  // stays unset if the view services cannot be created.
  if (view != MfUnsetView) return view;
  QORIZviViewServices_var services;
  QORUnicodeString current = view;
  if (SUCCEEDED(QORZviUseServicesFactory::CreateZviViewServices(services)) && services)
    services->GetCurrentView(As<QORIZviMechanicalFeature>(father), current);
  return current;
}

/// The first ancestor above the aggregated tools, when there is one other than the father.
QORBaseUnknown_var QOREZvrServicesForVisu::ClimbAggregatingTools(const QORBaseUnknown_var& father) {
  QORBaseUnknown_var walk = father;
  while (walk && As<QORIMfAgregatedTool>(walk)) walk = FatherOf(walk);
  // If the climb runs off the top or never moves, the original father is returned, so a non-null
  // father never turns into a null one here.
  return walk && !(walk == father) ? walk : father;
}

/// The geometrical set that shows a wireframe element held by a feature: the set itself when unordered,
/// else its top shape body.
QORBaseUnknown_var QOREZvrServicesForVisu::WireframeParent(const QORBaseUnknown_var& father, bool& found) {
  found = false;
  QORBaseUnknown_var tool = father;
  while (tool && !As<QORIBasicTool>(tool) && FatherOf(tool)) tool = FatherOf(tool);
  if (!tool || !As<QORIWFSTool>(tool)) return {};
  found = true;
  // A null path is passed on, so the bodies crossed above an ordered set are not recorded for
  // wireframe elements.
  return IsOrderedSet(tool) ? TopShapeBodyOf(tool, nullptr) : tool;
}

QORBaseUnknown_var QOREZvrServicesForVisu::TopShapeBodyOf(const QORBaseUnknown_var& feature, QORPathElement* path) {
  const QORBaseUnknown_var top = GetTopShapeBodyAndPath(feature.Get(), path);
  // Without a usable top body the feature stands for itself, so the callers get a parent for every
  // non-null feature they pass.
  if (!top || !As<QORISpecObject>(top)) return feature;
  if (path && !(top == feature)) path->AddFatherElement(Implementation(feature));
  return top;
}

/// From the father up through what is no solid body, below the part.
QORBaseUnknown_var QOREZvrServicesForVisu::OutermostBodyFrom(const QORBaseUnknown_var& father, QORPathElement* path) {
  QORBaseUnknown_var walk = father;
  // The climb stops at a solid set or just below the part. With S1 inside S2 inside the part,
  // neither being solid, S1 is added to the path and S2 is returned; the returned body itself is
  // not added.
  while (walk && QORZvrSetServices::IsASolidSet(walk) == S_FALSE) {
    const QORBaseUnknown_var above = FatherOf(walk);
    if (!above || IsExactly(above, kPart)) break;
    if (path) path->AddChildElement(Implementation(walk));
    walk = above;
  }
  return walk;
}

QORBaseUnknown_var QOREZvrServicesForVisu::GetShapeBody(const QORBaseUnknown* object, QORBaseUnknown_var* operation) {
  if (!object) return {};
  QORBaseUnknown_var start(As<QORISpecObject>(const_cast<QORBaseUnknown*>(object)));
  if (!start) return {};
  // For a body used by a boolean operation the climb starts from the operation. The caller's
  // operation is written only when the environment asks to keep booleans, and is otherwise left
  // untouched.
  if (const QORBaseUnknown_var boolean = QORZVServicesForVisu::GetBooleanOperation(start)) {
    start = boolean;
    if (operation && kKeepBooleanInPath) *operation = ImplementationOf(boolean);
  }
  for (QORBaseUnknown_var father = FatherOf(start); father; father = FatherOf(father)) {
    if (!IsToolKind(father)) continue;
    // Normally the first tool met ends the climb. With the aggregated mode on, a tool that answers
    // the delegation but has no representation of its own is passed over and the climb goes on to
    // the next tool.
    const bool ends = !Has(BagForAggregatedOGS) || !As<QORIZviVisualizationDelegation>(father) || HasOwnBagRep(father);
    // A tool that ends the climb without being an ordered set gives a null answer; the search does
    // not go on past it to an ordered set further up.
    if (ends) return IsOrderedSet(father) ? father : QORBaseUnknown_var();
  }
  return {};
}

QORBaseUnknown_var QOREZvrServicesForVisu::GetTopShapeBodyAndPath(const QORBaseUnknown* object, QORPathElement* path) {
  if (!object) return {};
  const QORBaseUnknown_var asked(const_cast<QORBaseUnknown*>(object));
  if (Has(BagForAggregatedOGS) && HasOwnBagRep(asked)) return asked;
  QORBaseUnknown_var operation;
  QORBaseUnknown_var body = GetShapeBody(object, &operation);
  // GetShapeBody starts at the father and never considers the object itself, so an ordered set
  // with no shape body around it has to be recognised here as its own top.
  if (!body) return IsOrderedSet(asked) ? asked : QORBaseUnknown_var();
  if (path && operation) path->AddChildElement(operation.Get());
  // Each round moves one shape body outwards. For a feature in B1 inside B2, body starts as B1, B1
  // is added to the path, then B2 is returned without being added.
  for (;;) {
    QORBaseUnknown_var above;
    const QORBaseUnknown_var outer = GetShapeBody(body.Get(), &above);
    if (!outer || outer == body) break;
    if (path) {
      path->AddChildElement(body.Get());
      if (above) path->AddChildElement(above.Get());
    }
    body = outer;
  }
  return body;
}

HRESULT QOREZvrServicesForVisu::GetTopShapeBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& top) {
  top = GetTopShapeBodyAndPath(object.Get(), nullptr);
  return top ? S_OK : E_FAIL;
}

HRESULT QOREZvrServicesForVisu::GetVisuPathElementToFeature(const QORBaseUnknown_var& feature,
                                                            QORPathElement_var& path) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetVisuPathElementToFeature"};
  // The path must come in null: it is an output, and an existing one is refused rather than
  // extended.
  if (!feature || path) return trail.Fail(100);
  const auto mechanical = As<QORIZviMechanicalFeature>(feature);
  if (!mechanical) return trail.Fail(300);
  QORIZviMechanicalFeature_var part;
  if (FAILED(mechanical->GetMechanicalPart(part)) || !part) return trail.Fail(500);
  std::vector<QORBaseUnknown_var> collected{feature};
  // A visual parent met twice would never reach the part.
  std::unordered_set<const QORBaseUnknown*> seen{feature->Identity()};
  while (!(collected.back() == part)) {
    QORISpecObject_var visual;
    if (FAILED(GetVisuParent(collected.back().Get(), visual, MfDefault3DView, nullptr)) || !visual)
      return trail.Fail(700);
    if (!seen.insert(visual->Identity()).second) return trail.Fail(800);
    collected.emplace_back(visual);
  }
  auto made = QORMake<QORPathElement>();
  // Collected runs from the feature up to the part, whereas the path goes down, hence the reverse
  // walk. With feature F, body B and part P, {F, B, P} becomes P, B, F. Asked for the part itself,
  // the path holds the part alone.
  for (auto element = collected.rbegin(); element != collected.rend(); ++element) {
    if (!*element) return trail.Fail(900);
    made->AddChildElement(Implementation(*element));
  }
  path = made;
  return S_OK;
}

// The kind is 1 for a solid, 2 for anything else inside a shape body and 0 for the rest. The solid
// test comes first, so a solid within a shape body gives 1.
HRESULT QOREZvrServicesForVisu::WhichImpacts(const QORBaseUnknown_var& object, int& kind) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::WhichImpacts"};
  kind = 0;
  if (!object) return trail.Fail(100);
  const auto behavior = As<QORIMf3DBehavior>(object);
  if (!behavior) return trail.Fail(200);
  if (SUCCEEDED(behavior->IsASolid()))
    kind = 1;
  else
    kind = GetShapeBody(object.Get(), nullptr) ? 2 : 0;
  return S_OK;
}

HRESULT QOREZvrServicesForVisu::ComputeVisualizedImpact(const QORBaseUnknown_var& object,
                                                        QORListValQORBaseUnknown_var& impacted, unsigned char flag,
                                                        const QORUnicodeString& property) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::ComputeVisualizedImpact"};
  if (!object) return trail.Fail(100);
  if (!As<QORIMf3DBehavior>(object)) return trail.Fail(200);
  int kind = 0;
  // Kind 0 matches neither branch below: the call then succeeds and leaves the impacted list as it
  // was given.
  if (FAILED(WhichImpacts(object, kind))) return trail.Fail(300);
  if (kind == 1 &&
      FAILED(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(object, flag, property, impacted)))
    return trail.Fail(400);
  if (kind == 2 &&
      FAILED(QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody(object, flag, property, impacted)))
    return trail.Fail(500);
  return S_OK;
}
