#pragma once
// How an assembly designates an element of the document one of its products stands for: by the
// publication under which the product offers its connector of the element, when it has one, else by that
// connector.

#include "Host/Product/QORIProduct.h"

class QORPrsLinkServices {
 public:
  QORPrsLinkServices() = delete;
  /// The product's publication of its connector of `element`; without one, the product's connector for the
  /// element (see PrdGetConnector). A connector of another product, the product's reference among them,
  /// places the element elsewhere and is no answer. Null without product or element.
  static QORBaseUnknown_var ReturnPublicationOrConnector(const QORIProduct_var& product,
                                                         const QORBaseUnknown_var& element);
};

/// The kind of connector that a product publishes for other documents to reach an element through.
inline constexpr int kQORPublishedConnector = 4;

/// The connector of `kind` through which the products from `product` up to `root` (its fathers, in turn)
/// designate `element`: for kQORPublishedConnector, the first connector of the element that one of them, or
/// its reference, publishes. E_FAIL, `connector` empty, when none does; E_INVALIDARG for another kind, or
/// without element or product.
HRESULT GetProductConnector(const QORBaseUnknown_var& element, const QORIProduct_var& product,
                            const QORIProduct_var& root, int kind, QORBaseUnknown_var& connector);
