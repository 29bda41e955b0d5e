// The part container's paste: the dispatch by format, the accident frame, the paths of what was pasted,
// and what follows a paste (drop onto the target, re-plug, current feature).

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORICutAndPastableModelFennExt.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/CopyPaste/QORIMfCCP.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIMaterialStorage.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Kivaform/MF0CCP/QORIMuiCCPGraphicAttribute.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"

using namespace ImplementationCCP_MechNames;

namespace {

/// Raises the paste-in-progress counter for as long as it lives.
struct PasteInProgress {
  // Counting instead of setting a flag lets pastes nest: an inner paste takes the counter from 1
  // to 2 and back to 1, so the outer one still shows as running. The destructor lowers it on an
  // exception too.
  PasteInProgress() { ++QORZVPasteInProgress; }
  ~PasteInProgress() { --QORZVPasteInProgress; }
  // A copy would not raise the counter, yet its destructor would lower it, so copying is ruled
  // out.
  PasteInProgress(const PasteInProgress&) = delete;
  PasteInProgress& operator=(const PasteInProgress&) = delete;
};

// Finds the feature by searching the path. An object that is not a path gives null even if it is
// itself a feature, so callers pass the completed paths of a paste, or a target.
QORISpecObject_var FeatureOnPath(const QORBaseUnknown_var& object) {
  const QORPathElement_var path = As<QORPathElement>(object);
  const QORBaseUnknown_var found = path ? path->Search(QORISpecObject::IID()) : QORBaseUnknown_var();
  return found ? As<QORISpecObject>(found) : QORISpecObject_var();
}

/// The first target as a path; null when there is none or it is no path.
QORPathElement_var FirstTargetPath(const QORListValQORBaseUnknown_var& targets) {
  // These lists count from 1, so the first target is `targets[1]`; the size is tested before it is
  // read.
  return targets.Size() > 0 ? As<QORPathElement>(targets[1]) : QORPathElement_var();
}

void ResetContext(QORBaseUnknown* container) {
  if (const auto identify = As<QORIIdentifyContext>(container)) identify->ResetFirstValue();
}

// Null when the container has no material storage, when the storage holds no container, or when
// that container cannot be cut and pasted. Callers test only the final handle.
QORICutAndPastable_var MaterialContainerOf(QORBaseUnknown* container) {
  const auto storage = As<QORIMaterialStorage>(container);
  const QORBaseUnknown_var materials = storage ? storage->GetMaterialContainer() : QORBaseUnknown_var();
  return materials ? As<QORICutAndPastable>(materials) : QORICutAndPastable_var();
}

bool IsConstraint(const QORBaseUnknown_var& object) {
  const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  return feature && feature->IsSubTypeOf(MfConstraint);
}

}  // namespace

// Runs the paste proper, then the three follow-up steps on its result: drop onto the target,
// re-plug, choice of the current feature. The follow-ups work on completed paths, which is why
// `InternalPaste` completes them before returning. They run only after a paste that succeeded, and
// outside the counted block. The insertion state is reset before the paste and again after the
// last step.
QORListValQORBaseUnknown_var ImplementationCCP_Mech::Paste(QORListValQORBaseUnknown_var& objects,
                                                           const QORListValQORBaseUnknown_var& targets,
                                                           const QORFormat* format) {
  // Management is asked for only on a part container; for any other object the handle stays null
  // and both resets are skipped.
  const auto management =
      As<QORIPrtContainer>(Identity()) ? As<QORIPrtContCCPManagement>(Identity()) : QORIPrtContCCPManagement_var();
  if (management) management->ResetCurrentForInsertion();
  QORListValQORBaseUnknown_var result;
  try {
    // Lives only inside the try block, so the counter is already back down when the handler below
    // runs and when the follow-up steps start.
    PasteInProgress counted;
    result = InternalPaste(objects, targets, format);
  } catch (const QORThrown& thrown) {
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
  // `DropOntoTarget` reads `targets[1]` without testing the size, so this test is its
  // precondition.
  if (targets.Size() > 0) DropOntoTarget(result, targets);
  ReplugAfterPaste(result, targets, format);
  SetPastedFeatureCurrent(result);
  if (management) management->ResetCurrentForInsertion();
  return result;
}

void ImplementationCCP_Mech::DropOntoTarget(const QORListValQORBaseUnknown_var& result,
                                            const QORListValQORBaseUnknown_var& targets) {
  const QORBaseUnknown_var& target = targets[1];
  for (const QORBaseUnknown_var& pasted : result) {
    // `CompletePastedPaths` lets objects without path access through as they are; those are not
    // dropped onto the target.
    if (!As<QORPathElement>(pasted)) continue;
    const QORISpecObject_var feature = FeatureOnPath(pasted);
    QORIZviKnolServicesPrivate_var knowledge;
    if (SUCCEEDED(QORZviPrivateServicesAccess::GetKnolServicesPrivate(knowledge)) && knowledge)
      knowledge->DropOnTarget(feature, target);
    if (const auto hook = feature ? As<QORIMfCCP>(feature) : QORIMfCCP_var()) hook->PastedOnto(target);
  }
}

// Applies only to the formats `kPrtCont` and `kPrtResult`, in a part container, with something
// pasted. The format is the one given to `Paste`: the default that `InternalPaste` picks for a
// null format does not reach this method, which returns at once on null.
void ImplementationCCP_Mech::ReplugAfterPaste(const QORListValQORBaseUnknown_var& result,
                                              const QORListValQORBaseUnknown_var& targets, const QORFormat* format) {
  if (!format || !(format->IsNamed(kPrtCont) || format->IsNamed(kPrtResult)) || result.Size() == 0) return;
  if (!As<QORIPrtContainer>(Identity())) return;
  QORISpecObject_var target;
  // The first target decides when there is one. If it leads to no feature, the target stays null;
  // the part's current feature stands in only when the target list is empty.
  if (targets.Size() > 0) {
    target = FeatureOnPath(targets[1]);
  } else if (const auto part = As<QORIPrtPart>(PartOfContainer(Identity()))) {
    target = part->GetCurrentFeature();
  }
  QORISpecObject_var rootSet;
  if (IsReplugNecessary(result, format, target, rootSet)) ReplugPastedFeatures(result, format, target, rootSet);
}

// Gathers the features of the pasted paths and lets the service choose among them. When it chooses
// none, the current feature is left as it was.
void ImplementationCCP_Mech::SetPastedFeatureCurrent(const QORListValQORBaseUnknown_var& result) {
  if (!As<QORIPrtContainer>(Identity())) return;
  const auto management = As<QORIPrtManagement>(PartOfContainer(Identity()));
  if (!management) return;
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& pasted : result)
    if (As<QORPathElement>(pasted))
      if (const QORISpecObject_var feature = FeatureOnPath(pasted)) features.Append(feature);
  if (const QORISpecObject_var current = QORKivaInternalServices::FindFeatureToBeSetCurrent(features))
    management->SetCurrentFeature(current);
}

