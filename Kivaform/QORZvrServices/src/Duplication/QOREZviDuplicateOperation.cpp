// The public duplicate operation: its inputs and their check, the destination part, the duplication and
// the copies it collects, the old and new objects, and its diagnosis.

#include "Kivaform/QORZvrServices/QOREZviDuplicateOperation.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

QOR_REGISTER(QOREZviDuplicateOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviDuplicateOperation>()
    .Creatable();

namespace {

constexpr const wchar_t* kNoBegin = L"Begin function was not first called";
constexpr const wchar_t* kNoObjects = L"SetObjectsToDuplicate function was not first called";
constexpr const wchar_t* kNoDestination = L"SetDestination function was not first called";
constexpr const wchar_t* kNoOldInputs = L"GetOldInputs function was not first called";
constexpr const wchar_t* kNoReplace = L"ReplaceInput function was not first called";
constexpr const wchar_t* kNoDuplicate = L"Duplicate function was not first called";
constexpr const wchar_t* kInputsNotSet = L"Inputs are not set correctly";
constexpr const wchar_t* kInputNotFound = L"Input was not found";
constexpr const wchar_t* kInputNotValuated = L"One input is not valuated";

QORUnicodeString ErrorMessage(const char* key) {
  return QORMsgCatalog::BuildMessage("KivoError", key, nullptr, 0, QORUnicodeString());
}

/// A B-rep feature stands for the first element of its B-rep; any other input for itself. Null for a
/// B-rep feature whose B-rep is empty.
QORBaseUnknown_var InputAsHandedOut(const QORISpecObject_var& input) {
  const auto brep = As<QORIMfBRep>(input);
  if (!brep) return input;
  const QORListValQORBaseUnknown_var elements = brep->GetBRep(QORBaseUnknown_var());
  return elements.IsEmpty() ? QORBaseUnknown_var() : elements[1];
}

}  // namespace

HRESULT QOREZviDuplicateOperation::Refuse(const QORUnicodeString& diagnosis) {
  diagnoses_.Append(diagnosis);
  return E_FAIL;
}

HRESULT QOREZviDuplicateOperation::Begin() {
  duplicator_ = QORMake<QORZvrDuplicateObject>();
  instantiation_ = As<QORIUdfInstantiate>(duplicator_);
  interactiveInstantiation_ = As<QORIUdfUIInstantiate>(duplicator_);
  ForgetState();
  state_ = StepBegin;
  return S_OK;
}

HRESULT QOREZviDuplicateOperation::SetObjectsToDuplicate(const QORListValQORBaseUnknown_var& objects) {
  if (state_ & StepObjects) state_ = 0;
  if (!(state_ & StepBegin)) return Refuse(kNoBegin);
  const auto first = objects.IsEmpty() ? QORISpecObject_var() : As<QORISpecObject>(objects[1]);
  const auto father = first ? first->GetFather() : QORISpecObject_var();
  if (!father) return E_FAIL;
  QORListValQORBaseUnknown_var sorted;
  const HRESULT consecutive = QORZvrOrderingServices::CheckConsecutivity(father, objects, sorted);
  if (FAILED(consecutive)) {
    diagnoses_.Append(ErrorMessage("MfErrNonConsecutive"));
    return consecutive;
  }
  if (consecutive != S_OK) return consecutive;
  duplicator_->SetListToDuplicate(&objects);
  state_ |= StepObjects;
  return S_OK;
}

HRESULT QOREZviDuplicateOperation::SetDestination(const QORZviDestination& destination) {
  if (state_ & StepDestination) state_ = 0;
  if (!(state_ & StepObjects)) return Refuse(kNoObjects);
  if (!instantiation_) return E_FAIL;
  destination_ = destination;
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination_.GetDestination(object, positioning);
  const QORUnicodeString position = positioning == QORZviAfter    ? QORUnicodeString("After")
                                    : positioning == QORZviInside ? QORUnicodeString("Inside")
                                                                  : QORUnicodeString();
  const auto access = As<QORIPathAccess>(object);
  const QORPathElement_var path = access ? access->GetPathElement() : QORPathElement_var();
  if (!path) return E_FAIL;
  const HRESULT result = instantiation_->SetDestinationPath(path, position);
  if (result == S_OK) state_ |= StepDestination;
  return result;
}

HRESULT QOREZviDuplicateOperation::GetOldInputs(QORListValQORBaseUnknown_var& inputs) {
  inputs.RemoveAll();
  if (!(state_ & StepDestination) || !instantiation_) return Refuse(kNoDestination);
  oldInputs_.RemoveAll();
  roles_.RemoveAll();
  QORListValQORISpecObject_var given;
  QORListValQORUnicodeString givenRoles;
  const HRESULT result = instantiation_->GetOldInputs(given, givenRoles);
  for (int index = 1; index <= given.Size(); ++index) {
    const QORBaseUnknown_var input = InputAsHandedOut(given[index]);
    if (!input) {
      inputs.RemoveAll();
      return Refuse(ErrorMessage("MfErrInvalidBRepObject"));
    }
    inputs.Append(input);
    oldInputs_.Append(input);
    roles_.Append(index <= givenRoles.Size() ? givenRoles[index] : QORUnicodeString());
  }
  if (result != S_OK) {
    diagnoses_.Append(QORUnicodeString(kNoDestination));
    return result;
  }
  state_ |= StepOldInputs;
  if (inputs.IsEmpty()) state_ |= StepInputsReplaced;
  return result;
}

QORISpecObject_var QOREZviDuplicateOperation::DestinationPart() const {
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination_.GetDestination(object, positioning);
  const auto feature = As<QORISpecObject>(object);
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  return container ? container->GetPart() : QORISpecObject_var();
}

HRESULT QOREZviDuplicateOperation::ReplaceInput(const QORBaseUnknown_var& oldInput,
                                                const QORBaseUnknown_var& newInput) {
  if (!(state_ & StepOldInputs)) return Refuse(kNoOldInputs);
  if (!instantiation_) return E_FAIL;
  const QORDocument_var document = DocumentOf(newInput);
  if (!document || document != DocumentOf(DestinationPart())) return E_FAIL;
  if (oldInputs_.IsEmpty() || oldInputs_.Size() != roles_.Size()) return Refuse(kInputsNotSet);
  const int index = oldInputs_.Locate(oldInput);
  if (!index) return Refuse(kInputNotFound);
  const HRESULT result = instantiation_->SetNewInput(index, QORMake<QORPathElement>(newInput.Get()));
  if (result == S_OK) state_ |= StepInputsReplaced;
  return result;
}

HRESULT QOREZviDuplicateOperation::CheckInputsValuated() {
  QORListValQORISpecObject_var given;
  QORListValQORUnicodeString givenRoles;
  instantiation_->GetOldInputs(given, givenRoles);
  for (int index = 1; index <= given.Size(); ++index) {
    QORBaseUnknown_var input;
    instantiation_->GetNewInput(index, input);
    if (!input) return Refuse(kInputNotValuated);
  }
  return S_OK;
}

void QOREZviDuplicateOperation::CollectCopies() {
  const auto group = duplicator_->GetListToDuplicate();
  if (!group) return;
  for (const auto& object : *group)
    if (const QORBaseUnknown_var copy = instantiation_->GetInstantiated(object)) newObjects_.Append(copy);
}

void QOREZviDuplicateOperation::RemoveCopies() {
  QORIZviRemoveOperation_var remove;
  if (SUCCEEDED(QORZviServicesAccess::CreateZviRemoveOperation(remove))) {
    remove->Begin();
    if (SUCCEEDED(remove->SetObjectsToRemove(newObjects_))) {
      remove->AllowRemoveChildren();
      remove->Remove();
    }
    remove->End();
  }
  newObjects_.RemoveAll();
}

void QOREZviDuplicateOperation::UpdateDestinationPart() {
  const QORISpecObject_var part = DestinationPart();
  if (!part) return;
  try {
    part->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

HRESULT QOREZviDuplicateOperation::Duplicate() {
  newObjects_.RemoveAll();
  if (state_ & StepDuplicate) state_ = 0;
  if (!(state_ & StepInputsReplaced)) return Refuse(kNoReplace);
  if (!instantiation_ || !duplicator_) return E_FAIL;
  if (FAILED(CheckInputsValuated())) return E_FAIL;
  const HRESULT result = instantiation_->Instantiate(DestinationPart());
  CollectCopies();
  if (FAILED(result))
    RemoveCopies();
  else if (interactiveInstantiation_)
    UpdateDestinationPart();
  const HRESULT closing = instantiation_->EndInstantiate();
  const HRESULT outcome = result != S_OK ? result : closing;
  if (outcome == S_OK) state_ |= StepDuplicate;
  return outcome;
}

HRESULT QOREZviDuplicateOperation::GetNewObjects(QORListValQORBaseUnknown_var& objects) {
  objects.RemoveAll();
  if (!(state_ & StepDuplicate)) return Refuse(kNoDuplicate);
  objects = newObjects_;
  state_ |= StepNewObjects;
  return S_OK;
}

HRESULT QOREZviDuplicateOperation::GetDiagnosis(QORListValQORUnicodeString& diagnoses) {
  diagnoses = diagnoses_;
  state_ |= StepDiagnosis;
  return S_OK;
}

HRESULT QOREZviDuplicateOperation::End() {
  duplicator_ = {};
  state_ = 0;
  ForgetState();
  state_ = StepEnd;
  return S_OK;
}
