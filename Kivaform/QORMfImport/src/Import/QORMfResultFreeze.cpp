// The freeze and unfreeze of an internal import's result.

#include "Kivaform/QORMfImport/QORMfResultFreeze.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"

// Lets an internal import have its result frozen and unfrozen. The state is kept in the "Inactive"
// attribute of the import's input, not on the import, and IsFrozen reads it back from there.
// Freeze and Unfreeze both go through SetFrozen.
QOR_REGISTER(QORMfResultFreeze)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIZviResultFreeze>(QORMfResultFreezePreCond);

namespace {
constexpr const char* kInactive = "Inactive";
/// The kind of modification an import tells its listeners of.
constexpr int kModified = 4;
}  // namespace

int QORMfResultFreezePreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!(iid == QORIZviResultFreeze::IID())) return 0;
  const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(object));
  return import && import->IsInternal() ? 1 : 0;
}

QORISpecObject_var QORMfResultFreeze::Input() { return InputOf(QORBaseUnknown_var(Identity())); }

HRESULT QORMfResultFreeze::SetFrozen(int frozen) {
  const QORISpecObject_var input = Input();
  if (!input) return E_FAIL;
  // The answer tells only whether the attribute was written; the steps after it run even when the
  // input has no such attribute.
  HRESULT answer = E_FAIL;
  const auto access = As<QORISpecAttrAccess>(input);
  if (const QORISpecAttrKey_var inactive = AttributeKeyOf(access, kInactive)) {
    // Written before ChangeActivity, so the input already carries its new state when it is
    // evaluated again. Unfreezing stores 0 and passes mode 1; freezing stores 1 and passes mode 0.
    access->SetBoolean(inactive, frozen);
    answer = S_OK;
  }
  // Mode 1 activates the input and evaluates it again; mode 0 leaves it as it is.
  if (const auto behaviour = As<QORIMfInput>(input)) {
    int mode = frozen ? 0 : 1;
    behaviour->ChangeActivity(&mode);
  }
  const QORBaseUnknown_var import(Identity());
  // Freezing drops the import's update error; unfreezing leaves the error as it stands.
  if (frozen)
    if (const auto updateError = As<QORIUpdateError>(import)) updateError->UnsetUpdateError();
  if (const auto notifier = As<QORIZVNotifier>(import)) notifier->IAmModified(kModified);
  return answer;
}

HRESULT QORMfResultFreeze::Freeze() { return SetFrozen(1); }

HRESULT QORMfResultFreeze::Unfreeze() { return SetFrozen(0); }

int QORMfResultFreeze::IsFrozen() {
  const auto access = As<QORISpecAttrAccess>(Input());
  const QORISpecAttrKey_var inactive = AttributeKeyOf(access, kInactive);
  // A missing attribute reads as not frozen.
  return inactive && access->GetBoolean(inactive) ? 1 : 0;
}
