// The synchronisation of an import with its source: the result is copied again when the import is not
// in step with it, then the input is stamped with the source's state and the import takes the source's
// name and polarity.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIActivateInternal.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Import/QORIMfBodyFactory.h"
#include "Host/Modeler/Import/QORIZviImportCustomization.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMf3DGeometricalImport.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORMfImport/QORZvrImportCreationServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportAccessOfRelay.h"
#include "Kivaform/QORMfImport/src/QORMfPublicationName.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

// Brings an import's copied result back in step with its source. SynchronizeResult drives the
// work: it updates the pointed object, copies by the direct or the contextual route, then stamps
// the input and refreshes name, display and polarity. Both routes hand a mechanical tool to
// SynchronizedThroughTool and end most other cases in CreateResultFromElement. They share
// _rebuildFailed, which is cleared before the copy and keeps the stamp from being written when a
// copy fails. A source that cannot be reached or copied is raised as an error through
// RaiseMissingReference.
constexpr const char* kSource = "QORMf3DGeometricalImportSynchro.cpp";
constexpr const char* kStampAttribute = "_RefUpdateStamp";
constexpr const char* kViewAttribute = "_View";
constexpr const char* kReplaceAttribute = "_Replace";
constexpr const char* kNameProperty = "ZV_NameFromSynchro";
constexpr const char* kPolarityAttribute = "Polarity";
constexpr const char* kDefaultView = "3DView";
constexpr const char* kFlatView = "FlatView";
constexpr const char* kBothViews = "BothViews";
constexpr const char* kUnfolded = "Unfolded";

bool NoCheck() {
  // The environment is read at the first call and the answer kept for the whole process, so a
  // later change of the variable has no effect.
  static const bool set = QORGetEnvValue("MMIMPORT_NOCHECK", nullptr) == 0;
  return set;
}

/// The element a source copies from: the result its shape body gives, or the source itself.
QORBaseUnknown_var CopiedElementOf(const QORBaseUnknown_var& source) {
  // A shape body without an output result falls through and is itself taken as the element to
  // copy.
  if (const auto body = As<QORIShapeFeatureBody>(source))
    if (const QORISpecObject_var result = body->GetResultOUT()) return QORBaseUnknown_var(result);
  return source;
}

QORMfImportOptions OptionOf(int force) { return force ? MfImportOption3 : MfImportSynchro; }

/// The debug box that limits a synchronised copy; empty unless the creation box is asked for. Each call
/// moves it along x by the step.
QORMathBox DebugRelimitationBox() {
  // The creation flag and the step are read once, while the offset lives as long as the process
  // and is shared by all imports. The box therefore depends on how many relimited copies came
  // before, not on the import being copied.
  static const int creation = [] {
    double bounds[6] = {};
    return QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(&bounds[0], &bounds[1], &bounds[2], &bounds[3], &bounds[4],
                                                          &bounds[5]);
  }();
  if (creation == 0) return {};
  static const int step = QORMfBRepFLAGS::DEBUG_SYNCHRO_IMPORT_RELIMITE();
  static int calls = 0;
  static double offset = 0;
  ++calls;
  offset += step;
  QORMathBox box;
  if (step > 0) {
    // With a step of 10, the first call has offset 10 and x runs from 0 to 20. The second call has
    // offset 20 and x runs from 10 to 30. Along y and z the box stays between -10 and 10.
    box = QORMathBox(offset - step, offset + step, -step, step, -step, step);
  } else if (step == -1) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(&xmin, &xmax, &ymin, &ymax, &zmin, &zmax);
    // A step of -1 keeps the size of the creation box and shifts it by -1 along x at each call:
    // creation bounds of 0 to 50 become -1 to 49, then -2 to 48.
    box = QORMathBox(xmin + offset, xmax + offset, ymin, ymax, zmin, zmax);
  }
  QORSysBftier(calls,
               step != 0 ? "QORMf3DGeometricalImport::SynchronizeResultOfImport use DEBUG_SYNCHRO_IMPORT_RELIMITE BBx "
                           "deplacee"
                         : "QORMf3DGeometricalImport::SynchronizeResultOfImport IMPORT_RELIMITE BBx inchangee",
               0);
  return box;
}

