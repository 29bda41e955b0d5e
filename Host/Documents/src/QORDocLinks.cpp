// The document that a link identifier names.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIDocLinks.h"

HRESULT QORGetInfoOnLink(const QORDocLinkIdentifier& identifier, QORILinkableObject*, QORDocument_var& document) {
  // Identifiers are unique across documents, so the document that holds the link changes nothing here.
  document = identifier.empty() ? QORDocument_var()
                                : QORDocumentServices::FindDocument(std::string(identifier.begin(), identifier.end()));
  return identifier.empty() ? E_FAIL : S_OK;
}
