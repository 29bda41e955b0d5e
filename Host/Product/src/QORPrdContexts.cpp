#include "Host/Product/QORPrdContexts.h"

#include <vector>

#include "Host/Runtime/QORMetaClass.h"

namespace {

/// The contexts of one product, kept as an attachment of the product.
class QORPrdContextList : public QORBaseUnknown {
  QOR_CLASS(QORPrdContextList);

 public:
  std::vector<QORDocLinkIdentifier> names;
};

const char kContextsKey = 0;

QORPrdContextList* ContextsOf(const QORIProduct_var& product) {
  return product ? static_cast<QORPrdContextList*>(product->GetAttachment(&kContextsKey)) : nullptr;
}

}  // namespace

QOR_REGISTER(QORPrdContextList);

HRESULT PrdAddContext(const QORIProduct_var& product, const QORDocLinkIdentifier& externalName) {
  if (!product) return E_POINTER;
  QORPrdContextList* contexts = ContextsOf(product);
  if (!contexts) {
    const auto made = QORMake<QORPrdContextList>();
    product->SetAttachment(&kContextsKey, made.Get());
    contexts = made.Get();
  }
  contexts->names.push_back(externalName);
  return S_OK;
}

int PrdGetContextCount(const QORIProduct_var& product) {
  const QORPrdContextList* contexts = ContextsOf(product);
  return contexts ? static_cast<int>(contexts->names.size()) : 0;
}

QORDocLinkIdentifier PrdGetExternalContextName(const QORIProduct_var& product, int context) {
  const QORPrdContextList* contexts = ContextsOf(product);
  if (!contexts || context < 1 || context > static_cast<int>(contexts->names.size())) return {};
  return contexts->names[static_cast<size_t>(context - 1)];
}

QORIProduct_var PrdGiveDocRootProduct(QORBaseUnknown* document) {
  const auto roots = document ? As<QORIDocRoots>(QORBaseUnknown_var(document)) : QORIDocRoots_var();
  const QORListValQORBaseUnknown_var list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  return list.Size() > 0 && list[1] ? As<QORIProduct>(list[1]) : QORIProduct_var();
}
