// The links of a part document: the other documents that its body, imports, material container and features
// point at.

#include "Kivaform/QORPartArchi/QORPartLinks.h"

#include <algorithm>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORIPersistStorage.h"
#include "Host/Documents/QORInit.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecSequenceReference.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

QOR_REGISTER(QORPartLinks).Kind(2).Extends("QORPart", "QORShape").Answers<QORIDocLinks>();

namespace {

/// Import links have mode 0, links of a whole body mode 1.
constexpr int kImportLink = 0;
constexpr int kBodyLink = 1;

/// The attribute of a connector or a context that points into the linked document.
constexpr const char* kShapeConnector = "_ShapeConnector";

/// The identifier of the document an object lives in; empty when it cannot be reached.
QORDocLinkIdentifier DocumentIdentifierOf(const QORBaseUnknown_var& object) {
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  const auto document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return {};
  const std::string& docId = document->GetDocId();
  return {docId.begin(), docId.end()};
}

QORISpecObject_var SpecAttribute(const QORBaseUnknown_var& object, const char* name) {
  const auto access = object ? As<QORISpecAttrAccess>(object) : QORISpecAttrAccess_var();
  const auto key = AttributeKeyOf(access, name);
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

/// 1 when the object's symbol is external.
bool HasExternalSymbol(const QORBaseUnknown_var& object) {
  const auto sequence = object ? As<QORISpecSequenceReference>(object) : QORISpecSequenceReference_var();
  return sequence && sequence->IsSymbolExternal();
}

}  // namespace

/// One listing: the caller's three lists and the features already listed.
class QORPartLinks::Walk {
 public:
  Walk(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers, QORRawCollint& modes)
      : names_(names), identifiers_(identifiers), modes_(modes) {}

  /// The tools and the imports of the root container's features, each once.
  void ListFeatures(const QORListValQORBaseUnknown_var& members) {
    for (const auto& member : members)
      if (As<QORIBasicTool>(member) && !ListTool(As<QORISpecObject>(member))) return;
    for (const auto& member : members)
      if (As<QORIMechanicalImportInternal>(member) && !Listed(member)) ListImport(member, member);
  }

  /// The links that an object keeps of its own.
  void ListOwnLinks(const QORBaseUnknown_var& object) {
    if (const auto links = object ? As<QORIPartLinks>(object) : QORIPartLinks_var())
      links->ListLinks(names_, identifiers_, modes_);
  }

 private:
  void Append(const QORBaseUnknown_var& holder, const QORDocLinkIdentifier& identifier, int mode) {
    names_.Append(AliasOf(holder));
    identifiers_.Append(identifier);
    modes_.Append(mode);
  }
  void Remember(const QORBaseUnknown_var& feature) { listed_.push_back(feature->GetImpl()); }
  bool Listed(const QORBaseUnknown_var& feature) const {
    return std::find(listed_.begin(), listed_.end(), feature->GetImpl()) != listed_.end();
  }

  /// False when the listing of tools and imports ends here: the part's body for external references is in
  /// no product.
  bool ListTool(const QORISpecObject_var& tool) {
    if (!tool) return true;
    const auto access = As<QORISpecAttrAccess>(tool);
    const auto imports = AttributeKeyOf(access, MaListOfImports);
    if (imports) {
      ListToolOfAnotherDocument(tool, access, imports);
      return true;
    }
    return ListBodyForExternalReferences(tool);
  }

