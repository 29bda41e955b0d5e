// An input feature: the source it resolves, the stamp it keeps and the synchronisation of its import at build.

#include "Kivaform/QORMfImport/QORMfInputExt.h"

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecModification.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Colors/QORIZviGPAndAttributesServices.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfInputLinkRemoval.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Gives an input feature the behaviour that ties an import to its source. The input holds one
// pointer, to the source itself, to a product-context input or to a link across documents, and
// GetSource follows it to the feature behind. Update first lets the import name a new reference,
// which ChangeSource adopts, and then runs the base update. Build synchronises the import with the
// source and stores the source's stamp, or sorts the error that was thrown. The registration flags
// record how each source is declared, so they must change together with the declarations.
QOR_REGISTER(QORMfInputExt)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends("MfInput")
    .Answers<QORIBuild, QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMfInput, QORIMfInputPriv,
             QORIXDLPointingObject, QORICstChanged>();

// One value for all inputs of the process. UpgradeSpec sets it for the length of an upgrade, and
// HandleSynchroError reads it to decide whether a missing bridge is an error or is repaired by
// force.
int QORMfInputExt::_upgradeMode = 0;

// The way from an import to its input, the reverse of GetImport. It gives null for a null import,
// for an object without attribute access and for one that lacks the key.
QORISpecObject_var InputOf(const QORBaseUnknown_var& import) {
  const auto access = import ? As<QORISpecAttrAccess>(import) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

namespace {

constexpr const char* kStampAttribute = "_RefUpdateStamp";
constexpr const char* kImportLink = "FromExternalSpecification";
constexpr const char* kPartInputs = "ExternalPartInputs";
constexpr const char* kSourceFile = "Kivaform/QORMfImport/src/QORMfInputExt";
/// The feature modeler's type code of an integer attribute.
constexpr int kIntegerType = 28;

/// The feature that carries the first attribute of an inverse-link answer; null when none.
QORISpecObject_var FirstOwner(const QORListValQORISpecAttribute_var& attributes) {
  // These lists count from 1, so index 1 is the first attribute and the size must be checked
  // before it is read.
  if (attributes.Size() == 0 || !attributes[1]) return {};
  return attributes[1]->GetOwner();
}

/// A slave geometry's master, or the object itself.
QORBaseUnknown_var SlaveMasterOrItself(const QORBaseUnknown_var& object) {
  // Only one step is taken: if the master is itself a slave, its own master is not looked up. A
  // slave that has no master stands for itself.
  const auto slave = object ? As<QORISlaveGeometry>(object) : QORISlaveGeometry_var();
  if (!slave) return object;
  const QORISpecObject_var master = slave->IsSlaveTo();
  return master ? master : object;
}

// The pointer is not owned by the caller, and PointAt uses it just to compare two documents. Null
// means that the object is null, not linkable or in no document.
const QORDocument* DocumentOfObject(const QORBaseUnknown_var& object) {
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  return linkable ? linkable->GetDocument().Get() : nullptr;
}

// An object that is null or no feature counts as 0, so it adds nothing to the sum in
// StampOfSource.
int StampOf(const QORBaseUnknown_var& object) {
  const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  return feature ? static_cast<int>(feature->GetUpdateStamp()) : 0;
}

/// The feature that a sketch element's sketch reports; null when the element has no sketch or the sketch
/// reports none.
QORISpecObject_var ReportedFeatureOf(const QORISketchElement_var& element) {
  const QORISketch_var sketch = element->GetSketch();
  QORISpecObject_var feature;
  if (!sketch || FAILED(sketch->GetReportedFeature(feature))) return {};
  return feature;
}

}  // namespace

QORMfInputExt::QORMfInputExt() = default;
QORMfInputExt::~QORMfInputExt() = default;

void QORMfInputExt::SetUpgradeMode(int mode) { _upgradeMode = mode; }
int QORMfInputExt::GetUpgradeMode() { return _upgradeMode; }

QORISpecAttrAccess_var QORMfInputExt::Access() { return As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity())); }

// Looked up anew at each call through the import's attribute that points at this input. Should
// several imports point here, the first one found is taken.
QORIMechanicalImportInternal_var QORMfInputExt::GetImport() {
  const QORISpecObject_var import =
      FirstOwner(InverseAttrLink(QORIMechanicalImportInternal::InterfaceName(), kImportLink, ""));
  return import ? As<QORIMechanicalImportInternal>(import) : QORIMechanicalImportInternal_var();
}

