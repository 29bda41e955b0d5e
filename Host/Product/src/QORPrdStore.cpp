// The products of a document, kept with it.
//
// The payload: the store's format, the last number given, the count of products and each product, a root
// before the instances under it: its number, its father's number (0 for a root of the document), its name,
// whether it was made as a root, then what the product, its place, its connectors, its contexts and its
// publications keep.

#include "Host/Product/QORPrdStore.h"

#include <algorithm>
#include <cmath>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/src/QORPrdStreams.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORSession.h"
#include "Host/Runtime/QORStoredCounter.h"

// Gives the products of a document numbers, writes them as a flat list and builds the tree again
// from it. A number, together with the document's identifier and path, makes the name by which
// contexts, connectors and publications refer to a product across documents. Writing numbers the
// products first and puts a father ahead of its instances; reading depends on that order. Once the
// store listens, document events make it look again for the references and contexts of its
// products.
QOR_REGISTER(QORPrdStore).Kind(2).Extends(kPrdContainerName).Answers<QORIContainerStream>();

namespace {

/// The format written; the first one kept no publications.
constexpr std::uint32_t kStoreFormat = 2;
// A stream of format 1 has no publication block, so UnstreamPayload compares with this before it
// reads one.
constexpr std::uint32_t kFirstFormatWithPublications = 2;
/// A product takes at least its two numbers, its name's length and its root flag.
constexpr std::size_t kSmallestProduct = 4 + 4 + 4 + 1;

// The file and line reported are those of this function, so the text has to tell the cases apart.
[[noreturn]] void Refuse(const char* why) { QORThrowError<QORStreamError>(__FILE__, __LINE__, why); }

// The store is an extension of its container and is reached through the stream interface. The cast
// gives null when something else answers for that interface.
QORPrdStore* StoreOfContainer(QORContainer* container) {
  const auto stream = container ? As<QORIContainerStream>(QORBaseUnknown_var(container)) : QORIContainerStream_var();
  return stream ? dynamic_cast<QORPrdStore*>(stream.Get()) : nullptr;
}

QORDocRootsExt* RootsOf(QORDocument* document) {
  const auto roots = document ? As<QORIDocRoots>(QORBaseUnknown_var(document)) : QORIDocRoots_var();
  return roots ? dynamic_cast<QORDocRootsExt*>(roots.Get()) : nullptr;
}

// Lists a product before its components: a root with two instances, the first having a child,
// gives root, first, child, second. UnstreamPayload needs the father first. The search in the list
// keeps a product from being listed twice and ends the recursion if the structure loops.
void AddSubtree(const QORIProduct_var& product, std::vector<QORIProduct_var>& products) {
  if (!product || std::find(products.begin(), products.end(), product) != products.end()) return;
  products.push_back(product);
  for (const QORBaseUnknown_var& component : PrdListComponents(product))
    AddSubtree(As<QORIProduct>(component), products);
}

}  // namespace

// Names of products.

QORPrdProductName QORPrdProductName::Of(const QORIProduct_var& product) {
  QORPrdProductName name;
  const auto* made = product ? dynamic_cast<QORProduct*>(product->Identity()) : nullptr;
  auto* document = made ? dynamic_cast<QORDocument*>(made->GetDocument()) : nullptr;
  // Naming a product may add a store to its document, because a number can only come from one.
  QORPrdStore* store = QORPrdStore::Of(document, 1);
  if (!store) return name;
  name.number_ = store->NumberOf(product);
  // The other parts are filled in after the number is known, so a name is either whole or left as
  // it was made.
  if (!name.number_) return name;
  name.docId_ = document->GetDocId();
  name.path_ = document->StorageName();
  return name;
}

QORIProduct_var QORPrdProductName::Find(int load) const {
  if (!IsSet()) return {};
  QORDocument_var document = QORDocumentServices::FindDocument(docId_);
  if (!document && load == 1 && !path_.IsEmpty()) {
    QORDocument_var opened;
    // The file at that path may hold another document by now, in which the same number would mean
    // another product. The identifier has to match before the document is used.
    if (SUCCEEDED(QORDocumentServices::OpenDocument(path_, nullptr, 1, opened)) && opened->GetDocId() == docId_)
      document = opened;
  }
  // Looking a product up does not make a store: a document without one has given no numbers.
  QORPrdStore* store = QORPrdStore::Of(document.Get(), 0);
  return store ? store->ProductOf(number_) : QORIProduct_var();
}