/// Whether a failed check may pass: an import without dimension that is no solid, copied from nothing or
/// from an element above a surface or without dimension.
bool FailedCheckIsTolerated(const QORISpecObject_var& import, const QORBaseUnknown_var& source) {
  // An import that already has a dimension, 0 for instance, must pass the check itself. One of
  // dimension -1 that is no Solid is let through for a source of dimension 3 or -1, but not for
  // one of dimension 2.
  if (QORMfBRepServices::GetDimension(QORBaseUnknown_var(import)) >= 0) return false;
  if (import->IsSubTypeOf("Solid")) return false;
  if (!source) return true;
  const short dimension = QORMfBRepServices::GetDimension(source);
  return dimension > 2 || dimension == -1;
}

/// The display name of a feature's part, for the messages that name a source.
QORUnicodeString PartNameOf(const QORBaseUnknown_var& element) {
  const QORISpecObject_var part = QORMfBRepServices::GetPart(element);
  return part ? part->GetDisplayName() : QORUnicodeString();
}

/// The name of a product, for the messages of a contextual import.
QORUnicodeString ProductNameOf(const QORBaseUnknown_var& product) {
  return product ? PrdGetProductName(As<QORIProduct>(product)) : QORUnicodeString();
}

/// The name of the product that a feature's part belongs to.
QORUnicodeString PartProductNameOf(const QORBaseUnknown_var& element) {
  const QORISpecObject_var part = QORMfBRepServices::GetPart(element);
  return ProductNameOf(QORZvrGetProductsFromPart(As<QORIPrtPart>(part)));
}

/// The name of the product whose connector the relay is.
QORUnicodeString ConnectorProductNameOf(const QORBaseUnknown_var& relay) {
  const auto connector = As<QORIConnector>(relay);
  return ProductNameOf(connector ? connector->GetConnectable() : QORBaseUnknown_var());
}

/// The object that the relay's connector reaches; null when none.
QORBaseUnknown_var ConnectedObject(const QORBaseUnknown_var& relay) {
  const auto connector = As<QORIConnector>(relay);
  return connector ? connector->GetConnectedObject() : QORBaseUnknown_var();
}

/// Raises the inconsistency of an import with the B-rep access its connector reaches, named from the
/// access's product, feature and alias.
void CheckConnectedAccess(const QORISpecObject_var& import, QORIBRepAccess& access, const QORBaseUnknown_var& element,
                          const QORUnicodeString& product) {
  // The check takes a list, so the single access is wrapped in one. Unlike the check of a
  // connected feature, a failure here is raised without asking FailedCheckIsTolerated.
  QORListValQORBaseUnknown_var accesses;
  accesses.Append(element);
  if (!QORMfImportServices::CheckResult(import, accesses))
    QORMfRaise<QORMfErrSynchroInconsistent>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(),
                                            product + QORUnicodeString(L"!") +
                                                AliasOf(QORBaseUnknown_var(access.GetFeature())) +
                                                QORUnicodeString(L"!") + AliasOf(element),
                                            AliasOf(QORBaseUnknown_var(import)));
}

/// Raises when the connected feature cannot be updated, or, unless checks are off, when the import does not
/// fit it.
void CheckConnectedFeature(const QORISpecObject_var& import, const QORBaseUnknown_var& element,
                           const QORUnicodeString& product) {
  const auto elementFeature = As<QORISpecObject>(element);
  // The update error is looked at only when the feature is out of date, and it is reported before
  // the fit is checked. Turning the checks off does not silence it.
  if (elementFeature && !elementFeature->IsUpToDate(QORBaseUnknown_var()))
    if (const auto error = As<QORIUpdateError>(elementFeature); error && error->TestExistingUpdateError() == 1)
      QORMfRaise<QORMfErrSynchroNonUpdatableReference>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(),
                                                       product + AliasOf(element), AliasOf(QORBaseUnknown_var(import)));
  if (!NoCheck() && !QORMfImportServices::CheckResult(import, element) && !FailedCheckIsTolerated(import, element))
    QORMfRaise<QORMfErrSynchroInconsistent>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(),
                                            product + QORUnicodeString(L"!") + AliasOf(element),
                                            AliasOf(QORBaseUnknown_var(import)));
}

}  // namespace