QORISpecObject_var QORMfInputExt::GetPart() {
  // A part once found is kept, whereas a failed search is not remembered and is made again at the
  // next call. The part that lists this input comes first, and the part of the input's container
  // is the fallback.
  if (_part) return _part;
  _part = FirstOwner(InverseAttrLink(QORIPrtPart::InterfaceName(), kPartInputs, ""));
  if (!_part) {
    const QORIContainer_var container = GetFeatContainer();
    if (const auto partContainer = container ? As<QORIPrtContainer>(container) : QORIPrtContainer_var())
      _part = partContainer->GetPart();
  }
  return _part;
}

QORISpecObject_var QORMfInputExt::GetPrdInput() {
  const QORISpecAttrAccess_var access = Access();
  if (!access) return {};
  const QORBaseUnknown_var pointed = access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access));
  return pointed ? As<QORISpecObject>(pointed) : QORISpecObject_var();
}

// Resolves in two stages. A context input or a cross-document link is first replaced by the
// element it leads to; then a connector is followed to its object, while a sketch or a mechanical
// tool is taken as it is. Any other element, and any break in the chain, gives null, which callers
// must expect.
QORISpecObject_var QORMfInputExt::GetSource() {
  if (!Identity()) return {};
  const QORISpecAttrAccess_var access = Access();
  if (!access) return {};
  QORBaseUnknown_var element = access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access));
  if (!element) return {};
  if (const auto contextInput = As<QORIPrdContextInput>(element)) {
    // A product-context input reaches its connected element through its connector.
    QORBaseUnknown_var connected;
    if (contextInput->GetConnector(connected) == E_FAIL) return {};
    element = connected;
    if (!element) return {};
  } else if (const auto link = As<QORIXDLInput>(element)) {
    QORBaseUnknown_var pointed;
    if (link->GetPointedElement(pointed, 0) == E_FAIL) return {};
    element = pointed;
    if (!element) return {};
  }
  if (const auto connector = As<QORIConnector>(element)) return SourceBehindConnector(connector->GetConnectedObject());
  if (As<QORISketch>(element) || As<QORIMechanicalTool>(element)) return As<QORISpecObject>(element);
  return {};
}

QORISpecObject_var QORMfInputExt::SourceBehindConnector(const QORBaseUnknown_var& connected) {
  if (!connected) return {};
  QORISpecObject_var source;
  if (const auto access = As<QORIBRepAccess>(connected)) {
    try {
      source = QORMfBRepServices::GetSpecFromBRepConnector(access, 1);
    } catch (const QORThrown& thrown) {
      // Only errors of the QORError family mean that the connector leads to no feature. Others are
      // passed on, so they are not mistaken for a missing source.
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      return {};
    }
  } else {
    source = As<QORISpecObject>(connected);
  }
  if (!source) return {};
  return As<QORISpecObject>(SlaveMasterOrItself(source));
}

int QORMfInputExt::GetSourceUpdateStamp(const QORBaseUnknown_var& given) { return StampOfSource(given); }

// The stamp is a sum, so that a change of the source or of the feature its sketch reports shows in
// one number. A sketch element with stamp 12 whose sketch reports a feature with stamp 5 gives 17;
// a source that is no sketch element gives its own stamp alone.
int QORMfInputExt::StampOfSource(const QORBaseUnknown_var& given) {
  if (!given) return 0;
  return StampOf(SlaveMasterOrItself(given)) + StampOf(SketchFeatureOfSource(given));
}

QORISpecObject_var QORMfInputExt::SketchFeatureOfSource(const QORBaseUnknown_var& given) {
  const auto element = given ? As<QORISketchElement>(SlaveMasterOrItself(given)) : QORISketchElement_var();
  return element ? ReportedFeatureOf(element) : QORISpecObject_var();
}

// Only a change to 1 does anything here. Switching off needs no step, because IsInactive asks the
// import for its activity; a null pointer is accepted and ignored.
HRESULT QORMfInputExt::ChangeActivity(int* mode) {
  if (mode && *mode == 1) {
    Activate(1);
    IsUpToDate(QORBaseUnknown_var());
  }
  return S_OK;
}

HRESULT QORMfInputExt::SetFollowImportActivity(int& follow) {
  // The flag is kept in the opposite sense: follow 0 stores 1, which makes IsInactive pass over
  // the import's activity, and any other value stores 0.
  _ignoreImportActivity = follow == 0 ? 1 : 0;
  return S_OK;
}

HRESULT QORMfInputExt::SetUpdateStatus(int status) {
  _updateStatus = status;
  return S_OK;
}

HRESULT QORMfInputExt::GetUpdateStatus(int& status) {
  status = _updateStatus;
  return S_OK;
}

