#include "Host/Product/QORPrdContexts.h"

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Product/QORPrdContextInput.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

/// One context of a product: what it is known by outside the session and, for a context given as a
/// product, that product and the inputs filed under it.
struct Context {
  QORDocLinkIdentifier externalName;
  // The context is an instance of the product that keeps this list: held weakly, or the product would hold
  // itself through it.
  QORWeakRef<QORIProduct> product;
  bool byProduct = false;
  // A context input belongs to the container it was made in.
  std::vector<QORWeakRef<QORISpecObject>> inputs;
};

/// The contexts of one product, kept as an attachment of the product.
class QORPrdContextList : public QORBaseUnknown {
  QOR_CLASS(QORPrdContextList);

 public:
  std::vector<Context> contexts;
};

const char kContextsKey = 0;

QORPrdContextList* ContextsOf(const QORIProduct_var& product) {
  return product ? static_cast<QORPrdContextList*>(product->GetAttachment(&kContextsKey)) : nullptr;
}

QORPrdContextList& MadeContextsOf(const QORIProduct_var& product) {
  if (QORPrdContextList* contexts = ContextsOf(product)) return *contexts;
  const auto made = QORMake<QORPrdContextList>();
  product->SetAttachment(&kContextsKey, made.Get());
  return *made.Get();
}

Context* ContextAt(const QORIProduct_var& product, int context) {
  QORPrdContextList* list = ContextsOf(product);
  if (!list || context < 1 || context > static_cast<int>(list->contexts.size())) return nullptr;
  return &list->contexts[static_cast<size_t>(context - 1)];
}

/// The identifier of the document that holds the top of the assembly the product lies in; empty when that
/// product belongs to no document.
QORDocLinkIdentifier AssemblyDocumentName(const QORIProduct_var& product) {
  const QORIProduct_var top = PrdGetTopProduct(product);
  const auto* made = top ? dynamic_cast<QORProduct*>(top->Identity()) : nullptr;
  const auto* document = made ? dynamic_cast<QORDocument*>(made->GetDocument()) : nullptr;
  if (!document) return {};
  return QORDocLinkIdentifier(document->GetDocId().begin(), document->GetDocId().end());
}

}  // namespace

QOR_REGISTER(QORPrdContextList);

HRESULT PrdAddContext(const QORIProduct_var& product, const QORDocLinkIdentifier& externalName) {
  if (!product) return E_POINTER;
  MadeContextsOf(product).contexts.push_back({externalName, {}, false, {}});
  return S_OK;
}

HRESULT PrdAddContext(const QORIProduct_var& product, const QORIProduct_var& context, int& index) {
  index = 0;
  if (!product || !context) return E_POINTER;
  if (product == context) return E_INVALIDARG;
  QORPrdContextList& list = MadeContextsOf(product);
  list.contexts.push_back({AssemblyDocumentName(context), QORWeakRef<QORIProduct>(context), true, {}});
  index = static_cast<int>(list.contexts.size());
  return S_OK;
}

int PrdGetContextCount(const QORIProduct_var& product) {
  const QORPrdContextList* list = ContextsOf(product);
  return list ? static_cast<int>(list->contexts.size()) : 0;
}

QORIProduct_var PrdGetContext(const QORIProduct_var& product, int context) {
  const Context* found = ContextAt(product, context);
  return found && found->byProduct ? found->product.Get() : QORIProduct_var();
}

QORDocLinkIdentifier PrdGetExternalContextName(const QORIProduct_var& product, int context) {
  const Context* found = ContextAt(product, context);
  return found ? found->externalName : QORDocLinkIdentifier();
}

HRESULT PrdAddContextInput(const QORIProduct_var& product, int context, const QORISpecObject_var& input) {
  Context* found = ContextAt(product, context);
  auto* contextInput = input ? dynamic_cast<QORPrdContextInputExt*>(As<QORIPrdContextInput>(input).Get()) : nullptr;
  if (!found || !contextInput) return E_INVALIDARG;
  found->inputs.emplace_back(input);
  contextInput->SetContext(found->product.Get());
  return S_OK;
}

HRESULT PrdRemoveContextInput(const QORIProduct_var& product, int context, const QORISpecObject_var& input) {
  Context* found = ContextAt(product, context);
  if (!found) return E_INVALIDARG;
  const auto filed = [&](const QORWeakRef<QORISpecObject>& kept) { return input && kept.Get() == input; };
  return std::erase_if(found->inputs, filed) ? S_OK : S_FALSE;
}

HRESULT PrdRemoveContext(const QORIProduct_var& product, int context) {
  if (!ContextAt(product, context)) return E_INVALIDARG;
  auto& contexts = ContextsOf(product)->contexts;
  contexts.erase(contexts.begin() + (context - 1));
  return S_OK;
}

QORListValQORISpecObject_var PrdListContextInputs(const QORIProduct_var& product, int context) {
  QORListValQORISpecObject_var inputs;
  if (const Context* found = ContextAt(product, context))
    for (const QORWeakRef<QORISpecObject>& input : found->inputs)
      if (input.IsAlive()) inputs.Append(input.Get());
  return inputs;
}

QORIProduct_var PrdGiveDocRootProduct(QORBaseUnknown* document) {
  const auto roots = document ? As<QORIDocRoots>(QORBaseUnknown_var(document)) : QORIDocRoots_var();
  const QORListValQORBaseUnknown_var list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  return list.Size() > 0 && list[1] ? As<QORIProduct>(list[1]) : QORIProduct_var();
}
