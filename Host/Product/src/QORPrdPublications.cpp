// The publications of a product: publishing, finding and unpublishing, and their stream.

#include "Host/Product/QORPrdPublications.h"

#include <algorithm>
#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Product/src/QORPrdStreams.h"

// Keeps the named publications of a product and carries them through its stream. In the session a
// publication refers to its object directly; Write has Name turn that into a connector number or
// an element target, and Find goes the other way after Read, when the publication is first asked
// for. What can be named neither way stays transient and is left out of the stream. The free
// functions reach the list through the product's interface, to stream it, to count it or to search
// the open documents for publications of an object.
QOR_REGISTER(QORPrdPublicationsExt).Kind(2).Extends("QORProduct").Answers<QORIPrdPublications>();
QOR_REGISTER(QORPrdPublication).Answers<QORIPrdPublication, QORIObjectCacheAccess>();

// S_FALSE still passes a SUCCEEDED test, so a caller has to compare with S_OK or look at the
// object to learn that there is none.
HRESULT QORPrdPublication::GetCachedObject(QORBaseUnknown_var& object, int, int) {
  object = object_;
  return object_ ? S_OK : S_FALSE;
}

// Makes a new publication object on each call, so two results for one name are not the same
// object. A known name whose object is not found still gives a publication, one without an object;
// null means that the name is unknown.
QORIPrdPublication_var QORPrdPublicationsExt::GetPublication(const QORUnicodeString& name) {
  for (Publication& publication : publications_)
    if (publication.name == name) {
      Find(publication);
      return As<QORIPrdPublication>(QORMake<QORPrdPublication>(publication.name, publication.object));
    }
  return {};
}

HRESULT QORPrdPublicationsExt::Publish(const QORUnicodeString& name, const QORBaseUnknown_var& object) {
  if (name.IsEmpty() || !object) return E_INVALIDARG;
  for (Publication& publication : publications_)
    if (publication.name == name) {
      publication.object = object;
      // The stored name of the former object no longer applies. As transient it is ignored by
      // Find, and Name works out a new one at the next Write.
      publication.kind = Kind::Transient;
      return S_OK;
    }
  publications_.push_back({name, object, Kind::Transient, {}, {}, 0});
  return S_OK;
}

HRESULT QORPrdPublicationsExt::Unpublish(const QORUnicodeString& name) {
  return std::erase_if(publications_, [&](const Publication& publication) { return publication.name == name; })
             ? S_OK
             : S_FALSE;
}

// Appends to both lists without clearing them. One object goes in for each name, null when it is
// not found, so that a name and its object share an index.
HRESULT QORPrdPublicationsExt::ListPublications(QORListValQORUnicodeString& names,
                                                QORListValQORBaseUnknown_var& objects) {
  for (Publication& publication : publications_) {
    Find(publication);
    names.Append(publication.name);
    objects.Append(publication.object);
  }
  return S_OK;
}

// Works out the stored form from the live object, and has to run before the kind is read for
// writing. Without an object it returns early and keeps the form that was read.
void QORPrdPublicationsExt::Name(Publication& publication) {
  const QORBaseUnknown_var& object = publication.object;
  if (!object) return;
  // Starting from transient means that the early returns below leave the publication out of the
  // stream.
  publication.kind = Kind::Transient;
  if (auto* connector = dynamic_cast<QORProductConnector*>(object->Identity())) {
    publication.product = QORPrdProductName::Of(connector->GetProduct());
    publication.connector = PrdConnectorNumber(connector->GetProduct(), object);
    if (publication.product.IsSet() && publication.connector) publication.kind = Kind::Connector;
    // A connector that cannot be named stays transient; it is not tried as an element.
    return;
  }
  const auto linkable = As<QORILinkableObject>(object);
  // An element can be found again only through its document and its persistent identifier, so one
  // that lacks either is not kept.
  if (!linkable || !linkable->GetDocument() || linkable->GetPersistentIdentifier().empty()) return;
  publication.element.Bind(object.Get());
  publication.kind = Kind::Element;
}

// A failed search leaves the object empty and the kind unchanged, so each later call tries again,
// for instance once the other document has been opened.
void QORPrdPublicationsExt::Find(Publication& publication) {
  if (publication.object || publication.kind == Kind::Transient) return;
  if (publication.kind == Kind::Connector) {
    publication.object = PrdConnectorAt(publication.product.Find(), publication.connector);
    return;
  }
  QORBaseUnknown_var found;
  if (SUCCEEDED(publication.element.Find(QORBaseUnknown::IID(), found, 0))) publication.object = found;
}

