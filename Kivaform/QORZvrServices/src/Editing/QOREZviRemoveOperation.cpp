// The public remove operation: the objects and the related children and parents allowed to go, the
// refusals, the removal one by one and its diagnosis.

#include "Kivaform/QORZvrServices/QOREZviRemoveOperation.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

QOR_REGISTER(QOREZviRemoveOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviRemoveOperation>()
    .Creatable();

namespace {
constexpr const wchar_t* kNoBegin = L"Begin function was not first called";
constexpr const wchar_t* kNoObjectsGiven = L"SetObjectsToRemove function was not first called";
constexpr const wchar_t* kNoObject = L"No object to remove";
constexpr const wchar_t* kNoRemoveObject = L"Remove Object was not set";
constexpr const wchar_t* kInvalidFeature = L"Invalid feature: ";
constexpr const wchar_t* kFailedToRemove = L"Failed to remove: ";
}  // namespace

void QOREZviRemoveOperation::ForgetIfRepeated(Step step) {
  if (state_ & step) state_ = 0;
}

HRESULT QOREZviRemoveOperation::Refuse(const wchar_t* diagnosis) {
  diagnoses_.Append(QORUnicodeString(diagnosis));
  return E_FAIL;
}

HRESULT QOREZviRemoveOperation::Begin() {
  remove_ = QORMake<QORZvrRemoveObject>();
  diagnoses_.RemoveAll();
  state_ = StepBegin;
  return S_OK;
}

HRESULT QOREZviRemoveOperation::SetObjectsToRemove(const QORListValQORBaseUnknown_var& objects) {
  ForgetIfRepeated(StepObjects);
  if (!(state_ & StepBegin)) return Refuse(kNoBegin);
  if (objects.IsEmpty()) return Refuse(kNoObject);
  if (!remove_) return Refuse(kNoRemoveObject);
  remove_->SetListToRemove(&objects);
  state_ |= StepObjects;
  return S_OK;
}

HRESULT QOREZviRemoveOperation::AllowRelated(Step step, HRESULT (QORZvrRemoveObject::*allow)()) {
  ForgetIfRepeated(step);
  if (!(state_ & StepObjects)) return Refuse(kNoObjectsGiven);
  if (!remove_) return E_FAIL;
  const HRESULT result = (remove_.Get()->*allow)();
  if (result == S_OK) state_ |= step;
  return result;
}

HRESULT QOREZviRemoveOperation::AllowRemoveChildren() {
  return AllowRelated(StepChildren, &QORZvrRemoveObject::AllowRemoveChildren);
}

HRESULT QOREZviRemoveOperation::AllowRemoveParents() {
  return AllowRelated(StepParents, &QORZvrRemoveObject::AllowRemoveParents);
}

HRESULT QOREZviRemoveOperation::Remove() {
  ForgetIfRepeated(StepRemove);
  if (!(state_ & StepObjects)) return Refuse(kNoObjectsGiven);
  if (!remove_) return Refuse(kNoRemoveObject);
  const auto list = remove_->GetListToRemove();
  if (!list) return E_FAIL;
  // An entry that cannot be removed does not stop the others, nor does a later success hide it: the result
  // is the first failure, E_FAIL when no feature was met.
  bool featureMet = false;
  HRESULT failure = S_OK;
  for (const auto& object : *list) {
    HRESULT removed = E_FAIL;
    if (!As<QORISpecObject>(object)) {
      diagnoses_.Append(QORUnicodeString(kInvalidFeature));
      state_ = 0;
    } else {
      featureMet = true;
      removed = RemoveOne(object);
    }
    if (removed != S_OK && failure == S_OK) failure = removed;
  }
  const HRESULT result = featureMet ? failure : E_FAIL;
  if (result == S_OK) state_ |= StepRemove;
  return result;
}

HRESULT QOREZviRemoveOperation::RemoveOne(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  // The display name is read first: the feature is gone once removed.
  const auto alias = As<QORIAlias>(object);
  const QORUnicodeString name = alias ? alias->GetAlias() : QORUnicodeString();
  const HRESULT result = QORKivaServices::RemoveFromShapeBody(feature);
  if (result != S_OK && alias) {
    diagnoses_.Append(QORUnicodeString(std::wstring(kFailedToRemove) + name.Str()));
    state_ = 0;
  }
  return result;
}

HRESULT QOREZviRemoveOperation::GetDiagnosis(QORListValQORUnicodeString& diagnoses) {
  diagnoses = diagnoses_;
  state_ |= StepDiagnosis;
  return S_OK;
}

HRESULT QOREZviRemoveOperation::End() {
  remove_ = QORZvrRemoveObject_var();
  state_ = 0;
  diagnoses_.RemoveAll();
  state_ = StepEnd;
  return S_OK;
}
