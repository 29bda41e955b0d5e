// The spec import manager's registration and queries: whether a selection must be imported, the trimming of
// selection paths, whether a selection is published for a link, where an import would go and what it would
// show, the comparison of selections and the work mode of a selected product.

#include "Kivaform/QORMfImport/QORMfSpecImportManager.h"

#include <cstring>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORPrdWorkModeServices.h"
#include "Host/Product/QORPrsLinkServices.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfAnalyse/QORMfPubliAnalyse.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORMfImport/src/QORMfSpecImportSelection.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"

// Answers the questions that surround the import of a selection into this part. Most of them rest
// on two shared steps: trimming a selection path back to the feature that offers the wanted
// interface, and testing whether an object is published for a link. The publication mode travels
// through these calls as an in-out integer, so that one resolution serves a whole chain of tests.
// Where the leaf of the selection is a tool that imports itself, position and body are asked of
// it; otherwise the part's import factory computes them.
QOR_REGISTER(QORMfSpecImportManager)
    .Kind(2)
    .Extends("MechanicalPart")
    .Component("Kivaform")
    .Answers<QORISpecImportManager>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfSpecImportManager";
/// The objects under which a selection without part context still comes from another model.
constexpr const char* kCollectionInterfaces[] = {"QORI3DDBackground", "QORI3DDCollection", "VELOXProcessDocument"};

/// The one cell of a body made of one domain of one cell of its dimension; null otherwise.
QORCell_var SingleCellOf(const QORBody_var& body) {
  // Domains and cells count from 1. A lone face bounded by four edges passes: its highest
  // dimension is 2 and it has one cell of that dimension, the edges being of dimension 1. Two
  // faces, or two domains, give null.
  if (!body || body->GetNbDomains() != 1) return {};
  const short dimension = body->GetHighDimension();
  const QORDomain* domain = body->GetDomain(1);
  if (!domain || domain->GetNbCells(dimension) != 1) return {};
  return QORCell_var(domain->GetCells(dimension)[1]);
}

QORBody_var ResultOf(const QORBaseUnknown_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  return element ? element->GetBodyResult() : QORBody_var();
}

// Searches the publications of the part for the object itself. Empty entries are skipped, so a
// null object is not found among them.
bool IsAmongPublished(const QORBaseUnknown_var& part, const QORBaseUnknown_var& object) {
  QORIPrtPart_var prtPart = As<QORIPrtPart>(part);
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var published, parameters;
  QORMfPubliAnalyse::ListPublications(prtPart, names, published, parameters, 0, 0);
  for (const QORBaseUnknown_var& each : published)
    if (each && each == object) return true;
  return false;
}

/// A parameter of its own, not a feature seen as a parameter.
bool IsPlainParameter(const QORBaseUnknown_var& object) {
  const auto parameter = As<QORIKnqParm>(object);
  return parameter && !QORParmDictionary::IsAKindOf(parameter->GetType(), "Feature");
}

// The setting counts as off unless it can be both obtained and read, so a failure here leaves
// links unrestricted.
bool PublishedOnlySetting() {
  unsigned char value = 0;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  return settings && settings->GetSetting("PublishedOnly", value) == S_OK && value != 0;
}

}  // namespace

namespace QORMfSpecImportSelection {

// A null name is not taken for the base interface; callers that accept a missing name test for
// null separately.
bool IsAnyInterface(const char* interfaceName) {
  return interfaceName && std::strcmp(interfaceName, QORBaseUnknown::InterfaceName()) == 0;
}

bool HoldsCollection(const QORPathElement* path) {
  if (!path) return false;
  for (const char* name : kCollectionInterfaces)
    if (path->SearchObject(name)) return true;
  return false;
}

QORUnicodeString KivoMessage(const char* key, const QORUnicodeString* parameters, int count) {
  return QORMsgCatalog::BuildMessage("KivoError", key, parameters, count, {});
}

}  // namespace QORMfSpecImportSelection

