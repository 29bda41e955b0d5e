#pragma once
// The products of a document kept with it. A document that holds products (a part's product, an assembly's
// root product and its instances) has a product container; its store writes every product of the document
// when the document is saved: names, part numbers, properties, shape representations, positions, the places
// of instances under their fathers and the products they stand for, connectors, contexts and what is filed
// under them, publications, and reads them back when the document opens.
//
// Products point at products and elements of other documents, which need not be open. Each product has a
// number in its document that it keeps through saving and opening, so that another document names it by
// that document's identifier and that number; what such a name designates is found again whenever the
// document it lies in is open, however late it is opened, and found anew when that document was closed and
// opened again.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Host/Documents/QORIContainerStream.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORWeakRef.h"

class QORDocument;

/// The container that keeps the products of a document, and its kind.
inline constexpr const char* kPrdContainerName = "QORProductCont";
/// The type of the document of an assembly: a root product and the instances under it.
inline constexpr const char* kPrdAssemblyDocumentType = "QORAssembly";

/// A product named for good: its document's identifier and file, and its number there.
class QORPrdProductName {
 public:
  /// The name of a product of an open document; empty for a product of no document.
  static QORPrdProductName Of(const QORIProduct_var& product);
  bool IsSet() const { return !docId_.empty() && number_ > 0; }
  const std::string& GetDocId() const { return docId_; }
  /// The product, while its document is open; with `load` 1 the document is opened from its file first.
  QORIProduct_var Find(int load = 0) const;

  void Write(QORStreamWriter& out) const;
  void Read(QORStreamReader& in);

 private:
  std::string docId_;
  QORUnicodeString path_;
  std::uint32_t number_ = 0;
};

/// The store of a document's products, on its product container.
class QORPrdStore : public QORIContainerStream {
  QOR_CLASS(QORPrdStore);

 public:
  /// The store of a document, made with its product container when `make` is 1 and the document is open;
  /// null otherwise.
  static QORPrdStore* Of(QORDocument* document, int make);

  /// Writes the document's products, each root with the instances under it.
  HRESULT StreamPayload(QORStreamWriter& out) override;
  /// Reads them back; the document's roots are the products read as roots. Names of other products and
  /// elements are found once their documents are open.
  HRESULT UnstreamPayload(QORStreamReader& in) override;

  /// The number of a product of this document, given on first asking; 0 for a product of another document.
  std::uint32_t NumberOf(const QORIProduct_var& product);
  /// The product of a number; null when none lives under it.
  QORIProduct_var ProductOf(std::uint32_t number) const;

  /// Finds again what the document's products name in other documents, and in its own.
  void FindNamed();

 private:
  QORDocument* Document() const;
  /// Every product of the document: each root, then the instances under it, depth first.
  std::vector<QORIProduct_var> Products() const;
  void Keep(std::uint32_t number, const QORIProduct_var& product);
  /// From now on, every document that opens lets the store find what it names.
  void ListenToDocuments();

  std::uint32_t last_ = 0;
  std::vector<std::pair<std::uint32_t, QORWeakRef<QORIProduct>>> numbered_;
  bool listening_ = false;
};
