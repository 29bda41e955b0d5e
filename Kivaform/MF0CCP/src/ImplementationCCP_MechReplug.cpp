// The re-plug of pasted features in ordered sets: modifications joined into the chain at their new place,
// imports kept after their reference, and refusals where no re-plug suits.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecComponent.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace ImplementationCCP_MechNames;

namespace {

// Settles the place of pasted features in the chain of an ordered root set, either by moving
// pointings or by raising a refusal. IsReplugNecessary looks at the first pasted object and hands
// out its root set; ReplugPastedFeatures takes that set back and sends each significant feature
// either to the import order check or to the specification path. The checks flatten a set into a
// list and compare positions, which count from 1, with 0 for an object not found. Replace does the
// moving for the specification path and reports by return code, while Refuse raises and so ends
// the whole pass.
constexpr QORZviSetStatus kAnySet = 0;
constexpr QORZviSetStatus kPrivateSet = 2;
/// The expansion of a set's children in construction order: a child after its aggregating parent.
constexpr int kConstructionOrder = 2;
constexpr int kReplaceWithoutUpdate = 1;
constexpr int kPartialReplaceByPath = 3;

/// The root set that holds an object, as a feature; empty when the set services fail.
QORISpecObject_var RootSetAsFeature(const QORBaseUnknown_var& object) {
  // A null object and a failed lookup both give the empty handle, so callers can compare roots
  // without testing first.
  QORBaseUnknown_var root;
  if (!object || FAILED(QORZvrSetServices::GetRootSet(object, root))) return {};
  return As<QORISpecObject>(root);
}

// Order is kept, so a position in the result is the same as in the source list.
QORListValQORBaseUnknown_var AsUnknowns(const QORListValQORISpecObject_var& features) {
  QORListValQORBaseUnknown_var unknowns;
  for (const QORISpecObject_var& feature : features) unknowns.Append(feature);
  return unknowns;
}

/// The children of the set in construction order.
QORListValQORBaseUnknown_var OrderedList(const QORISpecObject_var& set) {
  // A null set gives an empty list, in which Locate finds nothing; callers take position 0 as
  // their cue to stop.
  QORListValQORISpecObject_var children;
  if (set) QORHBNavigServices::ExpandListOfChildren(set, children, kConstructionOrder);
  return AsUnknowns(children);
}

// False also when the feature has no input description or cannot list what it modifies, so such
// features count as modifying nothing.
bool Modifies(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& modified) {
  const auto description = As<QORIInputDescription>(feature);
  QORListValQORBaseUnknown_var features;
  return description && SUCCEEDED(description->GetListOfModifiedFeatures(features)) && features.Locate(modified);
}

/// Keeps the pointings of the owner and of its components: a pasted feature that points at its parent
/// through its own attribute is one of the pointings to re-plug, though it is none of its components.
void KeepPointingsOf(QORMcoReplaceObject& replace, const QORISpecObject_var& owner) {
  const auto components = As<QORISpecComponent>(owner);
  const auto listed = components ? components->ListComponents() : nullptr;
  // Sized for the owner plus its components: an owner with 4 components asks for 5 entries, one
  // without the component interface for 1.
  QORSysSimpleHashTable members(1 + (listed ? listed->Size() : 0), QORSimpleHashIt, QORSimpleHashCompare);
  // Entries are the results of GetImpl(0), not interface handles; owner and components must go in
  // under the same form of key.
  members.Insert(owner->GetImpl(0));
  if (listed)
    for (const QORBaseUnknown_var& component : *listed)
      if (component) members.Insert(component->GetImpl(0));
  replace.KeepPointingsBelongingTo(&members, 1);
}

/// Refuses the paste with the message of `key`, its one parameter given or none, at the caller's line.
[[noreturn]] void Refuse(const char* key, const QORUnicodeString* parameter = nullptr,
                         std::source_location where = std::source_location::current()) {
  QORMfRaiseCCP(kErrorFile, QORMsgCatalog::BuildMessage("KivoError", key, parameter, parameter ? 1 : 0, {}), where);
}

}  // namespace

