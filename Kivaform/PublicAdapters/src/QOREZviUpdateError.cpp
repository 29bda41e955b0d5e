// The public faces of a mechanical feature's update error, the one that sets and unsets it and the one that
// only reads it, with the adhesion condition they share.

#include "Kivaform/PublicAdapters/QOREZviUpdateError.h"

#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Services/QORZviExtendServicesFactory.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// Each face is tied to its own condition function, which decides whether the object answers for
// the interface.
QOR_REGISTER(QOREZviUpdateError)
    .Kind(4)
    .Extends("MechanicalFeature")
    .AnswersWhen<QORIZviUpdateError>(AdhesionConditionZviUpdateError);
QOR_REGISTER(QOREZviUseUpdateError)
    .Kind(4)
    .Extends("MechanicalFeature")
    .AnswersWhen<QORIZviUseUpdateError>(AdhesionConditionUpdateError);

namespace {
/// The feature's own update error, reached through the extended object.
QORIUpdateError_var FeatureErrors(const QORBaseUnknown& adapter) { return As<QORIUpdateError>(adapter.Identity()); }
}  // namespace

int AdhesionConditionUpdateError(QORBaseUnknown* object, const QORIID&) {
  // The interface identifier plays no part: the answer is 1 when the object has a feature update
  // error interface, and 0 otherwise or for a null object.
  return object && As<QORIUpdateError>(object) ? 1 : 0;
}

int AdhesionConditionZviUpdateError(QORBaseUnknown* object, const QORIID& iid) {
  // Delegating keeps the writing and the reading face available on exactly the same objects.
  return AdhesionConditionUpdateError(object, iid);
}

HRESULT QOREZviUpdateError::SetUpdateError(QORError_var& error) {
  if (!error) return E_FAIL;
  QORIZviErrUpdate_var access;
  if (QORZviExtendServicesFactory::CreateUpdateErrorAccess(access) != S_OK || !access) return E_FAIL;
  // The comparison must be with S_OK, because CheckUpdateError answers S_FALSE, also a success
  // code, for an error of another class.
  if (access->CheckUpdateError(error) != S_OK) return E_FAIL;
  // The raw pointer is borrowed from the caller's handle, which keeps the error alive during the
  // call.
  auto* update = dynamic_cast<QORMfErrUpdate*>(error.Get());
  const auto errors = FeatureErrors(*this);
  // Both conversions are tested before anything is set, so a refused call leaves the feature's
  // present error in place.
  if (!update || !errors) return E_FAIL;
  errors->SetUpdateError(update);
  return S_OK;
}

HRESULT QOREZviUpdateError::UnsetUpdateError() {
  const auto errors = FeatureErrors(*this);
  if (!errors) return E_FAIL;
  errors->UnsetUpdateError();
  return S_OK;
}

// S_OK means that the feature could be asked, not that it has an error; the caller still tests the
// returned handle.
HRESULT QOREZviUpdateError::GetUpdateError(QORError_var& error) {
  const auto errors = FeatureErrors(*this);
  if (!errors) return E_FAIL;
  error = QORError_var(errors->GetUpdateError().Get());
  return S_OK;
}

HRESULT QOREZviUseUpdateError::HasUpdateError() {
  const auto errors = FeatureErrors(*this);
  // S_FALSE covers both a feature without an error and an object without the error interface. Both
  // codes are successes, so compare with S_OK.
  return errors && errors->TestExistingUpdateError() == 1 ? S_OK : S_FALSE;
}

HRESULT QOREZviUseUpdateError::GetDiagnostic(QORUnicodeString& diagnostic) {
  const auto errors = FeatureErrors(*this);
  // A missing interface and a missing error end in the same empty handle, so one test below covers
  // both.
  const QORMfErrUpdate_var error = errors ? errors->GetUpdateError() : QORMfErrUpdate_var();
  if (!error) return E_FAIL;
  diagnostic = error->GetDiagnostic();
  return S_OK;
}

// The text is asked of the feature, not of its error object, so a missing error does not give
// E_FAIL here as it does in GetDiagnostic.
HRESULT QOREZviUseUpdateError::GetFullDiagnostic(QORUnicodeString& diagnostic, int mode) {
  const auto errors = FeatureErrors(*this);
  if (!errors) return E_FAIL;
  diagnostic = errors->GetFullDiagnostic(mode);
  return S_OK;
}

HRESULT QOREZviUseUpdateError::GetSickFeatures(QORListValQORIZviMechanicalFeature_var& features) {
  const auto errors = FeatureErrors(*this);
  const QORMfErrUpdate_var error = errors ? errors->GetUpdateError() : QORMfErrUpdate_var();
  if (!error) return E_FAIL;
  QORZvrZNDConversionsServices::ConvertListForZND(error->GetSickFeatures(), features, 1);
  return S_OK;
}
