// The update of a pasted 3D geometrical element: re-plugged inputs, the datum's own result, what a clipboard
// copy keeps of its source, and the father, name and clean-up of a copy in a part.

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORUdfInstantiationError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMf3DGeometricalElementCCPNames;

// Takes a freshly pasted element from bare copy to finished feature. Update looks up the source
// through the associations, then branches on the paste format and on whether the copy lies in a
// clipboard or in a part. A copy in a part is afterwards placed under a father, cleaned of its
// paste marks and named; a clipboard copy keeps its marks and has the planes of its source's part
// remembered instead. The steps share one PendingError, so a guarded step that fails does not stop
// the later ones, and the first error kept is thrown again at the end.
void QORMf3DGeometricalElementCCPNames::WarnOfLinkLeftToRelay(const QORISpecObject_var& source,
                                                              const QORISpecObject_var& copy) {
  const auto import = As<QORIMechanicalImportInternal>(source);
  const QORBaseUnknown_var relay = import ? import->GetRelayFeature() : QORBaseUnknown_var();
  const QORDocument_var sourceDocument = DocumentOf(source);
  const QORDocument_var copyDocument = DocumentOf(copy);
  // The warning needs the relay on the copy's side and the source on the other. With the source in
  // document A and the copy in B, a relay in B warns, while a relay in A returns here.
  if (!relay || sourceDocument == copyDocument || DocumentOf(relay) != copyDocument) return;
  QORUdfInstantiationError& display = QORUdfInstantiationError::Instance();
  display.Clean();
  display.SetErrorMessage(KivoMessage("MfErrExternalLink"), 1);
  display.DisplayError();
}

// False means either that nothing had to be replaced or that the factory failed; in the second
// case the error waits in `errors` and the caller goes on as if the import had not been sourced
// again.
bool QORMf3DGeometricalElementCCPNames::ResourceOntoRelay(QORBaseUnknown_Associations& associations,
                                                          const QORISpecObject_var& source,
                                                          const QORISpecObject_var& copy, PendingError& errors,
                                                          int unpublishedLine, int factoryLine) {
  const auto import = As<QORIMechanicalImportInternal>(source);
  if (!import) return false;
  const QORBaseUnknown_var relayObject = import->GetRelayFeature();
  const auto relay = relayObject ? As<QORISpecObject>(relayObject) : QORISpecObject_var();
  const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
  // The association tells whether the selected feature was copied in the same paste. A different
  // object means that it was, and the import is left to the base update; an association with
  // itself counts as not copied.
  const QORBaseUnknown_var selectedCopy = selected ? associations.IsAssociatedTo(selected.Get()) : QORBaseUnknown_var();
  if (import->IsAContextualImport() != 0 || !relay) return false;
  if (selectedCopy && selectedCopy != QORBaseUnknown_var(selected)) return false;
  // The setting is read only when the documents differ, and an import without a selected feature
  // counts as unpublished. This raise lies outside the guard below, so it leaves the method and is
  // caught by the guard that Update puts around UpdateSpecificationInPart.
  if (DocumentOf(relay) != DocumentOf(copy) && PublishedOnly() &&
      !(selected && IsPublished(PartOfContainer(selected->GetFeatContainer()), selected)))
    QORMfRaiseCCP(errors.File(), unpublishedLine, KivoMessage("MfErrUnpublishedImport"));
  const QORIContainer_var target = copy->GetFeatContainer();
  const auto factory = target ? As<QORIMfInternalImportFactory>(target) : QORIMfInternalImportFactory_var();
  if (!factory) return false;
  return errors.Guard(
      [&] {
        // The inner catch registers the half-replaced copy for destruction and then rethrows,
        // because the guard around it would otherwise swallow the exception before the copy is
        // marked. The guard keeps the error and answers false.
        try {
          return SUCCEEDED(factory->ReplaceImportSource(copy, relay, 0));
        } catch (const QORThrown&) {
          if (const auto management = As<QORIPrtContCCPManagement>(target))
            management->AddFeatureToDestroyAfterAccident(copy);
          throw;
        }
      },
      factoryLine);
}