// Picks one branch by format, then cleans the paste data and completes the paths. `kMechProdCont`
// is handled only for a single constraint: with three objects, for instance, it matches no branch,
// and the result is empty after the clean-up.
QORListValQORBaseUnknown_var ImplementationCCP_Mech::InternalPaste(QORListValQORBaseUnknown_var& objects,
                                                                   const QORListValQORBaseUnknown_var& targets,
                                                                   const QORFormat* format) {
  // The lookup can itself give null, hence the second test of `format` below.
  if (!format) format = QORFormat::GetRegisteredFormat(kPrtCont);
  QORListValQORBaseUnknown_var pasted;
  if (!format) {
    // Nothing to paste in: the paste only cleans up.
  } else if (format->IsNamed(kVeloxSpec) || format->IsNamed(kVeloxResult)) {
    // Two sources feed one result: what the container's older-format extension pastes comes first,
    // then what the material container pastes.
    if (const auto older = As<QORICutAndPastableModelFennExt>(Identity()))
      pasted = older->PasteOlderFormat(objects, targets, format);
    pasted.Append(PasteIntoMaterials(objects, targets, format));
  } else if (format->IsNamed(kMaterialCont) || format->IsNamed(kAsMaterialLink)) {
    pasted = PasteIntoMaterials(objects, targets, format);
  } else if (!format->IsNamed(kPrtCont) && !format->IsNamed(kMechProdCont)) {
    if (objects.Size() > 0) pasted = PasteInAccidentFrame(objects, targets, format);
  } else if (objects.Size() == 1 && IsConstraint(objects[1])) {
    // The copy is kept or removed by now: it must not stay listed for destruction after a later accident.
    const QORListValQORBaseUnknown_var result = PasteConstraint(objects, targets, format);
    if (const auto management = As<QORIPrtContCCPManagement>(Identity())) management->CleanDataAfterPaste();
    // `PasteConstraint` has already completed the paths of what it gives back, so this branch
    // returns here instead of going through the completion below a second time.
    return result;
  } else if (format->IsNamed(kPrtCont)) {
    pasted = PasteInAccidentFrame(objects, targets, format);
    // Must come before the paths are completed: it converts each entry directly to a feature, so
    // it needs the pasted objects themselves.
    AfterSpecificationPaste(pasted, targets);
  }
  // Reached only when no branch threw. After a failure inside `PasteInAccidentFrame`, its handler
  // does the tidying instead.
  if (const auto management = As<QORIPrtContCCPManagement>(Identity())) management->CleanDataAfterPaste();
  return CompletePastedPaths(pasted, targets);
}

QORListValQORBaseUnknown_var ImplementationCCP_Mech::PasteIntoMaterials(QORListValQORBaseUnknown_var& objects,
                                                                        const QORListValQORBaseUnknown_var& targets,
                                                                        const QORFormat* format) {
  const auto materials = MaterialContainerOf(Identity());
  return materials ? materials->Paste(objects, targets, format) : QORListValQORBaseUnknown_var();
}

