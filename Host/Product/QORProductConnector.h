#pragma once
// The connectors of a product: what an assembly designates, through one of its products, of the document
// that product stands for (a feature, a face of its result). The element is where the product places it:
// the same element reached through two instances of one part is two connectors. A product keeps its
// connectors, one for each element, and its document keeps them with it.

#include "Host/Features/QORProxyTarget.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORIProductConnector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProductConnector);

 public:
  /// The product the connector belongs to; null once that product is gone.
  virtual QORIProduct_var GetProduct() = 0;
  /// The element the connector designates.
  virtual QORBaseUnknown_var GetConnectedElement() = 0;
};
using QORIProductConnector_var = QORHandle<QORIProductConnector>;

class QORProductConnector : public QORIProductConnector {
  QOR_CLASS(QORProductConnector);

 public:
  QORProductConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element);
  QORIProduct_var GetProduct() override { return product_.Get(); }
  /// The element, found again in its document when the connector was read back or the element's document
  /// was opened again; null while that document is not open.
  QORBaseUnknown_var GetConnectedElement() override { return FindElement(0); }
  /// The same; with `load` 1 the element's document is opened from its file when it is not open.
  QORBaseUnknown_var FindElement(int load);

  /// The element as its document names it.
  const QORProxyTarget& GetTarget();
  /// A connector read back: the element is found by its name.
  void SetTarget(const QORProxyTarget& target);

 private:
  // The product holds its connectors.
  QORWeakRef<QORIProduct> product_;
  QORBaseUnknown_var element_;
  QORProxyTarget target_;
};

/// The connector of `product` for `element`: the one the product made for that element before, else a new
/// one. E_POINTER without product or element, `connector` then empty.
HRESULT PrdGetConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element,
                        QORBaseUnknown_var& connector);
/// The connectors of a product, in the order they were made.
QORListValQORBaseUnknown_var PrdListConnectors(const QORIProduct_var& product);
