// Where an element stands in the aggregation tree: its contextual sub-elements, its owner, its fathers and
// federators, its moves under another father, and the deletable elements below a root.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Import/QORIZviContextualManager.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"
#include "Kivaform/QORZvrReplace/src/QORMcoRelationsSupport.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMcoRelations;

namespace {

/// Status 0 of the set services: any set of the kind asked.
constexpr QORZviSetStatus kAnySet = 0;
/// Status 2 of the set services, asked of the geometrical sets whose contents are deletable one by one.
constexpr QORZviSetStatus kDeletableContents = 2;

// True needs the manager interface, a successful call and a nonzero answer; a missing interface or
// a failed call counts as not contextual.
bool IsContextual(const QORBaseUnknown_var& child) {
  const auto manager = As<QORIZviContextualManager>(child);
  int answer = 0;
  return manager && SUCCEEDED(manager->IsAggregatedUnderFeature(answer)) && answer != 0;
}

// Asks for an interface, whereas IsAFederator goes by the kind of object, so the two may differ.
// OwnerElement and OwnerFederator rely on this one, GetFatherFederator on the other.
bool IsFederating(const QORBaseUnknown* object) {
  return static_cast<bool>(QORQueryAnswerer(const_cast<QORBaseUnknown*>(object), "QORIFederate"));
}

/// The feature shown in the object's place, or empty.
QORBaseUnknown_var VisibleFeatureOf(const QORBaseUnknown_var& object, HRESULT* asked = nullptr) {
  const auto visible = As<QORISpecVisible>(object);
  QORBaseUnknown_var shown;
  // An object without the visibility interface reports E_FAIL through asked, the same as a refused
  // request, and gives an empty handle in both cases.
  const HRESULT result = visible ? visible->GetVisibleRepresentative(nullptr, shown) : E_FAIL;
  if (asked) *asked = result;
  return SUCCEEDED(result) ? shown : QORBaseUnknown_var();
}

QORListValQORISpecObject_var AllDescendants(const QORISpecObject_var& object, const char* interfaceName) {
  const auto descendants = As<QORIDescendants>(object);
  // An object without the descendants interface gives an empty list, so callers can loop over the
  // result directly.
  return descendants ? descendants->GetAllChildren(interfaceName) : QORListValQORISpecObject_var();
}

/// The visible geometrical sets go to `deletable` or, when their contents are deletable one by one, to `tools`.
void SortVisibleSets(const QORISpecObject_var& root, QORListValQORISpecObject_var& tools,
                     QORListValQORISpecObject_var& deletable) {
  for (const QORISpecObject_var& set : AllDescendants(root, "QORIZviGeometricalSet")) {
    const QORBaseUnknown_var object = set;
    // Hidden sets enter neither list.
    if (!QORMcoRelationsAnalyse::IsVisible(object)) continue;
    if (QORZvrSetServices::IsAGSOrAnOGS(object, kDeletableContents) == S_OK)
      deletable.Append(set);
    else
      tools.Append(set);
  }
}

/// For each holder, its direct children answering each of the names.
void AppendChildrenOfEach(const QORListValQORISpecObject_var& holders, std::initializer_list<const char*> names,
                          QORListValQORISpecObject_var& deletable, bool visibleOnly = false) {
  for (const QORISpecObject_var& holder : holders) {
    // Visibility is asked of the holder, not of the children; a hidden holder takes its children
    // out with it.
    if (visibleOnly && !QORMcoRelationsAnalyse::IsVisible(holder)) continue;
    for (const char* name : names) deletable.Append(DirectChildren(holder, name));
  }
}

}  // namespace