HRESULT QORMfInputExt::Activate(int active) { return QORSpecObjectExt::Activate(active); }

void QORMfInputExt::NotifyImport() {
  const QORIMechanicalImportInternal_var import = GetImport();
  if (!import) return;
  if (const auto notifier = As<QORIZVNotifier>(import)) notifier->IAmModified(4);
  const auto feature = As<QORISpecObject>(import);
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  // An import that lies in a sketch is displayed through it, so the sketch is notified as well as
  // the import.
  if (father && As<QORISketch>(father))
    if (const auto notifier = As<QORIZVNotifier>(father)) notifier->IAmModified(4);
}

HRESULT QORMfInputExt::TargetLoaded() {
  // The input is evaluated before the import is notified, so that the display does not refresh
  // from the state before the target was loaded.
  IsUpToDate(QORBaseUnknown_var());
  NotifyImport();
  return S_OK;
}

HRESULT QORMfInputExt::LinkRerouted() {
  NotifyImport();
  return S_OK;
}

HRESULT QORMfInputExt::LinkRevaluated() {
  NotifyImport();
  return S_OK;
}

// An input that reads through a product context keeps its context input, and only the connector
// behind it changes. In all other cases the input's own pointer is changed and the former source
// is released.
void QORMfInputExt::ChangeSource(const QORBaseUnknown_var& newSource) {
  const QORISpecAttrAccess_var access = Access();
  if (!access || !newSource) return;
  const QORISpecObject_var pointed = GetPrdInput();
  if (const auto contextInput = As<QORIPrdContextInput>(pointed)) {
    RepointContextInput(contextInput, newSource);
    return;
  }
  // The former source must be fetched before PointAt, because GetSource reads the very pointer
  // that PointAt replaces.
  const QORISpecObject_var current = GetSource();
  if (current && current == newSource) return;
  PointAt(newSource, pointed);
  QORBaseUnknown* input = Identity();
  if (current) QORSpecRemoveINExternal(input, current.Get());
  // A source reached through a link across documents is declared by the link, not by the input.
  if (!IsCrossDocumentInput(GetPrdInput())) QORSpecAddINExternal(input, newSource.Get());
  if (current) {
    RemoveINObject(current.Get());
    UnsubscribeFrom(current, this);
  }
  // The registration of the former source ends, with the feature its sketch reported; the next evaluation
  // registers the new one.
  WithdrawSketchFeature();
  sourceSubscribed = 0;
  _sourceAddedAsIn = 0;
}

// A source in another document is reached through a link: the input's own link is turned to it if
// there is one, otherwise a new link is made. If that fails, or if the source is in the same
// document or in none, the input points at the source directly and a link it had is removed.
void QORMfInputExt::PointAt(const QORBaseUnknown_var& newSource, const QORISpecObject_var& former) {
  const QORISpecObject_var ownLink = IsCrossDocumentInput(former) ? former : QORISpecObject_var();
  const QORDocument* sourceDocument = DocumentOfObject(newSource);
  if (sourceDocument && sourceDocument != DocumentOfObject(QORBaseUnknown_var(Identity()))) {
    if (ownLink && As<QORIXDLInput>(ownLink)->SetPointedElement(newSource.Get()) == S_OK) return;
    QORBaseUnknown_var link;
    const auto inDocument = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
    if (!ownLink && QORMfImportFactory::LinkAcrossDocuments(inDocument.Get(), newSource, link) == S_OK) {
      SetPrdInput(former, link);
      return;
    }
  }
  SetPrdInput(former, newSource);
  // The input no longer reads through its link: the link goes, as it does with the input, and an undo step
  // that keeps the input's container gives it a link back.
  if (!ownLink) return;
  // The undo record is made and logged while the link still exists, since it is built from the
  // link that is removed right after.
  if (const QORIContainer_var container = GetFeatContainer()) {
    const auto removal = QORMake<QORMfInputLinkRemoval>(As<QORISpecObject>(QORBaseUnknown_var(Identity())), ownLink);
    QORSpecPubServices::LogForUndoRedo(container.Get(), removal.Get());
  }
  RemoveCrossDocumentLink(ownLink);
}

void QORMfInputExt::SetPrdInput(const QORISpecObject_var& former, const QORBaseUnknown_var& pointed) {
  // The former pointed object has to leave the IN objects before the attribute changes, and the
  // flag is cleared with it so that remove does not withdraw it a second time.
  if (_contextInputAddedAsIn && former) RemoveINObject(former.Get());
  _contextInputAddedAsIn = 0;
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->UnsetAttributeValue(key);
  access->SetExternalObject(key, pointed.Get());
}

