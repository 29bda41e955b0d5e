// What one import feature tells of its link: its input, pointed element and product, placement, source name,
// synchronisation and carried colours, and the change and breaking of the link.

#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIDocLinks.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QOROsmClientIds.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr const char* kSource = "QORMfGeometricalElementImport.cpp";
constexpr const char* kListOfImports = "ListOfImports";
// Attribute of the input with a double use: its value is the source's name for a context input,
// and its mere presence tells IsAssociatedWithPublishedObject that the source is published.
constexpr const char* kContainerName = "_CntrName";
// Read by IsAContextualImport only when the input points at nothing through its usual attribute.
constexpr const char* kExternalLink = "ExtLink";
constexpr const char* kSketchType = "Sketch";
// Serves as the key of the message and as the text handed to the catalog with it, then becomes
// both name and alias of the set that MoveIntoIsolatedReferences creates.
constexpr const char* kIsolatedName = "IsolatedExternalReferences";
/// Between the document's name and the link's in the name of a source reached across documents.
constexpr const char* kNameSeparator = "!";

/// Whether the attribute of that name holds a value on the object.
bool IsValued(const QORISpecAttrAccess_var& access, const char* name) {
  // The key is tested first, so the access is dereferenced only when AttributeKeyOf found the
  // attribute on it.
  const QORISpecAttrKey_var key = AttributeKeyOf(access, name);
  return key && access->TestAttributeValue(key);
}

/// The connector through which a product-context input reaches its element.
QORIConnector_var ConnectorOfContext(const QORBaseUnknown_var& pointed) {
  const auto context = As<QORIPrdContextInput>(pointed);
  if (!context) return {};
  QORBaseUnknown_var connector;
  // A failed call and a successful one that yields no connector count the same: callers only have
  // to test for an empty result.
  if (context->GetConnector(connector) != S_OK || !connector) return {};
  return As<QORIConnector>(connector);
}

/// The feature an element of a connection stands for: a B-rep access is turned into its feature.
QORISpecObject_var FeatureOfConnected(const QORBaseUnknown_var& element) {
  if (!element) return {};
  // The B-rep test comes before the plain cast, so a sub-element is answered by the feature it
  // belongs to. When that conversion raises, the answer is an empty feature, which callers treat
  // like an element that is not there.
  if (const auto access = As<QORIBRepAccess>(element)) {
    try {
      return QORMfBRepServices::GetSpecFromBRepConnector(access, 1);
    } catch (const QORThrown&) {
      return {};
    }
  }
  return As<QORISpecObject>(element);
}

/// What a link across documents points at, as it is now; empty while its document is not open.
QORBaseUnknown_var TargetOfLink(const QORIXDLInput_var& link) {
  QORBaseUnknown_var target;
  // Only S_OK counts. Any other code, even a successful one such as S_FALSE, gives an empty target
  // whatever the call may have written into it.
  return link->GetPointedElement(target, 0) == S_OK ? target : QORBaseUnknown_var();
}

/// The alias of the first root of the document a link's target lives in; empty when it has none.
QORUnicodeString AliasOfTargetDocument(const QORIXDLInput_var& link) {
  const auto linkable = As<QORILinkableObject>(TargetOfLink(link));
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  const auto roots = document ? As<QORIDocRoots>(document) : QORIDocRoots_var();
  const QORListValQORBaseUnknown_var list = roots ? roots->GiveDocRoots() : QORListValQORBaseUnknown_var();
  // These lists count from 1, so the size must be checked before the first root is read. Each
  // earlier step that fails hands an empty value on, and the chain ends in an empty alias instead
  // of an error.
  const auto alias = list.Size() > 0 && list[1] ? As<QORIAlias>(list[1]) : QORIAlias_var();
  return alias ? alias->GetAlias() : QORUnicodeString();
}

QORISpecObject_var PartByServicesOf(const QORISpecObject_var& feature) {
  return feature ? QORMfBRepServices::GetPart(QORBaseUnknown_var(feature)) : QORISpecObject_var();
}

}  // namespace

// The import itself seen as a feature, and the start of two chains: Input() and Pointed() lead
// towards the source, PartByServicesOf() leads to the part that holds the import.
QORISpecObject_var QORMfGeometricalElementImport::Feature() const {
  return As<QORISpecObject>(QORBaseUnknown_var(Identity()));
}