// The early exits leave everything as it is, including name, polarity and stamp. The force
// argument does not override them: it only chooses the option the copy is made with.
void QORMf3DGeometricalImport::SynchronizeResult(int force) {
  if (!As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()))) return;
  if (IsResultSynchronized() == 1) return;
  // A nonzero activity state stops the synchronisation. When the state cannot be read, the work
  // goes on as for a state of 0.
  if (const auto activity = As<QORIActivateInternal>(QORBaseUnknown_var(Identity()))) {
    int state = 0;
    if (activity->GetActivityState(state) == S_OK && state != 0) return;
  }
  // The pointed object is brought up to date before the copy: copied first, the result would be that of the
  // source before its change, stamped as if it were the new one.
  UpdatePointedObject();
  // The flag is a member that outlives the call, so it is cleared before each copy. Otherwise one
  // failed copy would keep later good ones from being stamped.
  _rebuildFailed = false;
  if (HasProductContextInput())
    SynchronizeResultOfContextualImport(force);
  else
    SynchronizeResultOfImport(force);
  // Without a new stamp the input does not claim the source's present state, so a failed copy is
  // not recorded as done. The steps below run all the same.
  if (!_rebuildFailed) StampReference();
  RecordUpdateFromSynchroSetting();
  UpdateNameFromPublication();
  PropagateModification();
  NotifySynchronised();
  CopyPolarityOfSource();
}

void QORMf3DGeometricalImport::RecordUpdateFromSynchroSetting() {
  // The input's update event asked for this synchronisation (status 3): the import's configuration records
  // it, and the input's mark is consumed.
  const QORISpecObject_var input = Input();
  const auto marks = input ? As<QORIMfInputPriv>(input) : QORIMfInputPriv_var();
  int status = 0;
  // Any other status leaves both the configuration and the mark untouched. Going from 3 to 1
  // ensures that the next synchronisation does not record the same request again.
  if (!marks || FAILED(marks->GetUpdateStatus(status)) || status != 3) return;
  AddSoftModificationForUpdateSynchroSetting();
  marks->SetUpdateStatus(1);
}

// Decides between the two copy routes by the kind of the pointed object, not by whether a source
// product can be found.
int QORMf3DGeometricalImport::HasProductContextInput() { return As<QORIPrdContextInput>(Pointed()) ? 1 : 0; }

// Must run after the copy, because it writes down the source state that the result now stands for.
// An import without an input has nowhere to keep the stamp and is left as it is.
void QORMf3DGeometricalImport::StampReference() {
  const QORISpecObject_var input = Input();
  const QORISpecAttrAccess_var access = input ? As<QORISpecAttrAccess>(input) : QORISpecAttrAccess_var();
  if (!access) return;
  // The attribute is created at the first stamping. Its key is fetched again below, since none
  // existed before that.
  if (!access->GetAttrKey(kStampAttribute)) input->AddAttribute(kStampAttribute, QORAttr::Integer, QORAttr::Neutral);
  // The selected feature is empty for a source reached without connector, sketch or tool: the stamp
  // then follows the element the synchronised status is judged on, or the two would never agree.
  QORISpecObject_var source = GetSelectedFeatureInSourceProduct();
  if (!source) {
    QORBaseUnknown_var reference;
    int throughTool = 0;
    GetReferenceForSynchronizedStatus(reference, throughTool);
    source = As<QORISpecObject>(reference);
  }
  access->SetInteger(access->GetAttrKey(kStampAttribute), QORMfInputExt::StampOfSource(source));
  // A context input or a link across documents stays out of date, whatever its own updates, until its reader
  // has taken the element as it now stands.
  const QORBaseUnknown_var pointed = Pointed();
  if (As<QORIPrdContextInput>(pointed) || As<QORIXDLInput>(pointed)) As<QORISpecObject>(pointed)->SetUpToDate(1);
}

// Context inputs and links across documents are passed over here. StampReference marks them up to
// date once the copy has been made.
void QORMf3DGeometricalImport::UpdatePointedObject() {
  const QORBaseUnknown_var pointed = Pointed();
  const auto feature = As<QORISpecObject>(pointed);
  if (!feature || As<QORIPrdContextInput>(pointed) || As<QORIXDLInput>(pointed) ||
      feature->IsUpToDate(QORBaseUnknown_var()))
    return;
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    // A failed update of the source is flushed, so the import goes on with the source as it
    // stands. Anything that is not a QORError is no update failure and is passed on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
}

