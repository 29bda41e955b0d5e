#pragma once
// The contexts a product is designed in (the assemblies around it), in the order they were given, each
// known outside the session by its external name.

#include "Host/Documents/QORIDocLinks.h"
#include "Host/Product/QORIProduct.h"

/// Gives the product one more context; E_POINTER without product.
HRESULT PrdAddContext(const QORIProduct_var& product, const QORDocLinkIdentifier& externalName);
/// The number of contexts of the product; 0 without product.
int PrdGetContextCount(const QORIProduct_var& product);
/// The external name of context `context` (from 1); empty for a context the product does not have.
QORDocLinkIdentifier PrdGetExternalContextName(const QORIProduct_var& product, int context);
/// The first root product of a document; null when it has none.
QORIProduct_var PrdGiveDocRootProduct(QORBaseUnknown* document);
