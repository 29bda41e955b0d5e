#pragma once
// How an assembly designates an element of the document one of its products stands for: by the
// publication that offers a connector of the element, when the product or its reference has one, else by
// the product's own connector.

#include "Host/Product/QORIProduct.h"

class QORPrsLinkServices {
 public:
  QORPrsLinkServices() = delete;
  /// The publication, by the product or else by its reference, of a connector of `element`; without one, the
  /// product's connector for the element (see PrdGetConnector). Null without product or element.
  static QORBaseUnknown_var ReturnPublicationOrConnector(const QORIProduct_var& product,
                                                         const QORBaseUnknown_var& element);
};
