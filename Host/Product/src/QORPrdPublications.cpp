#include "Host/Product/QORPrdPublications.h"

#include <algorithm>
#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Product/QORPrdContexts.h"

QOR_REGISTER(QORPrdPublicationsExt).Kind(2).Extends("QORProduct").Answers<QORIPrdPublications>();
QOR_REGISTER(QORPrdPublication).Answers<QORIPrdPublication, QORIObjectCacheAccess>();

HRESULT QORPrdPublication::GetCachedObject(QORBaseUnknown_var& object, int, int) {
  object = object_;
  return object_ ? S_OK : S_FALSE;
}

QORIPrdPublication_var QORPrdPublicationsExt::GetPublication(const QORUnicodeString& name) {
  for (const Publication& publication : publications_)
    if (publication.name == name)
      return As<QORIPrdPublication>(QORMake<QORPrdPublication>(publication.name, publication.object));
  return {};
}

HRESULT QORPrdPublicationsExt::Publish(const QORUnicodeString& name, const QORBaseUnknown_var& object) {
  if (name.IsEmpty() || !object) return E_INVALIDARG;
  for (Publication& publication : publications_)
    if (publication.name == name) {
      publication.object = object;
      return S_OK;
    }
  publications_.push_back({name, object});
  return S_OK;
}

HRESULT QORPrdPublicationsExt::Unpublish(const QORUnicodeString& name) {
  return std::erase_if(publications_, [&](const Publication& publication) { return publication.name == name; })
             ? S_OK
             : S_FALSE;
}

HRESULT QORPrdPublicationsExt::ListPublications(QORListValQORUnicodeString& names,
                                                QORListValQORBaseUnknown_var& objects) {
  for (const Publication& publication : publications_) {
    names.Append(publication.name);
    objects.Append(publication.object);
  }
  return S_OK;
}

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
  return proxy && proxy->GetTarget(QORBaseUnknown::IID(), target, 0) == S_OK && target == object;
}

}  // namespace

QORListValQORBaseUnknown_var PrdGiveInverseLinkObjects(const QORBaseUnknown_var& object, const char* interfaceName) {
  QORListValQORBaseUnknown_var found;
  if (!object || !interfaceName || std::strcmp(interfaceName, QORIPrdPublication::InterfaceName()) != 0) return found;
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments()) {
    const auto publications = As<QORIPrdPublications>(PrdGiveDocRootProduct(document.Get()));
    if (!publications) continue;
    QORListValQORUnicodeString names;
    QORListValQORBaseUnknown_var objects;
    publications->ListPublications(names, objects);
    for (int index = 1; index <= objects.Size(); ++index)
      if (StandsFor(objects[index], object))
        found.Append(QORBaseUnknown_var(publications->GetPublication(names[index])));
  }
  return found;
}