// A sketch that is the feature's father is notified too, since the changed geometry is part of
// what the sketch shows.
void QORMf3DGeometricalImport::NotifySynchronised() {
  const QORISpecObject_var feature = Feature();
  if (const auto notifier = As<QORIZVNotifier>(feature)) notifier->IAmModified(4);
  const QORISpecObject_var father = feature->GetFather();
  if (father && As<QORISketch>(father))
    if (const auto notifier = As<QORIZVNotifier>(father)) notifier->IAmModified(4);
}

void QORMf3DGeometricalImport::CopyPolarityOfSource() {
  const QORISpecObject_var feature = Feature();
  const auto properties = As<QORIShapeFeatureProperties>(feature);
  const QORISpecObject_var source = GetSelectedFeatureInSourceProduct();
  const auto sourceProperties = source ? As<QORIShapeFeatureProperties>(source) : QORIShapeFeatureProperties_var();
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kPolarityAttribute);
  // Nothing is copied unless both sides have shape properties and the import already carries the
  // attribute, which is not created here.
  if (!properties || !sourceProperties || !key) return;
  QORUnicodeString polarity = sourceProperties->GetPolarity();
  // An empty polarity is compared and stored as None. If the import already holds None, the
  // strings match and nothing is written, which spares the feature a needless modification.
  if (polarity.IsEmpty()) polarity = QORUnicodeString(L"None");
  if (access->GetString(key) != polarity) access->SetString(key, polarity);
}

// An existing stamp is set back to 0 before the error is raised, so the input no longer carries
// the state of a source it has lost. A missing stamp is not created for this.
void QORMf3DGeometricalImport::RaiseMissingReference() {
  if (const QORISpecObject_var input = Input())
    if (const auto access = As<QORISpecAttrAccess>(input))
      if (const QORISpecAttrKey_var key = access->GetAttrKey(kStampAttribute)) access->SetInteger(key, 0);
  QORMfRaise<QORMfErrSynchroMissingReference>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(),
                                              AliasOf(QORBaseUnknown_var(Identity())));
}

// A missing input, a missing attribute and an attribute without value all give the 3D view, so
// callers need not tell these cases apart.
QORUnicodeString QORMf3DGeometricalImport::ViewOfInput() {
  const QORISpecObject_var input = Input();
  const auto access = input ? As<QORISpecAttrAccess>(input) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kViewAttribute);
  if (!key || !access->TestAttributeValue(key)) return QORUnicodeString(kDefaultView);
  return access->GetString(key);
}

QORBaseUnknown_var QORMf3DGeometricalImport::FirstResultOfTool(const QORBaseUnknown_var& tool,
                                                               const QORUnicodeString& view) {
  QORListValQORBaseUnknown_var results;
  // The flat result comes from the body request under the view name Unfolded, which differs from
  // the name stored on the input. Any other view uses the list of exported elements.
  if (view == QORUnicodeString(kFlatView)) {
    if (const auto request = As<QORIBodyRequest>(tool)) request->GetResultsInView(QORUnicodeString(kUnfolded), results);
  } else if (const auto exporter = As<QORIMechanicalExport>(tool)) {
    exporter->ListExportedElements(results);
  }
  if (results.Size() == 0) return {};
  // Lists count from 1, and only the first result is considered. If it has no scope, the answer is
  // empty even when later results have one.
  const QORBaseUnknown_var first = results[1];
  const auto element = As<QORIGeometricalElement>(first);
  return element && element->GetScope() ? first : QORBaseUnknown_var();
}

// Replaces the former copy by a scope that holds one empty body, so the import keeps a result of
// its own but shows no geometry of the old one.
void QORMf3DGeometricalImport::CreateEmptyResult() {
  const auto element = As<QORIGeometricalElement>(QORBaseUnknown_var(Identity()));
  if (!element) return;
  element->DeleteScope();
  const auto factory = As<QORGeoFactory>(QORMfBRepUtils::GetGeoContainer(QORBaseUnknown_var(Identity())));
  if (!factory) return;
  QORListValQORBaseUnknown_var cells;
  const QORBody_var body = factory->CreateBody();
  cells.Append(body);
  element->CreateScopeAndNodes(&cells);
}