// First step towards the source: the feature held in the import's external specification
// attribute. It is empty once BreakLink has unset that attribute, and the methods built on it then
// answer as for an import without a source.
QORISpecObject_var QORMfGeometricalElementImport::Input() const {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  if (!access) return {};
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

// Second step: the external object the input holds. Callers tell three cases apart: a
// product-context input, reached on through its connector; a link across documents, reached on
// through its target; and anything else, which is the source element itself.
QORBaseUnknown_var QORMfGeometricalElementImport::Pointed() const {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Input());
  if (!access) return {};
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  return key ? access->GetExternalObject(key) : QORBaseUnknown_var();
}

// The tool that was imported as a whole, found from its result. Only the first exporter pointing
// here is looked at, and this feature must be the first entry of its list of imports. With a list
// of A and B, A gets the tool and B gets an empty answer, so B is handled as an import of its own.
QORISpecObject_var QORMfGeometricalElementImport::ImportedWithTheTool() {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  if (!access) return {};
  const QORListValQORBaseUnknown_var exporters = access->ListPointingObjects(QORIMechanicalExport::IID(), 0, {});
  if (exporters.Size() == 0) return {};
  const QORISpecObject_var tool = As<QORISpecObject>(exporters[1]);
  const QORISpecAttrAccess_var toolAccess = As<QORISpecAttrAccess>(tool);
  const QORISpecAttrKey_var list = AttributeKeyOf(toolAccess, kListOfImports);
  if (!list || toolAccess->GetListSize(list) == 0) return {};
  return toolAccess->GetSpecObject(list, 1) == Feature() ? tool : QORISpecObject_var();
}

// Without a tool, or when the input is itself a mechanical tool, the input is the answer.
// Otherwise the tool's reference is, unless it is the tool's own start-up, which stands for no
// source and gives an empty answer.
QORISpecObject_var QORMfGeometricalElementImport::ImportedFrom() {
  const QORISpecObject_var input = Input();
  const QORISpecObject_var tool = ImportedWithTheTool();
  if (!tool || As<QORIMechanicalTool>(input)) return input;
  const QORISpecObject_var reference = tool->GetReference();
  return reference && reference != tool->GetStartUp() ? reference : QORISpecObject_var();
}

// Goes one step past Pointed() and stops at the connector of a context input, without entering it.
// Callers that need the product or the publications use that connector; those that need the
// element ask it for its connected object.
QORBaseUnknown_var QORMfGeometricalElementImport::GetRelayFeature() {
  // Documents of this host are bound as they are opened: there is no bind parameter to set on the way.
  if (!Input()) return {};
  const QORBaseUnknown_var pointed = Pointed();
  if (!pointed) return {};
  // A context input without connector ends here with an empty answer; it is not tried as a link or
  // returned as the element.
  if (As<QORIPrdContextInput>(pointed)) return ConnectorOfContext(pointed);
  if (const auto link = As<QORIXDLInput>(pointed)) return TargetOfLink(link);
  return pointed;
}

// Unlike GetRelayFeature, this goes through the connector to the feature behind it, and turns a
// B-rep access found there into its feature. A link's target or a directly pointed element gets a
// plain cast instead, so it is empty when it is no feature.
QORISpecObject_var QORMfGeometricalElementImport::DirectlyImportedFrom() {
  const QORBaseUnknown_var pointed = Pointed();
  if (!pointed) return {};
  if (As<QORIPrdContextInput>(pointed)) {
    const QORIConnector_var connector = ConnectorOfContext(pointed);
    return connector ? FeatureOfConnected(connector->GetConnectedObject()) : QORISpecObject_var();
  }
  if (const auto link = As<QORIXDLInput>(pointed)) return As<QORISpecObject>(TargetOfLink(link));
  return As<QORISpecObject>(pointed);
}

// Narrower than DirectlyImportedFrom: behind a connector any feature is accepted, but an element
// reached without one must be a sketch or a mechanical tool. Another kind of feature pointed at
// directly gives an empty answer, and IsInternal then answers 0.
QORISpecObject_var QORMfGeometricalElementImport::GetSelectedFeatureInSourceProduct() {
  const QORBaseUnknown_var relay = GetRelayFeature();
  if (!relay) return {};
  if (const auto connector = As<QORIConnector>(relay)) return FeatureOfConnected(connector->GetConnectedObject());
  if (As<QORISketch>(relay) || As<QORIMechanicalTool>(relay)) return As<QORISpecObject>(relay);
  return {};
}

