// The duplicators of the documents: adding them to a document, listing them, the document of one, and
// their removal from a container.

#include "Kivaform/QORZvrServices/QORZvrDuplicateObjectServices.h"

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORInit.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"

namespace {

/// The paste management of the document's root container; null when it has none.
QORIPrtContCCPManagement_var RootPasteManagementOf(const QORDocument_var& document) {
  // Each step hands on null when the one before gave nothing, so callers need to test only the
  // final result.
  const auto init = document ? As<QORInit>(QORBaseUnknown_var(document)) : QORInit_var();
  const auto root = init ? init->GetRootContainer(QORIContainer::InterfaceName()) : QORBaseUnknown_var();
  return As<QORIPrtContCCPManagement>(root);
}

}  // namespace

QORDocument_var QORZvrDuplicateObjectServices::GetDocumentFromDuplicator(QORZvrDuplicateObject* duplicator) {
  if (!duplicator) return {};
  // The document is deduced from the features to copy, so a duplicator without features has none.
  const auto objects = duplicator->GetListToDuplicate();
  if (!objects || objects->IsEmpty()) return {};
  // Host lists start at 1, so this is the first feature. Only it is asked; the documents of the
  // others are not compared with it.
  const auto linkable = As<QORILinkableObject>((*objects)[1]);
  return linkable ? QORDocument_var(linkable->GetDocument()) : QORDocument_var();
}

HRESULT QORZvrDuplicateObjectServices::AddDuplicatorInDocument(QORZvrDuplicateObject* duplicator) {
  const auto management = RootPasteManagementOf(GetDocumentFromDuplicator(duplicator));
  // A null or empty duplicator gives no document and so no management, which ends in E_FAIL. Any
  // success code of AddDuplicator is reported as plain S_OK.
  return management && SUCCEEDED(management->AddDuplicator(duplicator)) ? S_OK : E_FAIL;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrDuplicateObjectServices::GetDuplicatorsFromDocument(
    const QORDocument_var& document) {
  const auto management = RootPasteManagementOf(document);
  // Null stands for a document without paste management, and GetAllListOfDuplicators passes over
  // it.
  return management ? management->GetDuplicators() : nullptr;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrDuplicateObjectServices::GetAllListOfDuplicators() {
  // Made up front, so the caller gets an empty list, not null, when no document is open.
  auto all = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments())
    if (const auto duplicators = GetDuplicatorsFromDocument(document)) all->Append(*duplicators);
  return all;
}

HRESULT QORZvrDuplicateObjectServices::RemoveDuplicatorFromContainer(QORZvrDuplicateObject* duplicator) {
  QORIPrtContCCPManagement_var management;
  // Removal uses the container the duplicator itself gives, not its document as adding does, so it
  // does not depend on the features still being listed.
  if (duplicator) duplicator->GetPrtContainer(management);
  if (!management) return E_FAIL;
  return management->RemoveDuplicator(duplicator);
}
