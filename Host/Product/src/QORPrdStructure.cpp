// The product structure of a session: instances, references, fathers and the common ancestor of occurrences.

#include "Host/Product/QORPrdStructure.h"

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/src/QORPrdStreams.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

/// Where a product stands among others, kept as an attachment of the product.
class QORPrdPlace : public QORBaseUnknown {
  // The strong links run downwards and to the reference (components, reference), the weak ones
  // upwards and to the instances (father, instances). A strong link both ways would keep father
  // and component alive for each other.
  QOR_CLASS(QORPrdPlace);

 public:
  // An instance keeps its reference loaded; the reference knows its instances only weakly. A reference of
  // another document is found again by its name once that document is open.
  QORIProduct_var reference;
  QORPrdProductName referenceName;
  QORWeakRef<QORIProduct> father;
  std::vector<QORIProduct_var> components;
  std::vector<QORWeakRef<QORIProduct>> instances;
};

// The address serves as the attachment key, not the value, so this constant has to stay a single
// object of its own.
const char kPlaceKey = 0;

// Without make, a product that has no place yet yields null, so callers that only read leave the
// product untouched. Callers that link products pass true. The returned pointer owns nothing.
QORPrdPlace* PlaceOf(const QORIProduct_var& product, bool make) {
  if (!product) return nullptr;
  auto* place = static_cast<QORPrdPlace*>(product->GetAttachment(&kPlaceKey));
  if (!place && make) {
    const auto made = QORMake<QORPrdPlace>();
    product->SetAttachment(&kPlaceKey, made.Get());
    place = made.Get();
  }
  return place;
}

// Dead weak references are skipped here but stay in the stored list, so counts and indexes must
// come from this result and not from the list's size.
std::vector<QORIProduct_var> LiveInstances(const QORIProduct_var& reference) {
  std::vector<QORIProduct_var> live;
  if (const QORPrdPlace* place = PlaceOf(reference, false))
    for (const auto& instance : place->instances)
      if (instance.IsAlive()) live.push_back(instance.Get());
  return live;
}

/// The product and its fathers up to the top, the product first.
std::vector<QORIProduct_var> Chain(const QORIProduct_var& product) {
  // A bolt under a wheel under a car gives bolt, wheel, car; a null product gives an empty chain.
  // The loop ends only at a product without father, so the father links must not form a ring.
  std::vector<QORIProduct_var> chain;
  for (QORIProduct_var current = product; current; current = PrdGetFatherProduct(current)) chain.push_back(current);
  return chain;
}

bool LiesUnder(const QORIProduct_var& product, const QORIProduct_var& root) {
  // The walk starts at the father, so a product does not lie under itself.
  for (const QORIProduct_var& father : Chain(PrdGetFatherProduct(product)))
    if (father == root) return true;
  return false;
}

}  // namespace

QOR_REGISTER(QORPrdPlace);

QORIProduct_var PrdAddInstance(const QORIProduct_var& father, const QORIProduct_var& reference,
                               const QORUnicodeString& name) {
  if (!father || !reference) return {};
  // An instance passed as the reference is replaced by the product it stands for, so the new
  // instance is counted with its siblings under one reference.
  const QORIProduct_var referenced = PrdGetReferenceProduct(reference);
  // The father and the products above it are compared by reference. If B stands in A, adding A
  // under B walks B, then A, finds A's own reference and returns null, since A would otherwise
  // contain itself.
  for (const QORIProduct_var& holder : Chain(father))
    if (PrdGetReferenceProduct(holder) == referenced) return {};
  // The instance belongs to the father's document, not the reference's, and is made with root 0.
  const auto* owner = dynamic_cast<QORProduct*>(father->Identity());
  const QORProduct_var made = QORMake<QORProduct>(name, owner ? owner->GetDocument() : nullptr, 0);
  const QORIProduct_var instance = As<QORIProduct>(made);
  QORPrdPlace* place = PlaceOf(instance, true);
  place->reference = referenced;
  // The name is taken along with the link, so that the reference can be found again after its
  // document has been closed and reopened.
  place->referenceName = QORPrdProductName::Of(referenced);
  place->father = QORWeakRef<QORIProduct>(father);
  // The father's list is the strong link that keeps the instance; the reference's list below only
  // lets it be counted and found.
  PlaceOf(father, true)->components.push_back(instance);
  PlaceOf(referenced, true)->instances.emplace_back(instance);
  return instance;
}

QORIProduct_var PrdGetReferenceProduct(const QORIProduct_var& product) {
  // The link is refreshed first, because it may be unbound after reading or point to a product
  // whose document has closed.
  PrdFindReference(product);
  const QORPrdPlace* place = PlaceOf(product, false);
  // A product that is no instance, or whose reference was never found, stands for itself. The
  // result is therefore null only for a null product, and two products can be compared by their
  // references.
  return place && place->reference ? place->reference : product;
}

QORIProduct_var PrdGetFatherProduct(const QORIProduct_var& product) {
  const QORPrdPlace* place = PlaceOf(product, false);
  return place ? place->father.Get() : QORIProduct_var();
}

QORIProduct_var PrdGetTopProduct(const QORIProduct_var& product) {
  const std::vector<QORIProduct_var> chain = Chain(product);
  // A product without father is its own top.
  return chain.empty() ? QORIProduct_var() : chain.back();
}

