// What an input depends on, declared to the feature modeler: its evaluation, its activity, the callbacks
// it follows and its removal.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORDwcProperty.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIDocLinks.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORIUuid.h"
#include "Host/Runtime/QORSession.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"

namespace {

// Keeps the dependencies and callbacks an input has declared in step with the source it currently
// resolves. IsUpToDate drives the work: it drops a stale registration, takes the external or the
// local route for the source and the tool reference, then registers the product input or waits for
// a document. Flags such as _sourceAddedAsIn and sourceSubscribed record what is already declared,
// so repeated evaluations do not declare it twice. The subscriptions lead later events to
// OnUpdateEvent and OnDocumentEvent.
constexpr const char* kStampAttribute = "_RefUpdateStamp";
constexpr const char* kReplaceAttribute = "_Replace";
/// The quality of an input attribute.
constexpr int kInputQuality = 1;

// The environment is read at the first call and the answer kept, so setting the variable later in
// the session has no effect.
bool NoReplace() {
  static const bool set = QORGetEnv("ZV_NO_REPLACE") != nullptr;
  return set;
}

bool CompareContextStamps() {
  static const bool set = QORGetEnvValue("ZV_NO_IG", nullptr) == 0;
  return set;
}

// A missing container, one without QORIUuid, a failed read and a null identifier all give nullptr,
// so callers test one pointer only.
std::unique_ptr<QORUuid> UuidOf(const QORIContainer_var& container) {
  const auto identified = container ? As<QORIUuid>(container) : QORIUuid_var();
  auto uuid = std::make_unique<QORUuid>();
  if (!identified || FAILED(identified->GetUuid(*uuid)) || uuid->IsNull()) return nullptr;
  return uuid;
}

/// The origin flag that the document-property component declares for the part's document; 0 when none.
int DeclaredOrigin(const QORISpecObject_var& part) {
  const auto origin = QORCreateInstance<QORIQORBack>("QORDwcProperty");
  const QORDocument_var document = DocumentOf(part);
  if (!origin || !document) return 0;
  int flag = 0;
  std::string text;
  return origin->GetProperty(document->GetDocId(), flag, text) == S_OK && flag ? 1 : 0;
}

}  // namespace

HRESULT QORMfInputExt::ConstraintChanged(QORBaseUnknown*) {
  SourceChanged();
  return S_OK;
}

// The evaluation runs first, so that the registrations already follow the current source when the
// import is notified.
void QORMfInputExt::SourceChanged() {
  IsUpToDate(QORBaseUnknown_var());
  NotifyImport();
}

// Brings the registrations up to date as a side effect and answers with the base class's verdict.
// The steps share sourceIsLocal, which has to be settled before a route is chosen.
int QORMfInputExt::IsUpToDate(QORBaseUnknown_var context) {
  SubscribeToOwnUpdate();
  const QORIMechanicalImportInternal_var import = GetImport();
  const QORISpecObject_var tool = ToolOf(import);
  const QORISpecObject_var source = GetSource();
  // The host tells no input that its source's document closed, nor that an undo or a redo pointed it
  // elsewhere: a registered source that is no longer the one it resolves counts as disconnected.
  if (sourceSubscribed && !(source == _source)) {
    EndSourceRegistration();
    _source = nullptr;
  }
  // Without a tool the previous value stands. A tool in another document gives false here, but
  // FollowSourceContainer can still turn it to true when input and source share a container.
  if (tool) sourceIsLocal = DocumentOf(tool) == DocumentOf(QORBaseUnknown_var(Identity()));
  if (source && !sourceIsLocal) FollowSourceContainer(source);
  const QORISpecObject_var prdInput = GetPrdInput();
  const bool contextInput = IsContextInput(prdInput), crossDocument = IsCrossDocumentInput(prdInput);
  // The external route also needs the stamp attribute, because SubscribeExternalSource reads it.
  // An input without one takes the local route wherever its source is.
  if (GetAttribute(kStampAttribute) && !sourceIsLocal)
    RegisterExternalSource(source, tool, contextInput, crossDocument);
  else
    RegisterLocalSource(source, tool, QORSpecObjectExt::IsUpToDate(context));
  // Either test being true implies that prdInput is not null, which RegisterContextInput relies
  // on.
  if (_contextInputAddedAsIn != 1 && (contextInput || crossDocument)) RegisterContextInput(prdInput);
  if (!source && !contextInput && !crossDocument) WaitForSourceDocument(import);
  ClearPrdInputMode();
  // The base is asked after the registrations, since several of them may call MarkForRebuild.
  return QORSpecObjectExt::IsUpToDate(context);
}

