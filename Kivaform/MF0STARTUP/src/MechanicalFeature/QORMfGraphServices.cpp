// The place of a feature in its part's graph: its public owner, what it belongs to or is aggregated by,
// its graph children and navigation, and the tool in work.

#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"

#include "Host/Features/QORICCPInfo.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Answers where a feature stands by two separate routes: the father chain that GetFather climbs,
// and the navigation children that QORINavigateObject gives, which can disagree. The functions
// keep no state between calls and hand results back through reference parameters beside a bool or
// an HRESULT. The in-work and common-node questions build on the simpler ones: visible
// representative, on-the-fly test, tree delimitation and first public tool father. S_FALSE is a
// success with its own meaning there, so callers must compare codes and not merely test for
// failure.
constexpr const char* kFeatureList = "_FtrList";
constexpr const char* kUserFeatureSpec = "UserFeatureSpec";
constexpr const char* kUserFeatureType = "UdfType";
constexpr const char* kUserFeatureLink = "UserFeatureSpecLink";
/// The user-feature type of a feature that is the result of the user-feature specifications it holds.
constexpr long kUserFeatureResultType = 3;
constexpr int kAnySet = 0, kPrivateSet = 2;
/// 0 means shown, as the visibility query answers it.

/// The visible representative of an object, or null when it has none.
QORISpecObject_var VisibleRepresentative(const QORBaseUnknown_var& object) {
  // A missing interface and a failed query both give null, so callers fall back on the object
  // itself without telling the two apart.
  const auto visible = As<QORISpecVisible>(object);
  if (!visible) return {};
  QORBaseUnknown_var shown;
  if (FAILED(visible->GetVisibleRepresentative(nullptr, shown))) return {};
  return As<QORISpecObject>(shown);
}

// An object without navigation yields an empty list, so callers can loop over it or call Locate
// without a check of their own.
QORListValQORBaseUnknown_var NavigationChildren(const QORBaseUnknown_var& object) {
  const auto navigation = As<QORINavigateObject>(object);
  return navigation ? navigation->GetChildren() : QORListValQORBaseUnknown_var();
}

/// S_FALSE with `object` the feature's first public tool father, E_FAIL when it has none.
HRESULT SetToolFatherInWork(const QORISpecObject_var& feature, QORISpecObject_var& object) {
  // `object` is written only on success; on E_FAIL the caller's value stays.
  const QORISpecObject_var tool = QORMfGraphServices::GetFirstPublicToolFather(feature);
  if (!tool) return E_FAIL;
  object = tool;
  return S_FALSE;
}

/// The feature followed by its public tool fathers, nearest first.
QORListValQORISpecObject_var ToolFatherChain(const QORISpecObject_var& first) {
  // A null `first` gives an empty chain. Otherwise the walk ends at the first tool that has no
  // public tool father.
  QORListValQORISpecObject_var chain;
  for (QORISpecObject_var tool = first; tool; tool = QORMfGraphServices::GetFirstPublicToolFather(tool))
    chain.Append(tool);
  return chain;
}

/// The set of a feature that lies in an ordered root decides where the user works.
HRESULT InWorkInsideOrderedRoot(const QORISpecObject_var& feature, const QORISpecObject_var& father,
                                QORISpecObject_var& object) {
  // Only a feature that answers QORICCPInfo can be refused here; one without that interface goes
  // on to the tests below.
  if (const auto info = As<QORICCPInfo>(feature); info && info->IsToolOrInOrderedSet() == 0) return E_FAIL;
  const bool fatherIsSet = father && As<QORIWFSTool>(father);
  // A sketch directly under a tool that is not a set hands the work to its tool father. Other
  // features in that position reach the S_OK at the end, which leaves `object` unwritten.
  if (father && As<QORIMechanicalTool>(father) && !fatherIsSet && As<QORISketch>(feature))
    return SetToolFatherInWork(feature, object);
  if (fatherIsSet && QORZvrSetServices::IsAnOrderedSet(father, kAnySet) == S_OK)
    return SetToolFatherInWork(feature, object);
  return S_OK;
}

}  // namespace

// Ownership and aggregation.

