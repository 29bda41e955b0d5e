#pragma once
// The product that a part heads.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORIProduct.h"

/// The product that the part gives through QORIPrtPart; null for a null part.
QORIProduct_var QORZvrGetProductsFromPart(const QORIPrtPart_var& part);
/// The root products of a part document, a new list for the caller; null for no document or a document
/// without roots.
std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrGetProductsFromPart(QORDocument* document);
