#pragma once
// The publications of a product: names under which objects of the document it heads (a feature, the
// connector of a face, a parameter) are offered to other documents. Each name points at one object; the
// product holds what it publishes, and its document keeps the publications of an object it can name again:
// an object of a document, or a connector of a product.

#include <vector>

#include "Host/Features/QORProxyTarget.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

/// One publication: its name and the object it points at.
class QORIPrdPublication : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdPublication);

 public:
  virtual QORUnicodeString GetName() = 0;
  virtual QORBaseUnknown_var GetPublishedObject() = 0;
};
using QORIPrdPublication_var = QORHandle<QORIPrdPublication>;

/// The object that a reference keeps at hand for what it points at: for a publication, the published
/// object (a proxy of it when only proxies are loaded).
class QORIObjectCacheAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIObjectCacheAccess);

 public:
  /// S_OK when an object is kept, S_FALSE when none is.
  virtual HRESULT GetCacheStatus() = 0;
  /// The object kept; the two options are the caller's (0).
  virtual HRESULT GetCachedObject(QORBaseUnknown_var& object, int option, int mode) = 0;
};
using QORIObjectCacheAccess_var = QORHandle<QORIObjectCacheAccess>;

class QORIPrdPublications : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrdPublications);

 public:
  /// Publishes the object under the name; a name already published now points at this object, in its
  /// place. E_INVALIDARG for an empty name or a null object.
  virtual HRESULT Publish(const QORUnicodeString& name, const QORBaseUnknown_var& object) = 0;
  /// S_OK when the publication went, S_FALSE when there was none of that name.
  virtual HRESULT Unpublish(const QORUnicodeString& name) = 0;
  /// Appends the names, in the order they were first published, and the objects they point at, in step.
  virtual HRESULT ListPublications(QORListValQORUnicodeString& names, QORListValQORBaseUnknown_var& objects) = 0;
  /// The publication of that name, as it stands now; empty when there is none.
  virtual QORIPrdPublication_var GetPublication(const QORUnicodeString& name) = 0;
};
using QORIPrdPublications_var = QORHandle<QORIPrdPublications>;

/// The publications of every product.
class QORPrdPublicationsExt : public QORIPrdPublications {
  QOR_CLASS(QORPrdPublicationsExt);

 public:
  HRESULT Publish(const QORUnicodeString& name, const QORBaseUnknown_var& object) override;
  HRESULT Unpublish(const QORUnicodeString& name) override;
  HRESULT ListPublications(QORListValQORUnicodeString& names, QORListValQORBaseUnknown_var& objects) override;
  QORIPrdPublication_var GetPublication(const QORUnicodeString& name) override;

  /// What the product's document keeps of its publications: each name with what names its object again.
  void Write(QORStreamWriter& out);
  void Read(QORStreamReader& in);

 private:
  /// How a published object is named in the document: not at all (it lasts for the session), as an object
  /// of a document, or as a connector of a product by its number there.
  enum class Kind : std::uint8_t { Transient = 0, Element = 1, Connector = 2 };
  struct Publication {
    QORUnicodeString name;
    QORBaseUnknown_var object;
    Kind kind = Kind::Transient;
    QORProxyTarget element;
    QORPrdProductName product;
    std::uint32_t connector = 0;
  };
  /// Names the object for the document, as it now stands.
  static void Name(Publication& publication);
  /// Finds the object of a publication read back, once what names it can be found.
  static void Find(Publication& publication);
  std::vector<Publication> publications_;
};

/// A publication handed out: its name and object, the object kept as the cached one.
class QORPrdPublication : public QORIPrdPublication, public QORIObjectCacheAccess {
  QOR_CLASS(QORPrdPublication);

 public:
  QORPrdPublication(const QORUnicodeString& name, const QORBaseUnknown_var& object) : name_(name), object_(object) {}
  using QORIPrdPublication::IID;
  using QORIPrdPublication::InterfaceName;
  QORUnicodeString GetName() override { return name_; }
  QORBaseUnknown_var GetPublishedObject() override { return object_; }
  HRESULT GetCacheStatus() override { return object_ ? S_OK : S_FALSE; }
  HRESULT GetCachedObject(QORBaseUnknown_var& object, int option, int mode) override;

 private:
  QORUnicodeString name_;
  QORBaseUnknown_var object_;
};

/// The count of the product's publications; 0 for a null product or one that publishes nothing.
int PrdGetNumberOfPublications(const QORIProduct_var& product);
/// Appends the product's publication names and the objects they point at, in step. E_FAIL for a null
/// product, S_OK otherwise (also when it publishes nothing).
HRESULT PrdGetAllPublicationsPointed(const QORIProduct_var& product, QORListValQORUnicodeString& names,
                                     QORListValQORBaseUnknown_var& objects);
/// The link objects of the session that point at the object and answer the interface of that name: the
/// publications of the root products of the open documents whose object is it, or a proxy of it, in the
/// order of the documents and of their publications. A product holds no other link objects: any other
/// interface name gives an empty list.
QORListValQORBaseUnknown_var PrdGiveInverseLinkObjects(const QORBaseUnknown_var& object, const char* interfaceName);