QORUnicodeString PrdGetProductName(const QORIProduct_var& product) {
  if (!product) return {};
  // An instance has a name of its own, apart from its part number; other implementations of the
  // interface are known here by part number only.
  if (const auto* made = dynamic_cast<QORProduct*>(product->Identity())) return made->GetName();
  QORUnicodeString partNumber;
  product->GetPartNumber(partNumber);
  return partNumber;
}

QORListValQORBaseUnknown_var PrdListComponents(const QORIProduct_var& product) {
  QORListValQORBaseUnknown_var components;
  if (const QORPrdPlace* place = PlaceOf(product, false))
    for (const QORIProduct_var& component : place->components) components.Append(QORBaseUnknown_var(component));
  return components;
}

int PrdGetInstanceCount(const QORIProduct_var& reference) { return static_cast<int>(LiveInstances(reference).size()); }

QORIProduct_var PrdGetInstance(const QORIProduct_var& reference, int index) {
  const std::vector<QORIProduct_var> live = LiveInstances(reference);
  // Indexes run from 1 over the living instances. With A, B and C of which B has died, index 2
  // gives C and index 3 gives null, so an index must not be kept across changes.
  if (index < 1 || index > static_cast<int>(live.size())) return {};
  return live[static_cast<size_t>(index - 1)];
}

QORIProduct_var PrdFindOccurrence(const QORIProduct_var& product, const QORIProduct_var& root) {
  if (!product || !root) return {};
  // The search goes through the reference, so any instance of it serves as product. With several
  // under the root, the first in the reference's list wins.
  for (const QORIProduct_var& instance : LiveInstances(PrdGetReferenceProduct(product)))
    if (LiesUnder(instance, root)) return instance;
  return {};
}

QORIProduct_var PrdFindCxCtorCommonAncestor(const QORIProduct_var& first, const QORIProduct_var& second) {
  // The first product's chain is walked upwards from itself, so the first match is the lowest
  // common one. For a bolt under a wheel under a car and a seat under the same car, the candidates
  // are bolt, wheel, car, and car is returned. If second lies under first, first itself is the
  // answer.
  const std::vector<QORIProduct_var> others = Chain(second);
  for (const QORIProduct_var& candidate : Chain(first))
    for (const QORIProduct_var& other : others)
      if (candidate == other) return candidate;
  return {};
}

QORIContainer_var PrdGetProductContainer(const QORIProduct_var& product) {
  const auto* made = product ? dynamic_cast<QORProduct*>(product->Identity()) : nullptr;
  auto* document = made ? dynamic_cast<QORDocument*>(made->GetDocument()) : nullptr;
  QORIContainer_var container;
  // Null covers a product of another class, one without document and a document that gives no
  // container.
  if (!document || FAILED(document->GetSpecContainer(container))) return {};
  return container;
}

void PrdWritePlace(const QORIProduct_var& product, QORStreamWriter& out) {
  QORPrdPlace* place = PlaceOf(product, false);
  // A reference that lives is named as it now stands: it may have been saved under a new file since.
  if (place && place->reference && PrdStillStands(place->reference)) {
    const QORPrdProductName name = QORPrdProductName::Of(place->reference);
    // A name that could not be formed must not overwrite the stored one, which is then written out
    // again unchanged.
    if (name.IsSet()) place->referenceName = name;
  }
  (place ? place->referenceName : QORPrdProductName()).Write(out);
}

void PrdReadPlace(const QORIProduct_var& product, const QORIProduct_var& father, QORStreamReader& in) {
  QORPrdProductName name;
  // The name is read for roots too, because PrdWritePlace writes one for them, and the stream has
  // to be moved past it.
  name.Read(in);
  if (!father && name.IsSet())
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a root of the document is an instance");
  if (!father) return;
  QORPrdPlace* place = PlaceOf(product, true);
  place->father = QORWeakRef<QORIProduct>(father);
  // Only the name is recorded; the reference learns of this instance when PrdFindReference binds
  // it.
  place->referenceName = name;
  // Components are appended as they are read, so the reading order becomes the order of
  // PrdListComponents.
  PlaceOf(father, true)->components.push_back(product);
}

void PrdFindReference(const QORIProduct_var& product) {
  QORPrdPlace* place = PlaceOf(product, false);
  // Nothing is searched for a product without a recorded name or with a link that still stands,
  // which keeps the frequent calls from PrdGetReferenceProduct short.
  if (!place || !place->referenceName.IsSet() || (place->reference && PrdStillStands(place->reference))) return;
  const QORIProduct_var found = place->referenceName.Find();
  if (!found || found == product || found == place->reference) return;
  // A stored name may lead to a product the instance lies under: bound, the product would hold itself.
  const QORIProduct_var referenced = PrdGetReferenceProduct(found);
  for (const QORIProduct_var& holder : Chain(PrdGetFatherProduct(product)))
    if (PrdGetReferenceProduct(holder) == referenced) return;
  // The instance leaves the former reference's list before it joins the new one; otherwise both
  // would count it.
  if (QORPrdPlace* former = PlaceOf(place->reference, false))
    std::erase_if(former->instances, [&](const auto& instance) { return instance.Get() == product; });
  place->reference = found;
  PlaceOf(found, true)->instances.emplace_back(product);
}