void QORMfInputExt::RepointContextInput(const QORIPrdContextInput_var& contextInput,
                                        const QORBaseUnknown_var& newSource) {
  QORBaseUnknown_var connected;
  // The new source must be linkable and the context input must have a connector already, since the
  // product is found through that connector. If any step fails, or the product answers with the
  // same connector, the input stays as it was.
  if (!As<QORILinkableObject>(newSource) || FAILED(contextInput->GetConnector(connected))) return;
  const auto connector = As<QORIConnector>(connected);
  const QORBaseUnknown_var connectable = connector ? connector->GetConnectable() : nullptr;
  const auto product = connectable ? As<QORIProduct>(connectable) : QORIProduct_var();
  QORBaseUnknown_var repointed;
  if (!product || FAILED(PrdGetConnector(product, newSource, repointed)) || repointed == connected) return;
  contextInput->LinkToConnector(repointed);
  // The registration of the former source ends, with the feature its sketch reported; the next evaluation
  // registers the new one.
  EndSourceRegistration();
  WithdrawSketchFeature();
}

int QORMfInputExt::Update(QORBaseUnknown_var context) {
  if (const QORIMechanicalImportInternal_var import = GetImport()) {
    if (auto* element = dynamic_cast<QORMfGeometricalElementImport*>(import.Get())) {
      QORBaseUnknown_var reference;
      int status = 0;
      element->GetReferenceForSynchronizedStatus(reference, status);
      // The reference has to be adopted before the base update, so that the build resolves the new
      // source. When ChangeSource moves the input's own pointer it clears _sourceAddedAsIn, and
      // the former source is then not updated below.
      if (status == 1 && reference) ChangeSource(reference);
    }
    if (_toolRefAddedAsIn && _toolRef) _toolRef->Update(QORBaseUnknown_var());
    if (_sourceAddedAsIn && _source) {
      _source->Update(QORBaseUnknown_var());
      // One update may leave the source out of date, so it gets a second try, but no more than
      // one.
      if (!_source->IsUpToDate(QORBaseUnknown_var())) _source->Update(QORBaseUnknown_var());
    }
  }
  const int result = QORSpecObjectExt::Update(context);
  // The context input or link is brought up to date after the input itself, and only when the
  // input holds a source. The value returned is still that of the base update.
  if (_source) {
    const QORISpecObject_var prdInput = GetPrdInput();
    if (prdInput && (As<QORIPrdContextInput>(prdInput) || As<QORIXDLInput>(prdInput)))
      prdInput->Update(QORBaseUnknown_var());
  }
  return result;
}

// Returns 0 on every normal way out, also after a failure that was only reported. A build that
// must fail does so by an exception from HandleSynchroError.
HRESULT QORMfInputExt::Build() {
  const QORIMechanicalImportInternal_var import = GetImport();
  ClearImportUpdateError(import);
  // The attribute is made sure of before the import is checked, because the stamp is written later
  // through its key, on the success path and in the error handling.
  EnsureStampAttribute();
  const QORISpecObject_var source = GetSource();
  if (!import) return 0;
  try {
    SynchronizeImport(import, source);
  } catch (const QORThrown& thrown) {
    HandleSynchroError(thrown, import, source);
  }
  return 0;
}

void QORMfInputExt::ClearImportUpdateError(const QORIMechanicalImportInternal_var& import) {
  if (const auto updateError = import ? As<QORIUpdateError>(import) : QORIUpdateError_var())
    updateError->UnsetUpdateError();
}

void QORMfInputExt::EnsureStampAttribute() {
  if (!GetAttribute(kStampAttribute)) AddAttribute(kStampAttribute, kIntegerType, 0);
}

// Without a source the stamp is 0, the same value that StampOfSource gives for null.
void QORMfInputExt::StoreSourceStamp(const QORISpecObject_var& source) {
  const QORISpecAttrAccess_var access = Access();
  if (!access) return;
  const int stamp = source ? GetSourceUpdateStamp(source) : 0;
  access->SetInteger(access->GetAttrKey(kStampAttribute), stamp);
}