void QORMfGraphServices::GetPublicOwner(const QORISpecObject_var& feature, QORISpecObject_var& owner) {
  // The owner is the visible representative of the father, not of the feature. When a step before
  // the last line fails, `owner` keeps the value it came with, so pass it in empty if it is tested
  // afterwards.
  if (!feature) return;
  const QORISpecObject_var father = feature->GetFather();
  if (!father) return;
  const auto visible = As<QORISpecVisible>(father);
  if (!visible) return;
  QORBaseUnknown_var shown;
  if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown))) owner = As<QORISpecObject>(shown);
}

bool QORMfGraphServices::BelongsTo3DGeometricalElement(const QORISpecObject_var& feature, QORISpecObject_var& owner) {
  GetPublicOwner(feature, owner);
  if (owner && As<QORI3DGeometricalElement>(owner)) return true;
  // Clears an owner of another kind, so that `owner` is set only together with a true answer.
  owner = nullptr;
  return false;
}

// `feature` must not be null. `father` is written whatever the answer, so a false result can still
// come with a father.
bool QORMfGraphServices::BelongsToGeometricalElement(const QORISpecObject_var& feature, QORISpecObject_var& father) {
  father = feature->GetFather();
  return father && As<QORIGeometricalElement>(father);
}

bool QORMfGraphServices::BelongsToPrivateTool(const QORISpecObject_var& feature, QORISpecObject_var& father) {
  father = feature->GetFather();
  return father && QORZvrSetServices::IsAGSOrAnOGS(father, kPrivateSet) == S_OK;
}

// The search starts at the father, so a feature that is itself a specification does not count as
// belonging to one. With nested specifications the nearest wins, and `specification` is untouched
// on false.
bool QORMfGraphServices::BelongsToUserFeatureSpec(const QORISpecObject_var& feature,
                                                  QORISpecObject_var& specification) {
  if (!feature) return false;
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather()) {
    if (father->Identity()->IsAKindOf(kUserFeatureSpec)) {
      specification = father;
      return true;
    }
  }
  return false;
}

// Any depth counts, but a feature is not aggregated by itself. A null `owner` gives false, since
// the loop ends before a null father is compared.
bool QORMfGraphServices::IsAggregatedBy(const QORISpecObject_var& feature, const QORISpecObject_var& owner) {
  if (!feature) return false;
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    if (father == owner) return true;
  return false;
}

// True for a feature aggregated through any attribute other than the feature list. Without an
// aggregating key both this and IsPublicComponentOf answer false, so one is not the negation of
// the other.
bool QORMfGraphServices::IsPrivatelyAggregated(const QORISpecObject_var& feature) {
  const QORISpecAttrKey_var key = QORKivaInternalServices::GetAggregatingKey(feature);
  return key && key->GetName() != kFeatureList;
}

bool QORMfGraphServices::IsPublicComponentOf(const QORISpecObject_var& feature, const QORISpecObject_var& owner) {
  const QORISpecAttrKey_var key = QORKivaInternalServices::GetAggregatingKey(feature);
  if (!key || key->GetName() != kFeatureList) return false;
  // The key is also asked for its attribute side, because that side knows which object carries the
  // list.
  const auto attribute = As<QORISpecAttribute>(key);
  return attribute && attribute->GetOwner() == owner;
}

// Looks at the direct father only; a feature deeper in the part answers false.
bool QORMfGraphServices::IsUnderPart(const QORISpecObject_var& feature) {
  return feature && As<QORIPrtPart>(feature->GetFather());
}

// Navigation.

bool QORMfGraphServices::IsDirectGraphChild(const QORBaseUnknown_var& father, const QORBaseUnknown_var& child) {
  // Locate gives a position counted from 1, and 0 when the child is absent.
  return As<QORINavigateObject>(father) && NavigationChildren(father).Locate(child) != 0;
}

// Depth first, each child before its own descendants: if A shows B and C, and B shows D, the list
// is B, D, C. The starting object is not added by itself, and an object reached by two branches
// appears twice. Nothing records visited objects, so the navigation must hold no cycle.
QORListValQORBaseUnknown_var QORMfGraphServices::GetAllGraphChildren(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var all;
  for (const QORBaseUnknown_var& child : NavigationChildren(object)) {
    if (!child) continue;
    all.Append(child);
    all.Append(GetAllGraphChildren(child));
  }
  return all;
}