void QORMfInputExt::SubscribeToOwnUpdate() {
  if (_inputUpdateCallbackSet) return;
  // The manager holds this subscriber weakly and calls it only while it lives.
  GetDefaultCallbackManager(Identity())->AddCallback(QORSpecEventNames::Update, this, [this](auto...) {
    OnUpdateEvent();
  });
  _inputUpdateCallbackSet = 1;
}

// Only an import implemented by QORMfGeometricalElementImport has a tool here; a null import or
// another implementation gives null.
QORISpecObject_var QORMfInputExt::ToolOf(const QORIMechanicalImportInternal_var& import) {
  auto* element = import ? dynamic_cast<QORMfGeometricalElementImport*>(import.Get()) : nullptr;
  return element ? element->ImportedWithTheTool() : QORISpecObject_var();
}

// Refines sourceIsLocal by container and detects a source that was exchanged for one in another
// container, by comparing the remembered identifier with the current one.
void QORMfInputExt::FollowSourceContainer(const QORISpecObject_var& source) {
  const QORIContainer_var mine = GetFeatContainer(), theirs = source->GetFeatContainer();
  std::unique_ptr<QORUuid> identifier = UuidOf(theirs);
  // Two missing containers are equal but do not count as local, hence the test of mine.
  sourceIsLocal = mine && mine == theirs;
  if (!NoReplace() && _previousSource && _previousSource != source) {
    const QORIContainer_var previous = _previousSource->GetFeatContainer();
    // Both identifiers must be known. With U1 remembered and U2 now, the input is marked as
    // replaced, unless the previous source now sits in the same container as the new one.
    const bool differ = _sourceContainerUuid && identifier && !(*_sourceContainerUuid == *identifier);
    if (differ && (!previous || previous != theirs)) MarkReplaced();
    // Cleared whatever the outcome, so one change of source is judged once.
    _previousSource = nullptr;
  }
  // A container without identifier leaves the last known one in place for the next comparison.
  if (identifier) _sourceContainerUuid = std::move(identifier);
}

void QORMfInputExt::MarkReplaced() {
  if (!GetAttribute(kReplaceAttribute)) AddAttribute(kReplaceAttribute, QORAttr::Integer, QORAttr::Neutral);
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kReplaceAttribute);
  if (!key || FAILED(access->SetInteger(key, 1))) return;
  // The source of another container is registered again, with its callbacks.
  sourceSubscribed = 0;
}

// The local declarations go first: withdrawing needs the old _toolRef, which
// RegisterExternalToolReference overwrites.
void QORMfInputExt::RegisterExternalSource(const QORISpecObject_var& source, const QORISpecObject_var& tool,
                                           bool contextInput, bool crossDocument) {
  WithdrawLocalRegistrations(source, tool);
  RegisterExternalToolReference(tool);
  SubscribeExternalSource(source, contextInput, crossDocument);
  RegisterSketchFeature(source);
}

// Undoes what RegisterLocalSource declared. Without a tool or a source the matching flag stays
// set, which leaves the withdrawal to a later evaluation that has one.
void QORMfInputExt::WithdrawLocalRegistrations(const QORISpecObject_var& source, const QORISpecObject_var& tool) {
  if (_toolRefAddedAsIn && tool) {
    if (_toolRef) RemoveINObject(_toolRef.Get());
    _toolRefAddedAsIn = 0;
  }
  if (_sourceAddedAsIn && source) {
    RemoveINObject(source.Get());
    _sourceAddedAsIn = 0;
  }
}

void QORMfInputExt::RegisterExternalToolReference(const QORISpecObject_var& tool) {
  if (_toolRefAddedAsExternalIn || !tool) return;
  if (const QORISpecObject_var reference = tool->GetReference()) {
    QORSpecAddINExternal(Identity(), reference.Get());
    _toolRefAddedAsExternalIn = 1;
    _toolRef = reference;
  }
}