void QORPrdProductName::Write(QORStreamWriter& out) const {
  out.WriteText(docId_);
  out.WriteText(path_);
  out.WriteU32(number_);
}

void QORPrdProductName::Read(QORStreamReader& in) {
  docId_ = in.ReadText();
  path_ = in.ReadUnicode();
  number_ = in.ReadU32();
  // The identifier and the number are set together or not at all: an empty identifier with number
  // 7 is refused, and so is an identifier with number 0. The path is not checked, as it serves
  // only to open the document.
  if (docId_.empty() != (number_ == 0)) Refuse("a product named by half a name");
}

// The store.

QORPrdStore* QORPrdStore::Of(QORDocument* document, int make) {
  if (!document) return nullptr;
  QORContainer_var container = document->Container(kPrdContainerName);
  if (!container && make && document->IsOpen()) {
    container = QORDocumentServices::MakeContainer(kPrdContainerName, kPrdContainerName);
    if (FAILED(document->AddContainer(container))) return nullptr;
  }
  QORPrdStore* store = StoreOfContainer(container.Get());
  // While a document is not open yet, listening is left to UnstreamPayload, which starts it after
  // the last product is read.
  if (store && document->IsOpen()) store->ListenToDocuments();
  return store;
}

QORDocument* QORPrdStore::Document() const {
  const auto* container = dynamic_cast<QORContainer*>(Identity());
  return container ? container->Document() : nullptr;
}

// The session holds the container weakly: once the container is gone, it is not called.
void QORPrdStore::ListenToDocuments() {
  if (listening_) return;
  listening_ = true;
  auto* container = dynamic_cast<QORContainer*>(Identity());
  GetDefaultCallbackManager(QORSession::GetPtrSession())
      ->AddCallback(QORSession::kDocumentEvent, Identity(), [container](auto...) {
        // The store is looked up from its container at each event, and nothing happens if the
        // container no longer has one.
        if (QORPrdStore* store = StoreOfContainer(container)) store->FindNamed();
      });
}

std::vector<QORIProduct_var> QORPrdStore::Products() const {
  std::vector<QORIProduct_var> products;
  if (QORDocRootsExt* roots = RootsOf(Document()))
    for (const QORBaseUnknown_var& root : roots->GiveDocRoots()) AddSubtree(As<QORIProduct>(root), products);
  return products;
}

// Returns the product's number and gives it one if it has none. A product of another document, or
// one that is no QORProduct, gets 0, which stands for no number throughout the store.
std::uint32_t QORPrdStore::NumberOf(const QORIProduct_var& product) {
  const auto* made = product ? dynamic_cast<QORProduct*>(product->Identity()) : nullptr;
  if (!made || !Document() || made->GetDocument() != Document()) return 0;
  for (const auto& [number, kept] : numbered_)
    if (kept.Get() == product) return number;
  Keep(++last_, product);
  return last_;
}

// Gives null both for a number never given and for one whose product is gone.
QORIProduct_var QORPrdStore::ProductOf(std::uint32_t number) const {
  for (const auto& [kept, product] : numbered_)
    if (kept == number) return product.Get();
  return {};
}

// Entries of dead products are dropped, but their numbers are not given again, since last_ is not
// lowered. If product 3 is gone and last_ is 5, the next product gets 6, and an old name with
// number 3 finds nothing instead of a different product.
void QORPrdStore::Keep(std::uint32_t number, const QORIProduct_var& product) {
  std::erase_if(numbered_, [](const auto& entry) { return !entry.second.IsAlive(); });
  numbered_.emplace_back(number, QORWeakRef<QORIProduct>(product));
}

HRESULT QORPrdStore::StreamPayload(QORStreamWriter& out) {
  std::vector<QORIProduct_var> products = Products();
  std::erase_if(products,
                [](const QORIProduct_var& product) { return !dynamic_cast<QORProduct*>(product->Identity()); });
  // Numbers first: a product names its father by its number.
  for (const QORIProduct_var& product : products) NumberOf(product);
  out.WriteU32(kStoreFormat);
  // Written after the numbering above, which may have raised it. An earlier value could be lower
  // than a number that follows, and the reader would refuse that product.
  out.WriteU32(last_);
  out.WriteU32(static_cast<std::uint32_t>(products.size()));
  QORDocRootsExt* roots = RootsOf(Document());
  for (const QORIProduct_var& product : products) {
    auto* made = dynamic_cast<QORProduct*>(product->Identity());
    const QORIProduct_var father = PrdGetFatherProduct(product);
    const bool isRoot = roots && roots->GiveDocRoots().Locate(QORBaseUnknown_var(product)) > 0;
    out.WriteU32(NumberOf(product));
    // A root of the document is written with 0 even if it has a father, which makes the reader add
    // it as a root again.
    out.WriteU32(isRoot || !father ? 0 : NumberOf(father));
    out.WriteText(made->GetName());
    out.WriteU8(made->IsRoot() ? 1 : 0);
    // The blocks carry no tags or lengths of their own here, so their order has to match the reads
    // in UnstreamPayload.
    made->Write(out);
    PrdWritePlace(product, out);
    PrdWriteConnectors(product, out);
    PrdWriteContexts(product, out);
    PrdWritePublications(product, out);
  }
  return S_OK;
}

