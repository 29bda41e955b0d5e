// The modeler's public reorder operation, which drives one reorder object for its caller and checks that the
// destination is an authorized target.

#include "Kivaform/Reorder/QOREZviReorderOperation.h"

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"

// Runs a reorder as a sequence on one shared reorder object: Initialize creates it, then the
// objects, the destination and the move are handed to it in that order. A failure in setting the
// objects or the destination raises a count, and while it is above zero SetDestination and Move
// answer E_FAIL without reaching the reorder object. Reset drops that object, so Initialize must
// run again before another attempt.
QOR_REGISTER(QOREZviReorderOperation)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviReorderOperation, QORIZviReorderOperationPrivate>()
    .Creatable();

HRESULT QOREZviReorderOperation::Initialize() {
  destination_ = QORISpecObject_var();
  diagnoses_.RemoveAll();
  failures_ = 0;
  // An object already held is kept with its state; a fresh one needs Reset first.
  if (!reorder_) reorder_ = QORMake<QORZvrReorderObject>();
  return S_OK;
}

HRESULT QOREZviReorderOperation::SetObjectToMove(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var objects;
  objects.Append(object);
  return SetObjectsToMove(objects);
}

HRESULT QOREZviReorderOperation::SetObjectsToMove(const QORListValQORBaseUnknown_var& objects) {
  if (!reorder_) return E_FAIL;
  const HRESULT result = reorder_->SetObjectsToMove(objects);
  if (FAILED(result)) ++failures_;
  return result;
}

HRESULT QOREZviReorderOperation::SetDestination(const QORISpecObject_var& target, int position) {
  if (!reorder_ || failures_ > 0) return E_FAIL;
  HRESULT result = reorder_->SetDestination(target, position, 0, 0);
  if (SUCCEEDED(result)) {
    QORListValQORBaseUnknown_var targets;
    // Move requires computed targets, so this call also prepares it. With S_FALSE nothing is
    // appended, and the test below refuses the destination.
    reorder_->ComputeAuthorizedTargets(position, targets);
    if (!targets.Locate(target)) {
      diagnoses_.Append(
          QORMsgCatalog::BuildMessage("QORZvrReorderError", "InvalidDestination", nullptr, 0, QORUnicodeString()));
      result = E_FAIL;
    }
  }
  if (SUCCEEDED(result)) {
    destination_ = target;
    position_ = position;
  } else {
    ++failures_;
  }
  return result;
}

HRESULT QOREZviReorderOperation::Move() {
  if (!reorder_ || failures_ > 0) return E_FAIL;
  // A result of 1 passes through and satisfies SUCCEEDED, so callers must compare with S_OK to
  // notice a refused replace.
  return reorder_->Move(1);
}

HRESULT QOREZviReorderOperation::GetDiagnoses(QORListValQORUnicodeString& diagnoses) {
  if (reorder_) diagnoses.Append(reorder_->GetFailureDiagnoses());
  diagnoses.Append(diagnoses_);
  return S_OK;
}

HRESULT QOREZviReorderOperation::Reset() {
  reorder_ = QORZvrReorderObject_var();
  destination_ = QORISpecObject_var();
  diagnoses_.RemoveAll();
  failures_ = 0;
  return S_OK;
}

HRESULT QOREZviReorderOperation::SetForceUpdate(unsigned char forceUpdate) {
  return reorder_ ? reorder_->SetForceUpdate(forceUpdate) : E_FAIL;
}

HRESULT QOREZviReorderOperation::SetReorderInterbranch(unsigned char interbranch) {
  return reorder_ ? reorder_->SetReorderInterbranch(interbranch) : E_FAIL;
}