// Common end of both routes. A B-rep access and a plain element fail differently: the first sets
// _rebuildFailed and lets the synchronisation go on, the second is raised as a missing reference.
void QORMf3DGeometricalImport::CreateResultFromElement(const QORBaseUnknown_var& element,
                                                       const QORMathTransformation& transformation, int option,
                                                       bool relimited) {
  const QORISpecObject_var feature = Feature();
  QORSoftwareConfiguration_var held;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(feature, held, toStore);
  // The raw pointer is valid as long as the handle above holds the configuration, so that handle
  // must live until the store at the end.
  QORSoftwareConfiguration* configuration = held.Get();
  if (const auto access = As<QORIBRepAccess>(element)) {
    QORListValQORBaseUnknown_var accesses;
    accesses.Append(element);
    if (!QORMfImportServices::CreateResult(feature, accesses, transformation, static_cast<QORMfImportOptions>(option),
                                           configuration))
      _rebuildFailed = true;
  } else if (!QORMfImportServices::CreateResult(feature, CopiedElementOf(element), transformation,
                                                relimited ? DebugRelimitationBox() : QORMathBox(),
                                                static_cast<QORMfImportOptions>(option), configuration)) {
    // Nothing was copied: the source gave no result (a hidden import lost its scope to that). The import is
    // not in step with its source, so its synchronisation fails rather than pass for done.
    RaiseMissingReference();
  }
  // The configuration is written back only when GetConfiguration asked for it through toStore.
  if (toStore) QORMfAlgoConfigServices::StoreConfiguration(feature, configuration);
}

void QORMf3DGeometricalImport::SynchronizeResultOfImport(int force) {
  const QORISpecObject_var feature = Feature();
  QORBaseUnknown_var source = QORBaseUnknown_var(DirectlyImportedFrom());
  // An import that names itself as its source has none. Clearing it here keeps the feature from
  // being copied onto itself and lets the missing-reference test below catch the case.
  if (source == QORBaseUnknown_var(feature)) source = nullptr;
  const QORMathTransformation transformation = GetPositioningMatrix();
  // The tool comes first because the call may replace the source by the tool's first result. The
  // checks and the copy below must see that result, not the tool.
  if (SynchronizedThroughTool(source, transformation, force)) return;
  const QORBaseUnknown_var relay = GetRelayFeature();
  if (!source && !relay) RaiseMissingReference();

  const QORIBRepAccess_var relayAccess = QORMfImportAccessOfRelay(relay);
  if (!NoCheck()) {
    // The check is made on the same object that is copied further down: the relay's access when
    // there is one, otherwise the source.
    bool fits = false;
    if (relayAccess) {
      QORListValQORBaseUnknown_var accesses;
      accesses.Append(QORBaseUnknown_var(relayAccess));
      fits = QORMfImportServices::CheckResult(feature, accesses);
    } else {
      fits = QORMfImportServices::CheckResult(feature, source);
    }
    if (!fits && !FailedCheckIsTolerated(feature, source)) {
      const QORUnicodeString reference = relayAccess
                                             ? As<QORISpecObject>(relayAccess->GetFeature())->GetDisplayName() +
                                                   QORUnicodeString(L"!") + AliasOf(QORBaseUnknown_var(relayAccess))
                                             : PartNameOf(source) + QORUnicodeString(L"/") + AliasOf(source);
      QORMfRaise<QORMfErrSynchroInconsistent>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(), reference,
                                              AliasOf(QORBaseUnknown_var(feature)));
    }
  }
  // The relay's access wins over the source when both exist. This is the one call that asks for
  // the debug box, so contextual copies are not limited by it.
  CreateResultFromElement(relayAccess ? QORBaseUnknown_var(relayAccess) : source, transformation, OptionOf(force),
                          true);
}

HRESULT QORMf3DGeometricalImport::SynchronizeBothViews(const QORBaseUnknown_var& tool,
                                                       const QORMathTransformation& transformation, int force) {
  const auto customization = As<QORIZviImportCustomization>(tool);
  const QORUnicodeString view(kBothViews);
  // Here 0 means that the view is available, and any other value refuses the copy.
  if (!customization || customization->IsViewAvailable(view) != 0) return E_FAIL;
  QORListValQORBaseUnknown_var sources, targets;
  customization->ListViewElements(view, sources);
  if (const auto own = As<QORIZviImportCustomization>(QORBaseUnknown_var(Identity())))
    own->ListViewElements(view, targets);
  // Sources and targets are paired by position, so lists of different length cannot be matched.
  // Two sources against one target give E_FAIL before anything is copied.
  if (sources.Size() != targets.Size()) return E_FAIL;
  HRESULT result = S_OK;
  for (int index = 1; index <= sources.Size(); ++index)
    if (const auto target = As<QORISpecObject>(targets[index]))
      if (!CopyView(target, sources[index], transformation, force)) result = E_FAIL;
  return result;
}

