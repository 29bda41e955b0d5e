// The activity of an input, the events it follows, and its removal.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecModification.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORSession.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORMfImport/QORMfInputModification.h"

namespace {

constexpr const char* kLinkAttribute = "ExtLink";
constexpr const char* kPartInputs = "ExternalPartInputs";
constexpr const char* kContextualPartProperty = "ContextualPart";
/// The update status that the activity query sets, and the one that the next update event sets.
constexpr int kStatusFromActivity = 2;
constexpr int kStatusFromUpdateEvent = 3;

bool StatusBehaviour() {
  // Only whether the variable is set counts, not its value: "0" switches the behaviour on as well.
  // The answer is fixed at the first call.
  static const bool set = QORGetEnvValue("ZVR_IMPORT_UPDATE_STATUS_BEHAVIOR_SETTING", nullptr) == 0;
  return set;
}

/// The part-infrastructure setting by which updates synchronise imports; 1 when it cannot be read.
int ImportUpdateStatusSetting() {
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  if (!settings) return 1;
  unsigned char value = 0;
  settings->GetSetting("ImportUpdateStatus", value);
  return value ? 1 : 0;
}

}  // namespace

// Inactivity is decided in steps: the base state, then the import's activity if the setting is on
// and nothing overrides it, and last the kind of source. An input that reads through a context or
// a link gives 1 at that last step, while a direct one gives 0 only if its source is local.
int QORMfInputExt::IsInactive() {
  // A deactivated or frozen input stays out of the update whatever its source.
  if (QORSpecObjectExt::IsInactive()) return 1;
  // An input outside a container is treated as if the setting were off, so it goes straight to the
  // test of its source.
  const int setting = GetFeatContainer() ? ImportUpdateStatusSetting() : 0;
  if (setting == 1) {
    const QORIMechanicalImportInternal_var import = GetImport();
    bool fromActivity = false;
    if (StatusBehaviour()) {
      // The base evaluation is called by name, not this class's own. An input that is out of date
      // while its import is synchronised gets status 2 here; as the marking needs status 0, later
      // calls only read it until OnUpdateEvent makes it 3 and the import's activity counts again.
      if (_updateStatus == 0 && import && !QORSpecObjectExt::IsUpToDate(QORBaseUnknown_var()) &&
          import->IsResultSynchronized()) {
        if (const auto marks = As<QORIMfInputPriv>(QORBaseUnknown_var(Identity())))
          marks->SetUpdateStatus(kStatusFromActivity);
        fromActivity = true;
      } else if (_updateStatus != 0) {
        fromActivity = _updateStatus == kStatusFromActivity;
      }
    }
    if (_ignoreImportActivity != 1 && !fromActivity) return ImportActivity(import);
  }
  const QORISpecObject_var prdInput = GetPrdInput();
  if (!IsContextInput(prdInput) && !IsCrossDocumentInput(prdInput)) {
    // The evaluation is called for its effect and its answer is dropped; sourceIsLocal is read
    // only afterwards.
    IsUpToDate(QORBaseUnknown_var());
    return sourceIsLocal ? 0 : 1;
  }
  return 1;
}

// Without an import, or with one that has no activity interface, the answer is 0, so the input
// counts as active.
int QORMfInputExt::ImportActivity(const QORIMechanicalImportInternal_var& import) {
  const auto activity = import ? As<QORIActivateInternal>(import) : QORIActivateInternal_var();
  int inactive = 0;
  if (activity) activity->GetActivityState(inactive);
  return inactive;
}

void QORMfInputExt::SourceDisconnected() {
  // The flag is saved first because EndSourceRegistration clears it, and it is needed again after
  // the evaluation. _source is dropped only then, while _previousSource still keeps the feature.
  // The undo record is logged whether or not a source was registered.
  const bool registered = sourceSubscribed;
  if (registered) EndSourceRegistration();
  IsUpToDate(QORBaseUnknown_var());
  if (registered) _source = nullptr;
  LogModificationForUndo();
}

