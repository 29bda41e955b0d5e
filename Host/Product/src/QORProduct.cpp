// Products, their factory and the roots of documents.

#include "Host/Product/QORProduct.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORPropertyStream.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORPrdContextInput.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/src/QORPrdStreams.h"
#include "Host/Runtime/QORCallbackManager.h"

// Keeps a product's part number, properties, shape representations and position, writes and reads
// them, and makes new products for a document. A position is held relative to the father, and the
// absolute one is worked out through the father links of the product structure. A representation
// is held weakly together with a target by which it can be found again. Write and Read must handle
// the same fields in the same order. The factory, reached from a container, enters a new product
// in the document's roots and then in its store.
QOR_REGISTER(QORProduct)
    .Base("QORModelEvents")
    .Answers<QORIProduct, QORIProductInSession, QORIProperty, QORIMovable, QORIModelEvents, QORIModelFather>();
// Every container makes the products of its document, and every document lists them.
QOR_REGISTER(QORAsmPiecesFactoryExt).Kind(2).Extends("QORContainer").Answers<QORIAsmPiecesFactory>();
QOR_REGISTER(QORDocRootsExt).Kind(2).Extends("QORDocument").Answers<QORIDocRoots>();

// The name also serves as the first part number. The constructor notes whether there was a
// document at all, so that Stands can tell a product that never had one from a product whose
// document is gone.
QORProduct::QORProduct(const QORUnicodeString& name, QORBaseUnknown* document, int root)
    : name_(name), partNumber_(name), document_(document), inDocument_(document != nullptr), root_(root) {}

bool QORProduct::Stands() const {
  if (!inDocument_) return true;
  const auto* document = dynamic_cast<QORDocument*>(document_.GetRaw());
  // A document that no longer exists counts like a closed one.
  return document && document->IsOpen();
}

HRESULT QORProduct::GetPartNumber(QORUnicodeString& partNumber) {
  partNumber = partNumber_;
  return S_OK;
}

HRESULT QORProduct::SetPartNumber(const QORUnicodeString& partNumber) {
  if (partNumber.IsEmpty()) return E_INVALIDARG;
  partNumber_ = partNumber;
  return S_OK;
}

// The pointer leads into the vector and is good only until a representation is added or removed.
QORProduct::Representation* QORProduct::Find(const QORUnicodeString& name) {
  for (Representation& representation : representations_)
    if (representation.name == name) return &representation;
  return nullptr;
}

HRESULT QORProduct::ListShapeRepresentations(QORListValQORUnicodeString& names, int) {
  names.RemoveAll();
  for (const Representation& representation : representations_) names.Append(representation.name);
  return S_OK;
}

HRESULT QORProduct::AddShapeRepresentation(QORBaseUnknown* linkable, const QORUnicodeString& name, int) {
  if (!linkable) return E_INVALIDARG;
  // Names have to be unique, since lookup, activation and removal go by name alone; Read refuses
  // duplicates as well.
  if (Find(name)) return E_FAIL;
  representations_.push_back({name, QORBaseUnknown_WR(linkable), {}});
  // The target is bound besides the weak reference, so that the object can still be named and
  // found once the reference is empty.
  representations_.back().target.Bind(linkable);
  return S_OK;
}

HRESULT QORProduct::RemoveShapeRepresentation(const QORUnicodeString& name, int) {
  const auto removed = std::erase_if(representations_,
                                     [&](const Representation& representation) { return representation.name == name; });
  // S_FALSE is a success code, so SUCCEEDED does not tell whether something was removed.
  if (!removed) return S_FALSE;
  // Only the flag is cleared. The text in active_ stays and means nothing until the flag is set
  // again.
  if (hasActive_ && active_ == name) hasActive_ = false;
  return S_OK;
}

HRESULT QORProduct::GetShapeRepresentation(QORBaseUnknown_var& object, const QORUnicodeString* name, int) {
  object = nullptr;
  Representation* representation = nullptr;
  // A given name is decisive: if it is unknown the call fails and does not fall back to the active
  // representation.
  if (name)
    representation = Find(*name);
  else if (hasActive_)
    representation = Find(active_);
  if (!representation) return E_FAIL;
  // The weak reference is tried first and the stored target only when it is empty; what the target
  // finds is remembered for the next call.
  object = representation->object.Get();
  if (!object && SUCCEEDED(representation->target.Find(QORBaseUnknown::IID(), object, 0)))
    representation->object = QORBaseUnknown_WR(object.Get());
  return object ? S_OK : E_FAIL;
}