// The answer is the base update's for slave geometry and for formats not treated here, and 1 for
// any other specification pasted in a part. Clipboard copies in the container format and result
// copies leave it at 0.
int QORMf3DGeometricalElementCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                         const QORListValQORBaseUnknown_var& targets) {
  const QORISpecObject_var copy = GetFeature();
  if (!copy) return 0;
  const QORIContainer_var target = copy->GetFeatContainer();
  const int clipboard = IsClipboard(target) ? 1 : 0;
  // This lookup goes backwards, from the copy to what it was made from. It may find nothing, so
  // the steps below test the source before they use it.
  const QORBaseUnknown_var associated = associations.WasAssociatedTo(copy.Get());
  const QORISpecObject_var source = associated ? As<QORISpecObject>(associated) : QORISpecObject_var();
  const QORIContainer_var sourceContainer = source ? source->GetFeatContainer() : QORIContainer_var();

  if (!clipboard) {
    // The test comes before the copy is registered for destruction, so a reference plane of the
    // target part is never put on that list, moved or renamed by this update.
    const QORISpecObject_var part = PartOfContainer(target);
    // The planes that the framework added for the automatic plug are not updated.
    if (IsReferencePlaneOf(copy, part)) return 1;
    // The plane associations have to be in place before a branch below hands `associations` to the
    // base update.
    KeepReferencePlanesOfSource(associations, sourceContainer, part);
    // Registered before the guarded steps, so that the copy is already on the list when one of
    // them fails.
    if (const auto management = As<QORIPrtContCCPManagement>(target))
      management->AddFeatureToDestroyAfterAccident(copy);
  }

  // Holds the first error and drops later ones. A guarded step that throws yields the zero value
  // of its type, so `answer` becomes 0 when a guarded base update fails.
  PendingError errors;
  const auto baseUpdate = [&] { return ObjectCCP_SPEC::Update(associations, format, targets); };
  int answer = 0;
  if (QORFormatIs(format, kPrtCont) && clipboard) {
    // A copied parameter keeps its own value.
    if (const auto parameter = As<QORIKnqParm>(copy)) parameter->SetValuator(nullptr);
    // The link is made after the base update and is skipped when that throws. It is meant for
    // datums and for copies marked as coming from the older generation; slave geometry gets none.
    errors.Guard([&] {
      ObjectCCP_SPEC::Update(associations, format, targets);
      if (source && !As<QORISlaveGeometry>(source) &&
          (HasMark(copy, kFromOlderGeneration) || IsADatum(copy) == 1 || IsADatum(source) == 1))
        KeepLinkWithSpareResultOf(source, copy);
      return 0;
    });
  } else if (QORFormatIs(format, kPrtCont)) {
    if (source && As<QORISlaveGeometry>(source)) {
      answer = errors.Guard(baseUpdate);
    } else {
      // The result of this step is dropped: a failure shows through the pending error, not through
      // `answer`. The spare data is cleaned in either case.
      if (source)
        errors.Guard([&] { return UpdateSpecificationInPart(associations, format, targets, source, copy, errors); });
      CleanSpareData(copy);
      answer = 1;
    }
  } else if (QORFormatIs(format, kPrtResult) || QORFormatIs(format, kPrtResultWithOutLink)) {
    if (source) KeepResultSource(format, source, copy, clipboard);
  } else {
    answer = errors.Guard(baseUpdate);
  }

  if (clipboard) {
    // PlaceAndClean is not run for a clipboard copy, so its marks are still there when it is
    // itself pasted.
    KeepReferencePlanesOfClipboardSource(sourceContainer);
  } else if (!PlaceAndClean(associations, format, targets, copy, errors)) {
    // A target that is no path stops the placement and the clean-up, not the report of what failed before.
    errors.ThrowIfAny();
    return 0;
  }
  if (source) NameCopy(format, source, copy, clipboard);
  // Thrown last, once the copy has been placed, cleaned and named.
  errors.ThrowIfAny();
  return answer;
}

