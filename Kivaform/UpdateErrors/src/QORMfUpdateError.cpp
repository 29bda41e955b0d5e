// Where a mechanical feature keeps its update error: setting, merging, reading and removing the error
// attribute, and its registration with the document.

#include "Kivaform/UpdateErrors/QORMfUpdateError.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/UpdateErrors/QORIZvrUpdateErrorManager.h"

// Extends mechanical features with an update error held in an attribute whose presence tells that
// an error exists. SetUpdateError first deals with an error already there: a cycle error is
// discarded, another is merged into the new one. Both ways go through UnsetUpdateError, which
// empties and removes the attribute. Store then adds it again with the new error, sends the
// notification, marks the feature out of date and hands the error to the document's manager.
QOR_REGISTER(QORMfUpdateError).Kind(2).Extends("MechanicalFeature").Answers<QORIUpdateError>();

namespace {

/// Error status codes of the notifier.
enum ErrorStatus : int { Cleared = 0, Raised = 1 };

void NotifyErrorStatus(QORBaseUnknown* feature, ErrorStatus status) {
  if (const auto notifier = As<QORIZVNotifier>(feature)) notifier->IChangeErrorStatus(status);
}

/// The error `feature` carries, through its own update-error interface.
QORMfErrUpdate_var ErrorCarriedBy(const QORISpecObject_var& feature) {
  const auto access = As<QORIUpdateError>(feature);
  return access && access->TestExistingUpdateError() ? access->GetUpdateError() : QORMfErrUpdate_var();
}

}  // namespace

QORMfUpdateError::QORMfUpdateError() = default;
QORMfUpdateError::~QORMfUpdateError() = default;

QORMfErrUpdate_var QORMfUpdateError::GetUpdateError() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var key = access->GetAttrKey(MaUpdateError);
  if (!key || !access->TestAttributeValue(key)) return {};
  const QORError_var stored = access->GetError(key);
  // A stored error of another class comes out as an empty handle, so callers test the result even
  // when TestExistingUpdateError gives 1.
  return QORMfErrUpdate_var(dynamic_cast<QORMfErrUpdate*>(stored.Get()));
}

int QORMfUpdateError::TestExistingUpdateError() {
  // Only the attribute's presence counts, not whether a value is set in it.
  return As<QORISpecAttrAccess>(Identity())->GetAttrKey(MaUpdateError) ? 1 : 0;
}

QORUnicodeString QORMfUpdateError::GetFullDiagnostic(int mode) {
  const QORMfErrUpdate_var error = GetUpdateError();
  return error ? error->GetFullDiagnostic(mode) : QORUnicodeString();
}

void QORMfUpdateError::SetUpdateError(QORMfErrUpdate* error) {
  const auto feature = As<QORISpecObject>(Identity());
  const auto self = As<QORIUpdateError>(Identity());
  if (!feature || !self || !error) return;
  if (self->TestExistingUpdateError()) {
    const QORMfErrUpdate_var stored = self->GetUpdateError();
    if (stored && stored->IsAKindOf(QORMfErrUpdateCycle::InterfaceName())) {
      // A cycle error of an earlier update says nothing about this failure.
      self->UnsetUpdateError();
    } else {
      // Must run before Store, which puts the new error into the attribute: the old one is read
      // from there.
      MergeWithStoredError(*error);
      Store(*error);
      return;
    }
  }
  // An error that blames this feature, down its chain, is not stored on it.
  if (Contains(error->GetAllSickFeatures(), feature)) return;
  Store(*error);
}

// Say F carries an error that blames S1, and the new one blames F and S2, while S2's own error
// blames F. F is taken out first, then S2, then S1 is added: the new error blames S1 alone, under
// the old diagnostic.
void QORMfUpdateError::MergeWithStoredError(QORMfErrUpdate& error) {
  const auto feature = As<QORISpecObject>(Identity());
  const auto self = As<QORIUpdateError>(Identity());
  if (const QORMfErrUpdate_var old = self->GetUpdateError()) {
    error.SetDiagnostic(old->GetDiagnostic());
    error.RemoveSickFeature(old->GetAssociatedFeature());
    // A sick feature that blames this one in turn would close a ring of blame.
    for (const QORISpecObject_var& sick : error.GetSickFeatures()) {
      const QORMfErrUpdate_var carried = ErrorCarriedBy(sick);
      if (carried && Contains(carried->GetSickFeatures(), feature)) error.RemoveSickFeature(sick);
    }
    for (const QORISpecObject_var& sick : old->GetSickFeatures()) error.AddSickFeature(sick);
  }
  // The notifier hears Cleared here, then Raised from the Store that follows and adds the
  // attribute anew.
  self->UnsetUpdateError();
}

void QORMfUpdateError::Store(QORMfErrUpdate& error) {
  const auto feature = As<QORISpecObject>(Identity());
  const auto access = As<QORISpecAttrAccess>(Identity());
  QORISpecAttrKey_var key = access->GetAttrKey(MaUpdateError);
  if (!key) {
    feature->AddAttribute(MaUpdateError, QORAttr::Error, QORAttr::Neutral);
    // The key fetched before the attribute existed is empty, so it is fetched again.
    key = access->GetAttrKey(MaUpdateError);
  }
  access->SetError(key, &error);
  // A later merge reads this link to take the feature out of the blame of the error that replaces
  // this one.
  error.SetAssociatedFeature(feature);
  NotifyErrorStatus(Identity(), Raised);
  feature->SetUpToDate(0);
  RegisterWithDocument(error);
}

void QORMfUpdateError::RegisterWithDocument(QORMfErrUpdate& error) {
  const auto linkable = As<QORILinkableObject>(Identity());
  if (!linkable) return;
  const QORDocument_var document = linkable->GetDocument();
  // The manager lists an error once, so storing the same one again adds no second entry.
  if (const auto manager = As<QORIZvrUpdateErrorManager>(document)) manager->AddUpdateError(&error);
}

void QORMfUpdateError::UnsetUpdateError() {
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecAttribute_var attribute = feature->GetAttribute(MaUpdateError);
  // Without an attribute there is nothing to clear, and the notifier is not called.
  if (!attribute) return;
  attribute->Unset();
  feature->RemoveAttribute(MaUpdateError);
  NotifyErrorStatus(Identity(), Cleared);
}
