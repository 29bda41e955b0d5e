// The state that a cut, copy or paste keeps on the part container, and the two lists of pasted features.

#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"
#include "Host/Documents/QORContainer.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPPostProcess.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"

namespace {

/// The copy-paste context of a feature that a paste marks to be removed when it ends.
constexpr std::int32_t kComponentToBeDeleted = 5;
/// The context in which pasted features keep their external links: a paste onto a designated target.
constexpr std::int32_t kPasteOntoTarget = 2;

// Answers 0 for a null object or one without QORIIdentifyContext, so callers can compare the
// result with the constants above without testing first.
std::int32_t ContextOf(const QORBaseUnknown_var& object) {
  std::int32_t context = 0;
  if (const auto identify = object ? As<QORIIdentifyContext>(object) : QORIIdentifyContext_var())
    identify->GetFirstValue(context);
  return context;
}

/// The product inputs that go with a component: the component itself when it is one, else its descendants.
QORListValQORISpecObject_var InputsOf(const QORISpecObject_var& component) {
  if (As<QORIMfInput>(component)) return {component};
  QORListValQORISpecObject_var inputs;
  for (const QORISpecObject_var& descendant : component->ListComponentsTree("QORBaseUnknown"))
    if (descendant && As<QORIMfInput>(descendant)) inputs.Append(descendant);
  return inputs;
}

/// Unsets the input's product input when other features point at it too, so that the shared input outlives
/// the input's removal.
void ReleaseSharedProductInput(const QORISpecObject_var& input) {
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
  if (!key || !access->TestAttributeValue(key)) return;
  const QORISpecObject_var product = access->GetSpecObject(key);
  if (!product) return;
  // Follows the links backwards, from the product input to the attributes that point at it.
  const QORListValQORISpecAttribute_var pointing = product->InverseAttrLink(QORISpecObject::InterfaceName(), "", "");
  QORListValQORBaseUnknown_var owners;
  for (const QORISpecAttribute_var& attribute : pointing)
    if (const QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var())
      if (!owners.Locate(owner)) owners.Append(owner);
  // The count is of distinct owners, not attributes: two attributes of one feature give 1 and keep
  // the link, while two features give 2 and unset it.
  if (owners.Size() > 1) access->UnsetAttributeValue(key);
}

}  // namespace

int QORMfPrtContCCP::IsFeatureRemovable(const QORISpecObject_var& feature,
                                        const QORListValQORISpecObject_var& removed) {
  // A null feature counts as removable.
  if (!feature) return 1;
  // A shape feature's own sketch goes with it, or alone.
  const QORISpecObject_var father = As<QORISketch>(feature) ? feature->GetFather() : QORISpecObject_var();
  // For a sketch under a shape feature, {sketch} and {sketch, father} get past this test, while
  // {sketch, another feature} is refused. The list counts from 1, so removed[1] is its first
  // entry.
  if (father && father->IsSubTypeOf(MfShapeFeature) && !removed.Locate(father) &&
      !(removed.Size() == 1 && removed[1] == feature))
    return 0;
  // Reference planes are never removed.
  const QORIPrtPart_var part = Part();
  return part && part->GetReferencePlanes().Locate(feature) ? 0 : 1;
}

int QORMfPrtContCCP::CopyPasteContext() { return ContextOf(QORBaseUnknown_var(Identity())); }

// Passing a null feature makes the next GetCurrentForInsertion compute the point again from the
// part's current feature.
void QORMfPrtContCCP::SetCurrentForInsertion(const QORISpecObject_var& feature, int mode) {
  insertionPoint_ = feature;
  insertionMode_ = mode;
}

void QORMfPrtContCCP::SetPasteTarget(const QORISpecObject_var& feature, int mode) {
  pasteTarget_ = feature;
  pasteTargetMode_ = mode;
}

void QORMfPrtContCCP::GetPasteTarget(QORISpecObject_var& feature, int& mode) {
  feature = pasteTarget_;
  mode = pasteTargetMode_;
}

QORIContainer_var QORMfPrtContCCP::GetSourceContainer() {
  return sourceContainer_ ? As<QORIContainer>(sourceContainer_) : QORIContainer_var();
}

void QORMfPrtContCCP::SetSourceContainer(const QORBaseUnknown_var& container) {
  // This must come before the assignment: the callback is removed through the manager of the
  // container still held in sourceContainer_, and after the assignment the old number would be
  // looked up in the wrong manager.
  StopWatchingSource();
  sourceContainer_ = container;
  if (!sourceContainer_) return;
  // The callback captures this as a plain pointer, so the watch has to end before this object
  // does; the destructor and ChangeComponentState both see to that.
  sourceWatch_ = GetDefaultCallbackManager(sourceContainer_.Get())
                     ->AddCallback(QORContainer::kEvtRemoveContainer, this,
                                   [this](const char*, QORBaseUnknown*, QORBaseUnknown*) { SourceRemoved(); });
}

void QORMfPrtContCCP::StopWatchingSource() {
  if (sourceContainer_ && sourceWatch_) GetDefaultCallbackManager(sourceContainer_.Get())->RemoveCallback(sourceWatch_);
  // Zero means no watch, so a second call does nothing.
  sourceWatch_ = 0;
}

