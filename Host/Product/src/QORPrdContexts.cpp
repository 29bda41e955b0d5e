// The contexts of a product: adding and finding them, their inputs and the root product of a document.

#include "Host/Product/QORPrdContexts.h"

#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Product/QORPrdContextInput.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProduct.h"
#include "Host/Product/src/QORPrdStreams.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

/// A context input filed under a context. It belongs to the container it was made in: held weakly, and
/// found again there by its name once it was read back, when it takes back what it kept.
struct Filed {
  QORWeakRef<QORISpecObject> input;
  QORProxyTarget target;
  QORPrdContextInputExt::Kept kept;
  bool restored = true;
};

/// One context of a product: what it is known by outside the session and, for a context given as a
/// product, that product, its name, and the inputs filed under it.
struct Context {
  QORDocLinkIdentifier externalName;
  // The context is an instance of the product that keeps this list: held weakly, or the product would hold
  // itself through it.
  QORWeakRef<QORIProduct> product;
  bool byProduct = false;
  std::vector<Filed> inputs;
  QORPrdProductName name;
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
  MadeContextsOf(product).contexts.push_back({externalName, {}, false, {}, {}});
  return S_OK;
}

HRESULT PrdAddContext(const QORIProduct_var& product, const QORIProduct_var& context, int& index) {
  index = 0;
  if (!product || !context) return E_POINTER;
  if (product == context) return E_INVALIDARG;
  QORPrdContextList& list = MadeContextsOf(product);
  list.contexts.push_back(
      {AssemblyDocumentName(context), QORWeakRef<QORIProduct>(context), true, {}, QORPrdProductName::Of(context)});
  index = static_cast<int>(list.contexts.size());
  return S_OK;
}

int PrdGetContextCount(const QORIProduct_var& product) {
  const QORPrdContextList* list = ContextsOf(product);
  return list ? static_cast<int>(list->contexts.size()) : 0;
}

QORIProduct_var PrdGetContext(const QORIProduct_var& product, int context) {
  PrdFindContexts(product);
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
  Filed filed;
  filed.input = QORWeakRef<QORISpecObject>(input);
  filed.target.Bind(input.Get());
  found->inputs.push_back(std::move(filed));
  contextInput->SetContext(found->product.Get());
  return S_OK;
}

HRESULT PrdRemoveContextInput(const QORIProduct_var& product, int context, const QORISpecObject_var& input) {
  Context* found = ContextAt(product, context);
  if (!found) return E_INVALIDARG;
  const auto filed = [&](const Filed& kept) { return input && kept.input.Get() == input; };
  return std::erase_if(found->inputs, filed) ? S_OK : S_FALSE;
}

HRESULT PrdRemoveContext(const QORIProduct_var& product, int context) {
  if (!ContextAt(product, context)) return E_INVALIDARG;
  auto& contexts = ContextsOf(product)->contexts;
  contexts.erase(contexts.begin() + (context - 1));
  return S_OK;
}

QORListValQORISpecObject_var PrdListContextInputs(const QORIProduct_var& product, int context) {
  PrdFindContexts(product);
  QORListValQORISpecObject_var inputs;
  if (const Context* found = ContextAt(product, context))
    for (const Filed& filed : found->inputs)
      if (filed.input.IsAlive()) inputs.Append(filed.input.Get());
  return inputs;
}

QORIProduct_var PrdGiveDocRootProduct(QORBaseUnknown* document) {
  const auto roots = document ? As<QORIDocRoots>(QORBaseUnknown_var(document)) : QORIDocRoots_var();
  const QORListValQORBaseUnknown_var list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  return list.Size() > 0 && list[1] ? As<QORIProduct>(list[1]) : QORIProduct_var();
}