  bool ListBodyForExternalReferences(const QORISpecObject_var& tool) {
    const auto feature = As<QORIMechanicalFeature>(tool);
    const QORISpecObject_var part = feature ? feature->GetPart() : QORISpecObject_var();
    const auto partAccess = part ? As<QORISpecAttrAccess>(part) : QORISpecAttrAccess_var();
    const auto key =
        partAccess ? QORKeySetKivo::GetKeyMechanicalPartBodyForExternalReferences(partAccess) : QORISpecAttrKey_var();
    const QORISpecObject_var body = key ? partAccess->GetSpecObject(key) : QORISpecObject_var();
    if (!body || body != tool) return true;
    const QORIProduct_var product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part));
    if (!product) return false;
    Append(body, PrdGetExternalContextName(product, PrdGetContextCount(product)), kBodyLink);
    Remember(tool);
    if (const auto descendants = As<QORIDescendants>(body))
      for (const auto& import : descendants->GetAllChildren(QORIMechanicalImportInternal::InterfaceName())) {
        ListConnectedImport(import);
        Remember(import);
      }
    return true;
  }

  /// An import below the body for external references, through its connector.
  void ListConnectedImport(const QORISpecObject_var& import) {
    const auto connector = As<QORIConnector>(import);
    const auto access = connector ? As<QORISpecAttrAccess>(connector) : QORISpecAttrAccess_var();
    if (!access) return Append(import, {}, kImportLink);
    const auto key = access->GetAttrKey(kShapeConnector);
    if (!key) return;
    Append(import, DocumentIdentifierOf(access->GetSpecObject(key)), kImportLink);
  }

  /// A tool that stands for a body of another document, and the imports it lists.
  void ListToolOfAnotherDocument(const QORISpecObject_var& tool, const QORISpecAttrAccess_var& access,
                                 const QORISpecAttrKey_var& imports) {
    const auto sequence = As<QORISpecSequenceReference>(tool);
    QORDocLinkIdentifier reference;
    if (sequence && SUCCEEDED(sequence->GetSequenceReference(reference)) && sequence->IsSymbolExternal()) {
      Append(tool, reference, kBodyLink);
      Remember(tool);
    }
    const int count = access->GetListSize(imports);
    for (int index = 1; index <= count; ++index) {
      const QORISpecObject_var element = access->GetSpecObject(imports, index);
      if (!element || !As<QORIMechanicalImportInternal>(element)) continue;
      ListImport(element, tool);
    }
  }

  /// An import, listed with an empty identifier when it has no external specification; the owner's symbol
  /// tells whether its input lies in another document.
  void ListImport(const QORBaseUnknown_var& import, const QORBaseUnknown_var& owner) {
    const auto access = As<QORISpecAttrAccess>(import);
    const auto key =
        access ? QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access) : QORISpecAttrKey_var();
    const QORISpecObject_var external = key ? access->GetSpecObject(key) : QORISpecObject_var();
    Append(import, external ? InputIdentifier(external, owner) : QORDocLinkIdentifier(), kImportLink);
    Remember(import);
  }

  static QORDocLinkIdentifier InputIdentifier(const QORISpecObject_var& external, const QORBaseUnknown_var& owner) {
    const auto access = As<QORISpecAttrAccess>(external);
    const auto key = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
    const QORISpecObject_var input = key ? access->GetSpecObject(key) : QORISpecObject_var();
    if (!input) return {};
    if (const auto contextInput = As<QORIPrdContextInput>(input)) {
      QORBaseUnknown_var context;
      if (contextInput->GetContext(context) == E_FAIL || !context) return {};
      return DocumentIdentifierOf(SpecAttribute(context, kShapeConnector));
    }
    return HasExternalSymbol(owner) ? DocumentIdentifierOf(input) : QORDocLinkIdentifier();
  }

  QORListValQORUnicodeString& names_;
  QORList<QORDocLinkIdentifier>& identifiers_;
  QORRawCollint& modes_;
  std::vector<QORBaseUnknown*> listed_;
};

HRESULT QORPartLinks::ListLinks(QORListValQORUnicodeString& names, QORList<QORDocLinkIdentifier>& identifiers,
                                QORRawCollint& modes) {
  auto* document = dynamic_cast<QORDocument*>(Identity());
  const auto init = document ? As<QORInit>(QORBaseUnknown_var(document)) : QORInit_var();
  const auto root =
      init ? As<QORIContainer>(init->GetRootContainer(QORIContainer::InterfaceName())) : QORIContainer_var();
  if (!root) return S_OK;
  const auto storage = As<QORIPersistStorage>(root);
  if (storage && storage->GetStorageState() != 0) return S_OK;
  const QORListValQORBaseUnknown_var members = root->ListMembers(QORISpecObject::InterfaceName());
  Walk walk(names, identifiers, modes);
  walk.ListFeatures(members);
  walk.ListOwnLinks(document->FindMember("MaterialDataCont"));
  for (const auto& member : members) walk.ListOwnLinks(member);
  return S_OK;
}
