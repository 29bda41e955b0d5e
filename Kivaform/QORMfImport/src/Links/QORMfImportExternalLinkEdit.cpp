// The edits of an import's link that the document framework offers: its type, its re-pointing to the same
// element in another document, its re-routing to another element, and the change of a link through a
// product context into a plain one.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORLinkableNames.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfImportExternalLink.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

namespace {

constexpr const char* kErrorCatalog = "KivoError";
constexpr const char* kOnContextual = "MfErrReplaceLinkOnContextualImport";
constexpr const char* kOnDifferentDocument = "MfErrReplaceLinkOnDifferentDocument";
constexpr const char* kUnpublished = "MfErrUnpublishedImport";
constexpr const char* kNullPointer = "MfErrNullPointerAccess";

/// The verdicts of the checks: the edit may go on, or it is refused.
enum Verdict : HRESULT { Accepted = 0, Refused = 1 };

QORUnicodeString Message(const char* key) {
  return QORMsgCatalog::BuildMessage(kErrorCatalog, key, nullptr, 0, QORUnicodeString(key));
}

HRESULT Refuse(QORUnicodeString& message, const char* key) {
  message = Message(key);
  return Refused;
}

/// A failure that left no reason gets one.
HRESULT FailWithReason(HRESULT result, QORUnicodeString& message) {
  if (FAILED(result) && message.IsEmpty()) message = Message(kNullPointer);
  return result;
}

/// The object that the name designates in that document, as a linkable object; empty when it has none.
QORBaseUnknown_var BindInDocument(QOROctets name, QORIDocId* document) {
  if (FAILED(QORReplaceDocInfo(name, document))) return {};
  QORBindParameters parameters;
  try {
    return QORBindInterface_B(name, QORILinkableObject::IID(), &parameters);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}

/// The element a path leads to: the first one met from its leaf up.
QORBaseUnknown_var LeafOf(QORPathElement* path) {
  if (!path) return {};
  path->InitToLeafElement();
  return path->NextFatherElement();
}

/// The feature an element stands for: a B-rep access stands for the feature it lies on.
QORISpecObject_var ConnectorFeatureOf(const QORBaseUnknown_var& element) {
  if (const auto access = element ? As<QORIBRepAccess>(element) : QORIBRepAccess_var()) {
    try {
      return QORMfBRepServices::GetSpecFromBRepConnector(access, 1);
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
      thrown.Flush();
      return {};
    }
  }
  return element ? As<QORISpecObject>(element) : QORISpecObject_var();
}

/// The internal error that reports an element not found in the new document, as a return code.
HRESULT NotInDocument() {
  const auto error = QORMake<QORInternalError>(0x20001u, kOnDifferentDocument, kErrorCatalog);
  return QORError::GetReturn(2, error.Get(), nullptr, "QORMfImportExternalLinkEdit.cpp");
}

void Redraw(const QORISpecObject_var& feature) {
  if (const auto redraw = feature ? As<QORIRedrawEvent>(feature) : QORIRedrawEvent_var()) redraw->Redraw();
}

}  // namespace

QORBaseUnknown_var QORMfImportExternalLink::FindTargetInDocument(QORIDocId* document) {
  const QORISpecObject_var input = Input();
  if (!input) return {};
  const auto access = As<QORISpecAttrAccess>(input);
  return BindInDocument(GetSpecObjectName(input, QORKeySetKivo::GetKeyMfInputPrdInput(access), 0), document);
}

void QORMfImportExternalLink::NotifyInputChanged() {
  if (const auto changed = As<QORICstChanged>(Input())) changed->ConstraintChanged(nullptr);
}

// Re-pointing to another document.

HRESULT QORMfImportExternalLink::CanRevaluateLink(QORUnicodeString& message) {
  const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()));
  if (import && !import->IsAContextualImport()) return S_OK;
  message = Message(kOnContextual);
  return E_FAIL;
}

HRESULT QORMfImportExternalLink::CheckNewDocument(QORIDocId* document, QORUnicodeString& message) {
  // A contextual import is refused, but the document is checked all the same: its verdict may say more.
  HRESULT verdict = CanRevaluateLink(message) == S_OK ? Accepted : Refused;
  QORBaseUnknown_var pointed;
  GetLinkTarget(pointed, 0);
  if (const auto link = As<QORIXDLInput>(pointed)) {
    QORUnicodeString name;
    if (link->GetLinkName(name) == S_OK) return verdict;
    QORBaseUnknown_var target;
    link->GetPointedElement(target, 0);
    if (!BindInDocument(QORGetLinkableName(target.Get()), document)) verdict = Refuse(message, kOnDifferentDocument);
  } else if (!FindTargetInDocument(document)) {
    verdict = Refuse(message, kOnDifferentDocument);
  }
  return verdict;
}

HRESULT QORMfImportExternalLink::RevaluateLink(QORIDocId* document) {
  const QORISpecObject_var input = Input();
  if (!input) return S_OK;
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  const QORBaseUnknown_var pointed = key ? access->GetExternalObject(key) : QORBaseUnknown_var();
  if (const auto link = As<QORIXDLInput>(pointed)) {
    QORDocument_var opened;
    QORIContainer_var specs;
    // The link input reads only the document of what it is given: the opened document's specification
    // container stands for the document.
    if (FAILED(QORDocumentServices::Open(document, opened, 0)) || !opened || FAILED(opened->GetSpecContainer(specs)))
      return NotInDocument();
    const auto linkable = As<QORILinkableObject>(specs);
    if (!linkable || link->Repoint(linkable.Get()) != S_OK) return NotInDocument();
    if (auto* import = dynamic_cast<QORMfGeometricalElementImport*>(
            As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity())).Get()))
      import->ForceLoad();
    NotifyInputChanged();
    return S_OK;
  }
  const QORBaseUnknown_var found = FindTargetInDocument(document);
  if (!found) return NotInDocument();
  access->SetExternalObject(key, found.Get());
  NotifyInputChanged();
  return S_OK;
}