unsigned char ImplementationCCP_Mech::IsReplugNecessary(const QORListValQORBaseUnknown_var& pasted, const QORFormat*,
                                                        const QORISpecObject_var& target, QORISpecObject_var& rootSet) {
  // An empty paste answers 0 and leaves rootSet as the caller passed it.
  if (pasted.Size() == 0) return 0;
  const QORBaseUnknown_var& first = pasted[1];
  // A null first object is the caller's fault: using it raises.
  const auto path = As<QORPathElement>(first->Identity());
  const QORISpecObject_var feature =
      path ? As<QORISpecObject>(path->Search(QORISpecObject::IID())) : QORISpecObject_var();
  if (feature) {
    // Written as soon as a feature is found, so rootSet may be filled in even when the answer is
    // 0.
    rootSet = RootSetAsFeature(feature);
    if (IsOrderedSet(rootSet)) {
      const QORISpecObject_var targetRoot = RootSetAsFeature(target);
      // With a target that has a root set, only the same set counts: a feature in set A pasted
      // with a target under set B does not qualify here. With no target root, a geometrical
      // element qualifies by itself.
      if (targetRoot ? targetRoot == rootSet : static_cast<bool>(As<QORIGeometricalElement>(feature))) return 1;
    }
  }
  // A relation needs the re-plug whatever the set tests said; the question goes to the pasted
  // object itself, not to the feature found on its path.
  return As<QORIKnqRelation>(first) ? 1 : 0;
}

HRESULT ImplementationCCP_Mech::ReplugPastedFeatures(const QORListValQORBaseUnknown_var& pasted,
                                                     const QORFormat* format, const QORISpecObject_var&,
                                                     const QORISpecObject_var& rootSet) {
  // Only a missing format gives a failure code. A refusal further down leaves by a raise, and
  // skipped features still end in S_OK.
  if (!format) return E_FAIL;
  QORListValQORBaseUnknown_var features;
  QORMfCCPServices::ConvertListToFeatures(pasted, features);
  // Several pasted objects can convert to one feature; without this step it could be re-plugged
  // more than once.
  features.RemoveDuplicates();
  QORListValQORBaseUnknown_var significant;
  // The reduced list also travels down to CheckMainInput, which uses it to tell whether a parent
  // was pasted along.
  QORKivaInternalServices::GetSignificantFeaturesForReplug(features, significant);
  for (const QORBaseUnknown_var& each : significant) {
    const QORISpecObject_var feature = As<QORISpecObject>(each);
    if (!feature) continue;
    // An import counts as one only under kPrtResult. Under kPrtCont the same feature goes to the
    // specification path if it has an input description, and any other pairing is left alone.
    if (format->IsNamed(kPrtResult) && As<QORIMechanicalImportInternal>(feature))
      ReplugImport(feature, rootSet);
    else if (format->IsNamed(kPrtCont) &&
             (As<QORIInputDescription>(feature) || As<QORIKnqRelation>(feature) || As<QORISketch>(feature)))
      ReplugSpecification(feature, significant);
  }
  return S_OK;
}

// Checks order only and moves no pointing: the import must stand after its reference, with no
// modification of that reference between them.
void ImplementationCCP_Mech::ReplugImport(const QORISpecObject_var& import, const QORISpecObject_var& rootSet) {
  // A reference in another document is the link's concern.
  if (As<QORIExternalLink>(import)) return;
  // The handle is used untested because ReplugPastedFeatures has already checked that the feature
  // answers this interface.
  const QORISpecObject_var reference = As<QORIMechanicalImportInternal>(import)->GetSelectedFeatureInSourceProduct();
  if (!reference || RootSetAsFeature(reference) != rootSet) return;
  QORListValQORISpecObject_var internals;
  // The flattened list gives a position also to a reference nested in an inner set, which a list
  // of direct children would miss.
  ExpandInternals(rootSet, internals);
  const int referenceAt = internals.Locate(reference);
  const int importAt = internals.Locate(import);
  if (importAt < referenceAt) Refuse("MfNoImportChildBeforeRef");
  // Walks only the gap: with the reference at 3 and the import at 6, positions 5 and 4 are
  // examined.
  for (int between = importAt - 1; between > referenceAt; --between) {
    const QORBaseUnknown_var feature = internals[between];
    if (!IsModification(feature) || !Modifies(feature, reference)) continue;
    // The message names the absorbed reference, not the modification that absorbed it.
    const QORUnicodeString name = AliasOf(reference);
    Refuse("MfNoImportChildAfterRefAbsorbed", &name);
  }
}

