#pragma once
// The publications of a product: names under which objects of the document it heads (a feature, the
// connector of a face, a parameter) are offered to other documents. Each name points at one object; the
// product holds what it publishes, for the session.

#include <vector>

#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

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
};
using QORIPrdPublications_var = QORHandle<QORIPrdPublications>;

/// The publications of every product.
class QORPrdPublicationsExt : public QORIPrdPublications {
  QOR_CLASS(QORPrdPublicationsExt);

 public:
  HRESULT Publish(const QORUnicodeString& name, const QORBaseUnknown_var& object) override;
  HRESULT Unpublish(const QORUnicodeString& name) override;
  HRESULT ListPublications(QORListValQORUnicodeString& names, QORListValQORBaseUnknown_var& objects) override;

 private:
  struct Publication {
    QORUnicodeString name;
    QORBaseUnknown_var object;
  };
  std::vector<Publication> publications_;
};

/// The count of the product's publications; 0 for a null product or one that publishes nothing.
int PrdGetNumberOfPublications(const QORIProduct_var& product);
/// Appends the product's publication names and the objects they point at, in step. E_FAIL for a null
/// product, S_OK otherwise (also when it publishes nothing).
HRESULT PrdGetAllPublicationsPointed(const QORIProduct_var& product, QORListValQORUnicodeString& names,
                                     QORListValQORBaseUnknown_var& objects);
