// The product that a part heads.

#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"

// Looks up products from two starting points: a part is asked for its product, while a document
// yields its root objects.
QORIProduct_var QORZvrGetProductsFromPart(const QORIPrtPart_var& part) {
  const auto product = part ? part->GetProduct() : QORBaseUnknown_var();
  return product ? As<QORIProduct>(product) : QORIProduct_var();
}

// The caller owns the returned list; null means no document or no roots interface, as distinct
// from an empty list.
std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrGetProductsFromPart(QORDocument* document) {
  const auto roots = document ? As<QORIDocRoots>(document) : QORIDocRoots_var();
  if (!roots) return nullptr;
  return std::make_unique<QORListValQORBaseUnknown_var>(roots->GiveDocRoots());
}