// Runs in two passes, because the count comes first in the stream and is known only after Name has
// settled which publications can be kept.
void QORPrdPublicationsExt::Write(QORStreamWriter& out) {
  std::vector<Publication*> kept;
  for (Publication& publication : publications_) {
    // One that was read back but not found again is kept as it was read.
    if (publication.object) Name(publication);
    if (publication.kind != Kind::Transient) kept.push_back(&publication);
  }
  out.WriteU32(static_cast<std::uint32_t>(kept.size()));
  for (const Publication* publication : kept) {
    out.WriteText(publication->name);
    out.WriteU8(static_cast<std::uint8_t>(publication->kind));
    if (publication->kind == Kind::Connector) {
      publication->product.Write(out);
      out.WriteU32(publication->connector);
    } else {
      publication->element.Write(out);
    }
  }
}

void QORPrdPublicationsExt::Read(QORStreamReader& in) {
  // A publication takes at least its name's length, its kind and a product's name.
  const std::uint32_t count = in.ReadCount(4 + 1 + 12);
  for (std::uint32_t index = 0; index < count; ++index) {
    Publication publication;
    publication.name = in.ReadUnicode();
    // The byte may hold any value. The branches below accept the two stored kinds and refuse the
    // rest, including transient, which Write leaves out.
    publication.kind = static_cast<Kind>(in.ReadU8());
    if (publication.kind == Kind::Connector) {
      publication.product.Read(in);
      publication.connector = in.ReadU32();
    } else if (publication.kind == Kind::Element) {
      publication.element.Read(in);
    } else {
      QORThrowError<QORStreamError>(__FILE__, __LINE__, "a publication of unknown kind");
    }
    // Publish refuses an empty name too, so no publication enters the list without one.
    if (publication.name.IsEmpty()) QORThrowError<QORStreamError>(__FILE__, __LINE__, "a publication without name");
    publications_.push_back(std::move(publication));
  }
}

// A product without this extension still writes a count of 0, so that the next product in the
// stream starts where the reader expects it.
void PrdWritePublications(const QORIProduct_var& product, QORStreamWriter& out) {
  const auto publications = As<QORIPrdPublications>(product);
  auto* kept = publications ? dynamic_cast<QORPrdPublicationsExt*>(publications.Get()) : nullptr;
  if (kept)
    kept->Write(out);
  else
    out.WriteU32(0);
}

void PrdReadPublications(const QORIProduct_var& product, QORStreamReader& in) {
  const auto publications = As<QORIPrdPublications>(product);
  auto* kept = publications ? dynamic_cast<QORPrdPublicationsExt*>(publications.Get()) : nullptr;
  if (!kept) QORThrowError<QORStreamError>(__FILE__, __LINE__, "a product that keeps no publications");
  kept->Read(in);
}

// Counts the publications whose object is not found as well, since their names are listed all the
// same. Listing also makes Find try them again.
int PrdGetNumberOfPublications(const QORIProduct_var& product) {
  const auto publications = As<QORIPrdPublications>(product);
  if (!publications) return 0;
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  publications->ListPublications(names, objects);
  return names.Size();
}

HRESULT PrdGetAllPublicationsPointed(const QORIProduct_var& product, QORListValQORUnicodeString& names,
                                     QORListValQORBaseUnknown_var& objects) {
  const auto publications = As<QORIPrdPublications>(product);
  if (!publications) return E_FAIL;
  return publications->ListPublications(names, objects);
}

namespace {

/// Whether a published object is the object, or a proxy that stands for it.
bool StandsFor(const QORBaseUnknown_var& published, const QORBaseUnknown_var& object) {
  if (!published) return false;
  if (published == object) return true;
  const auto proxy = As<QORIProxyObject>(published);
  QORBaseUnknown_var target;
  // Calls that succeed with another code than S_OK, such as S_FALSE, do not count as a match.
  return proxy && proxy->GetTarget(QORBaseUnknown::IID(), target, 0) == S_OK && target == object;
}

}  // namespace

// Answers for the publication interface only; another name gives an empty list. It looks at the
// first root product of each open document, not at the publications of the instances below it. An
// object published under two names is found twice.
QORListValQORBaseUnknown_var PrdGiveInverseLinkObjects(const QORBaseUnknown_var& object, const char* interfaceName) {
  QORListValQORBaseUnknown_var found;
  if (!object || !interfaceName || std::strcmp(interfaceName, QORIPrdPublication::InterfaceName()) != 0) return found;
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments()) {
    const auto publications = As<QORIPrdPublications>(PrdGiveDocRootProduct(document.Get()));
    if (!publications) continue;
    QORListValQORUnicodeString names;
    QORListValQORBaseUnknown_var objects;
    publications->ListPublications(names, objects);
    // The lists are indexed from 1, and names and objects run in step.
    for (int index = 1; index <= objects.Size(); ++index)
      if (StandsFor(objects[index], object))
        found.Append(QORBaseUnknown_var(publications->GetPublication(names[index])));
  }
  return found;
}
