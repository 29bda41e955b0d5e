#pragma once
// A part designed in the context of a product, seen as an external link towards the document of that
// context: the name the link-edit dialog shows, the context's identifier, its document's root product and
// the contextual link type.

#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Product/QORIProduct.h"

class QORMfPartExternalLink : public QORIExternalLink, public QORIExternalLinkType {
  QOR_CLASS(QORMfPartExternalLink);

 public:
  // The owner, the confirmation and the link through which the target is reached are not this link's: the
  // interface's defaults answer E_FAIL to them.
  /// The name of the link in the link-edit dialog.
  HRESULT GetLinkLabel(QORUnicodeString& name) override;
  /// The root product of the context's document; a non-zero `flag` asks the product for its context first.
  HRESULT GetLinkTarget(QORBaseUnknown_var& root, int flag) override;
  /// The part itself.
  HRESULT GetLinkSource(QORBaseUnknown_var& part) override;
  /// The external name of the part's last context; E_FAIL when it is empty.
  HRESULT GetTargetMoniker(_SEQUENCE_octet& identifier) override;
  /// 1 when the part is a contextual part.
  HRESULT IsLinkListed(int& contextual) override;

  HRESULT GetLinkType(QORString& type) override;

 private:
  QORIProduct_var Product();
};