// Runs once per registration. sourceSubscribed blocks it until the flag is reset, as MarkReplaced
// does for a source from another container.
void QORMfInputExt::SubscribeExternalSource(const QORISpecObject_var& source, bool contextInput, bool crossDocument) {
  if (sourceSubscribed || !source) return;
  // A link across documents declares its target itself.
  if (!crossDocument) QORSpecAddINExternal(Identity(), source.Get());
  sourceSubscribed = 1;
  _source = source;
  if (!contextInput || CompareContextStamps()) {
    const QORISpecAttrAccess_var access = Access();
    // With a stored stamp of 4 and a source now at 5, the input is marked for rebuild. The stored
    // stamp itself is not changed here.
    if (GetSourceUpdateStamp(source) != access->GetInteger(access->GetAttrKey(kStampAttribute))) MarkForRebuild();
  }
  // Lets the same evaluation declare the product input again, because IsUpToDate tests this flag
  // after the external route.
  _contextInputAddedAsIn = 0;
  SubscribeToSource(source);
}

void QORMfInputExt::RegisterSketchFeature(const QORISpecObject_var& source) {
  // Removal withdraws it once, so it is declared once.
  if (sketchFeatureAddedAsExternalIn || !source) return;
  const QORISpecObject_var feature = SketchFeatureOfSource(source);
  if (!feature) return;
  QORSpecAddINExternal(Identity(), feature.Get());
  sketchFeatureAddedAsExternalIn = 1;
  _sketchFeature = feature;
}

// Both callbacks are filed under this input as subscriber, so a single RemoveCallbacksOf on the
// source's manager takes them away together. The activity event name is asked of the input, not of
// the source.
void QORMfInputExt::SubscribeToSource(const QORISpecObject_var& source) {
  auto follow = [this](auto...) { OnUpdateEvent(); };
  QORCallbackManager* manager = GetDefaultCallbackManager(source.Get());
  manager->AddCallback(QORSpecEventNames::UpdateStamp, this, follow);
  if (const auto events = As<QORISpecEvents>(QORBaseUnknown_var(Identity())))
    manager->AddCallback(events->GetActivityEventName(), this, follow);
}

void QORMfInputExt::UnsubscribeFrom(const QORISpecObject_var& object, QORBaseUnknown* subscriber) {
  if (object) GetDefaultCallbackManager(object.Get())->RemoveCallbacksOf(subscriber);
}

// The verdict is the base's answer from before the source is declared as an input; CheckLocalStamp
// needs that earlier state.
void QORMfInputExt::RegisterLocalSource(const QORISpecObject_var& source, const QORISpecObject_var& tool, int verdict) {
  if (tool && !_toolRefAddedAsIn) {
    const QORISpecObject_var reference = tool->GetReference();
    // A reference that is merely the tool's start-up is not declared, and the flag stays clear so
    // that a later evaluation tries again.
    if (reference && reference != tool->GetStartUp()) {
      AddINObject(reference.Get());
      _toolRefAddedAsIn = 1;
      _toolRef = reference;
      if (!reference->IsUpToDate(QORBaseUnknown_var())) MarkForRebuild();
    }
  }
  if (!source || _sourceAddedAsIn) return;
  AddINObject(source.Get());
  _sourceAddedAsIn = 1;
  _source = source;
  CheckLocalStamp(source, verdict);
}

// Decides whether a newly declared local source calls for a rebuild. With 7 stored and an
// up-to-date source at 7, nothing happens. With the source at 8, either 8 is stored without a
// rebuild, if all the conditions below hold, or the input is marked. A missing stored stamp is
// accepted as long as the source is up to date.
void QORMfInputExt::CheckLocalStamp(const QORISpecObject_var& source, int verdict) {
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var pointing = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
  if (!pointing) return;
  const int stamp = GetSourceUpdateStamp(source);
  const QORISpecAttrKey_var stored = access->GetAttrKey(kStampAttribute);
  const bool sourceUpToDate = source->IsUpToDate(QORBaseUnknown_var()) != 0;
  if (sourceUpToDate && (!stored || access->GetInteger(stored) == stamp)) return;
  // A document whose origin is declared keeps the stamp of a source it reads as input, without a rebuild.
  if (stored && access->GetQuality(pointing) == kInputQuality && DeclaredOrigin(GetPart()) && verdict)
    access->SetInteger(stored, stamp);
  else
    MarkForRebuild();
}