// Pastes like any specification, then decides by the first target whether the copy may stay. With
// no target, or a target that is no constraint, the completed paths are returned.
QORListValQORBaseUnknown_var ImplementationCCP_Mech::PasteConstraint(QORListValQORBaseUnknown_var& objects,
                                                                     const QORListValQORBaseUnknown_var& targets,
                                                                     const QORFormat* format) {
  QORListValQORBaseUnknown_var pasted = PasteInAccidentFrame(objects, targets, format);
  if (pasted.Size() == 0) return {};
  if (targets.Size() == 0) return CompletePastedPaths(pasted, targets);
  // Pasted onto a constraint, the copy goes again and nothing is given back; pasted onto anything else it
  // stays and is given back.
  const QORPathElement_var target = FirstTargetPath(targets);
  // Two tests must agree: the path holds an element with the constraint interface, and that
  // element's feature type is `MfConstraint` or derived from it.
  const QORBaseUnknown_var found = target ? target->Search(QORICst::IID()) : QORBaseUnknown_var();
  if (!found || !IsConstraint(found)) return CompletePastedPaths(pasted, targets);
  // Goes from last to first because `RemovePosition` shifts later entries: taking out position 3
  // of 3 leaves positions 1 and 2 where they were.
  for (int position = pasted.Size(); position >= 1; --position) {
    if (!IsConstraint(pasted[position])) continue;
    if (const auto life = As<LifeCycleObject>(pasted[position])) life->remove(0);
    pasted.RemovePosition(position);
  }
  // With an empty list, the follow-up steps in `Paste` find nothing to drop, re-plug or make
  // current.
  return {};
}

// Finishes each pasted feature in a fixed order: refresh of a free form feature, then the paste
// event, then its graphic attribute. Entries that are no features are skipped.
void ImplementationCCP_Mech::AfterSpecificationPaste(const QORListValQORBaseUnknown_var& pasted,
                                                     const QORListValQORBaseUnknown_var& targets) {
  const QORISpecObject_var part = PartOfContainer(Identity());
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  const QORPathElement_var target = FirstTargetPath(targets);
  // Stays null when the target path holds no sketch; the refresh below is still called, with a
  // null sketch.
  const QORBaseUnknown_var onSketch = target ? target->Search(QORISketch::IID()) : QORBaseUnknown_var();
  const QORISpecObject_var sketch = onSketch ? As<QORISpecObject>(onSketch) : QORISpecObject_var();
  QORCallbackManager* callbacks = GetDefaultCallbackManager(Identity());
  for (const QORBaseUnknown_var& object : pasted) {
    const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
    if (!feature) continue;
    const auto properties = As<QORIShapeFeatureProperties>(feature);
    if (properties && properties->IsAFreeFormFeature() && management)
      management->RefreshFormFeatureAfterPaste(feature, sketch);
    if (part && callbacks) callbacks->DispatchCallbacks(EvtMechanicalCCPPaste(), feature->Identity());
    if (const auto attribute = As<QORIMuiCCPGraphicAttribute>(feature)) attribute->ApplyGraphicAttribute();
  }
}

// Pastes through the base class and undoes a failed paste: the features made so far are destroyed,
// then the insertion state and the identify context are reset. The error is then passed on, so
// `Paste` catches and announces it once more.
QORListValQORBaseUnknown_var ImplementationCCP_Mech::PasteInAccidentFrame(QORListValQORBaseUnknown_var& objects,
                                                                          const QORListValQORBaseUnknown_var& targets,
                                                                          const QORFormat* format) {
  try {
    return ImplementationCCP_SPEC::Paste(objects, targets, format);
  } catch (const QORThrown& thrown) {
    if (const auto management = As<QORIPrtContCCPManagement>(Identity())) {
      management->DestroyFeaturesAfterAccident();
      management->ResetCurrentForInsertion();
    }
    ResetContext(Identity());
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
}

QORListValQORBaseUnknown_var ImplementationCCP_Mech::CompletePastedPaths(const QORListValQORBaseUnknown_var& pasted,
                                                                         const QORListValQORBaseUnknown_var& targets) {
  QORListValQORBaseUnknown_var result;
  const QORPathElement_var target = FirstTargetPath(targets);
  for (const QORBaseUnknown_var& object : pasted) {
    const auto access = object ? As<QORIPathAccess>(object) : QORIPathAccess_var();
    if (access) {
      const QORPathElement_var path = access->GetPathElement();
      if (path && target && !path->IsEmpty()) {
        // The pasted path hangs under the target's context: the fathers of its top in the target path go on top.
        const int top = target->Locate(path->GetTop().Get());
        for (int father = top - 1; top > 0 && father >= 1; --father)
          path->AddFatherElement(target->GetElement(father).Get());
      }
      // An object that offers path access but yields no path is left out of the result.
      if (path) result.Append(path);
    } else if (object) {
      result.Append(object);
    }
    // Stands outside the path branches, so a pasted tool is announced as created whether or not it
    // gave a path.
    if (object && As<QORIBasicTool>(object)) As<QORIZVNotifier>(object)->IAmCreated();
  }
  return result;
}