// Each view has its own configuration, read from and stored on the target rather than on the
// import. It is stored even when the copy failed.
bool QORMf3DGeometricalImport::CopyView(const QORISpecObject_var& target, const QORBaseUnknown_var& source,
                                        const QORMathTransformation& transformation, int force) {
  QORSoftwareConfiguration_var held;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(target, held, toStore);
  QORSoftwareConfiguration* configuration = held.Get();
  const int built = QORMfImportServices::CreateResult(target, CopiedElementOf(source), transformation, QORMathBox(),
                                                      OptionOf(force), configuration);
  if (toStore) QORMfAlgoConfigServices::StoreConfiguration(target, configuration);
  // A view that could not be copied stays behind its source, and so does the import: neither is marked done.
  if (built) target->SetUpToDate(1);
  return built != 0;
}

void QORMf3DGeometricalImport::SynchronizeResultOfContextualImport(int force) {
  const QORISpecObject_var feature = Feature();
  const QORBaseUnknown_var relay = GetRelayFeature();
  if (!relay) RaiseMissingReference();
  // This call takes the replace mark off the input, so it must be made just once for each
  // synchronisation. A second call would give the ordinary option.
  const int option = ContextualOption(force);
  const QORMathTransformation transformation = ContextualTransformation();

  const QORBaseUnknown_var connected = ConnectedObject(relay);
  // Bare kernel geometry is no element: it has no scope to copy from, only a shape.
  QORBaseUnknown_var element =
      connected == QORBaseUnknown_var(feature) || As<QORGeometry>(connected) ? QORBaseUnknown_var() : connected;
  // An access is checked and copied directly, before the tool test. Its messages take the product
  // name from the connector, while those of a plain element take it from the element's part.
  if (const auto access = element ? As<QORIBRepAccess>(element) : QORIBRepAccess_var()) {
    if (!NoCheck()) CheckConnectedAccess(feature, *access, element, ConnectorProductNameOf(relay));
    CreateResultFromElement(element, transformation, option);
    return;
  }
  if (SynchronizedThroughTool(element, transformation, force)) return;
  // A tool without a usable first result has already been given an empty result and has returned
  // above. An empty element here therefore means that the connector gave nothing, bare geometry or
  // the import itself.
  if (!element) return SynchronizeWithoutElement(connected, transformation, option);
  CheckConnectedFeature(feature, element, PartProductNameOf(element));
  CreateResultFromElement(element, transformation, option);
}

// Geometry is turned into a body, and an unreachable object may be replaced by its publication. A
// connector that leads back to the import fits neither case and ends in the missing reference.
void QORMf3DGeometricalImport::SynchronizeWithoutElement(const QORBaseUnknown_var& connected,
                                                         const QORMathTransformation& transformation, int option) {
  if (As<QORGeometry>(connected)) {
    if (CopyConnectedGeometry(connected, transformation)) return;
  } else if (!connected && QORUILevelManager::ZviAccessFromPub()) {
    // What the connector no longer reaches may still be published: the last publication of the connector
    // stands for it.
    if (const QORIZviAccess_var access = GetZviAccessFromConnector()) {
      CreateResultFromElement(QORBaseUnknown_var(access), transformation, option);
      return;
    }
  }
  RaiseMissingReference();
}

bool QORMf3DGeometricalImport::CopyConnectedGeometry(const QORBaseUnknown_var& geometry,
                                                     const QORMathTransformation& transformation) {
  const QORISpecObject_var feature = Feature();
  const QORIContainer_var container = feature->GetFeatContainer();
  const auto bodies = container ? As<QORIMfBodyFactory>(container) : QORIMfBodyFactory_var();
  const QORBody_var body = bodies ? bodies->CreateBodyFromGeometry(geometry, transformation) : QORBody_var();
  // The body is built before the old scope is deleted, so a failed conversion leaves the former
  // result in place for the caller to report the error.
  if (!body) return false;
  if (As<QORIMfScopeAccess>(feature))
    if (const auto element = As<QORIGeometricalElement>(feature)) element->DeleteScope();
  QORZvrImportCreationServices::NameGeometryCopy(feature, body);
  return true;
}