void ImplementationCCP_Mech::ReplugSpecification(const QORISpecObject_var& feature,
                                                 const QORListValQORBaseUnknown_var& significant) {
  // May be empty. The same-set test below then does not apply and CheckParents still runs.
  const QORISpecObject_var parent = As<QORISpecObject>(MainInputOf(feature));
  const QORISpecObject_var parentRoot = RootSetAsFeature(parent);
  const QORISpecObject_var ownRoot = RootSetAsFeature(feature);
  // A parent in another set keeps the chain it has.
  if (parent && parentRoot != ownRoot) return;
  // The main input is settled first; CheckParents then asks the feature for its parents anew,
  // after any replacement made here.
  if (IsModification(feature)) CheckMainInput(feature, parent, significant);
  CheckParents(feature);
}

// Joins a pasted modification into the chain of its parent. With P modified by M and N pointing at
// M, a feature F pasted on P is turned to M, and what pointed at M is turned to F, giving P, M, F,
// N.
void ImplementationCCP_Mech::CheckMainInput(const QORISpecObject_var& feature, const QORISpecObject_var& parent,
                                            const QORListValQORBaseUnknown_var& significant) {
  const QORListValQORBaseUnknown_var list = OrderedList(RootSetAsFeature(parent));
  const int position = list.Locate(feature);
  // A feature outside the parent's ordered set has no place in this chain, so there is nothing to
  // join.
  if (position == 0) return;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour || FAILED(behaviour->IsAShape())) return;
  QORBaseUnknown_var modifier;
  QORHBNavigServices::FindNextModifyingUntil(list, parent, position, modifier, QORHBNavigServices::BeforeLimit);
  // With no modifier to join after, the paste stands only if the parent was pasted along and
  // precedes the feature: parent at 4 and feature at 7 pass, parent at 9 is refused.
  if (!modifier) {
    const int parentAt = parent ? list.Locate(parent) : 0;
    if (!parent || !significant.Locate(parent) || parentAt == 0 || parentAt >= position) Refuse("MfNoSuitableReplug");
    return;
  }
  const QORISpecObject_var modifying = As<QORISpecObject>(modifier);
  if (modifying == parent) return;
  // The order matters: the feature's own pointings move from the parent to the modifier first,
  // then the modifier's users move to the feature. If the first call returns 1, the second is not
  // made.
  if (ReplaceByPastedFeatureWithin(parent, modifying, feature) == 1 || ReplaceByPastedFeature(modifying, feature) == 1)
    Refuse("MfNoSuitableReplug");
  QORListValQORBaseUnknown_var secondary;
  QORHBNavigServices::GetSecondaryModified(list, feature, secondary);
  QORListValQORBaseUnknown_var modifiers;
  for (const QORBaseUnknown_var& modified : secondary) {
    QORHBNavigServices::GetInverseModifyingAll(list, modified, modifiers);
    // More than one modifier on something the feature modifies besides its main input would fork
    // that chain, so it is refused.
    if (modifiers.Size() > 1) Refuse("MfNoSuitableReplug");
  }
}

void ImplementationCCP_Mech::CheckParents(const QORISpecObject_var& feature) {
  QORListValQORBaseUnknown_var parents;
  // A feature without structure analysis yields no parents, and the loop below then does nothing.
  if (const auto analysis = As<QORIStructureAnalyse>(feature)) analysis->AnalyseParents("QORBaseUnknown", parents);
  const QORListValQORBaseUnknown_var list = OrderedList(RootSetAsFeature(feature));
  if (list.Size() == 0) return;
  const bool relation = static_cast<bool>(As<QORIKnqRelation>(feature));
  int position = list.Locate(feature);
  // A relation may be missing from the ordered list itself; its father's position then stands for
  // it.
  if (position == 0 && relation) position = list.Locate(feature->GetFather());
  if (position == 0) return;
  for (const QORBaseUnknown_var& each : parents) {
    const QORISpecObject_var parent = As<QORISpecObject>(each);
    QORISpecObject_var owner;
    const int parentAt = parent ? list.Locate(parent) : 0;
    if (!parent || parentAt == 0) continue;
    // A parent created on the fly for this very feature belongs to it, so its order says nothing.
    if (QORMfGraphServices::IsCreatedOnTheFly(parent, owner) && owner == feature) continue;
    // A parent must stand before its user: parent at 8 with the feature at 5 is refused. The
    // feature's father is the one exception.
    if (parentAt > position) {
      if (parent != feature->GetFather()) Refuse("MfNoSuitableReplug");
      continue;
    }
    QORListValQORBaseUnknown_var modifiers;
    QORHBNavigServices::GetInverseModifyingAll(list, parent, modifiers);
    bool tried = false;
    bool plugged = false;
    // Tried from the last entry back until one succeeds. With modifiers at 3, 5 and 9 and the
    // feature at 7, 9 is passed over, 5 is tried, and 3 only if 5 fails.
    for (int index = modifiers.Size(); index >= 1 && !plugged; --index) {
      if (list.Locate(modifiers[index]) >= position) continue;
      tried = true;
      // Limited to the feature as owner, so other users of the parent keep their pointings.
      plugged = ReplaceByPastedFeatureWithin(parent, As<QORISpecObject>(modifiers[index]), feature) == 0;
    }
    // If no modifier stands before the feature, nothing was tried and the parent stays as it is; a
    // refusal needs at least one attempt and no success.
    if (tried && !plugged) Refuse("MfNoSuitableReplug");
  }
}

