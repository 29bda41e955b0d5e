#pragma once
// The structure of products in a session: an assembly's product holds instances of other products (its
// components), and an instance can hold instances in turn. An instance stands for its reference product,
// which may be instantiated in several assemblies at once; a product that stands for no other is its own
// reference. A product without father is a top product.
//
//   root ── Bracket.1 ─ instance of Bracket
//        └─ Bracket.2 ─ instance of Bracket
//
// The father holds its instances and an instance holds its reference; a reference knows its instances
// without holding them.

#include "Host/Documents/QORIContainer.h"
#include "Host/Product/QORIProduct.h"

/// A new instance of `reference` named `name` under `father`; null when either is missing, or when
/// `father` is `reference` or lies under an instance of it (a product would hold itself).
QORIProduct_var PrdAddInstance(const QORIProduct_var& father, const QORIProduct_var& reference,
                               const QORUnicodeString& name);
/// The product an instance stands for; the product itself when it stands for no other; null for null.
QORIProduct_var PrdGetReferenceProduct(const QORIProduct_var& product);
/// The product that holds an instance; null for a top product.
QORIProduct_var PrdGetFatherProduct(const QORIProduct_var& product);
/// The product at the top of a product's fathers; the product itself when it has no father.
QORIProduct_var PrdGetTopProduct(const QORIProduct_var& product);
/// The name an instance was given, or a reference's part number.
QORUnicodeString PrdGetProductName(const QORIProduct_var& product);
/// The instances that a product holds, in the order they were made.
QORListValQORBaseUnknown_var PrdListComponents(const QORIProduct_var& product);
/// The number of live instances of a reference, and the one at `index` (from 1, in the order they were
/// made); null outside.
int PrdGetInstanceCount(const QORIProduct_var& reference);
QORIProduct_var PrdGetInstance(const QORIProduct_var& reference, int index);
/// The occurrence of a product under `root`: the first instance of the product's reference that lies
/// under `root` (`root` is among its fathers); null when there is none.
QORIProduct_var PrdFindOccurrence(const QORIProduct_var& product, const QORIProduct_var& root);
/// The nearest product that both products are or lie under; null when they share no top product.
QORIProduct_var PrdFindCxCtorCommonAncestor(const QORIProduct_var& first, const QORIProduct_var& second);
/// The specification container of the document a product belongs to (an instance belongs to the document
/// of its assembly); null for a product of no document.
QORIContainer_var PrdGetProductContainer(const QORIProduct_var& product);
