// The input through which an import keeps its link: an "MfInput" feature of the part that points at the
// source, directly or through a product context, and keeps the source's update stamp; the products around a
// selection and the transformation that places the import's copy in the target part.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportApplicativeServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

constexpr const char* kInputStartUp = "MfInput";
constexpr const char* kStampAttribute = "_RefUpdateStamp";
constexpr const char* kViewAttribute = "_View";
constexpr const char* kFlatView = "FlatView";
constexpr const char* kContextualPartProperty = "ContextualPart";
/// The kind of product that stands for a document collection, not for an assembly.
constexpr const char* kCollectionKind = "QOR3DDCOL";
/// The preference under which imports never make a product context.
constexpr const char* kDirectLinkPreference = "DirectLink";
/// The kind and role of the link through which an input reaches a source of another document.
constexpr const char* kLinkKind = "RefRef";
constexpr const char* kLinkRole = "Geometry";

QORISpecAttrAccess_var Access(const QORBaseUnknown_var& object) { return As<QORISpecAttrAccess>(object); }

}  // namespace

bool QORMfImportFactory::DirectLinkPreferenceIsSet() {
  int value = 0;
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  return preferences && preferences->GetPreference(kDirectLinkPreference, value) == S_OK && value != 0;
}

namespace {

/// The first product of the path from its top down that is no document collection.
QORIProduct_var TopProduct(const QORPathElement& path) {
  for (int position = 1; position <= path.GetSize(); ++position) {
    const QORBaseUnknown_var element = path.GetElement(position);
    const auto product = As<QORIProduct>(element);
    if (!product) continue;
    if (QORBaseUnknown* impl = element->GetImpl(); impl && impl->IsAKindOf(kCollectionKind)) continue;
    return product;
  }
  return {};
}

QORIProduct_var ProductOn(const QORPathElement* path) {
  return path ? As<QORIProduct>(path->Search(QORIProduct::IID())) : QORIProduct_var();
}

/// Whether both products exist and stand for the same reference (their part numbers).
bool SameReference(const QORIProduct_var& first, const QORIProduct_var& second) {
  if (!first || !second) return false;
  QORUnicodeString firstNumber, secondNumber;
  first->GetPartNumber(firstNumber);
  second->GetPartNumber(secondNumber);
  return firstNumber == secondNumber;
}

/// Whether the input reaches its source through an input of a product context, which makes its import
/// contextual.
bool PointsThroughContext(const QORISpecObject_var& input) {
  const QORISpecAttrAccess_var access = Access(QORBaseUnknown_var(input));
  return access && As<QORIPrdContextInput>(access->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(access)));
}

}  // namespace

QORIProduct_var QORMfImportFactory::GetCommonRootProduct(const QORPathElement* source, const QORPathElement* target) {
  if (!source || source->IsEmpty()) return {};
  const QORPathElement_var edited = target && !target->IsEmpty() ? QORPathElement_var() : EditedPartPath();
  const QORPathElement* targetPath = edited ? edited.Get() : target;
  if (!targetPath) return {};
  const QORISpecObject_var sourcePart = PartOn(*source);
  if (sourcePart && sourcePart == PartOn(*targetPath)) return {};
  const QORIProduct_var sourceTop = TopProduct(*source);
  return sourceTop && sourceTop == TopProduct(*targetPath) ? sourceTop : QORIProduct_var();
}

QORIProduct_var QORMfImportFactory::GetSpareProduct(const QORPathElement* target) {
  if (target && !target->IsEmpty()) return ProductOn(target);
  const QORPathElement_var edited = EditedPartPath();
  return ProductOn(edited.Get());
}

QORIProduct_var QORMfImportFactory::GetSelectedProduct(const QORPathElement* source) {
  return source && !source->IsEmpty() ? ProductOn(source) : QORIProduct_var();
}

QORMathTransformation QORMfImportFactory::ComputePositioning(const QORPathElement* source,
                                                             const QORPathElement* target) {
  if (!source || source->IsEmpty()) return {};
  if (!DirectLinkPreferenceIsSet() && !GetCommonRootProduct(source, target)) return {};
  const QORIProduct_var selected = GetSelectedProduct(source), spare = GetSpareProduct(target);
  const auto movable = selected ? As<QORIMovable>(selected) : QORIMovable_var();
  const auto reference = spare ? As<QORIMovable>(spare) : QORIMovable_var();
  QORMathTransformation position;
  if (!movable || !reference || FAILED(movable->GetRelativePosition(position, reference, 1))) return {};
  return position;
}