// A feature counts as created on the fly when one of its direct children in the structure
// analysis, an object that uses it, also shows it as a navigation child. `owner` is the first such
// user and stays unwritten on false.
bool QORMfGraphServices::IsCreatedOnTheFly(const QORISpecObject_var& feature, QORISpecObject_var& owner) {
  const auto analysis = As<QORIStructureAnalyse>(feature);
  if (!analysis) return false;
  QORListValQORBaseUnknown_var users;
  analysis->AnalyseDirectChildren(QORISpecObject::InterfaceName(), users);
  for (const QORBaseUnknown_var& user : users) {
    if (!As<QORINavigateObject>(user) || !NavigationChildren(user).Locate(feature)) continue;
    owner = As<QORISpecObject>(user);
    return true;
  }
  return false;
}

// Matches are appended to `features`, which is not emptied first.
bool QORMfGraphServices::ContainsOnTheFlyFeatures(const QORISpecObject_var& feature,
                                                  QORListValQORISpecObject_var& features) {
  bool found = false;
  for (const QORBaseUnknown_var& shown : GetAllGraphChildren(feature)) {
    if (!As<QORI3DGeometricalElement>(shown)) continue;
    const auto element = As<QORISpecObject>(shown);
    // Drops elements that are shown below the feature but aggregated elsewhere.
    if (!IsAggregatedBy(element, feature)) continue;
    features.Append(element);
    found = true;
  }
  return found;
}

QORISpecObject_var QORMfGraphServices::GetFirstPublicToolFather(const QORISpecObject_var& feature) {
  return QORZvlGNServices::GetFirstPublicToolFather(feature);
}

// Tree delimitation and common node.

bool QORMfGraphServices::IsInTreeDelimitation(const QORBaseUnknown_var& delimiting, const QORBaseUnknown_var& object) {
  if (!delimiting || !object) return false;
  if (object == delimiting) return true;
  QORISpecObject_var current = As<QORISpecObject>(object);
  while (current) {
    // A body inserted by a boolean operation is shown below it: the walk goes through the operation.
    if (const auto tool = As<QORIMechanicalTool>(current)) {
      const QORISpecObject_var operation = tool->GetBooleanOperation();
      // The operation replaces the body only if it really shows it as a child; otherwise the walk
      // keeps to the body's own father.
      if (operation && IsDirectGraphChild(operation, current)) {
        if (operation == delimiting) return true;
        current = operation;
      }
    }
    current = current->GetFather();
    // This comparison must precede the part test below, or a part could never be the delimiting
    // object for what it holds.
    if (current && current == delimiting) return true;
    if (As<QORIPrtPart>(current)) return false;
  }
  return false;
}

HRESULT QORMfGraphServices::GetFirstCommonGraphNode(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                                    QORISpecObject_var& node) {
  if (!first || !second) return E_INVALIDARG;
  // Each feature is first tried as the ancestor of the other. S_OK here means `first` holds
  // `second`, or both are the same object; S_FALSE is kept for the case where `second` is the
  // node.
  if (IsInTreeDelimitation(first, second)) {
    node = first;
    return S_OK;
  }
  if (IsInTreeDelimitation(second, first)) {
    node = second;
    return S_FALSE;
  }
  // Neither holds the other, so if one of them sits directly under a part, that part is taken as
  // the common node.
  for (const QORISpecObject_var& feature : {first, second}) {
    if (const QORISpecObject_var father = feature->GetFather(); As<QORIPrtPart>(father)) {
      node = father;
      return S_OK;
    }
  }
  const QORISpecObject_var firstTool = GetFirstPublicToolFather(first);
  const QORISpecObject_var secondTool = GetFirstPublicToolFather(second);
  if (!firstTool) return E_FAIL;
  if (firstTool == secondTool) {
    node = firstTool;
    return S_OK;
  }
  const QORListValQORISpecObject_var firstChain = ToolFatherChain(firstTool);
  if (!secondTool) return E_FAIL;
  const QORListValQORISpecObject_var secondChain = ToolFatherChain(secondTool);
  // Chains run from the nearest tool outwards, so the first hit is the closest common one: with A,
  // B, C for the first and D, B, C for the second, the node is B.
  for (const QORISpecObject_var& tool : firstChain) {
    if (!secondChain.Locate(tool)) continue;
    node = tool;
    return S_OK;
  }
  return E_FAIL;
}

// In-work object.

