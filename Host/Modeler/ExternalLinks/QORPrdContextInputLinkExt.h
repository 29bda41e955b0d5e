#pragma once
// The input of a product context seen as a link between documents: the link of a part to an element of
// another document that an assembly places, through the connector of the element's instance. The imports
// that read through it ask it for its element, loading the documents on the way, and for the document the
// element lies in.

#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPrdContextInputExt;

class QORPrdContextInputLinkExt : public QORIExternalLink {
  QOR_CLASS(QORPrdContextInputLinkExt);

 public:
  /// The context the input stands for: the place of the designed product in the assembly.
  HRESULT GetLinkOwner(QORBaseUnknown_var& owner) override;
  /// The element the connector designates; with `load` 1 the assembly's and the element's documents are
  /// opened from their files when they are not open. E_FAIL when it cannot be reached.
  HRESULT GetLinkTarget(QORBaseUnknown_var& target, int load) override;
  /// The context input itself.
  HRESULT GetLinkSource(QORBaseUnknown_var& source) override;
  HRESULT ConfirmLink() override { return S_OK; }
  /// The identifier of the element's document, even while it is not open.
  HRESULT GetTargetMoniker(_SEQUENCE_octet& moniker) override;
  /// A document lists the imports that read through the input, not the input.
  HRESULT IsLinkListed(int& listed) override;

 private:
  QORPrdContextInputExt* Input() const;
};