int QORMf3DGeometricalImport::ContextualOption(int force) {
  // An input marked for replacement is copied as a replace once, and the mark taken off.
  int option = OptionOf(force);
  const QORISpecObject_var input = Input();
  const auto inputAccess = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var replace = AttributeKeyOf(inputAccess, kReplaceAttribute);
  if (replace && inputAccess->TestAttributeValue(replace) && inputAccess->GetInteger(replace) != 0) {
    // The mark overrides the option chosen by force. With a mark of 1 the first call returns
    // MfImportReplace and writes 0, and the next call returns what force selects.
    option = MfImportReplace;
    inputAccess->SetInteger(replace, 0);
  }
  return option;
}

QORMathTransformation QORMf3DGeometricalImport::ContextualTransformation() {
  QORMathTransformation transformation;
  const auto source = As<QORIMovable>(GetSourceProduct());
  const auto work = As<QORIMovable>(GetProductInWork());
  if (source) {
    QORMathTransformation sourcePosition, workPosition;
    source->GetAbsPosition(sourcePosition);
    if (work) work->GetAbsPosition(workPosition);
    // Takes the source's coordinates to absolute space and from there into the product in work.
    // With pure translations, a source at x = 100 and a work product at x = 30 give a shift of 70,
    // so a source point at x = 5 lands at 75.
    transformation = workPosition.Inverse() * sourcePosition;
  }
  // The import's own positioning stands on the left, so it is applied after the change of product
  // frame. The order matters as soon as rotations are involved.
  if (QORUILevelManager::IRD_IMPORTPOS()) transformation = GetPositioningMatrix() * transformation;
  return transformation;
}

// True means the result has been dealt with and the caller must stop. False means the caller goes
// on with the element, which may have been changed from the tool to its first result.
bool QORMf3DGeometricalImport::SynchronizedThroughTool(QORBaseUnknown_var& element,
                                                       const QORMathTransformation& transformation, int force) {
  if (!element || !As<QORIMechanicalTool>(element)) return false;
  const QORUnicodeString view = ViewOfInput();
  if (view == QORUnicodeString(kBothViews)) {
    // Both views are handled here even on failure. The flag, not the return value, tells
    // SynchronizeResult to leave the stamp alone.
    if (FAILED(SynchronizeBothViews(element, transformation, force))) _rebuildFailed = true;
    return true;
  }
  element = FirstResultOfTool(element, view);
  if (element) return false;
  // A tool that has nothing to export counts as synchronised: the import becomes empty as well,
  // instead of keeping the last shape, and is stamped like any other copy.
  CreateEmptyResult();
  return true;
}

// Applies only to an import tied to a published object and gives E_FAIL otherwise. An empty name
// gives 1, which FAILED does not treat as an error, and changes nothing.
HRESULT QORMf3DGeometricalImport::UpdateNameFromPublication() {
  bool associated = false;
  if (IsAssociatedWithPublishedObject(associated) != S_OK || !associated) return E_FAIL;
  QORUnicodeString reference;
  GetNameOfReference(reference);
  const QORUnicodeString name = QORMfPublicationLastToken(reference);
  const QORISpecObject_var feature = Feature();
  if (name.IsEmpty() || !feature) return 1;
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var alias = QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(access);
  // An alias that merely repeats the published name is removed, while one that differs is kept.
  // With the name Axis, an alias Axis goes and an alias MyAxis stays.
  if (alias && access->TestAttributeValue(alias) && access->GetString(alias) == name)
    access->UnsetAttributeValue(alias);
  SetNameFromSynchroProperty(feature, name);
  // The redraw follows the name change so that the display picks up the new name.
  if (const auto redraw = As<QORIRedrawEvent>(feature)) redraw->Redraw();
  return S_OK;
}

void QORMf3DGeometricalImport::SetNameFromSynchroProperty(const QORISpecObject_var& feature,
                                                          const QORUnicodeString& value) {
  // A feature without properties is passed over silently and keeps the name it has.
  if (const auto properties = As<QORIProperty>(feature))
    properties->SetProperty(kNameProperty, QORPropertyValue(value));
}
