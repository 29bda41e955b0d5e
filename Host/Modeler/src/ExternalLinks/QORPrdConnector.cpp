// Connectors: the element a connector points at, its type and transformation.

#include "Host/Modeler/ExternalLinks/QORPrdConnector.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORILinkBinder.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

QOR_DECLARE_STARTUPS(ProductConnectors, {kPrdConnectorType, "", "", "", {}});

QOR_REGISTER(QORPrdConnectorExt).Kind(2).Extends(kPrdConnectorType).Answers<QORIConnector, QORIPrdConnector>();

QORUnicodeString QORPrdConnectorExt::GetConnectorType() {
  const QORBaseUnknown_var pointed = GetConnectedObject();
  return pointed ? QORUnicodeString(pointed->IsA()) : QORUnicodeString();
}

std::unique_ptr<QORMathTransformation> QORPrdConnectorExt::GetConnectorTransformation() {
  return std::make_unique<QORMathTransformation>();
}

QORListValQORBaseUnknown_var& QORPrdConnectorExt::Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString&,
                                                           const QORMathTransformation*) {
  list.RemoveAll();
  if (const QORBaseUnknown_var pointed = GetConnectedObject()) list.Append(pointed);
  return list;
}

QORBaseUnknown_var QORPrdConnectorExt::GetConnectedObject() {
  if (identifier_.empty()) return pointed_;
  // An access that still stands for a sub-element of a live result is kept, so that the element stays one
  // object between two rebuilds; an identifier that names nothing now leaves the element last found.
  if (const auto access = As<QORIBRepAccess>(pointed_); access && !access->IsNull()) return pointed_;
  if (const auto binder = As<QORILinkBinder>(binder_.Get()))
    if (QORBaseUnknown_var found = binder->BindIdentifier(identifier_)) pointed_ = found;
  return pointed_;
}

HRESULT QORPrdConnectorExt::SetPointedElement(const QORBaseUnknown_var& element) {
  if (!element) return E_INVALIDARG;
  pointed_ = element;
  identifier_.clear();
  binder_ = nullptr;
  const auto linkable = As<QORILinkableObject>(element);
  const QORBaseUnknown_var container(linkable ? linkable->GetContainer().Get() : nullptr);
  if (As<QORILinkBinder>(container)) {
    identifier_ = linkable->GetPersistentIdentifier();
    binder_ = QORWeakRef<QORBaseUnknown>(container.Get());
  }
  return S_OK;
}
