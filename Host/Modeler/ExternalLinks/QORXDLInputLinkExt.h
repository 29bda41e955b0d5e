#pragma once
// A link across documents seen as a link of the document framework: the link of a part to an element of
// another document. The imports that read through it ask it for its element, opening the element's document
// from its file when it is not open, and for the document the element lies in.

#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Runtime/QORMetaClass.h"

class QORXDLInputLinkExt : public QORIExternalLink {
  QOR_CLASS(QORXDLInputLinkExt);

 public:
  /// The element the link points at; with `load` 1 its document is opened from its file when it is not
  /// open. E_FAIL when it cannot be reached.
  HRESULT GetLinkTarget(QORBaseUnknown_var& target, int load) override;
  /// The link itself.
  HRESULT GetLinkSource(QORBaseUnknown_var& source) override;
  HRESULT ConfirmLink() override { return S_OK; }
  /// The identifier of the element's document, even while it is not open.
  HRESULT GetTargetMoniker(_SEQUENCE_octet& moniker) override;
  /// A document lists the imports that read through the link, not the link.
  HRESULT IsLinkListed(int& listed) override;
};
