// The undo record of an input whose link across documents is removed: the undo points the input at a new link
// to the same target, and the redo removes that link again.

#include "Kivaform/QORMfImport/QORMfInputLinkRemoval.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORXDLLinks.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfInputModification.h"

QOR_REGISTER(QORMfInputLinkRemoval).Base("QORSpecModification").Component("Kivaform");

QORMfInputLinkRemoval::QORMfInputLinkRemoval(const QORISpecObject_var& input, const QORISpecObject_var& removed)
    : QORSpecModification(QORMfInputModification::kInputKind), input_(input), removed_(removed) {}

QORBaseUnknown_var QORMfInputLinkRemoval::Pointed() const {
  const QORISpecObject_var input = input_.Get();
  const auto access = input ? As<QORISpecAttrAccess>(input) : QORISpecAttrAccess_var();
  return access ? access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access)) : QORBaseUnknown_var();
}

HRESULT QORMfInputLinkRemoval::WSAfterUndo() {
  // A link that the undo took back into its document serves the input again as it is.
  if (Pointed() != removed_ || removed_->GetFeatContainer()) return S_OK;
  QORBaseUnknown_var target, link;
  const auto inDocument = As<QORILinkableObject>(input_.Get());
  if (FAILED(As<QORIXDLInput>(removed_)->GetPointedElement(target, 0)) ||
      QORMfImportFactory::LinkAcrossDocuments(inDocument.Get(), target, link) != S_OK)
    return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(input_.Get());
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->UnsetAttributeValue(key);
  access->SetExternalObject(key, link.Get());
  restored_ = As<QORISpecObject>(link);
  return S_OK;
}

HRESULT QORMfInputLinkRemoval::WSAfterRedo() {
  const QORISpecObject_var restored = std::exchange(restored_, QORISpecObject_var());
  if (!restored || Pointed() == restored) return S_OK;
  const auto factory = As<QORIXDLLinkFactory>(restored->GetFeatContainer());
  return factory ? factory->RemoveLink(restored) : E_FAIL;
}
