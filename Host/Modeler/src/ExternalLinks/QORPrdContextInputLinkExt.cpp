// The product context input seen as a link: its owner, source, target and the target's moniker.

#include "Host/Modeler/ExternalLinks/QORPrdContextInputLinkExt.h"

#include "Host/Product/QORPrdContextInput.h"

// Answers the external-link interface for a product context input by resolving the extended object
// on each call and forwarding to it, so no link state is held here that could go stale.
QOR_REGISTER(QORPrdContextInputLinkExt).Kind(2).Extends(kPrdContextInputType).Answers<QORIExternalLink>();

// Two steps, because the callers need the implementation class rather than the interface; null
// when the object does not answer the interface or is of another class.
QORPrdContextInputExt* QORPrdContextInputLinkExt::Input() const {
  const auto input = As<QORIPrdContextInput>(QORBaseUnknown_var(Identity()));
  return input ? dynamic_cast<QORPrdContextInputExt*>(input.Get()) : nullptr;
}

HRESULT QORPrdContextInputLinkExt::GetLinkOwner(QORBaseUnknown_var& owner) {
  QORPrdContextInputExt* input = Input();
  owner = {};
  return input ? input->GetContext(owner) : E_FAIL;
}

HRESULT QORPrdContextInputLinkExt::GetLinkTarget(QORBaseUnknown_var& target, int load) {
  QORPrdContextInputExt* input = Input();
  target = input ? input->FindElement(load) : QORBaseUnknown_var();
  return target ? S_OK : E_FAIL;
}

HRESULT QORPrdContextInputLinkExt::GetLinkSource(QORBaseUnknown_var& source) {
  source = QORBaseUnknown_var(Identity());
  return S_OK;
}

HRESULT QORPrdContextInputLinkExt::GetTargetMoniker(_SEQUENCE_octet& moniker) {
  QORPrdContextInputExt* input = Input();
  const std::string docId = input ? input->GetElementDocId() : std::string();
  // The id's characters become the octets one for one, with no terminator: "ab" gives two octets.
  moniker.assign(docId.begin(), docId.end());
  return moniker.empty() ? E_FAIL : S_OK;
}

HRESULT QORPrdContextInputLinkExt::IsLinkListed(int& listed) {
  listed = 0;
  return S_OK;
}
