#pragma once
// The contexts a product is designed in (the assemblies around it), in the order they were given, each
// known outside the session by its external name. A context given as a product is the place of the
// designed product in an assembly, an instance of it: its external name is the identifier of the document
// at the top of that assembly. The context inputs through which the product's documents reach elements of
// an assembly are kept by context.

#include "Host/Documents/QORIDocLinks.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Product/QORIProduct.h"

/// Gives the product one more context; E_POINTER without product.
HRESULT PrdAddContext(const QORIProduct_var& product, const QORDocLinkIdentifier& externalName);
/// Gives the product the context `context` and sets `index` to its number (from 1); E_POINTER without
/// either. A product may be its own context only as an instance, so the two must differ: E_INVALIDARG.
HRESULT PrdAddContext(const QORIProduct_var& product, const QORIProduct_var& context, int& index);
/// The number of contexts of the product; 0 without product.
int PrdGetContextCount(const QORIProduct_var& product);
/// The product of context `context` (from 1); null for a context known by its name only, one that is gone,
/// or one the product does not have.
QORIProduct_var PrdGetContext(const QORIProduct_var& product, int context);
/// The external name of context `context` (from 1); empty for a context the product does not have.
QORDocLinkIdentifier PrdGetExternalContextName(const QORIProduct_var& product, int context);
/// Files a context input under context `context` of the product and makes it stand for that context;
/// E_INVALIDARG for a context the product does not have or for anything but a context input.
HRESULT PrdAddContextInput(const QORIProduct_var& product, int context, const QORISpecObject_var& input);
/// Takes a context input out of context `context`: S_OK when it went, S_FALSE when it was not filed there,
/// E_INVALIDARG for a context the product does not have.
HRESULT PrdRemoveContextInput(const QORIProduct_var& product, int context, const QORISpecObject_var& input);
/// Takes context `context` from the product, with what is filed under it; the later contexts come one
/// number down. E_INVALIDARG for a context the product does not have.
HRESULT PrdRemoveContext(const QORIProduct_var& product, int context);
/// The context inputs filed under context `context`, in the order they were filed.
QORListValQORISpecObject_var PrdListContextInputs(const QORIProduct_var& product, int context);
/// The first root product of a document; null when it has none.
QORIProduct_var PrdGiveDocRootProduct(QORBaseUnknown* document);