namespace {

QORPrdContextInputExt* ExtensionOf(const QORISpecObject_var& input) {
  return input ? dynamic_cast<QORPrdContextInputExt*>(As<QORIPrdContextInput>(input).Get()) : nullptr;
}

/// Whether an object lies in the document of a product.
bool InDocumentOf(const QORBaseUnknown_var& object, const QORIProduct_var& product) {
  const auto* made = product ? dynamic_cast<QORProduct*>(product->Identity()) : nullptr;
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  return made && document && document.Get() == made->GetDocument();
}

/// The inputs filed under a product's context were made in the product's document, and are found there only.
void FindContext(const QORIProduct_var& owner, Context& context) {
  if (!context.byProduct) return;
  const QORIProduct_var product = context.product.Get();
  if ((!product || !PrdStillStands(product)) && context.name.IsSet())
    if (const QORIProduct_var found = context.name.Find()) context.product = QORWeakRef<QORIProduct>(found);
  for (Filed& filed : context.inputs) {
    if (!filed.input.IsAlive()) {
      QORBaseUnknown_var found;
      if (SUCCEEDED(filed.target.Find(QORISpecObject::IID(), found, 0)) && ExtensionOf(As<QORISpecObject>(found)) &&
          InDocumentOf(found, owner))
        filed.input = QORWeakRef<QORISpecObject>(As<QORISpecObject>(found));
    }
    QORPrdContextInputExt* extension = ExtensionOf(filed.input.Get());
    if (filed.restored || !extension) continue;
    filed.restored = true;
    extension->Restore(context.name, filed.kept);
  }
}

}  // namespace

void PrdFindContexts(const QORIProduct_var& product) {
  if (QORPrdContextList* list = ContextsOf(product))
    for (Context& context : list->contexts) FindContext(product, context);
}

void PrdWriteContexts(const QORIProduct_var& product, QORStreamWriter& out) {
  QORPrdContextList* list = ContextsOf(product);
  out.WriteU32(list ? static_cast<std::uint32_t>(list->contexts.size()) : 0u);
  if (!list) return;
  for (Context& context : list->contexts) {
    // A context that lives is named as it now stands, in case its assembly was saved under a new file.
    if (const QORIProduct_var live = context.product.Get(); live && PrdStillStands(live))
      if (const QORPrdProductName name = QORPrdProductName::Of(live); name.IsSet()) context.name = name;
    out.WriteBlock(context.externalName);
    out.WriteU8(context.byProduct ? 1 : 0);
    context.name.Write(out);
    std::vector<Filed*> kept;
    for (Filed& filed : context.inputs)
      if (filed.input.IsAlive() || !filed.restored) kept.push_back(&filed);
    out.WriteU32(static_cast<std::uint32_t>(kept.size()));
    for (Filed* filed : kept) {
      if (QORPrdContextInputExt* extension = ExtensionOf(filed->input.Get())) {
        filed->target.Bind(filed->input.GetRaw());
        filed->kept = extension->GetKept();
      }
      filed->target.Write(out);
      filed->kept.Write(out);
    }
  }
}

/// The fewest bytes of a product's name (two texts and a number) and of an element's (three texts and a block).
constexpr std::size_t kSmallestName = 4 + 4 + 4;
constexpr std::size_t kSmallestTarget = 4 + 4 + 4 + 8;

void PrdReadContexts(const QORIProduct_var& product, QORStreamReader& in) {
  // A context takes at least its name's block, its flag and its product's name; an input its target and
  // what it kept.
  const std::uint32_t count = in.ReadCount(8 + 1 + kSmallestName);
  if (count == 0) return;
  QORPrdContextList& list = MadeContextsOf(product);
  for (std::uint32_t index = 0; index < count; ++index) {
    Context context;
    context.externalName = in.ReadBlock();
    context.byProduct = in.ReadU8() != 0;
    context.name.Read(in);
    const std::uint32_t inputs = in.ReadCount(kSmallestTarget + kSmallestName + 4 + 1 + 12 * 8 + 8);
    if (inputs && !context.byProduct)
      QORThrowError<QORStreamError>(__FILE__, __LINE__, "inputs filed under a context known by its name only");
    for (std::uint32_t input = 0; input < inputs; ++input) {
      Filed filed;
      filed.target.Read(in);
      filed.kept.Read(in);
      filed.restored = false;
      context.inputs.push_back(std::move(filed));
    }
    list.contexts.push_back(std::move(context));
  }
}