HRESULT QORMfGraphServices::CanBeSetInWork(const QORISpecObject_var& feature, QORISpecObject_var& object) {
  // S_OK leaves `object` unwritten, S_FALSE puts in it the object to work in instead, and E_FAIL
  // means that no suitable one was found.
  if (!feature) return E_INVALIDARG;
  QORISpecObject_var shown = feature;
  // All later tests run on the visible representative when there is one, not on the feature passed
  // in.
  if (const QORISpecObject_var representative = VisibleRepresentative(feature)) shown = representative;
  if (QORISpecObject_var owner; IsCreatedOnTheFly(shown, owner)) {
    // An owner that is itself created on the fly is not offered; the tool father of the shown
    // feature is used instead.
    if (QORISpecObject_var ownersOwner; owner && !IsCreatedOnTheFly(owner, ownersOwner)) {
      object = owner;
      return S_FALSE;
    }
    return SetToolFatherInWork(shown, object);
  }
  const QORISpecObject_var father = shown->GetFather();
  // Inside an ordered root the answer is final, so the plain ordered-set test below applies only
  // to features outside one.
  if (QORZvrSetServices::IsInsideOrderedRoot(shown) == S_OK) return InWorkInsideOrderedRoot(shown, father, object);
  if (father && QORZvrSetServices::IsAnOrderedSet(father, kAnySet) == S_OK) return SetToolFatherInWork(shown, object);
  return S_OK;
}

// User-feature results.

HRESULT QORMfGraphServices::GetAssociatedUserFeatureResult(const QORISpecObject_var& feature,
                                                           QORISpecObject_var& result) {
  if (!feature) return E_FAIL;
  const QORISpecObject_var father = feature->GetFather();
  const auto fatherAccess = As<QORISpecAttrAccess>(father);
  const QORISpecAttrKey_var type = AttributeKeyOf(fatherAccess, kUserFeatureType);
  if (!type || fatherAccess->GetInteger(type, 0) != kUserFeatureResultType) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return E_FAIL;
  int matched = 0;
  // Scans the links that point at the feature, not those it holds, and accepts exactly one link of
  // the wanted name.
  for (const QORSpecPointing& pointing : access->ListPointing()) {
    if (!pointing.key || pointing.key->GetName() != kUserFeatureLink) continue;
    ++matched;
    result = pointing.object;
  }
  if (matched == 0) return E_FAIL;
  if (matched > 1) {
    // The loop has already stored the last match, so an ambiguous result must be cleared before
    // failing.
    result = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

// Follows the link the other way from GetAssociatedUserFeatureResult: it reads the feature's own
// link attribute. `result` is written only on S_OK.
HRESULT QORMfGraphServices::IsANonSharedUserFeatureResult(const QORISpecObject_var& feature,
                                                          QORISpecObject_var& result) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var link = AttributeKeyOf(access, kUserFeatureLink);
  if (!link) return E_FAIL;
  const QORISpecObject_var linked = access->GetSpecObject(link, 0);
  if (!linked) return E_FAIL;
  result = linked;
  return S_OK;
}

// Classification.

bool QORMfGraphServices::IsAPublicSolidDatum(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return false;
  // The general type is accepted and its shape-feature subtype ruled out. A single input plug
  // rules the object out further down.
  if (!feature->IsSubTypeOf("Solid") || feature->IsSubTypeOf("MechanicalShapeFeature")) return false;
  const auto plugs = As<QORIShapeInOutPlugs>(object);
  if (!plugs) return false;
  QORListValQORISpecAttribute_var inputs;
  plugs->GetInPlugs(inputs);
  return inputs.IsEmpty() && IsShown(object);
}

bool QORMfGraphServices::IsSketchElement(const QORBaseUnknown_var& object) {
  if (As<QORISketchElement>(object) || As<QORI2DOutput>(object) || As<QORI2DConstraint>(object)) return true;
  QORISpecObject_var owner;
  GetPublicOwner(As<QORISpecObject>(object), owner);
  if (!owner) return false;
  if (As<QORISketch>(owner)) return true;
  // Climbs through public owners until one is a sketch or none is left. The comparison stops
  // endless recursion when an object comes back as its own public owner.
  return owner != object && IsSketchElement(owner);
}

bool QORMfGraphServices::IsVisible(const QORBaseUnknown_var& object) { return object && IsShown(object); }
