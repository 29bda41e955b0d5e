// The public face of an update error object: its creation, diagnostics, associated feature and sick features,
// read and edited without the modeler's own types.

#include "Kivaform/PublicAdapters/QOREZviErrUpdate.h"

#include <new>

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {
constexpr const char* kServicesObject = "QORZVError";

/// Appends each feature as a public feature, a feature that is none as a null entry.
void AppendPublic(const QORListValQORISpecObject_var& features, QORListValQORIZviMechanicalFeature_var& out) {
  QORZvrZNDConversionsServices::ConvertListForZND(features, out, 1);
}
}  // namespace

QOR_REGISTER_SERVICE(QOREZviErrUpdateCreateInstance, QOREZviErrUpdate, QORIZviErrUpdate, kServicesObject);

// The output is assigned only inside the work given to OnUpdateError, so it keeps its earlier
// value if that work is not run; the returned status has to be checked before the feature is used.
HRESULT QOREZviErrUpdate::GetAssociatedFeature(QORError_var& error, QORIZviMechanicalFeature_var& feature) {
  return OnUpdateError(
      error, [&](QORMfErrUpdate& update) { feature = As<QORIZviMechanicalFeature>(update.GetAssociatedFeature()); });
}

// The public feature is converted to its specification, the form in which the error object records
// it.
HRESULT QOREZviErrUpdate::SetAssociatedFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) {
  return OnUpdateError(error,
                       [&](QORMfErrUpdate& update) { update.SetAssociatedFeature(As<QORISpecObject>(feature)); });
}

// The list is not emptied here. A caller that wants only the features of this error passes an
// empty list; the two other sick feature getters work the same way.
HRESULT QOREZviErrUpdate::GetSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { AppendPublic(update.GetSickFeatures(), features); });
}

HRESULT QOREZviErrUpdate::GetAllSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { AppendPublic(update.GetAllSickFeatures(), features); });
}

HRESULT QOREZviErrUpdate::AddSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { update.AddSickFeature(As<QORISpecObject>(feature)); });
}

HRESULT QOREZviErrUpdate::AddSickFeatures(QORError_var& error, const QORListValQORIZviMechanicalFeature_var& features) {
  // The whole list is added within one OnUpdateError call, so there is one status for all the
  // features and none for a single entry. An empty list adds nothing.
  return OnUpdateError(error, [&](QORMfErrUpdate& update) {
    for (const QORIZviMechanicalFeature_var& feature : features) update.AddSickFeature(As<QORISpecObject>(feature));
  });
}

HRESULT QOREZviErrUpdate::RemoveSickFeature(QORError_var& error, const QORIZviMechanicalFeature_var& feature) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { update.RemoveSickFeature(As<QORISpecObject>(feature)); });
}

HRESULT QOREZviErrUpdate::GetDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { diagnostic = update.GetDiagnostic(); });
}

HRESULT QOREZviErrUpdate::SetDiagnostic(QORError_var& error, const QORUnicodeString& diagnostic) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { update.SetDiagnostic(diagnostic); });
}

// The mode is handed to the error object unchanged; no range is checked here.
HRESULT QOREZviErrUpdate::GetFullDiagnostic(QORError_var& error, QORUnicodeString& diagnostic, int mode) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { diagnostic = update.GetFullDiagnostic(mode); });
}

HRESULT QOREZviErrUpdate::GetNLSDiagnostic(QORError_var& error, QORUnicodeString& diagnostic) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { diagnostic = update.GetNLSDiagnostic(); });
}

HRESULT QOREZviErrUpdate::GetDeepSickFeatures(QORError_var& error, QORListValQORIZviMechanicalFeature_var& features) {
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { AppendPublic(update.GetDeepSickFeatures(), features); });
}

HRESULT QOREZviErrUpdate::IsCycleDetected(QORError_var& error, bool& detected) {
  // Set before the error is looked at, so the caller reads false, not an undefined value, when the
  // work below does not run.
  detected = false;
  // The modeler answers with an integer, and any nonzero value counts as a detected cycle.
  return OnUpdateError(error, [&](QORMfErrUpdate& update) { detected = update.IsCycleDetected() != 0; });
}

HRESULT QOREZviErrUpdate::CheckUpdateError(QORError_var& error) {
  // An empty handle and an error of another class both give S_FALSE. That is a success code, so
  // callers must compare with S_OK, as SetUpdateError does; testing with SUCCEEDED would accept
  // every error.
  return error && error->IsAKindOf("QORMfErrUpdate") ? S_OK : S_FALSE;
}

HRESULT QOREZviErrUpdate::CreateUpdateError(QORError_var& error) {
  try {
    // The temporary handle lives to the end of the statement, so the new object stays held while
    // the base handle is built from its pointer. The caller's handle is replaced only once
    // creation has worked.
    error = QORError_var(QORMake<QORMfErrUpdate>().Get());
  } catch (const std::bad_alloc&) {
    // Only a failed allocation is turned into a status; another exception raised during creation
    // passes through to the caller.
    return E_FAIL;
  }
  return S_OK;
}