QORBaseUnknown_var QORMfGeometricalElementImport::GetSourceProduct() {
  // An import whose input is gone has no source product; only a feature that is no import raises.
  if (!As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity())))
    QORMfRaiseInternal(kSource, L"No Link with another QORPart");
  const auto connector = As<QORIConnector>(GetRelayFeature());
  // Only a relay that is a connector knows its product. An import pointing straight at a feature
  // of its own part therefore has no source product, which is an ordinary answer and not an error.
  return connector ? connector->GetConnectable() : QORBaseUnknown_var();
}

HRESULT QORMfGeometricalElementImport::GetSourceProduct(QORBaseUnknown_var& product) {
  product = GetSourceProduct();
  // The argument is overwritten in both cases, so after E_FAIL it is empty and does not keep the
  // caller's earlier value.
  return product ? S_OK : E_FAIL;
}

QORBaseUnknown_var QORMfGeometricalElementImport::GetProductInWork() {
  const QORBaseUnknown_var pointed = Pointed();
  // A context input names its own context, and that answer is final even when empty: the part's
  // instance is looked up only for the other kinds of pointed element.
  if (const auto context = As<QORIPrdContextInput>(pointed)) {
    QORBaseUnknown_var product;
    context->GetContext(product);
    return product;
  }
  // The part's place in the assembly, not its reference product: positions are read from it.
  const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(PartByServicesOf(Feature())));
  const QORIProduct_var instance = product ? PrdGetInstance(product, 1) : QORIProduct_var();
  return instance;
}

QORIZviAccess_var QORMfGeometricalElementImport::GetZviAccessFromConnector() {
  const auto connector = As<QORIConnector>(GetRelayFeature());
  if (!connector) return {};
  const QORListValQORBaseUnknown_var publications =
      PrdGiveInverseLinkObjects(QORBaseUnknown_var(connector), QORIPrdPublication::InterfaceName());
  // Walks from the last linked object to the first, and the first one that is a publication
  // decides. With three objects of which the third is no publication, the second is used; if no
  // access can be made from it the result is empty and the first is not tried.
  for (int index = publications.Size(); index >= 1; --index) {
    const auto publication = As<QORIPrdPublication>(publications[index]);
    if (!publication) continue;
    QORIZviAccess_var access;
    return SUCCEEDED(QORZvrCreateAccess::CreateZvrAccessFromPub(publication, access)) ? access : QORIZviAccess_var();
  }
  return {};
}

// Tries the names from the most specific to the most general: the one stored on the input for a
// context input, the link's own for a link across documents, then that of the element behind the
// connector. The argument is written only when S_OK is returned.
HRESULT QORMfGeometricalElementImport::GetNameOfReference(QORUnicodeString& name) {
  const QORISpecObject_var input = Input();
  if (!input) return E_FAIL;
  const QORBaseUnknown_var pointed = Pointed();
  if (As<QORIPrdContextInput>(pointed)) {
    const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(input);
    // An input without a stored name is not a failure: control falls through to the connected
    // element below.
    if (IsValued(access, kContainerName)) {
      name = access->GetString(access->GetAttrKey(kContainerName));
      return S_OK;
    }
  } else if (const auto link = As<QORIXDLInput>(pointed)) {
    QORUnicodeString linkName;
    if (link->GetLinkName(linkName) == S_OK) {
      // With the alias Base and the link name Plane1 this gives Base!Plane1. While the target
      // document is not open its alias is empty and the name becomes !Plane1, so the separator is
      // there in both cases.
      name = AliasOfTargetDocument(link) + QORUnicodeString(kNameSeparator) + linkName;
      return S_OK;
    }
  }
  const auto connector = As<QORIConnector>(GetRelayFeature());
  const QORBaseUnknown_var element = connector ? connector->GetConnectedObject() : QORBaseUnknown_var();
  if (!element) return E_FAIL;
  // Must come before the feature test, so that a sub-element is named by its alias. One without an
  // alias still counts as found: S_OK with an empty name.
  if (const auto access = As<QORIBRepAccess>(element)) {
    const auto alias = As<QORIAlias>(element);
    name = alias ? alias->GetAlias() : QORUnicodeString();
    return S_OK;
  }
  if (const auto feature = As<QORISpecObject>(element)) {
    name = feature->GetDisplayName();
    return S_OK;
  }
  return E_FAIL;
}