HRESULT QORMcoRelationsAnalyse::AllContextuals(QORListValQORBaseUnknown_var& contextuals) {
  // An absent element, or one of another kind, simply has no contextuals: the list is left alone
  // and the call succeeds.
  if (!element_ ||
      !(IsOfLateType(element_.Get(), "GeometricalElement") || IsOfLateType(element_.Get(), "FunctionalSpecification")))
    return S_OK;
  const QORISpecObject_var analysed = As<QORISpecObject>(element_);
  for (const QORBaseUnknown_var& child : NavigationChildren(element_.Get())) {
    if (!child) continue;
    // Two rules decide: geometry and sketches are asked through their contextual manager, while
    // bodies and tools count when the analysed element is found among their fathers.
    if (IsOfLateType(child.Get(), "GeometricalElement") || IsOfLateType(child.Get(), "PRTSketch")) {
      if (IsContextual(child)) contextuals.Append(child);
    } else if (IsOfLateType(child.Get(), "HybridBody") || IsOfLateType(child.Get(), "MechanicalTool")) {
      if (IsFatherOfElement(analysed, As<QORISpecObject>(child))) contextuals.Append(child);
    }
  }
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AllContextualsFromList(const QORListValQORBaseUnknown_var& inputs,
                                                       QORListValQORBaseUnknown_var& contextuals) {
  for (const QORBaseUnknown_var& input : inputs) {
    QORListValQORBaseUnknown_var found;
    QORMcoRelationsAnalyse(input.Get()).AllContextuals(found);
    contextuals.Append(found);
    // A contextual is dropped again when the feature shown for its father is not among the inputs.
    // Without such a feature it is kept. The loop runs over found, so removing from contextuals
    // does not disturb it.
    for (const QORBaseUnknown_var& contextual : found) {
      const QORBaseUnknown_var father = FatherOf(contextual.Get());
      const QORBaseUnknown_var shown = VisibleFeatureOf(father);
      if (shown && !inputs.Locate(shown)) contextuals.RemoveValue(contextual);
    }
  }
  return S_OK;
}

// A visible representative is taken as the owner if there is one. Otherwise the father chain is
// climbed to the element just below the first federating father that is not a Sketch. For E under
// F under a federating Sketch S under a federating body B, S is passed over as a father and
// becomes the owner, because its own father B ends the climb.
HRESULT QORMcoRelationsAnalyse::OwnerElement(QORBaseUnknown_var& owner) {
  if (!element_) return E_FAIL;
  HRESULT shown = S_OK;
  if (const QORBaseUnknown_var representative = VisibleFeatureOf(element_, &shown)) owner = representative;
  if (owner && As<QORISpecVisible>(element_)) return shown;
  QORBaseUnknown_var current = element_;
  QORListValQORBaseUnknown_var walked;
  while (!walked.Locate(current)) {  // a father chain that loops has no owner
    walked.Append(current);
    const QORISpecObject_var father = FatherOf(current.Get());
    if (!father) {
      // At the top of the chain without a suitable federator, the owner is the analysed element
      // itself, not the topmost father.
      owner = element_;
      return S_OK;
    }
    if (IsFederating(father.Get()) && !IsOfLateType(father.Get(), "Sketch")) {
      owner = ImplementationOf(current.Get());
      return S_OK;
    }
    current = father;
  }
  return E_FAIL;
}

// The search begins with the element itself, so a federating element is its own owner, and a
// Sketch is not passed over as in OwnerElement. If none is found, owner keeps its value and the
// result is still S_OK, so callers must look at the handle.
HRESULT QORMcoRelationsAnalyse::OwnerFederator(QORBaseUnknown_var& owner) {
  QORListValQORBaseUnknown_var walked;
  for (QORBaseUnknown_var current = element_; current && !walked.Locate(current); current = FatherOf(current.Get())) {
    if (IsFederating(current.Get())) {
      owner = ImplementationOf(current.Get());
      break;
    }
    walked.Append(current);
  }
  return S_OK;
}

// Fathers are appended from the nearest upwards, behind what the list already holds. A chain that
// loops ends at the first father met twice.
HRESULT QORMcoRelationsAnalyse::GetFathers(QORListValQORBaseUnknown_var& fathers) {
  QORListValQORBaseUnknown_var walked;
  for (QORISpecObject_var father = FatherOf(element_.Get()); father; father = father->GetFather()) {
    const QORBaseUnknown_var object = father;
    if (walked.Locate(object)) break;
    walked.Append(object);
    fathers.Append(object);
  }
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::GetFatherFederator(QORISpecObject_var& federator, QORISpecObject_var& child) {
  QORISpecObject_var below = As<QORISpecObject>(element_);
  if (!below) return E_FAIL;
  QORListValQORBaseUnknown_var walked;
  // The lower handle trails the father by one step, and has to take its value before the father
  // advances. For E under F under federator B this gives B with child F; directly under B, the
  // child is E itself. On failure neither output is written.
  for (QORISpecObject_var father = below->GetFather(); father; below = father, father = father->GetFather()) {
    if (IsAFederator(father.Get())) {
      federator = father;
      child = below;
      return S_OK;
    }
    if (walked.Locate(father)) break;
    walked.Append(father);
  }
  return E_FAIL;
}

HRESULT QORMcoRelationsAnalyse::ChangeFather(const QORBaseUnknown* element, const QORBaseUnknown* target) {
  const auto moved = As<QORIMechanicalFeature>(const_cast<QORBaseUnknown*>(element));
  const auto destination = As<QORIMechanicalFeature>(const_cast<QORBaseUnknown*>(target));
  if (!moved || !destination) return E_FAIL;
  const QORBaseUnknown_var movedObject(const_cast<QORBaseUnknown*>(element));
  const QORBaseUnknown_var targetObject(const_cast<QORBaseUnknown*>(target));
  const QORBaseUnknown_var part = destination->GetPart();
  QORBaseUnknown_var father = targetObject;
  // The target is a wish that the kind of the moved element can overrule: a solid body goes under
  // the target's part whatever the target is. An element that is no body at all goes under the
  // target itself.
  if (QORZvrSetServices::IsASolidBody(movedObject) == S_OK) {
    father = part;
  } else if (QORZvrSetServices::IsABody(movedObject) == S_OK) {
    // Which sets may hold a body depends on the setting: ordered sets when it is on, geometrical
    // sets of either sort when it is off. With any other target the body goes under the part.
    const bool targetTakesBodies = QORUILevelManager::IRD_BODY_IN_BODY()
                                       ? QORZvrSetServices::IsAnOrderedSet(targetObject, kAnySet) == S_OK
                                       : QORZvrSetServices::IsAGSOrAnOGS(targetObject, kAnySet) == S_OK;
    if (!targetTakesBodies) father = part;
  }
  const auto newFather = As<QORIMechanicalFeature>(father);
  if (!newFather) return E_FAIL;
  // A move that the aggregation rules refuse is reported, so that nothing is placed after it.
  return SUCCEEDED(moved->ChangeMechanicalFather(newFather)) ? S_OK : E_FAIL;
}

HRESULT QORMcoRelationsAnalyse::MoveToFatherFederator() {
  const auto element = As<QORISpecObject>(element_);
  const QORISpecObject_var father = element ? element->GetFather() : QORISpecObject_var();
  QORISpecObject_var federator;
  QORISpecObject_var child;
  GetFatherFederator(federator, child);
  const auto fatherChildren = As<QORIDescendants>(father);
  const auto federatorChildren = As<QORIDescendants>(federator);
  // The status of GetFatherFederator is not tested above; a failed search leaves these handles
  // empty and is caught here.
  if (!fatherChildren || !federatorChildren || !element || !child) return E_FAIL;
  // Has to be read before the move, while the former place is still known; a position of 0 means
  // not a child. If the federator holds P, F, Q and the element lies below F, the position kept is
  // 2, and the element is given it after the move.
  const int childPosition = federatorChildren->GetPosition(child);
  if (!childPosition || !fatherChildren->GetPosition(element)) return E_FAIL;
  if (FAILED(ChangeFather(element_.Get(), federator.Get()))) return E_FAIL;
  // ChangeFather may have chosen the part instead of the federator, so the element is placed only
  // if it is now found among the federator's children.
  if (federatorChildren->GetPosition(element)) federatorChildren->SetPosition(element, childPosition);
  return S_OK;
}

HRESULT QORMcoRelationsAnalyse::AppendElementsDeletable(const QORBaseUnknown_var& root,
                                                        QORListValQORISpecObject_var& deletable) {
  const auto top = As<QORISpecObject>(root);
  // A root that is no feature or has no descendants interface has nothing to offer, which is not
  // an error.
  if (!As<QORIDescendants>(root) || !top) return S_OK;
  QORListValQORISpecObject_var tools = AllDescendants(top, "QORIMechanicalTool");
  // May add to both lists, so it has to run before the children of the tools are collected.
  SortVisibleSets(top, tools, deletable);
  // Contents of hidden tools are left out; the holders in the calls further down are not tested
  // for visibility.
  AppendChildrenOfEach(tools, {"QORIGeometricalElement", "QORIFunctionalSpecification"}, deletable, true);
  AppendChildrenOfEach(AllDescendants(top, "QORIKnqParameterSet"), {"QORIKnqParm"}, deletable);
  AppendChildrenOfEach(AllDescendants(top, "QORIKnqRelationSet"), {"QORIKnqRelation"}, deletable);
  deletable.Append(AllDescendants(top, "QORIMf3DAxisSystem"));
  AppendChildrenOfEach(AllDescendants(top, "QORIFunctionalBody"), {"QORIFunctionalSpecification"}, deletable);
  // The annotation sets are looked for directly under the root, while their components, views and
  // captures are taken from any depth below them.
  for (const QORISpecObject_var& annotations : DirectChildren(top, "QORIVNRPrivateSet"))
    for (const char* name : {"QORIVNRComponent", "QORIVNRView", "QORIVNRCapture"})
      deletable.Append(AllDescendants(annotations, name));
  // One element can be reached by several of these queries, for instance by answering two of the
  // interface names. Repeats that the caller's list held before go too.
  deletable.RemoveDuplicates();
  return S_OK;
}