void QORMfPrtContCCP::SourceRemoved() {
  StopWatchingSource();
  sourceContainer_ = {};
  // Copies in a clipboard keep the path and the reference planes of what they were copied from, for the
  // paste; once that document closes they would hold it open and point into it.
  const QORIContainer_var own = As<QORIContainer>(Identity());
  // Only a clipboard container goes on to its members; in any other container, dropping the source
  // reference is enough.
  if (!own || QORSpecIsClipSource(own.Get()) != 1) return;
  for (const QORBaseUnknown_var& member : own->ListMembers(QORISpecObject::InterfaceName())) {
    const auto paste = member ? As<QORICutAndPastable>(member) : QORICutAndPastable_var();
    if (const auto body = paste ? As<QORMfBodyCCP>(paste) : QORHandle<QORMfBodyCCP>()) body->ForgetSource();
    if (const auto element =
            paste ? As<QORMf3DGeometricalElementCCP>(paste) : QORHandle<QORMf3DGeometricalElementCCP>())
      element->ForgetSource();
  }
}

HRESULT QORMfPrtContCCP::SetFeaturesToPaste(const QORListValQORISpecObject_var* features) {
  // Keeps a copy of the caller's list. A null argument leaves the earlier list in place and still
  // answers S_OK.
  if (features) featuresToPaste_ = std::make_unique<QORListValQORISpecObject_var>(*features);
  return S_OK;
}

HRESULT QORMfPrtContCCP::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  // References to other objects are let go before the base class handles the change. The watch is
  // stopped while sourceContainer_ is still set, since StopWatchingSource needs it to find the
  // manager.
  if (toState == QORComponentState::Deleted || toState == QORComponentState::Removed) {
    ResetCurrentForInsertion();
    ResetPasteTarget();
    currentForRepeat_ = {};
    StopWatchingSource();
    sourceContainer_ = {};
    alreadyInBoundary_ = {};
    featuresToPaste_.reset();
  }
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}

void QORMfPrtContCCP::CleanDataAfterPaste(const QORISpecObject_var& feature) {
  if (CopyPasteContext() == kPasteOntoTarget) return;
  QORKivaInternalServices::CleanExternalLinks(feature);
}

void QORMfPrtContCCP::CleanDataAfterPaste() {
  // A marked component listed twice would be removed on the first pass and then, its mark reset,
  // be met again as an ordinary pasted feature.
  toClean_.RemoveDuplicates();
  const bool inClipboard = QORSpecIsClipSource(Identity()) == 1;
  for (const QORISpecObject_var& feature : toClean_) {
    if (!feature) continue;
    // Marked components are removed in a clipboard too; only the cleaning of external links is
    // skipped there.
    if (ContextOf(feature) == kComponentToBeDeleted)
      RemoveMarkedComponent(feature);
    else if (!inClipboard)
      CleanDataAfterPaste(feature);
  }
  toClean_ = {};
  // The paste has reached its end, so a later DestroyFeaturesAfterAccident must not find its
  // features and destroy them.
  toDestroy_ = {};
}

void QORMfPrtContCCP::RemoveMarkedComponent(const QORISpecObject_var& component) {
  // The interface is used without a test because the caller has just read kComponentToBeDeleted
  // through it, and ContextOf gives 0 when it is missing. The mark is reset even if there is no
  // father to remove the component from.
  As<QORIIdentifyContext>(component)->ResetFirstValue();
  const QORISpecObject_var father = component->GetFather();
  if (!father) return;
  // Has to run before the removal, while the inputs still exist and their links can be read and
  // unset.
  for (const QORISpecObject_var& input : InputsOf(component)) ReleaseSharedProductInput(input);
  father->Remove(component, 0);
}

void QORMfPrtContCCP::DestroyFeaturesAfterAccident() {
  toDestroy_.RemoveDuplicates();
  for (const QORISpecObject_var& feature : toDestroy_)
    if (feature) DestroyAfterAccident(feature);
  toDestroy_ = {};
}

void QORMfPrtContCCP::DestroyAfterAccident(const QORISpecObject_var& feature) {
  // Runs first, while the feature still exists, and is told through AfterAccident that the paste
  // did not succeed.
  if (const auto postProcess = As<QORIZviCCPPostProcess>(feature))
    postProcess->PostProcessPaste(QORBaseUnknown_Associations(), nullptr, QORIZviCCPPostProcess::AfterUpdate,
                                  QORIZviCCPPostProcess::AfterAccident);
  const QORIContainer_var container = feature->GetFeatContainer();
  const auto removal = container ? As<QORICutAndPastable>(container) : QORICutAndPastable_var();
  if (!removal) return;
  try {
    QORListValQORBaseUnknown_var removed;
    // The removal goes through the container's own cut and paste: BoundaryRemove works out from
    // this one feature what must go, and Remove then takes that list.
    removal->BoundaryRemove(removed, {feature}, nullptr);
    removal->Remove(removed, nullptr);
  } catch (const QORThrown& thrown) {
    // When the regular removal throws, the feature alone is removed through its life cycle. The
    // error is flushed and not thrown again, so the loop in DestroyFeaturesAfterAccident goes on
    // to the next feature.
    if (const auto life = As<LifeCycleObject>(feature)) life->remove(0);
    thrown.Flush();
  }
}