// The source of a paste lies in a container whose management names the one it was first copied
// from; the planes are read from that origin's part. An origin without exactly three planes ends
// the method quietly, but a target without them raises, since the planes could not be paired.
void QORMf3DGeometricalElementCCP::KeepReferencePlanesOfSource(QORBaseUnknown_Associations& associations,
                                                               const QORIContainer_var& source,
                                                               const QORISpecObject_var& targetPart) {
  const auto management = As<QORIPrtContCCPManagement>(source);
  const QORIContainer_var origin = management ? management->GetSourceContainer() : QORIContainer_var();
  const QORListValQORISpecObject_var planes = ReferencePlanesOf(PartOfContainer(origin));
  if (planes.Size() != 3) return;
  firstPlane_ = planes[1];
  secondPlane_ = planes[2];
  thirdPlane_ = planes[3];
  const QORListValQORISpecObject_var targetPlanes = ReferencePlanesOf(targetPart);
  if (targetPlanes.Size() != 3) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrMissingRefPlane"));
  // Copies that point at the source part's planes are plugged onto the target part's.
  for (int position = 1; position <= 3; ++position)
    associations.AddAssociation(planes[position], targetPlanes[position]);
}

void QORMf3DGeometricalElementCCP::KeepReferencePlanesOfClipboardSource(const QORIContainer_var& source) {
  const QORListValQORISpecObject_var planes = ReferencePlanesOf(PartOfContainer(source));
  if (planes.Size() != 3) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrMissingRefPlane"));
  firstPlane_ = planes[1];
  secondPlane_ = planes[2];
  thirdPlane_ = planes[3];
}

// Chooses between the base update and a rebuild of the datum's own result. The rebuild serves a
// source marked for it, a copy that is a datum, and a datum source pasted onto a designated
// target.
int QORMf3DGeometricalElementCCP::UpdateSpecificationInPart(QORBaseUnknown_Associations& associations,
                                                            const QORFormat* format,
                                                            const QORListValQORBaseUnknown_var& targets,
                                                            const QORISpecObject_var& source,
                                                            const QORISpecObject_var& copy, PendingError& errors) {
  const QORIContainer_var target = copy->GetFeatContainer();
  const bool datum = ContextOf(target) == kContextualPaste && IsADatum(source) != 0;
  const bool importCase = As<QORIMechanicalImportInternal>(source) || As<QORIMechanicalImportInternal>(copy);
  if (importCase) {
    const bool externalLink = static_cast<bool>(As<QORIExternalLink>(source));
    bool resourced = false;
    if (QORUILevelManager::IRD_CCPIMPORT()) {
      if (datum) {
        // A datum's import is loaded before its relay and its selected feature are read.
        if (const auto import = As<QORIMechanicalImportInternal>(source)) import->ForceLoad();
        WarnOfLinkLeftToRelay(source, copy);
      }
      // Both line numbers expand here, so the errors raised inside name this call.
      resourced = ResourceOntoRelay(associations, source, copy, errors, __LINE__, __LINE__);
    }
    // A datum with an external link that was not sourced again falls through. As `datum` is true,
    // the next test fails too and its result is rebuilt; every other import ends here with the
    // base update.
    if (!datum || !externalLink || resourced) return ObjectCCP_SPEC::Update(associations, format, targets);
  }
  if (!HasMark(source, kDatumToBeDeleted) && IsADatum(copy) != 1 && !datum)
    return ObjectCCP_SPEC::Update(associations, format, targets);
  RebuildDatumResult(source, copy);
  return 1;
}

void QORMf3DGeometricalElementCCP::KeepResultSource(const QORFormat* format, const QORISpecObject_var& source,
                                                    const QORISpecObject_var& copy, int clipboard) {
  // A clipboard copy stores the selection path to its source. In a part, the format without link
  // needs nothing more, and the linked one ties the two documents together for saving.
  if (clipboard) {
    const QORPathElement_var selection = GetSelectionPath(source);
    SetReferencePath(selection.Get(), source);
    return;
  }
  if (!QORFormatIs(format, kPrtResult)) return;
  const auto access = As<QORISpecAttrAccess>(source);
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  const QORBaseUnknown_var reference = key ? access->GetExternalObject(key) : QORBaseUnknown_var();
  const QORDocument_var copyDocument = DocumentOf(copy);
  const QORDocument_var referenceDocument = DocumentOf(reference);
  // The document of the import's reference is saved with the copy's.
  if (copyDocument && referenceDocument) QORZvrStreamManager::SetDocumentToSave(copyDocument, referenceDocument);
}