QORISpecObject_var QORMfImportFactory::CreateContextualInput(const QORPathElement* source,
                                                             const QORPathElement* target) {
  return CreateContextualInput(source, target, QORBaseUnknown_var());
}

QORISpecObject_var QORMfImportFactory::FindMfInputStartUp(const QORIContainer_var& container) {
  return container ? FindStartUp(QORISpecObject::InterfaceName(), kInputStartUp, kInputStartUp, container)
                   : QORISpecObject_var();
}

QORISpecObject_var QORMfImportFactory::CreateMfInput(const QORBaseUnknown_var& pointed) {
  const QORISpecObject_var part = Part();
  if (!part) return {};
  const QORIContainer_var container = part->GetFeatContainer();
  const QORISpecObject_var startUp = FindMfInputStartUp(container);
  if (!startUp) return {};
  const QORISpecObject_var input = startUp->Instanciate(QORUnicodeString(), container, 0);
  const QORISpecAttrAccess_var access = Access(QORBaseUnknown_var(input));
  if (!access) return {};
  const QORISpecAttrKey_var pointing = QORKeySetKivo::GetKeyMfInputPrdInput(access);
  access->SetExternalObject(pointing, pointed.Get());
  if (access->GetAttributeMode(pointing) != 0) access->SetAttributeMode(pointing, 0);
  int follow = 1;
  if (const auto marks = As<QORIMfInputPriv>(input)) marks->SetFollowImportActivity(follow);
  input->AddAttribute(kStampAttribute, QORAttr::Integer, QORAttr::Neutral);
  if (const QORISpecAttrAccess_var partAccess = Access(QORBaseUnknown_var(part)))
    partAccess->SetSpecObject(QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(partAccess), input.Get());
  return input;
}

QORISpecObject_var QORMfImportFactory::Part() {
  const auto container = As<QORIPrtContainer>(Container());
  return container ? container->GetPart() : QORISpecObject_var();
}

QORPathElement_var QORMfImportFactory::EditedPartPath() {
  const auto path = As<QORIPathAccess>(Part());
  return path ? path->GetPathElement() : QORPathElement_var();
}

QORBaseUnknown_var QORMfImportFactory::LinkableOfSelection(const QORPathElement& source) {
  const QORBaseUnknown_var leaf = source.GetLeaf();
  if (!As<QORIBRepAccess>(leaf)) return As<QORILinkableObject>(leaf);
  // A B-rep access links only through its geometry, which the next update of its feature replaces. The
  // link designates the B-rep feature made from the selection, which finds the sub-element again at every
  // update; the access is featurized whether or not the selection asks for it, since nothing else could be
  // linked. Without such a feature, the input links to the feature whose result the access designates: the
  // nearest feature above it on the path, or the access's own feature.
  const bool featurizable = !As<QORISpecObject>(leaf) && As<QORIBRepAccessPriv>(leaf);
  if (const auto featurize = featurizable ? As<QORIFeaturize>(leaf) : QORIFeaturize_var())
    if (const QORISpecObject_var feature = featurize->FeaturizeF(MfDynamicFeatureSupport | MfLastFeatureSupport))
      if (As<QORILinkableObject>(feature)) return QORBaseUnknown_var(feature);
  for (int position = source.GetSize() - 1; position >= 1; --position) {
    const QORBaseUnknown_var element = source.GetElement(position);
    if (As<QORISpecObject>(element) && As<QORILinkableObject>(element)) return element;
  }
  const QORISpecObject_var feature = As<QORIBRepAccess>(leaf)->GetFeature();
  return As<QORILinkableObject>(feature) ? QORBaseUnknown_var(feature) : QORBaseUnknown_var();
}

void QORMfImportFactory::MarkContextualPart() {
  const auto properties = As<QORIProperty>(Part());
  if (properties && !properties->HasProperty(kContextualPartProperty))
    properties->SetProperty(kContextualPartProperty, QORPropertyValue(std::int64_t{1}));
}