// While documents are still opening, an outdated product input is not declared yet. The flag stays
// unset, so a later evaluation tries again.
void QORMfInputExt::RegisterContextInput(const QORISpecObject_var& contextInput) {
  const bool upToDate = contextInput->IsUpToDate(QORBaseUnknown_var()) != 0;
  if (!upToDate && QORIsOpenStarted() == S_OK) {
    SubscribeToDocumentEvents();
    return;
  }
  AddINObject(contextInput.Get());
  _contextInputAddedAsIn = 1;
  // The wait is over, so the session callback is dropped. Its flag must be cleared with it, or
  // SubscribeToDocumentEvents would refuse to subscribe again.
  GetDefaultCallbackManager(QORSession::GetPtrSession())->RemoveCallbacksOf(this);
  _documentEventCallbackSet = 0;
  QORBaseUnknown_var connected;
  if (const auto context = As<QORIPrdContextInput>(contextInput))
    context->GetConnector(connected);
  else if (const auto link = As<QORIXDLInput>(contextInput))
    link->GetPointedElement(connected, 0);
  // An outdated product input that points at nothing causes no rebuild, as there is no element to
  // read.
  if (!upToDate && connected) MarkForRebuild();
}

// Without an external link the identifier stays empty and the query is still made. Callers must
// expect a null document.
QORDocument_var QORMfInputExt::LinkedDocument(const QORIMechanicalImportInternal_var& import) {
  const auto link = import ? As<QORIExternalLink>(import) : QORIExternalLink_var();
  _SEQUENCE_octet identifier;
  if (link) link->GetTargetMoniker(identifier);
  QORDocument_var document;
  QORGetInfoOnLink(identifier, As<QORILinkableObject>(QORBaseUnknown_var(Identity())).Get(), document);
  return document;
}

// The document listened to is not stored, so it is resolved again through the import's link.
void QORMfInputExt::StopListeningToLoadMode() {
  if (!loadModeListenerSet) return;
  const QORDocument_var document = LinkedDocument(GetImport());
  const auto loadMode = document ? As<QORILoadMode>(document) : QORILoadMode_var();
  const auto listener = As<QORILoadModeListener>(QORBaseUnknown_var(Identity()));
  if (loadMode && listener) loadMode->RemoveLoadModeListener(listener.Get());
  loadModeListenerSet = 0;
}

// Chooses what to wait for: the session's document events when no document is resolved, otherwise
// the load mode of that document. In the second case a switch to EditMode makes the listener
// evaluate the input again.
void QORMfInputExt::WaitForSourceDocument(const QORIMechanicalImportInternal_var& import) {
  const QORDocument_var document = LinkedDocument(import);
  if (!document) {
    // Only inputs reached neither across documents nor through a product context come here, and those wait for
    // the session's documents whatever the level of the import update status.
    SubscribeToDocumentEvents();
    return;
  }
  const auto loadMode = As<QORILoadMode>(document);
  const auto listener = As<QORILoadModeListener>(QORBaseUnknown_var(Identity()));
  if (!loadMode || !listener) return;
  loadMode->AddLoadModeListener(listener.Get());
  loadModeListenerSet = 1;
}

void QORMfInputExt::SubscribeToDocumentEvents() {
  QORSession* session = QORSession::GetPtrSession();
  const auto events = As<QORIDocLifeEvents>(QORBaseUnknown_var(session));
  // The flag keeps the input to one callback on the session, however many evaluations ask for it.
  if (!events || _documentEventCallbackSet) return;
  GetDefaultCallbackManager(session)->AddCallback(events->GetDocumentEventName(), this,
                                                  [this](auto...) { OnDocumentEvent(); });
  _documentEventCallbackSet = 1;
}

void QORMfInputExt::ClearPrdInputMode() {
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
  // Mode 1 is reset to 0 and other modes are left alone, so the attribute is written only when
  // needed.
  if (key && access->GetAttributeMode(key) == 1) access->SetAttributeMode(key, 0);
}

bool QORMfInputExt::IsContextInput(const QORISpecObject_var& element) {
  return element && As<QORIPrdContextInput>(element);
}

bool QORMfInputExt::IsCrossDocumentInput(const QORISpecObject_var& element) {
  return element && As<QORIXDLInput>(element);
}