void QORMfInputExt::LogModificationForUndo() {
  const auto record = QORMake<QORMfInputModification>();
  const QORIContainer_var container = GetFeatContainer();
  // A record that could not be logged goes with its handle.
  if (container) QORSpecPubServices::LogForUndoRedo(container.Get(), record.Get());
}

// Ends the external registration but leaves _source set, so callers that want it gone must clear
// it themselves. The flag is cleared even when no source is held.
void QORMfInputExt::EndSourceRegistration() {
  if (_source) {
    QORSpecRemoveINExternal(Identity(), _source.Get());
    UnsubscribeFrom(_source, this);
    _previousSource = _source;
  }
  sourceSubscribed = 0;
}

void QORMfInputExt::OnUpdateEvent() {
  if (!GetImport()) return;
  // Only a status set by the activity query is moved on, from 2 to 3, so the activation happens
  // once and not at each event. The notification below follows in any case.
  if (_updateStatus == kStatusFromActivity) {
    _updateStatus = kStatusFromUpdateEvent;
    Activate(1);
    IsUpToDate(QORBaseUnknown_var());
  }
  NotifyImport();
}

void QORMfInputExt::OnDocumentEvent() {
  IsUpToDate(QORBaseUnknown_var());
  const QORISpecObject_var prdInput = GetPrdInput();
  // The context input or link is evaluated too, as the source is reached through it; a directly
  // pointed source is left to the input's own evaluation.
  if (IsContextInput(prdInput) || IsCrossDocumentInput(prdInput)) prdInput->IsUpToDate(QORBaseUnknown_var());
  NotifyImport();
}

// Callbacks go first, so that no event reaches an input that is half taken down. Registrations are
// withdrawn next, while the source can still be resolved, and the base removal comes last. In mode
// 1 the context input and the cross-document link are left where they are.
void QORMfInputExt::remove(int mode) {
  if (_inputUpdateCallbackSet) {
    GetDefaultCallbackManager(Identity())->RemoveCallbacksOf(this);
    _inputUpdateCallbackSet = 0;
  }
  if (_documentEventCallbackSet) {
    GetDefaultCallbackManager(QORSession::GetPtrSession())->RemoveCallbacksOf(this);
    _documentEventCallbackSet = 0;
  }
  StopListeningToLoadMode();
  WithdrawSource();
  WithdrawSketchFeature();
  WithdrawToolReference(GetImport());
  // The handle is taken before the link attribute is unset below, because the context input or
  // link is still needed after that.
  const QORISpecObject_var prdInput = GetPrdInput();
  if (prdInput && _contextInputAddedAsIn) {
    RemoveINObject(prdInput.Get());
    _contextInputAddedAsIn = 0;
  }
  const QORISpecAttrAccess_var access = Access();
  if (const QORISpecAttrKey_var link = AttributeKeyOf(access, kLinkAttribute)) access->UnsetAttributeValue(link);
  if (mode != 1 && IsContextInput(prdInput) && GetPart())
    LeaveProductContexts(prdInput);
  else if (mode != 1 && IsCrossDocumentInput(prdInput) && GetPart())
    RemoveCrossDocumentLink(prdInput);
  QORSpecObjectExt::remove(mode);
}

void QORMfInputExt::LeaveProductContexts(const QORISpecObject_var& contextInput) {
  const auto access = As<QORISpecAttrAccess>(contextInput);
  // Another input that reads through the same context input keeps it where it is.
  if (!access || access->ListPointingObjects(QORICstChanged::IID(), 0, QORISpecAttrKey_var()).Size() >= 2) return;
  const QORISpecObject_var part = GetPart();
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part));
  const int count = PrdGetContextCount(product);
  // From the last context down, so that removing one leaves the numbers of those still to visit.
  for (int context = count; context >= 1; --context) {
    PrdRemoveContextInput(product, context, contextInput);
    // A context that other inputs still use is kept; only one that this removal has emptied is
    // removed.
    if (PrdListContextInputs(product, context).Size() > 0) continue;
    PrdRemoveContext(product, context);
    if (count == 1)
      if (const auto properties = As<QORIProperty>(part)) properties->RemoveProperty(kContextualPartProperty);
  }
  LeavePartInputs(part);
}