using namespace QORMfSpecImportSelection;

QORISpecObject_var QORMfSpecImportManager::Part() const { return As<QORISpecObject>(Identity()); }

QORIContainer_var QORMfSpecImportManager::Container() const {
  const QORISpecObject_var part = Part();
  return part ? part->GetFeatContainer() : QORIContainer_var();
}

QORIMfInternalImportFactory_var QORMfSpecImportManager::ImportFactory() const {
  return As<QORIMfInternalImportFactory>(Container());
}

QORIDatumFactory_var QORMfSpecImportManager::DatumFactory() const { return As<QORIDatumFactory>(Container()); }

// Answers 1 when the selection comes from somewhere other than the destination, 0 otherwise. The
// product structure decides when both paths share a root; without one, only a destination inside
// one of the collection objects is considered.
int QORMfSpecImportManager::IsImportable(const QORPathElement* selection, const QORPathElement* destination) {
  const auto factory = ImportFactory();
  if (!factory) return 0;
  // With a common root this comparison is final: two parts in different products give 1, a
  // selection inside the destination's own product gives 0.
  if (factory->GetCommonRootProduct(selection, destination))
    return factory->GetSelectedProduct(selection) == factory->GetSpareProduct(destination) ? 0 : 1;
  if (!selection || !destination || !HoldsCollection(destination)) return 0;
  if (const QORBaseUnknown_var part = selection->Search(QORIPrtPart::IID()))
    return part == QORBaseUnknown_var(Part()) ? 0 : 1;
  // This test is narrower than HoldsCollection: a destination that has only "QORI3DDBackground" or
  // "VELOXProcessDocument" accepts no selection that lies outside a part.
  if (destination->SearchObject("QORI3DDCollection")) return selection->SearchObject("QORGeometry") ? 1 : 0;
  return 0;
}

// Turns -1, meaning undecided, into 1 for published elements only or 0 for no restriction. A value
// already decided is kept, and a link without context leaves -1 in place, which IsPublishedForLink
// treats like 0.
void QORMfSpecImportManager::ResolvePublicationMode(int linkMode, int& publicationMode) {
  if (publicationMode != -1 || !QORMfContextServices::IsLinkWithContext(QORBaseUnknown_var(), linkMode)) return;
  publicationMode = PublishedOnlySetting() ? 1 : 0;
}

bool QORMfSpecImportManager::IsPublishedForLink(const QORBaseUnknown_var& object, int linkMode,
                                                const QORPathElement* path, int& publicationMode) const {
  ResolvePublicationMode(linkMode, publicationMode);
  // Only mode 1 with a path leads to a real check; in the other cases the object is accepted as it
  // is.
  if (publicationMode != 1 || !path) return true;
  // Outside a product, and for plain parameters, the publications of the part are searched
  // directly. A selection with no part above it has no such list and is accepted.
  if (!path->Search(QORIProduct::IID()) || IsPlainParameter(object)) {
    const QORBaseUnknown_var part = path->Search(QORIPrtPart::IID());
    return !part || IsAmongPublished(part, object);
  }
  return IsPublishedThroughConnector(object, As<QORIProduct>(path->Search(QORIProduct::IID())));
}

// Finding a connector is not enough: it must designate this very object, so a connector that leads
// to another object counts as unpublished.
bool QORMfSpecImportManager::IsPublishedThroughConnector(const QORBaseUnknown_var& object,
                                                         const QORIProduct_var& product) {
  QORBaseUnknown_var connector;
  if (FAILED(GetProductConnector(object, product, PrdGetTopProduct(product), kQORPublishedConnector, connector)))
    return false;
  const auto designating = connector ? As<QORIConnector>(connector) : QORIConnector_var();
  return designating && designating->GetConnectedObject() == object;
}

