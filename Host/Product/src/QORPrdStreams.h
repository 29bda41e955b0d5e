#pragma once
// What each part of the product structure keeps of one product in its document's store, and how it finds
// again what it names once the documents it names are open. A reader refuses what it cannot take with a
// QORStreamError.

#include <cstdint>
#include <functional>

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Product/QORIProduct.h"

class QORPrdProductName;

/// The product's place: the product it stands for. Its father is the store's to write.
void PrdWritePlace(const QORIProduct_var& product, QORStreamWriter& out);
/// Puts a product read back under its father (none for a root) and records the product it stands for,
/// which is bound once it is found.
void PrdReadPlace(const QORIProduct_var& product, const QORIProduct_var& father, QORStreamReader& in);
/// Binds the product an instance stands for once it can be found, and again once the one it was bound to
/// left with its document.
void PrdFindReference(const QORIProduct_var& product);
/// Records the name of the product an instance stands for, to be found again.
void PrdNameReference(const QORIProduct_var& product);

void PrdWriteConnectors(const QORIProduct_var& product, QORStreamWriter& out);
void PrdReadConnectors(const QORIProduct_var& product, QORStreamReader& in);
/// The connector of that number (from 1) of a product, in the order they were made; null outside.
QORBaseUnknown_var PrdConnectorAt(const QORIProduct_var& product, std::uint32_t number);
/// The number of a connector among those of its product; 0 for another object.
std::uint32_t PrdConnectorNumber(const QORIProduct_var& product, const QORBaseUnknown_var& connector);

void PrdWriteContexts(const QORIProduct_var& product, QORStreamWriter& out);
void PrdReadContexts(const QORIProduct_var& product, QORStreamReader& in);
/// Finds the products of the contexts and the inputs filed under them, and gives each input its context.
void PrdFindContexts(const QORIProduct_var& product);

void PrdWritePublications(const QORIProduct_var& product, QORStreamWriter& out);
void PrdReadPublications(const QORIProduct_var& product, QORStreamReader& in);

void PrdWriteTransformation(const QORMathTransformation& transformation, QORStreamWriter& out);
QORMathTransformation PrdReadTransformation(QORStreamReader& in);
/// True when the product lives in an open document, or belongs to none.
bool PrdStillStands(const QORIProduct_var& product);
