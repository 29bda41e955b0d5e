// How an assembly designates an element of a product's document: a publication or a connector.

#include "Host/Product/QORPrsLinkServices.h"

#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProductConnector.h"

namespace {

/// The product's publication of a connector of the element; null when it publishes none.
QORBaseUnknown_var PublicationOfConnector(const QORIProduct_var& product, const QORBaseUnknown_var& element) {
  const auto publications = As<QORIPrdPublications>(product);
  if (!publications) return {};
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  publications->ListPublications(names, objects);
  // The two lists run in parallel and count from 1, so the name at an index belongs to the object
  // at the same index.
  for (int index = 1; index <= objects.Size(); ++index) {
    const auto connector = objects[index] ? As<QORIProductConnector>(objects[index]) : QORIProductConnector_var();
    // The publication itself is handed back, not the connector it publishes.
    if (connector && connector->GetConnectedElement() == element) return publications->GetPublication(names[index]);
  }
  return {};
}

}  // namespace

QORBaseUnknown_var QORPrsLinkServices::ReturnPublicationOrConnector(const QORIProduct_var& product,
                                                                    const QORBaseUnknown_var& element) {
  if (!product || !element) return {};
  // A publication takes precedence, and only the product itself is asked, not its reference or
  // fathers.
  if (QORBaseUnknown_var publication = PublicationOfConnector(product, element)) return publication;
  QORBaseUnknown_var connector;
  // This makes the connector if the element has none yet, so the call can change the product.
  PrdGetConnector(product, element, connector);
  return connector;
}

HRESULT GetProductConnector(const QORBaseUnknown_var& element, const QORIProduct_var& product,
                            const QORIProduct_var& root, int kind, QORBaseUnknown_var& connector) {
  connector = {};
  if (!element || !product || kind != kQORPublishedConnector) return E_INVALIDARG;
  // The walk climbs from the product towards the root, so the publication nearest to the product
  // wins.
  for (QORIProduct_var walk = product; walk; walk = PrdGetFatherProduct(walk)) {
    QORBaseUnknown_var publication = PublicationOfConnector(walk, element);
    // An instance may publish nothing itself while the product it stands for does, so the
    // reference is asked second at each level.
    if (!publication) publication = PublicationOfConnector(PrdGetReferenceProduct(walk), element);
    if (const auto published = publication ? As<QORIPrdPublication>(publication) : QORIPrdPublication_var()) {
      connector = published->GetPublishedObject();
      return S_OK;
    }
    // The test follows the search, so the root's own publications count too. A null root never
    // matches, and the walk goes on to the top.
    if (walk == root) break;
  }
  // Unlike ReturnPublicationOrConnector, no connector is made when none is published.
  return E_FAIL;
}