// The stamp is written last, so a synchronisation that throws leaves the former stamp in place.
// Colours follow only when the copy lies within the part and its attributes were out of date:
// intraPart 1 with attributesUpToDate 0 copies them, 1 with 1 does not.
void QORMfInputExt::SynchronizeImport(const QORIMechanicalImportInternal_var& import,
                                      const QORISpecObject_var& source) {
  unsigned char attributesUpToDate = 0;
  unsigned char intraPart = 0;
  {
    // The two flags must be read before SynchronizeResult, as they describe the state that the
    // synchronisation is about to change. The block ends the report's life before that call.
    QORMfGeomGPReportData report(import);
    if (import->IsResultSynchronized() == 0) report.ResetSynchroAttributesStatusAtImportUpdate();
    report.IsSynchroAttributesUpToDate(source, attributesUpToDate);
    report.IsIntraPartCCP(source, intraPart);
  }
  import->SynchronizeResult(0);
  if (intraPart == 1 && attributesUpToDate == 0) SynchronizeColours(import, source);
  StoreSourceStamp(source);
}

void QORMfInputExt::SynchronizeColours(const QORIMechanicalImportInternal_var& import,
                                       const QORISpecObject_var& source) {
  QORIZviGPAndAttributesServices_var services;
  if (FAILED(QORZviGPAndAttributesServicesFactory::CreateGPAndAttributesServices(services))) return;
  // The test is against S_OK and not with FAILED, because a success code such as S_FALSE must stop
  // the copy too.
  if (QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(import) != S_OK) return;
  QORListValQORBaseUnknown_var targets;
  QORListValQORBaseUnknown_var sources;
  QORMfImportServices::RetrieveSourceAndTargetFeaturesToSynchronize(As<QORISpecObject>(import), source, targets,
                                                                    sources);
  // Sources and targets are matched by position, so the shorter list sets the limit: 3 targets and
  // 2 sources give the pairs 1 and 2, and the third target is left alone. Indices start at 1.
  const int pairs = std::min(targets.Size(), sources.Size());
  for (int index = 1; index <= pairs; ++index)
    services->ReportGraphicPropertiesAndAttributes(sources[index], targets[index],
                                                   QORIZviGPAndAttributesServices::AllProperties, 0, 1);
}

// The order of the tests matters, as the special errors are picked out before the general family.
// A missing bridge stops the build unless an upgrade in mode 1 is running, an inconsistent
// synchronisation always stops it, and an error outside the family is rethrown. The rest is
// reported and lets the build finish.
void QORMfInputExt::HandleSynchroError(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import,
                                       const QORISpecObject_var& source) {
  if (thrown->IsAKindOf("QORReportNoBridgeError")) {
    // The code below relies on ThrowAsUpdateError not returning. In mode 1 the import is
    // synchronised by force and then once more at level 0, and the stamp is stored as after a
    // normal synchronisation.
    if (_upgradeMode != 1) ThrowAsUpdateError(thrown, import, __LINE__);
    import->SynchronizeResult(1);
    import->SynchronizeResult(0);
    if (source) StoreSourceStamp(source);
    thrown.Flush();
    return;
  }
  if (thrown->IsAKindOf("QORMfErrSynchroInconsistent")) ThrowAsUpdateError(thrown, import, __LINE__);
  if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
  const auto feature = As<QORISpecObject>(import);
  // A missing reference stops the build only for an import that should have a bridge, has none now
  // and does have a naming history. Otherwise it falls through to the report.
  if (thrown->IsAKindOf("QORMfErrSynchroMissingReference") && QORMfBRepUtils::IsElemWithBridge(import, 0) &&
      !QORMfGNServices::GetBridge(feature) && QORMfGNServices::HasGNHistory(feature)) {
    const QORISpecAttrAccess_var access = Access();
    if (access) access->SetInteger(access->GetAttrKey(kStampAttribute), 1);
    ThrowAsUpdateError(thrown, import, __LINE__);
  }
  ReportFailure(thrown, import);
}

// Replaces the caught error by an update error with the same text, leaves it on the import and
// throws it. The text is read before Flush gives up the original.
void QORMfInputExt::ThrowAsUpdateError(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import,
                                       int line) {
  const auto error = QORMake<QORMfErrUpdate>();
  error->SetDiagnostic(thrown->GetMessageText());
  thrown.Flush();
  if (const auto updateError = As<QORIUpdateError>(import)) updateError->SetUpdateError(error.Get());
  error->Throw(kSourceFile, line, 0);
}

// The failure goes to the part's report if there is one, but the error is flushed and the import
// completed in either case, so the build can go on.
void QORMfInputExt::ReportFailure(const QORThrown& thrown, const QORIMechanicalImportInternal_var& import) {
  const QORISpecObject_var part = GetPart();
  if (const auto manager = part ? As<QORIMfSynchroFailureReportMng>(part) : QORIMfSynchroFailureReportMng_var())
    manager->RecordFailure(As<QORISpecObject>(import), thrown->GetMessageText());
  thrown.Flush();
  QORMfBRepServices::Completed(import, 3);
}