// Answers 0 only when the first target is no path, before any mark is removed. A copy that already
// has a father is not placed again, and targets after the first are not read.
int QORMf3DGeometricalElementCCP::PlaceAndClean(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                                const QORListValQORBaseUnknown_var& targets,
                                                const QORISpecObject_var& copy, PendingError& errors) {
  const QORIContainer_var target = copy->GetFeatContainer();
  QORISpecObject_var father = copy->GetFather();
  if (!father) {
    if (targets.Size() == 0) {
      errors.Guard([&] {
        QORMfCCPServices::DefineFather(copy, format, target);
        return 0;
      });
    } else {
      const QORPathElement_var path = targets[1] ? As<QORPathElement>(targets[1]) : QORPathElement_var();
      if (!path) return 0;
      if (IsAZvrPad(QORBaseUnknown_var(copy))) {
        errors.Guard([&] { return UpdateZvrPad(associations, format, targets); });
      } else {
        errors.Guard([&] {
          DefineFather(copy, path, format, target);
          return 0;
        });
      }
    }
    father = QORISpecObject_var();
  }
  // `father` is still empty for a copy placed just above, so this looks at a father that the copy
  // already had on entry.
  const bool ordered = father && QORZvrSetServices::IsAnOrderedSet(father, 0) == S_OK;
  QORListValQORISpecObject_var onTheFly;
  // Outside an ordered set, the features made on the fly inside the copy take its automatic name
  // father, and the view is told of each when a notifier exists.
  if (!ordered && QORMfGraphServices::ContainsOnTheFlyFeatures(copy, onTheFly)) {
    const QORISpecObject_var nameFather = ComputeAutoNameFather(copy);
    const auto notifier = As<QORIZVNotifier>(copy);
    for (const QORISpecObject_var& feature : onTheFly) {
      feature->SetAutoNameFather(nameFather);
      if (notifier) notifier->IChangeComponent(feature.Get());
    }
  }
  // Runs even after a guarded step has failed, so a copy with a pending error does not keep its
  // marks.
  for (const char* mark : {kDatumToBeDeleted, kFromOlderGeneration, kToolAggregated, kSetAggregated, kAllowShapeBody,
                           kExternalReference, kVolume, kOrderedSetAggregated})
    RemoveMark(copy, mark);
  if (const auto management = As<QORIPrtContCCPManagement>(target)) management->AddFeatureToCleanAfterPaste(copy);
  return 1;
}

// On the clipboard the source's alias is taken over unchanged, as no other name there is compared
// with it. In a part it is first turned into a name that suits the container.
void QORMf3DGeometricalElementCCP::NameCopy(const QORFormat* format, const QORISpecObject_var& source,
                                            const QORISpecObject_var& copy, int clipboard) {
  const QORUnicodeString alias = ValuedAliasOf(source);
  if (clipboard) {
    if (alias.IsEmpty() && !HasMark(source, "ZV_NameFromSynchro")) return;
    const auto sourceAlias = As<QORIAlias>(source);
    const auto copyAlias = As<QORIAlias>(copy);
    if (sourceAlias && copyAlias) copyAlias->SetAlias(sourceAlias->GetAlias());
    return;
  }
  const QORIContainer_var target = copy->GetFeatContainer();
  const auto identify = target ? As<QORIIdentifyContext>(target) : QORIIdentifyContext_var();
  // This return also skips the publication naming at the end of the method.
  if (!identify || ContextOf(target) == kContextKeepNames) return;
  if (!alias.IsEmpty()) {
    QORUnicodeString name;
    FindAppropriateNameForNewInstance(target, format, alias, name, copy);
    if (const auto copyAlias = As<QORIAlias>(copy); copyAlias && !name.IsEmpty()) copyAlias->SetAlias(name);
  }
  // Comes after the alias is set, so a name given here is the one that stays.
  if (QORFormatIs(format, kPrtResult)) QORMfImportServices::InitImportNameWitPubName(copy);
}