HRESULT QORProduct::ActivateShapeRepresentation(const QORUnicodeString& name) {
  // The active name must belong to a listed representation, because Read refuses a stream where it
  // does not.
  if (!Find(name)) return E_FAIL;
  active_ = name;
  hasActive_ = true;
  return S_OK;
}

HRESULT QORProduct::GetActiveShapeRepresentationName(QORUnicodeString& name) {
  if (!hasActive_) return E_FAIL;
  name = active_;
  return S_OK;
}

HRESULT QORProduct::ShapeRepresentationsChanged(int added, int) {
  // Adding alone activates nothing; this call makes the first representation active, and only when
  // none is. A choice already made is kept.
  if (added && !hasActive_ && !representations_.empty()) {
    active_ = representations_.front().name;
    hasActive_ = true;
  }
  return S_OK;
}

HRESULT QORProduct::SetProperty(const char* name, const QORPropertyValue& value, int) {
  if (!name || !*name) return E_INVALIDARG;
  // An existing property keeps its place in the list and only its value changes, so the order of
  // listing and writing is stable.
  for (Property& property : properties_)
    if (property.name == name) {
      property.value = value;
      return S_OK;
    }
  properties_.push_back({name, value});
  return S_OK;
}

HRESULT QORProduct::GetProperty(const char* name, QORPropertyValue& value) {
  // A null name matches nothing and ends in E_FAIL, with value left as it was.
  for (const Property& property : properties_)
    if (name && property.name == name) {
      value = property.value;
      return S_OK;
    }
  return E_FAIL;
}

int QORProduct::HasProperty(const char* name) {
  QORPropertyValue value;
  return SUCCEEDED(GetProperty(name, value)) ? 1 : 0;
}

HRESULT QORProduct::RemoveProperty(const char* name) {
  return std::erase_if(properties_, [&](const Property& property) { return name && property.name == name; }) ? S_OK
                                                                                                             : S_FALSE;
}

QORList<QORString> QORProduct::ListProperties() {
  QORList<QORString> names;
  for (const Property& property : properties_) names.Append(QORString(property.name));
  return names;
}

HRESULT QORProduct::GetAbsPosition(QORMathTransformation& position) {
  // For a product without father, or with one that cannot be moved or placed, its own position is
  // the result.
  position = position_;
  const QORIProduct_var father = PrdGetFatherProduct(As<QORIProduct>(QORBaseUnknown_var(this)));
  const auto placed = father ? As<QORIMovable>(father) : QORIMovable_var();
  QORMathTransformation fatherPosition;
  // The father's call climbs to the top in the same way, so the product runs from the top down.
  // With plain shifts, a father at x = 10 and a product at 5 give 15. The order of the factors
  // matters as soon as rotations are involved.
  if (placed && SUCCEEDED(placed->GetAbsPosition(fatherPosition))) position = fatherPosition * position_;
  return S_OK;
}

HRESULT QORProduct::GetRelativePosition(QORMathTransformation& position, const QORIMovable_var& reference, int mode) {
  if (!reference) return E_POINTER;
  if (mode != 1) return E_INVALIDARG;
  QORMathTransformation own, theirs, inverse;
  if (FAILED(GetAbsPosition(own)) || FAILED(reference->GetAbsPosition(theirs))) return E_FAIL;
  // A reference position that cannot be inverted has no frame to express the other in.
  if (!theirs.Inverse(inverse)) return E_FAIL;
  // With plain shifts, an own x of 15 and a reference at 10 give -10 + 15 = 5.
  position = inverse * own;
  return S_OK;
}

HRESULT QORProduct::SetPosition(const QORMathTransformation& position) {
  position_ = position;
  // The position is stored before the event goes out, so listeners that ask for it get the new
  // one.
  TellMoved(As<QORIProduct>(QORBaseUnknown_var(this)));
  return S_OK;
}