// A stored container name marks a published source for a context input, a link name does so for a
// link across documents. A directly pointed element is never associated, and the return code is
// S_OK in all cases, so only the argument carries the answer.
HRESULT QORMfGeometricalElementImport::IsAssociatedWithPublishedObject(bool& associated) {
  associated = false;
  const QORBaseUnknown_var pointed = Pointed();
  if (As<QORIPrdContextInput>(pointed)) associated = IsValued(As<QORISpecAttrAccess>(Input()), kContainerName);
  QORUnicodeString name;
  // The name itself is dropped; only whether the link can give one matters.
  if (const auto link = As<QORIXDLInput>(pointed)) associated = link->GetLinkName(name) == S_OK;
  return S_OK;
}

QORMathTransformation QORMfGeometricalElementImport::GetPositioningMatrix() {
  return QORMf3DGeometricalElement::PositioningMatrixOf(QORBaseUnknown_var(Identity()));
}

int QORMfGeometricalElementImport::IsImported() {
  // When the feature came with a tool, the tool alone decides: one without a reference answers 0,
  // and the feature's own attribute is not consulted.
  if (const QORISpecObject_var tool = ImportedWithTheTool()) return tool->GetReference() ? 1 : 0;
  return IsValued(As<QORISpecAttrAccess>(Identity()), "FromExternalSpecification") ? 1 : 0;
}

int QORMfGeometricalElementImport::IsInternal() {
  const QORISpecObject_var selected = GetSelectedFeatureInSourceProduct();
  // Two features count as being in the same place when they share one feature container. An import
  // with no selected feature answers 0, so 0 does not prove that the source lies elsewhere.
  return selected && selected->GetFeatContainer() == Feature()->GetFeatContainer() ? 1 : 0;
}

int QORMfGeometricalElementImport::IsAContextualImport() {
  if (!As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()))) return 0;
  const QORISpecObject_var input = Input();
  if (!input) return 0;
  // If the input points at something, the type of that object settles the question. The external
  // link attribute is a second chance for an input that points at nothing, and there any object
  // held is enough.
  if (const QORBaseUnknown_var pointed = Pointed()) return As<QORIPrdContextInput>(pointed) ? 1 : 0;
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kExternalLink);
  return key && access->GetExternalObject(key) ? 1 : 0;
}

// Detaches the import from its source and keeps the feature itself: the attribute is unset, the
// input removed, the feature moved among the isolated references, and its update error and bridge
// cleared.
HRESULT QORMfGeometricalElementImport::BreakLink() {
  const QORISpecObject_var feature = Feature();
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  // Having nothing to break is a success, so a second call on the same import returns S_OK and
  // changes nothing.
  if (!key || !access->TestAttributeValue(key)) return S_OK;
  // The input has to be fetched before the attribute is unset, because that attribute is the way
  // to it; afterwards it could no longer be found for removal.
  const QORISpecObject_var input = access->GetSpecObject(key);
  access->UnsetAttributeValue(key);
  // The input belongs to the feature that aggregates it, which need not be the import.
  if (const QORISpecObject_var owner = input ? input->GetFather() : QORISpecObject_var()) owner->Remove(input, 0);

  const QORISpecObject_var father = feature->GetFather();
  // An import that lies in a sketch is not taken out of it: the whole sketch moves. Any other
  // import moves by itself.
  const QORISpecObject_var moving = father && father->IsSubTypeOf(kSketchType) ? father : feature;
  MoveIntoIsolatedReferences(moving);

  if (const auto notifier = As<QORIZVNotifier>(feature)) notifier->IAmModified(4);
  if (const auto error = As<QORIUpdateError>(feature)) error->UnsetUpdateError();
  QORMfGNServices::DeleteBridge(feature);
  return S_OK;
}