int ImplementationCCP_Mech::ReplaceByPastedFeature(const QORISpecObject_var& replaced,
                                                   const QORISpecObject_var& replacing) {
  // The empty owner lifts the limit in Replace: pointings are not narrowed to one feature.
  return Replace(replaced, replacing, QORISpecObject_var());
}

int ImplementationCCP_Mech::ReplaceByPastedFeatureWithin(const QORISpecObject_var& replaced,
                                                         const QORISpecObject_var& replacing,
                                                         const QORISpecObject_var& owner) {
  return Replace(replaced, replacing, owner);
}

// Returns 0 when the replacement was done and 1 when it was not. Errors are flushed here and do
// not reach the caller, so the return code must be tested.
int ImplementationCCP_Mech::Replace(const QORISpecObject_var& replaced, const QORISpecObject_var& replacing,
                                    const QORISpecObject_var& owner) {
  try {
    const auto replace = NewReplace(replaced);
    if (QORZvrLevelManagerCommon::ZVR_REPLACE_WITHOUT_UPDATE()) {
      replace->SetReplaceMode(kReplaceWithoutUpdate);
    } else {
      try {
        // Brings the replacing feature up to date first. An error in this step is flushed by the
        // inner handler and the replacement still goes on.
        replacing->Update(QORBaseUnknown_var());
      } catch (const QORThrown& thrown) {
        thrown.Flush();
      }
    }
    if (const auto access = As<QORIPathAccess>(replacing))
      if (const QORPathElement_var path = access->GetPathElement()) {
        replace->SetPartialReplace(kPartialReplaceByPath);
        replace->SetForReplacePath(path.Get(), 1);
      }
    // Must come before the count below, which would otherwise take in pointings outside the owner.
    if (owner) KeepPointingsOf(*replace, owner);
    // Counted before anything is replaced: a single child that cannot follow makes the call return
    // 1 without reaching DoReplace.
    if (replace->NumberNotReplacedChildren(1) > 0) return 1;
    replace->DoReplace(1);
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 1;
  }
}

HRESULT ImplementationCCP_Mech::ExpandInternals(const QORISpecObject_var& set,
                                                QORListValQORISpecObject_var& internals) {
  // A set without descendants is the caller's fault: using the empty handle raises.
  const auto descendants = As<QORIDescendants>(set);
  // Depth first, each child before its content, added to what the list already holds. A set with
  // A, an inner set S holding B and C, then D gives A 1, S 2, B 3, C 4, D 5.
  for (const QORISpecObject_var& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName())) {
    internals.Append(child);
    const QORBaseUnknown_var object = child;
    // S_FALSE is asked for exactly: a failure code from the service does not open the set.
    if (IsOrderedSet(child) && QORZvrSetServices::IsAGSOrAnOGS(object, kPrivateSet) == S_FALSE) {
      ExpandInternals(child, internals);
    } else if (const auto operation = As<QORIPrtBooleanOperation>(child)) {
      // The content of the operation's body is added, but not the body itself.
      if (const QORISpecObject_var body = operation->GetBody()) ExpandInternals(body, internals);
    } else if (As<QORI3DGeometricalElement>(child)) {
      // All descendants are taken in one go here, without recursion and without the tests made for
      // inner sets.
      if (const auto below = As<QORIDescendants>(child))
        internals.Append(below->GetAllChildren(QORISpecObject::InterfaceName()));
    }
  }
  return S_OK;
}
