#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"

QORIProduct_var QORZvrGetProductsFromPart(const QORIPrtPart_var& part) {
  const auto product = part ? part->GetProduct() : QORBaseUnknown_var();
  return product ? As<QORIProduct>(product) : QORIProduct_var();
}