// Returns whether the selection may be used. When it may not, status tells whether its counterpart
// is published: 1 for the single cell of a selected feature, -1 for the feature of a selected
// cell, 0 for neither. Status does not change the refusal; UnpublishedMessage turns it into a hint
// for the user.
bool QORMfSpecImportManager::GetPublicationStatus(const QORBaseUnknown_var& object, int linkMode,
                                                  const QORPathElement* path, int& publicationMode, int& status) const {
  status = 0;
  if (IsPublishedForLink(object, linkMode, path, publicationMode) || !path) return true;
  if (As<QORIGeometricalElement>(object)) {
    const QORBody_var body = ResultOf(object);
    if (const QORCell_var cell = SingleCellOf(body)) {
      QORIBRepAccess_var access;
      // A failed decoding is not an error for the caller: access stays null and status stays 0.
      try {
        access = QORBRepDecode(QORMfBRepServices::GetBRepContainer(object), cell, body);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
      }
      // The cell is added to a clone, so the caller's path keeps its leaf.
      const QORPathElement_var withCell = path->Clone();
      if (access) withCell->AddChildElement(access.Get());
      if (access && IsPublishedForLink(QORBaseUnknown_var(access), linkMode, withCell.Get(), publicationMode))
        status = 1;
    }
  } else if (const auto access = As<QORIBRepAccess>(object)) {
    const QORBaseUnknown_var feature(access->GetFeature());
    // The feature is offered in place of the cell only when its result is that one cell. With
    // several cells, the feature would stand for more than was selected.
    if (As<QORIGeometricalElement>(feature) && SingleCellOf(ResultOf(feature))) {
      const QORPathElement_var withoutCell = path->Clone();
      // The leaf is the cell itself; without it the path ends at what lies above, and the product
      // and part can still be searched there.
      withoutCell->RemoveLeafElement();
      if (IsPublishedForLink(feature, linkMode, withoutCell.Get(), publicationMode)) status = -1;
    }
  }
  return false;
}

HRESULT QORMfSpecImportManager::TrimSelectionPath(QORPathElement* path, const char* interfaceName) {
  return TrimSelectionPath(path, interfaceName, -1);
}

// Shortens the path in place so that it ends at the feature offering the interface. Only a null
// path fails; in the cases where nothing can or may be cut, the answer is S_OK and the path is
// unchanged.
HRESULT QORMfSpecImportManager::TrimSelectionPath(QORPathElement* path, const char* interfaceName,
                                                  int publicationMode) {
  if (!path) return E_FAIL;
  if (!interfaceName || IsAnyInterface(interfaceName)) return S_OK;
  const QORBaseUnknown_var offering = path->SearchObject(interfaceName);
  if (!offering) return S_OK;
  // What offers the interface may be a sub-element, so the search climbs towards the root until it
  // meets a feature. In product, part, pad, face, with the face offering it at 4, position becomes
  // 3.
  int position = path->Locate(offering.Get());
  while (position >= 1 && !As<QORISpecObject>(path->GetElement(position))) --position;
  if (position < 1) return S_OK;
  const QORBaseUnknown_var feature = path->GetElement(position);
  // The climb may have reached a feature that does not answer the interface itself; cutting there
  // would lose the element that does.
  if (!Answers(feature.Get(), interfaceName)) return S_OK;
  if (publicationMode == -1) ResolvePublicationMode(-1, publicationMode);
  // In published-only mode an unpublished feature is not made the leaf, so a sub-element below it
  // that may be published stays selected. A mode still at -1 cuts nothing.
  if (publicationMode == 0 || (publicationMode == 1 && IsPublishedForLink(feature, -1, path, publicationMode)))
    while (path->GetSize() > position) path->RemoveLeafElement();
  return S_OK;
}

// Trims a copy, which leaves the caller's selection as the user made it. The result of the trim is
// not reported: the clone may come back uncut.
QORPathElement_var QORMfSpecImportManager::CloneAndTrimSelection(const QORPathElement* path,
                                                                 const char* interfaceName) {
  if (!path) return {};
  QORPathElement_var clone = path->Clone();
  TrimSelectionPath(clone.Get(), interfaceName, -1);
  return clone;
}