// Acts only on a feature lying directly in the part's body for external references; anything
// placed elsewhere stays where it is. Each early return leaves the tree as it was, and since
// nothing is reported, BreakLink goes on regardless.
void QORMfGeometricalElementImport::MoveIntoIsolatedReferences(const QORISpecObject_var& moving) {
  auto part = As<QORIPrtPart>(PartByServicesOf(moving));
  if (!part) return;
  const QORISpecObject_var external = part->GetBodyForExternalReferences();
  // Read before a set is created or anything is moved, so the comparison further down is made with
  // the feature that was current on entry.
  const QORISpecObject_var current = part->GetCurrentFeature();
  if (!external || moving->GetFather() != external) return;

  QORISpecObject_var isolated = part->GetBodyForIsolatedExternalReferences();
  const auto management = As<QORIPrtManagement>(part);
  // A set the part already has is reused, so links broken one after another gather in the same
  // place. Creation is tried only when there is none.
  if (!isolated && management) {
    const auto partFeature = As<QORISpecObject>(part);
    const auto factory = As<QORIMechanicalRootFactory>(partFeature->GetFeatContainer());
    const QORIBasicTool_var mainTool = part->GetMainTool();
    if (factory && mainTool) {
      // The set goes beside the main body: the aggregation rules keep sets out of bodies.
      try {
        isolated = factory->CreateGeometricalSetAfterDestination(QORUnicodeString(), As<QORISpecObject>(mainTool));
      } catch (const QORThrown& thrown) {
        // Only errors of the host's own kind are absorbed, which leaves the set empty and the
        // feature in its old place. Anything else is passed on to the caller.
        if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
        thrown.Flush();
      }
      if (isolated) {
        // Records the new set on the part as its body for isolated references, the role under
        // which this method looks for one before creating it.
        QORKivaInternalServices::SetBodyForIsolatedExternalReferences(part, As<QORIBasicTool>(isolated));
        const QORUnicodeString name =
            QORMsgCatalog::BuildMessage("KivoNLS", kIsolatedName, nullptr, 0, QORUnicodeString(kIsolatedName));
        isolated->SetName(name);
        if (const auto alias = As<QORIAlias>(isolated)) alias->SetAlias(name);
      }
    }
  }
  if (!isolated) return;
  if (const auto mechanical = As<QORIMechanicalFeature>(moving))
    mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(isolated));

  // The body for external references goes when it holds nothing more.
  const auto descendants = As<QORIDescendants>(external);
  if (descendants && descendants->GetNumberOfChildren() == 0) {
    // The current feature has to leave the emptied body before that body is removed, or the part
    // would be left with a current feature that is gone. If another feature was current it stays
    // so.
    if (current == external && management) management->SetCurrentFeature(isolated);
    As<QORISpecObject>(part)->Remove(external, 0);
  }
}

void QORMfGeometricalElementImport::ForceLoad() { LoadThroughLink(); }

// Prefers the inner link that the import's own link hands out and falls back on its own link when
// there is none. Loading and the loaded test both start here, so they look at the same target.
QORIExternalLink_var QORMfGeometricalElementImport::LinkToTarget() {
  const auto link = As<QORIExternalLink>(QORBaseUnknown_var(Identity()));
  if (!link) return {};
  QORIExternalLink_var inner;
  return link->GetTargetExternalLink(inner) == S_OK && inner ? inner : link;
}

QORBaseUnknown_var QORMfGeometricalElementImport::LoadThroughLink() {
  const QORIExternalLink_var link = LinkToTarget();
  QORBaseUnknown_var element;
  // The return code is not used: an element still empty after the call is what tells callers that
  // loading failed.
  if (link) link->GetLinkTarget(element, 1);
  return element;
}

// S_FALSE means the element was already reachable, S_OK that this call loaded it, E_FAIL that it
// could not be had. SUCCEEDED accepts the first two alike, so a caller that wants to know whether
// a load took place must compare with S_OK.
HRESULT QORMfGeometricalElementImport::LoadPointedElement() {
  QORBaseUnknown_var element;
  if (GetPointedElement(element) == S_OK && element) return S_FALSE;
  return LoadThroughLink() ? S_OK : E_FAIL;
}

// Asks about the document only and loads nothing: the target's moniker is resolved, and an open
// document behind it counts as loaded. On E_FAIL the argument keeps the value it came with.
HRESULT QORMfGeometricalElementImport::IsPointedElementLoaded(bool& loaded) {
  _SEQUENCE_octet moniker;
  if (const QORIExternalLink_var link = LinkToTarget()) link->GetTargetMoniker(moniker);
  QORDocument_var document;
  const auto linkable = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  if (FAILED(QORGetInfoOnLink(moniker, linkable.Get(), document))) return E_FAIL;
  loaded = static_cast<bool>(document);
  return S_OK;
}