HRESULT QORPrdStore::UnstreamPayload(QORStreamReader& in) {
  QORDocument* document = Document();
  QORDocRootsExt* roots = RootsOf(document);
  // Without the document's list of roots there is nowhere to put the products, so nothing is read.
  if (!roots) return E_FAIL;
  const std::uint32_t format = in.ReadU32();
  if (format == 0 || format > kStoreFormat)
    Refuse("the products of the document are of a format this version does not read");
  // Products made later are numbered on from the last number.
  const std::uint32_t last = in.ReadU32();
  if (!QORStoredCounterInRange(last)) Refuse("the last product number of the document is out of its range");
  last_ = last;
  const std::uint32_t count = in.ReadCount(kSmallestProduct);
  for (std::uint32_t index = 0; index < count; ++index) {
    const std::uint32_t number = in.ReadU32();
    const std::uint32_t fatherNumber = in.ReadU32();
    // With a last number of 5, a product numbered 6 is refused, and so is a second product
    // numbered 3. Otherwise a number given later could meet one already in use.
    if (number == 0 || number > last_ || ProductOf(number))
      Refuse("a product of the document has no number of its own");
    const QORIProduct_var father = fatherNumber ? ProductOf(fatherNumber) : QORIProduct_var();
    // A father is looked up among the products already read, so the order of the stream is checked
    // here as well.
    if (fatherNumber && !father) Refuse("an instance of the document comes before its father");
    const QORUnicodeString name = in.ReadUnicode();
    const int root = in.ReadU8() ? 1 : 0;
    const QORProduct_var made = QORMake<QORProduct>(name, document, root);
    const QORIProduct_var product = As<QORIProduct>(made);
    made->Read(in);
    // Only a product without a father becomes a root of the document; the others are placed under
    // their father by the next call.
    if (!father) roots->AddRoot(product.Get());
    PrdReadPlace(product, father, in);
    PrdReadConnectors(product, in);
    PrdReadContexts(product, in);
    if (format >= kFirstFormatWithPublications) PrdReadPublications(product, in);
    // From here on the product is found by its number, in time for the instances that follow and
    // name it as their father.
    Keep(number, product);
  }
  // Left-over bytes mean that some block was read with another layout than it was written with.
  if (!in.AtEnd()) Refuse("bytes follow the last product of the document");
  ListenToDocuments();
  return S_OK;
}

// Runs on document events, when a document that holds a missing reference or context may have
// become available.
void QORPrdStore::FindNamed() {
  for (const QORIProduct_var& product : Products()) {
    PrdFindReference(product);
    PrdFindContexts(product);
  }
}

// Shared pieces.

void PrdWriteTransformation(const QORMathTransformation& transformation, QORStreamWriter& out) {
  double coefficients[12];
  transformation.GetCoef(coefficients);
  for (const double coefficient : coefficients) out.WriteDouble(coefficient);
}

// Reads the twelve coefficients in the order GetCoef gave them. An infinite or undefined one is
// refused here, before it can reach the comparisons and products made with the position.
QORMathTransformation PrdReadTransformation(QORStreamReader& in) {
  double coefficients[12];
  for (double& coefficient : coefficients) {
    coefficient = in.ReadDouble();
    if (!std::isfinite(coefficient)) Refuse("a position that is not a number");
  }
  return QORMathTransformation(coefficients);
}

// Answers true for null and for products of another class, as only a QORProduct can tell that it
// no longer stands. Callers that need a product test for null themselves.
bool PrdStillStands(const QORIProduct_var& product) {
  const auto* made = product ? dynamic_cast<QORProduct*>(product->Identity()) : nullptr;
  return !made || made->Stands();
}