void QORMfInputExt::LeavePartInputs(const QORISpecObject_var& part) {
  const auto access = As<QORISpecAttrAccess>(part);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kPartInputs);
  if (!key) return;
  // Running from the end keeps the indices of the entries still to be visited valid when one is
  // unset. Every entry that names this input is cleared, not just the first.
  for (int index = access->GetListSize(key); index >= 1; --index)
    if (access->GetSpecObject(key, index) == As<QORISpecObject>(QORBaseUnknown_var(Identity())))
      access->UnsetAttributeValue(key, index);
}

// The link is removed only if it lies in the same document as the part; otherwise, or without a
// part or a link factory in its container, it is left untouched. PointAt uses this as well as
// remove.
void QORMfInputExt::RemoveCrossDocumentLink(const QORISpecObject_var& link) {
  const auto linkable = As<QORILinkableObject>(link);
  const auto partLinkable = As<QORILinkableObject>(GetPart());
  if (!linkable || !partLinkable || linkable->GetDocument() != partLinkable->GetDocument()) return;
  const auto factory = As<QORIXDLLinkFactory>(link->GetFeatContainer());
  if (factory) factory->RemoveLink(link);
}

// A source is declared either as an IN object or as an external one, and each must be undone in
// its own way, hence the early return. When the source can no longer be resolved, the external
// registration is ended on the stored _source instead.
void QORMfInputExt::WithdrawSource() {
  const QORISpecObject_var source = GetSource();
  if (_sourceAddedAsIn) {
    if (source) RemoveINObject(source.Get());
    _sourceAddedAsIn = 0;
    return;
  }
  if (!sourceSubscribed) return;
  const QORISpecObject_var registered = source ? source : _source;
  if (!registered) return;
  QORSpecRemoveINExternal(Identity(), registered.Get());
  UnsubscribeFrom(registered, this);
  sourceSubscribed = 0;
}

// Calling this twice is harmless, since the flag and the feature are cleared together and both are
// tested first.
void QORMfInputExt::WithdrawSketchFeature() {
  if (!sketchFeatureAddedAsExternalIn || !_sketchFeature) return;
  QORSpecRemoveINExternal(Identity(), _sketchFeature.Get());
  sketchFeatureAddedAsExternalIn = 0;
  _sketchFeature = nullptr;
}

// Without an import only the stored _toolRef is known. With one, the tool's present reference is
// preferred and _toolRef serves when the tool has none; if there is no tool, the flags are cleared
// and nothing is withdrawn. _toolRef itself stays set.
void QORMfInputExt::WithdrawToolReference(const QORIMechanicalImportInternal_var& import) {
  QORBaseUnknown* input = Identity();
  if (!import) {
    if (_toolRefAddedAsExternalIn && _toolRef) {
      QORSpecRemoveINExternal(input, _toolRef.Get());
      _toolRefAddedAsExternalIn = 0;
    } else if (_toolRefAddedAsIn && _toolRef) {
      RemoveINObject(_toolRef.Get());
      _toolRefAddedAsIn = 0;
    }
    return;
  }
  const QORISpecObject_var tool = ToolOf(import);
  const QORISpecObject_var reference = tool ? tool->GetReference() : QORISpecObject_var();
  const QORISpecObject_var candidate = reference ? reference : tool ? _toolRef : QORISpecObject_var();
  if (!_toolRefAddedAsIn && _toolRefAddedAsExternalIn) {
    if (candidate) QORSpecRemoveINExternal(input, candidate.Get());
    _toolRefAddedAsExternalIn = 0;
  }
  if (_toolRefAddedAsIn) {
    if (candidate) RemoveINObject(candidate.Get());
    _toolRefAddedAsIn = 0;
  }
}