// Answers 0 when the leaf was removed and 1 when it was kept; both pass SUCCEEDED, so the value
// itself must be read. Unlike TrimSelectionPath, it looks at one level only and ignores
// publication.
HRESULT QORMfSpecImportManager::TrimSubElementLeaf(QORPathElement* path, const char* interfaceName) const {
  if (!path) return E_FAIL;
  const QORBaseUnknown_var leaf = path->GetLeaf();
  const QORBaseUnknown_var above = path->GetElement(path->GetSize() - 1);
  if (!leaf || As<QORISpecObject>(leaf) || !As<QORISpecObject>(above) || !Answers(above.Get(), interfaceName)) return 1;
  path->RemoveLeafElement();
  return 0;
}

// Answers 0 for equal and 1 for different, with no ordering, so it cannot serve to sort. A null
// path equals an empty one, since both have size 0.
int QORMfSpecImportManager::CompareSelectionPaths(const QORPathElement* first, const QORPathElement* second) {
  const int size = first ? first->GetSize() : 0;
  if (size != (second ? second->GetSize() : 0)) return 1;
  for (int position = size; position >= 1; --position) {
    const QORBaseUnknown_var one = first->GetElement(position), other = second->GetElement(position);
    if (one == other) continue;
    // Two accesses made apart stand for the same selected sub-element when they are equal.
    const bool leaves = position == size && !one->IsAKindOf("QORSpecObject") && !other->IsAKindOf("QORSpecObject");
    const auto access = As<QORIBRepAccess>(one);
    if (leaves && access && As<QORIBRepAccess>(other) && access->IsEqual(other.Get())) continue;
    return 1;
  }
  return 0;
}

// A null selection raises an error instead of returning a code.
HRESULT QORMfSpecImportManager::SetSelectionWorkMode(const QORPathElement* selection, const QORUnicodeString& mode) {
  if (!selection)
    QORMfRaise<QORMfErrAssertFailed>(QORRaiseSite::General, kSource, __LINE__, L"AssertionFailed:iSelectionPath");
  const auto product = As<QORIProduct>(selection->Search(QORIProduct::IID()));
  const HRESULT changed = QORPrdWorkModeServices::ChangeWorkMode(product.Get(), QORString(QORToUtf8(mode.Str())));
  // E_FAIL is the only value taken as a failure. Even that is accepted below when the level allows
  // it and the selection lies in this very part.
  if (changed != E_FAIL) return S_OK;
  if (QORUILevelManager::IRD_REFREF() && selection->Search(QORIPrtPart::IID()) == QORBaseUnknown_var(Part()))
    return S_OK;
  return E_FAIL;
}

HRESULT QORMfSpecImportManager::GetImportPosition(const QORPathElement* selection, const QORPathElement* destination,
                                                  QORMathTransformation& transformation) {
  if (!selection) return E_FAIL;
  if (const auto specImport = As<QORISpecImport>(selection->GetLeaf()))
    return specImport->GetImportPosition(selection, destination, transformation);
  if (const auto factory = ImportFactory()) transformation = factory->ComputePositioning(selection, destination);
  return S_OK;
}

QORBaseUnknown_var QORMfSpecImportManager::GetImportedBody(const QORPathElement* selection,
                                                           const QORPathElement* destination) {
  if (!selection) return {};
  if (const auto specImport = As<QORISpecImport>(selection->GetLeaf())) {
    // An exception from a tool that imports itself is flushed and becomes a null body, while one
    // raised by the factory below reaches the caller.
    try {
      return specImport->GetImportedBody(selection, destination);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return {};
    }
  }
  const auto factory = ImportFactory();
  const QORBody_var body = factory ? factory->CreatePositionedBody(selection, destination) : QORBody_var();
  return body;
}
