// The contextual link of a part towards its context's document.

#include "Kivaform/QORMfImport/QORMfPartExternalLink.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIDocLinks.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"

// Presents a part's contextual link as an external link: its label, its type, its source, which is
// the part, and its target, the root product of the context's document. The target is found in two
// steps, from the part's product to a moniker and from the moniker to a document.
QOR_REGISTER(QORMfPartExternalLink).Kind(3).Extends("MechanicalPart").Answers<QORIExternalLink, QORIExternalLinkType>();

QORIProduct_var QORMfPartExternalLink::Product() {
  return QORZvrGetProductsFromPart(As<QORIPrtPart>(QORBaseUnknown_var(Identity())));
}

HRESULT QORMfPartExternalLink::GetLinkLabel(QORUnicodeString& name) {
  name = QORMsgCatalog::BuildMessage("KivoNLS", "EditLinks_Context", nullptr, 0, {});
  return S_OK;
}

// The context count serves as the index, so with two contexts the name of number 2 is asked for;
// without a product it is 0. An empty name is a failure.
HRESULT QORMfPartExternalLink::GetTargetMoniker(_SEQUENCE_octet& identifier) {
  const QORIProduct_var product = Product();
  identifier = PrdGetExternalContextName(product, product ? PrdGetContextCount(product) : 0);
  return identifier.empty() ? E_FAIL : S_OK;
}

HRESULT QORMfPartExternalLink::GetLinkTarget(QORBaseUnknown_var& root, int flag) {
  // Asking for the context number loads the context in an application; the answer itself is not needed.
  if (flag != 0) PrdGetContextCount(Product());
  _SEQUENCE_octet identifier;
  // The result is not tested, because an unresolved document leads to E_FAIL below.
  GetTargetMoniker(identifier);
  QORDocument_var document;
  const auto linkable = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  QORGetInfoOnLink(identifier, linkable.Get(), document);
  const QORIProduct_var product = document ? PrdGiveDocRootProduct(document.Get()) : QORIProduct_var();
  if (!product) return E_FAIL;
  root = product;
  return S_OK;
}

HRESULT QORMfPartExternalLink::GetLinkSource(QORBaseUnknown_var& part) {
  part = QORBaseUnknown_var(Identity());
  return S_OK;
}

// The answer is in contextual, and S_OK is returned either way.
HRESULT QORMfPartExternalLink::IsLinkListed(int& contextual) {
  contextual = As<QORIMfContextualPart>(QORBaseUnknown_var(Identity())) ? 1 : 0;
  return S_OK;
}

HRESULT QORMfPartExternalLink::GetLinkType(QORString& type) {
  type = QORLinkTypeServices::GetContextual();
  return S_OK;
}
