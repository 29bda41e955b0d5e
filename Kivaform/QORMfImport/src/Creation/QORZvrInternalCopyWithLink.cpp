// The internal copy with link of a 3D geometrical element: the feature that relays its source, and the re-
// pointing of the copy at another source through the generic edit.

#include "Kivaform/QORMfImport/QORZvrInternalCopyWithLink.h"

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORIZviResultFreeze.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrReplace/QORZvrGenericSpecFactory.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORZvrInternalCopyWithLink";
constexpr int kErrorSeverity = 2;

enum class Refusal : std::uint32_t { NullSource = 101, NotSupported = 102, Frozen = 103 };

/// The edition binds under the condition of the main interface: both come with the same extension.
int EditionPreCond(QORBaseUnknown* object, const QORIID&) {
  // The main interface's identifier is passed in place of the one received, because the shared
  // condition answers 0 for any other identifier and the edition would then never bind.
  return QORZvrInternalCopyWithLinkPreCond(object, QORIZviInternalCopyWithLink::IID());
}

// Every refusal shares one error key; the reason is looked up first as a message of its own and
// set into that text as its parameter.
HRESULT Refuse(Refusal refusal, const char* reasonKey) {
  const auto error =
      QORMake<QORInputError>(static_cast<std::uint32_t>(refusal), "MfErrInternalCopyWithLink", "KivoError");
  error->SetNLSParameters({QORMsgCatalog::BuildMessage("KivoError", reasonKey, nullptr, 0, {})});
  return QORError::GetReturn(kErrorSeverity, error.Get(), nullptr, kSource);
}

/// A failed step of the generic edit is returned with the error it recorded.
HRESULT FailedStep() {
  // Call this straight after the failed step: it reads the last recorded error, which a later call
  // could replace.
  return QORError::GetReturn(kErrorSeverity, QORError::QORGetLastError().Get(), nullptr, kSource);
}

}  // namespace

QOR_REGISTER(QORZvrInternalCopyWithLink)
    .Kind(2)
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIZviInternalCopyWithLink>(QORZvrInternalCopyWithLinkPreCond)
    .AnswersWhen<QORIZviInternalCopyWithLinkEdition>(EditionPreCond);

int QORZvrInternalCopyWithLinkPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!object || iid != QORIZviInternalCopyWithLink::IID()) return 0;
  const auto import = As<QORIMechanicalImportInternal>(object);
  // Being an import is not enough: one that is not internal answers 0, so the extension does not
  // attach to copies from other parts.
  return import && import->IsInternal() ? 1 : 0;
}

HRESULT QORZvrInternalCopyWithLink::GetRelayInterface(const QORIID& iid, void** out) {
  const auto import = As<QORIMechanicalImportInternal>(Identity());
  // A feature that is no import and an import without a relay end alike in E_FAIL, with the out
  // pointer untouched.
  const QORBaseUnknown_var relay = import ? import->GetRelayFeature() : QORBaseUnknown_var();
  if (!relay) return E_FAIL;
  return relay->QueryInterface(iid, out);
}

// Tests the source, then the kind of copy, then the freeze, all before the specification is built,
// so a refused call has changed nothing. The edit then goes from specification to input to link.
HRESULT QORZvrInternalCopyWithLink::SetCopySource(const QORBaseUnknown_var& source, unsigned char propagate) {
  if (!source) return Refuse(Refusal::NullSource, "MfErrInputObjectNull");
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  if (!behaviour || FAILED(behaviour->IsASolid()))
    return Refuse(Refusal::NotSupported, "MfErrCurrentInternalCopyNotSupported");
  // A copy that does not offer the freeze interface counts as not frozen.
  if (const auto freeze = As<QORIZviResultFreeze>(Identity()); freeze && freeze->IsFrozen() == 1)
    return Refuse(Refusal::Frozen, "MfErrCurrentInternalCopyFrozen");

  QORIZviSpecification_var specification;
  if (FAILED(QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(As<QORISpecObject>(Identity()), 1, 1, 1, 1,
                                                                      specification)))
    return FailedStep();
  QORIZviInput_var input;
  // The source sits under this input name; a specification without it ends the edit before any
  // link is made.
  if (FAILED(specification->GetInput(QORUnicodeString(L"PrdInput"), input))) return FailedStep();
  QORIZviLink_var link;
  if (FAILED(QORZvrGenericSpecFactory::CreateLinkFromPointedObject(source, link))) return FailedStep();
  const HRESULT set = input->SetLink(link, propagate);
  // A success code goes back as SetLink gave it, so one other than S_OK still reaches the caller.
  return FAILED(set) ? FailedStep() : set;
}