// Gives the element only to a caller that identified itself before, through SetApplicativeId or
// SetPointedElementClientId. A refusal leaves the argument untouched. S_OK may still come with an
// empty element, when the applicative identifier is accepted but nothing is reached, which is why
// LoadPointedElement tests both.
HRESULT QORMfGeometricalElementImport::GetPointedElement(QORBaseUnknown_var& pointed) {
  const QORBaseUnknown_var relay = GetRelayFeature();
  QORBaseUnknown_var element = relay;
  QORBaseUnknown_var checked = relay;
  if (const auto connector = As<QORIConnector>(relay)) {
    element = checked = connector->GetConnectedObject();
    // A reference to a sub-element is checked on the feature it lies on.
    if (const auto reference = element ? As<QORIMfBRep>(element) : QORIMfBRep_var())
      checked = QORBaseUnknown_var(reference->GetSupport());
  }
  // Either identification is enough. The client identifier is checked again on the element as it
  // is now, since the source may have changed since it was set; the applicative one does not need
  // an element.
  const bool accepted = QORMfImportApplicativeServices::CheckApplId(Feature(), applicativeId_) ||
                        (!pointedElementClientId_.IsEmpty() && checked &&
                         QOROsmCheckClientId(checked.Get(), pointedElementClientId_) == S_OK);
  if (!accepted) return E_FAIL;
  pointed = element;
  return S_OK;
}

HRESULT QORMfGeometricalElementImport::SetApplicativeId(const GUID& identifier) {
  // Kept whatever the check says, so a refused identifier replaces an earlier one.
  // GetPointedElement repeats the check, and the return code only tells the caller early.
  applicativeId_ = identifier;
  return QORMfImportApplicativeServices::CheckApplId(Feature(), identifier) ? S_OK : E_FAIL;
}

HRESULT QORMfGeometricalElementImport::SetPointedElementClientId(const QORUnicodeString& client) {
  if (client.IsEmpty()) return E_FAIL;
  const QORISpecObject_var element = DirectlyImportedFrom();
  if (!element || QOROsmCheckClientId(element.Get(), client) != S_OK) return E_FAIL;
  // Stored only once the element has accepted it: after a refusal the client set earlier stays in
  // force.
  pointedElementClientId_ = client;
  return S_OK;
}

void QORMfGeometricalElementImport::PropagateModification() {
  if (const QORISpecObject_var feature = Feature()) feature->MarkForRebuild();
}

// Turns an import made in the context of an assembly into a link across documents to the same
// element. Only a context input can be changed; any other pointed object gives E_FAIL. An
// attribute that is valued but yields no input leaves nothing to change and gives S_OK.
HRESULT QORMfGeometricalElementImport::ChangeLinkType() {
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
  if (!key || !access->TestAttributeValue(key)) return E_FAIL;
  const QORISpecObject_var input = Input();
  if (!input) return S_OK;
  const QORBaseUnknown_var pointed = Pointed();
  if (!As<QORIPrdContextInput>(pointed)) return E_FAIL;
  const QORIConnector_var connector = ConnectorOfContext(pointed);
  const QORBaseUnknown_var element = connector ? connector->GetConnectedObject() : QORBaseUnknown_var();
  if (!element) return E_FAIL;

  const QORISpecObject_var part = PartByServicesOf(Feature());
  const auto inPart = part ? As<QORILinkableObject>(part) : QORILinkableObject_var();
  QORBaseUnknown_var link;
  // The link is made before the input is touched, so if this fails the import still points through
  // its context. Any code other than S_OK is handed back as it is.
  if (const HRESULT made = QORMfImportFactory::LinkAcrossDocuments(inPart.Get(), element, link); made != S_OK)
    return made;
  const QORISpecAttrAccess_var inputAccess = As<QORISpecAttrAccess>(input);
  // Written under the same key that Pointed() reads, so from here on the other methods see the
  // link. The old context input is still held in the local variable, which the clean-up after it
  // needs.
  inputAccess->SetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(inputAccess), link.Get());
  LeaveContexts(part, As<QORISpecObject>(pointed));
  return S_OK;
}

// Removes the replaced context input from every context of the part's product. Contexts are
// numbered from 1: with two of them, numbers 1 and 2 are visited. A part without a product has
// nothing to leave.
void QORMfGeometricalElementImport::LeaveContexts(const QORISpecObject_var& part,
                                                  const QORISpecObject_var& contextInput) {
  const QORIProduct_var product = part ? QORZvrGetProductsFromPart(As<QORIPrtPart>(part)) : QORIProduct_var();
  if (!product) return;
  const int contexts = PrdGetContextCount(product);
  for (int context = 1; context <= contexts; ++context) PrdRemoveContextInput(product, context, contextInput);
}
