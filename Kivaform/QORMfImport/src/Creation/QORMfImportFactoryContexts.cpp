// The contextual input of an import: an input of the part that reaches the selection through a context
// input of the part's product, filed under the context that stands for the place of the edited part in the
// assembly, and linked to a connector of the product that holds the selection.

#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Product/QORPrsLinkServices.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportFactoryContexts";
/// The name that stands for a root product that cannot be found.
constexpr const wchar_t* kNoRoot = L"<..>";

/// Under ZV_VIRTUAL_CTOR the connector comes from the host's publication-or-connector service.
bool VirtualConnectors() {
  static const bool set = QORGetEnv("ZV_VIRTUAL_CTOR") != nullptr;
  return set;
}

/// Whether a context that shares an ancestor with the spare product may be joined by it. The
/// environment-value query answers non-zero for a variable that is not defined: defining DisableMultiCtx
/// keeps a part to contexts it has.
bool FurtherContextsAllowed() {
  static const bool set = QORGetEnvValue("DisableMultiCtx", nullptr) != 0;
  return set;
}

int AddContext(const QORIProduct_var& partProduct, const QORIProduct_var& spare) {
  int index = 0;
  if (FAILED(PrdAddContext(partProduct, spare, index))) QORMfRaiseInternal(kSource, L" AddContext failed ");
  return index;
}

/// The spare product cannot be a context of the part beside those it has: the error names the root of the
/// part's first context, the spare product and the selected product.
[[noreturn]] void RaiseMultiContext(const QORIProduct_var& partProduct, const QORIProduct_var& spare,
                                    const QORIProduct_var& selectedProduct) {
  const QORIProduct_var root = PrdGetTopProduct(PrdGetContext(partProduct, 1));
  const auto error = QORMake<QORInternalError>(0x20001u, "MfErrMultiContext", "KivoError");
  error->SetNLSParameters({root ? PrdGetProductName(root) : QORUnicodeString(kNoRoot), PrdGetProductName(spare),
                           PrdGetProductName(selectedProduct)});
  error->Throw(kSource, __LINE__, 0);
}

}  // namespace

QORISpecObject_var QORMfImportFactory::CreateContextualInput(const QORPathElement* source, const QORPathElement* target,
                                                             const QORBaseUnknown_var& selected) {
  if (!source || source->IsEmpty()) return {};
  const QORIProduct_var spare = GetSpareProduct(target), selectedProduct = GetSelectedProduct(source);
  const QORBaseUnknown_var linkable =
      selected && As<QORILinkableObject>(selected) ? selected : LinkableOfSelection(*source);
  const QORIProduct_var partProduct = QORZvrGetProductsFromPart(As<QORIPrtPart>(Part()));
  // Without a place of the edited part in the assembly there is no context to file the input under.
  if (!partProduct || !selectedProduct || !spare) return {};
  const QORBaseUnknown_var connector = ConnectorOfSelection(*source, selectedProduct, linkable);
  const int context = ContextFor(partProduct, spare, selectedProduct);
  const QORISpecObject_var contextInput = MakeContextInput(partProduct, context, connector);
  contextInput->Update(QORBaseUnknown_var());
  // The import's result was copied from the element as it stands: its reader has taken it.
  contextInput->SetUpToDate(1);
  const QORISpecObject_var input = CreateMfInput(QORBaseUnknown_var(contextInput));
  QORMfImportApplicativeServices::FlagInternal(input);
  return input;
}

QORBaseUnknown_var QORMfImportFactory::ConnectorOfSelection(const QORPathElement& source,
                                                            const QORIProduct_var& selectedProduct,
                                                            const QORBaseUnknown_var& linkable) {
  // A published result is reached through what its publication offers.
  if (const auto access = As<QORIZviAccess>(source.GetLeaf())) {
    const QORIPrdPublication_var publication = access->GetPublication();
    return publication ? publication->GetPublishedObject() : QORBaseUnknown_var();
  }
  if (VirtualConnectors()) return QORPrsLinkServices::ReturnPublicationOrConnector(selectedProduct, linkable);
  QORBaseUnknown_var connector;
  PrdGetConnector(selectedProduct, linkable, connector);
  return connector;
}

int QORMfImportFactory::ContextFor(const QORIProduct_var& partProduct, const QORIProduct_var& spare,
                                   const QORIProduct_var& selectedProduct) {
  const int count = PrdGetContextCount(partProduct);
  bool conflict = false;
  for (int index = 1; index <= count; ++index) {
    const QORIProduct_var context = PrdGetContext(partProduct, index);
    if (context && context == spare) return index;
    if (!PrdFindCxCtorCommonAncestor(context, spare) || !FurtherContextsAllowed()) conflict = true;
  }
  if (conflict) RaiseMultiContext(partProduct, spare, selectedProduct);
  return AddContext(partProduct, spare);
}

QORISpecObject_var QORMfImportFactory::MakeContextInput(const QORIProduct_var& partProduct, int context,
                                                        const QORBaseUnknown_var& connector) {
  const QORIContainer_var container = PrdGetProductContainer(partProduct);
  const auto factory = container ? As<QORIAsmPiecesFactory>(container) : QORIAsmPiecesFactory_var();
  const QORISpecObject_var input = factory ? factory->CreateContextInput() : QORISpecObject_var();
  if (!input) QORMfRaiseInternal(kSource, L" AddInput failed ");
  if (FAILED(PrdAddContextInput(partProduct, context, input)))
    QORMfRaiseInternal(kSource, L" AddInput to context failed ");
  const auto contextInput = As<QORIPrdContextInput>(input);
  if (!contextInput || FAILED(contextInput->LinkToConnector(connector)))
    QORMfRaiseInternal(kSource, L" Link Input to Connector failed ");
  return input;
}
