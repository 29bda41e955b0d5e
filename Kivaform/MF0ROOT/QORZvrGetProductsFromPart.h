#pragma once
// The product that a part heads.

#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Product/QORIProduct.h"

/// The product that the part gives through QORIPrtPart; null for a null part.
QORIProduct_var QORZvrGetProductsFromPart(const QORIPrtPart_var& part);