QORISpecObject_var QORMfImportFactory::CreateDirectInput(const QORPathElement* source, const QORPathElement* target) {
  if (!source || source->IsEmpty() || !Part()) return {};
  const auto linkable = As<QORILinkableObject>(LinkableOfSelection(*source));
  // A selection that gives nothing to link is a fault of the caller.
  const QORHandle<QORDocument> sourceDocument = linkable->GetDocument();
  const auto partLinkable = As<QORILinkableObject>(Part());
  const QORHandle<QORDocument> ownDocument = partLinkable ? partLinkable->GetDocument() : QORHandle<QORDocument>();
  if (!sourceDocument || !ownDocument || sourceDocument == ownDocument) return CreateInternalInput(source);
  QORBaseUnknown_var link;
  if (FAILED(LinkAcrossDocuments(partLinkable.Get(), linkable, link))) return {};
  const QORISpecObject_var input = CreateMfInput(link);
  QORMfImportApplicativeServices::FlagInternal(input);
  return input;
}

HRESULT QORMfImportFactory::LinkAcrossDocuments(QORILinkableObject* inDocument, const QORBaseUnknown_var& element,
                                                QORBaseUnknown_var& link) {
  link = {};
  const QORIXDLLinkFactory_var links =
      inDocument ? QORXDLLinkServices::GetLinkContainer(inDocument, 1) : QORIXDLLinkFactory_var();
  if (!links) return E_FAIL;
  QORListValQORBaseUnknown_var path;
  const auto linkable = element ? As<QORILinkableObject>(element) : QORILinkableObject_var();
  if (const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>())
    path.Append(document);
  path.Append(element);
  return links->CreateLink(path, kLinkKind, kLinkRole, link);
}

QORISpecObject_var QORMfImportFactory::CreateInternalInput(const QORPathElement* source) {
  const QORBaseUnknown_var element = source->Search(QORI3DGeometricalElement::IID());
  const auto boolean = As<QORIPrtBooleanOperation>(element);
  const bool functional = element && QORZvrTypeServices::IsAFunctionalElement(element) == S_OK;
  if (element && !boolean && !functional) return CreateMfInput(element);
  QORBaseUnknown_var pointed = boolean ? boolean->GetBody() : source->Search(QORIMechanicalTool::IID());
  if (!pointed) pointed = element;
  return CreateMfInput(pointed);
}

HRESULT QORMfImportFactory::AttachInputToImport(const QORISpecObject_var& import, const QORISpecObject_var& input,
                                                const QORPathElement* source, int flatView) {
  if (const QORISpecAttrAccess_var access = Access(QORBaseUnknown_var(import)))
    access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access), input.Get());
  const auto internal = As<QORIMechanicalImportInternal>(import);
  if (!internal) return E_FAIL;
  // Without connector, sketch or tool there is no selected feature: the stamp is then that of the element
  // the import copies, which its synchronised status is judged on.
  QORISpecObject_var selected = internal->GetSelectedFeatureInSourceProduct();
  if (!selected) selected = internal->DirectlyImportedFrom();
  if (selected) {
    const QORISpecAttrAccess_var inputAccess = Access(QORBaseUnknown_var(input));
    if (const QORISpecAttrKey_var stampKey = inputAccess->GetAttrKey(kStampAttribute))
      inputAccess->SetInteger(stampKey, QORMfInputExt::StampOfSource(selected));
    if (flatView == 1) {
      input->AddAttribute(kViewAttribute, QORAttr::String, QORAttr::Neutral);
      inputAccess->SetString(inputAccess->GetAttrKey(kViewAttribute), QORUnicodeString(kFlatView));
    }
  }
  if (PointsThroughContext(input)) MarkContextualPart();
  return S_OK;
}

HRESULT QORMfImportFactory::LinkImportToSource(const QORISpecObject_var& import, const QORPathElement* source,
                                               const QORPathElement* target, const QORISpecObject_var& element) {
  QORIProduct_var product = GetCommonRootProduct(source, target);
  if (product) {
    const auto part = As<QORIPrtPart>(Part());
    const QORIProduct_var spare = GetSpareProduct(target), selected = GetSelectedProduct(source);
    if (part && !part->GetProduct() && SameReference(spare, selected)) product = nullptr;
    if (DirectLinkPreferenceIsSet()) product = nullptr;
  }
  const QORISpecObject_var input =
      product ? CreateContextualInput(source, target, element) : CreateDirectInput(source, target);
  if (!input || !import) return E_FAIL;
  AttachInputToImport(import, input, source, 0);
  return S_OK;
}