// Re-routing to another element.

HRESULT QORMfImportExternalLink::CanRerouteLink(QORUnicodeString& message) {
  const QORBaseUnknown_var self(Identity());
  const auto import = As<QORIMechanicalImportInternal>(self);
  if (!import) {
    if (message.IsEmpty()) message = Message("MfErrInvalidElement");
    return E_FAIL;
  }
  if (import->IsAContextualImport()) return Refuse(message, kOnContextual);
  bool published = true;
  if (const auto mfImport = As<QORIMfImport>(self)) mfImport->IsAssociatedWithPublishedObject(published);
  return published ? Accepted : Refuse(message, kUnpublished);
}

HRESULT QORMfImportExternalLink::CheckTargetPublication(QORPathElement* path, QORUnicodeString& message) {
  if (!path) return FailWithReason(E_FAIL, message);
  const QORISpecObject_var element = ConnectorFeatureOf(LeafOf(path));
  const auto container = element ? As<QORIPrtContainer>(element->GetFeatContainer()) : QORIPrtContainer_var();
  const auto part = container ? As<QORIPrtPart>(container->GetPart()) : QORIPrtPart_var();
  const QORIProduct_var product = part ? QORZvrGetProductsFromPart(part) : QORIProduct_var();
  // Publications belong to the reference product; a publication withdrawn is no longer listed.
  const QORIProduct_var reference = product ? PrdGetReferenceProduct(product) : QORIProduct_var();
  const auto publisher = reference ? As<QORIPrdPublications>(reference) : QORIPrdPublications_var();
  if (!publisher) return FailWithReason(E_FAIL, message);
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  publisher->ListPublications(names, objects);
  for (const QORBaseUnknown_var& published : objects)
    if (published && published == element) return Accepted;
  return Refuse(message, kUnpublished);
}

HRESULT QORMfImportExternalLink::CheckRerouteTarget(QORPathElement* path, QORUnicodeString& message) {
  const HRESULT publication = CheckTargetPublication(path, message);
  if (publication != Accepted) return FailWithReason(publication, message);
  const QORBaseUnknown_var element = LeafOf(path);
  const QORISpecObject_var feature = Feature();
  if (As<QORIMechanicalTool>(element) && As<QORIMechanicalTool>(feature)) return Accepted;
  bool suits = false;
  if (As<QORIBRepAccess>(element)) {
    QORListValQORBaseUnknown_var accesses;
    accesses.Append(element);
    suits = QORMfImportServices::CheckResult(feature, accesses);
  } else {
    suits = QORMfImportServices::CheckResult(feature, element);
  }
  return suits ? Accepted : Refuse(message, "MfErrImportCreation");
}

HRESULT QORMfImportExternalLink::RerouteLink(QORPathElement* path) {
  QORUnicodeString message;
  if (CheckRerouteTarget(path, message) != Accepted) return E_FAIL;
  // A face or edge of another feature is linked as it is: the factory links the feature that finds it again.
  const QORBaseUnknown_var leaf = LeafOf(path);
  const auto element = leaf ? As<QORILinkableObject>(leaf) : QORILinkableObject_var();
  const QORISpecObject_var feature = Feature();
  const auto factory = As<QORIMfInternalImportFactory>(feature->GetFeatContainer());
  if (!element || !factory) return E_FAIL;
  // The former input goes only once the new link exists: a refused replace leaves the import linked as it was.
  const QORISpecObject_var former = Input();
  const HRESULT replaced = factory->ReplaceImportSource(feature, leaf, 1);
  if (replaced == S_OK)
    if (const auto input = As<LifeCycleObject>(former)) input->remove(0);
  Redraw(feature);
  if (const QORISpecObject_var father = feature->GetFather(); father && As<QORISketch>(father)) Redraw(father);
  return replaced;
}

// Change of a link through a product context into a plain one.

HRESULT QORMfImportExternalLink::CanMigrateLink(QORUnicodeString* message) {
  QORBaseUnknown_var pointed;
  if (GetLinkTarget(pointed, 0) != S_OK) return E_FAIL;
  const char* refusal = nullptr;
  const auto context = As<QORIPrdContextInput>(pointed);
  QORBaseUnknown_var contextObject;
  if (!context) {
    refusal = "MfErrPartNotContextual";
  } else if (context->GetConnector(contextObject) != S_OK || !As<QORIConnector>(contextObject)) {
    refusal = "MfErrDocumentNotFound";
  } else {
    // The element stays where the link puts it only while its product sits where the context places it.
    const auto connector = As<QORIConnector>(contextObject);
    QORBaseUnknown_var contextProduct;
    context->GetContext(contextProduct);
    const auto moved = As<QORIMovable>(connector->GetConnectable());
    QORMathTransformation position;
    if (moved)
      moved->GetRelativePosition(position, contextProduct ? As<QORIMovable>(contextProduct) : QORIMovable_var(), 1);
    if (!connector->GetConnectedObject())
      refusal = "MfErrDocumentNotFound";
    else if (!position.IsIdentity())
      refusal = "MfErrSubProductMoved";
  }
  if (!refusal) return S_OK;
  if (message) *message = Message(refusal);
  return E_FAIL;
}

HRESULT QORMfImportExternalLink::MigrateLink() {
  auto* import = dynamic_cast<QORMfGeometricalElementImport*>(
      As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity())).Get());
  return import ? import->ChangeLinkType() : E_FAIL;
}