void QORProduct::TellMoved(const QORIProduct_var& product) {
  // The components are told after their father and down through all levels, because their absolute
  // positions change although their own position_ does not.
  GetDefaultCallbackManager(product.Get())->DispatchCallbacks(kQORMovedEvent, product.Get());
  for (const QORBaseUnknown_var& component : PrdListComponents(product)) TellMoved(As<QORIProduct>(component));
}

void QORProduct::Write(QORStreamWriter& out) {
  out.WriteText(partNumber_);
  out.WriteU32(static_cast<std::uint32_t>(properties_.size()));
  for (const Property& property : properties_) {
    out.WriteText(property.name);
    QORPropertyStream::Write(out, property.value);
  }
  out.WriteU32(static_cast<std::uint32_t>(representations_.size()));
  for (Representation& representation : representations_) {
    // A representation found again since it was read is named as it now stands.
    if (const QORBaseUnknown_var object = representation.object.Get()) representation.target.Bind(object.Get());
    out.WriteText(representation.name);
    representation.target.Write(out);
  }
  // Flag and name are both written even when nothing is active, so that the layout does not depend
  // on the state.
  out.WriteU8(hasActive_ ? 1 : 0);
  out.WriteText(active_);
  PrdWriteTransformation(position_, out);
}

void QORProduct::Read(QORStreamReader& in) {
  partNumber_ = in.ReadUnicode();
  // A property takes at least its name's length and its tag; a representation its name and its target.
  for (std::uint32_t count = in.ReadCount(5), index = 0; index < count; ++index) {
    std::string name = in.ReadText();
    QORPropertyValue value = QORPropertyStream::Read(in, "a product property of unknown kind");
    // SetProperty refuses an empty name too, so such a property could not have been set through
    // it.
    if (name.empty()) QORThrowError<QORStreamError>(__FILE__, __LINE__, "a product property without name");
    properties_.push_back({std::move(name), std::move(value)});
  }
  for (std::uint32_t count = in.ReadCount(4 + 4 + 4 + 4 + 8), index = 0; index < count; ++index) {
    Representation representation;
    representation.name = in.ReadUnicode();
    representation.target.Read(in);
    // The check comes before the insertion; afterwards the new entry would find itself.
    if (Find(representation.name))
      QORThrowError<QORStreamError>(__FILE__, __LINE__, "two shape representations of one name");
    representations_.push_back(std::move(representation));
  }
  hasActive_ = in.ReadU8() != 0;
  active_ = in.ReadUnicode();
  // The name is checked only when the flag is set, since after a removal the stream may carry the
  // name of a representation that is gone.
  if (hasActive_ && !Find(active_))
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "an active shape representation that the product lacks");
  position_ = PrdReadTransformation(in);
}

QORIProduct_var QORAsmPiecesFactoryExt::CreateProduct(const QORUnicodeString& name, int flag) {
  // The extension has no document of its own; it asks the container it extends.
  const auto linkable = As<QORILinkableObject>(GetImpl(0));
  QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return {};
  // Any flag other than 0 becomes 1, the mark of a root.
  QORProduct_var product = QORMake<QORProduct>(name, document.Get(), flag ? 1 : 0);
  const auto roots = As<QORIDocRoots>(document);
  auto* kept = roots ? dynamic_cast<QORDocRootsExt*>(roots.Get()) : nullptr;
  if (!kept) return {};
  // The product is listed among the roots whatever the flag says.
  kept->AddRoot(product.Get());
  // From now on the document keeps its products.
  if (QORPrdStore* store = QORPrdStore::Of(document.Get(), 1)) store->NumberOf(As<QORIProduct>(product));
  return As<QORIProduct>(product);
}

QORISpecObject_var QORAsmPiecesFactoryExt::CreateContextInput() {
  const auto container = As<QORIContainer>(GetImpl(0));
  // The start-up is looked up in the container where the new input is to be made; without
  // container or start-up the result is null.
  const QORISpecObject_var startUp =
      container ? FindStartUp(QORISpecObject::InterfaceName(), kPrdContextInputType, kPrdContextInputType, container)
                : QORISpecObject_var();
  return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
}

void QORDocRootsExt::AddRoot(QORBaseUnknown* root) {
  if (root) roots_.Append(QORBaseUnknown_var(root));
}
