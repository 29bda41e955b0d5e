// The copy of a body or geometrical set: the generic copy as specification, and as a result an instance cut
// from its source in the clipboard, then in the part an import of the selection, with or without link, or
// a new set that receives the imports of the elements the source publishes.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIEarlySpec.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Product/QORUdfInstantiationError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfBodyCCPNames;

namespace {

/// Link modes of the import factory.
constexpr int kWithLink = 1;
constexpr int kWithoutLink = 0;
/// Views of an import of a tool: its main result, its flat view, or all its views.
constexpr int kMainView = 1;
constexpr int kFlatView = 2;
constexpr int kAllViews = 3;
/// What an import without link takes over from its source's result, and in which views.
constexpr int kPropertiesAndAttributes = 3;
constexpr int kBothViews = 0;
/// How an early component of a clipboard copy is cut from its source.
constexpr int kWithItsComponents = 1;
constexpr int kForgetCreatingSpec = 0;
/// Where a set made to receive a multi-selection goes among the part's children: at the end.
constexpr std::uint32_t kAtEnd = static_cast<std::uint32_t>(-1);

void KeepForAccident(const QORIContainer_var& container, const QORISpecObject_var& copy) {
  if (const auto management = As<QORIPrtContCCPManagement>(container); management && copy)
    management->AddFeatureToDestroyAfterAccident(copy);
}

QORISpecObject_var FeatureOn(const QORPathElement* path, const QORIID& iid) {
  const QORBaseUnknown_var found = path ? path->Search(iid) : QORBaseUnknown_var();
  return found ? As<QORISpecObject>(found) : QORISpecObject_var();
}

bool IsABody(const QORISpecObject_var& feature) { return feature && QORZvrSetServices::IsABody(feature) == S_OK; }

bool IsASolidBody(const QORISpecObject_var& feature) {
  return feature && QORZvrSetServices::IsASolidBody(feature) == S_OK;
}

bool WithLink(const QORFormat* format) {
  if (QORFormatIs(format, kPrtResultWithOutLink)) return false;
  return !(QORUILevelManager::IRD_CCP_ALLVIEWS_MODE() && QORFormatIs(format, kPrtResultAllViews));
}

int LinkedView(const QORFormat* format) {
  if (QORFormatIs(format, kPrtResultFlat)) return kFlatView;
  return QORFormatIs(format, kPrtResultWithLinkAllViews) ? kAllViews : kMainView;
}

/// Cuts a feature from the feature it was instantiated from.
void CutFromReference(const QORISpecObject_var& feature) {
  QORSpecObjServices::ChangeReference(feature, QORISpecObject_var(), 1);
}

/// Cuts a component of a copy from its source: an early feature with its own components, forgetting the
/// feature whose creation made it; any other feature alone.
void CutComponentFromReference(const QORISpecObject_var& component) {
  if (const auto early = As<QORIEarlySpec>(component))
    early->ChangeEarlyRef(kWithItsComponents, kForgetCreatingSpec);
  else
    CutFromReference(component);
}

/// A new import that is a solid is hidden when its source's solid is.
void CopyShowState(const QORISpecObject_var& import, const QORISpecObject_var& source) {
  const auto newTool = import ? As<QORIMechanicalTool>(import) : QORIMechanicalTool_var();
  const auto sourceTool = source ? As<QORIMechanicalTool>(source) : QORIMechanicalTool_var();
  if (!newTool || !sourceTool) return;
  const QORISpecObject_var newSolid = newTool->GetFirstShapeFeature();
  const QORISpecObject_var sourceSolid = sourceTool->GetFirstShapeFeature();
  const auto behavior = newSolid ? As<QORIMf3DBehavior>(newSolid) : QORIMf3DBehavior_var();
  if (!behavior || FAILED(behavior->IsASolid()) || !sourceSolid) return;
  const auto sourceProperties = As<QORIVisProperties>(sourceSolid);
  const auto newProperties = As<QORIVisProperties>(newSolid);
  QORVisPropertiesValues values;
  if (!sourceProperties || !newProperties ||
      sourceProperties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) != S_OK)
    return;
  QORShowAttribut show = QORShowAttr;
  if (values.GetShow(show) == 0 && show == QORNoShowAttr)
    newProperties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
}

/// Announces a host error caught around the import's creation and throws it on.
template <class Step>
QORISpecObject_var Announced(Step step) {
  try {
    return step();
  } catch (const QORThrown& thrown) {
    if (thrown.Get() && thrown->IsAKindOf("QORError")) QORMfAnnounce(QORRaiseSite::Error, kErrorFile, __LINE__);
    thrown.Rethrow();
  }
}

}  // namespace

int QORMfBodyCCP::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  const QORISpecObject_var body = GetFeature();
  if (!body) return 0;
  const QORIContainer_var source = body->GetFeatContainer();
  const QORBaseUnknown_var paired = source ? associations.IsAssociatedTo(source.Get()) : QORBaseUnknown_var();
  const QORIContainer_var target = paired ? As<QORIContainer>(paired) : QORIContainer_var();
  const bool partStep = IsClipboard(source);

  if (!format || !IsResultFormat(format)) {
    const int answer = ObjectCCP_SPEC::Create(associations, format);
    const QORBaseUnknown_var image = associations.IsAssociatedTo(body.Get());
    if (partStep)
      KeepForAccident(target, image ? As<QORISpecObject>(image) : QORISpecObject_var());
    else
      MarkDatumChildren(associations, body);
    return answer;
  }
  int count = 0;
  const QORISpecObject_var copy =
      partStep ? CreateInPart(associations, format, body, source, target, count) : InstantiateInClipboard(body, target);
  if (copy) associations.AddAssociation(body, copy);
  // A result format counts the body once its copy is made.
  return count + (copy ? 1 : 0);
}

void QORMfBodyCCP::MarkDatumChildren(QORBaseUnknown_Associations& associations, const QORISpecObject_var& body) const {
  const QORBaseUnknown_var image = associations.IsAssociatedTo(body.Get());
  const auto descendants = image ? As<QORIDescendants>(image) : QORIDescendants_var();
  if (!descendants) return;
  for (const QORISpecObject_var& child : descendants->GetDirectChildren("QORISpecObject")) {
    const QORBaseUnknown_var origin = child ? associations.WasAssociatedTo(child.Get()) : QORBaseUnknown_var();
    const auto behavior = origin ? As<QORIMf3DBehavior>(origin) : QORIMf3DBehavior_var();
    if (behavior && SUCCEEDED(behavior->IsADatum())) SetMark(child, kDatumToBeDeleted);
  }
}

QORISpecObject_var QORMfBodyCCP::InstantiateInClipboard(const QORISpecObject_var& body,
                                                        const QORIContainer_var& target) const {
  const QORISpecObject_var instance = target ? body->Instanciate(QORUnicodeString(), target, 0) : QORISpecObject_var();
  if (!instance) return {};
  const auto descendants = As<QORIDescendants>(instance);
  const QORListValQORISpecObject_var components =
      descendants ? descendants->GetDirectChildren("QORISpecObject") : QORListValQORISpecObject_var();
  for (int position = components.Size(); position >= 1; --position)
    if (components[position]) CutComponentFromReference(components[position]);
  return instance;
}

QORISpecObject_var QORMfBodyCCP::CreateInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                              const QORISpecObject_var& body, const QORIContainer_var& source,
                                              const QORIContainer_var& target, int& count) {
  QORIContainer_var referenceContainer;
  const QORPathElement_var selection = SelectionPathOf(body, source, referenceContainer);
  // Without a path to what it was copied from (closed with its document, or deleted) there is nothing to
  // import: the paste is refused rather than answered with nothing.
  if (!selection) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrCCPSourceGone"));
  const QORPathElement_var targetPath = GetTargetPath(target);
  if (WithLink(format)) {
    const bool importable = CheckLinkedImport(selection.Get(), targetPath.Get(), target, referenceContainer);
    return CreateLinkedImport(format, selection.Get(), targetPath.Get(), target, importable);
  }
  if (IsASolidBody(body) || IsABody(body)) {
    const QORISpecObject_var import = CreateUnlinkedBodyImport(format, selection.Get(), targetPath.Get(), target);
    if (import && IsABody(body))
      QORMfCCPServices::CopyExports(selection.Get(), targetPath.Get(), target, format, import);
    return import;
  }
  return CreateSetCopy(associations, format, selection.Get(), targetPath.Get(), target, count);
}

QORPathElement_var QORMfBodyCCP::SelectionPathOf(const QORISpecObject_var& body, const QORIContainer_var& source,
                                                 QORIContainer_var& referenceContainer) const {
  if (!referencePath_) {
    const QORISpecObject_var reference = body->GetReference();
    const auto access = reference ? As<QORIPathAccess>(reference) : QORIPathAccess_var();
    referenceContainer = reference ? reference->GetFeatContainer() : QORIContainer_var();
    if (!referenceContainer) referenceContainer = source;
    return access ? access->GetPathElement() : QORPathElement_var();
  }
  try {
    if (!referencePath_->Search(QORIBasicTool::IID())) {
      QORSysBftier(11119, "QORMfAssume", 0);
      QORMfRaise<QORMfErrAssertFailed>(QORRaiseSite::General, kErrorFile, __LINE__, QORUnicodeString("hTool"));
    }
  } catch (const QORThrown& thrown) {
    if (!thrown.Get() || !thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrCutPaste"));
  }
  const QORISpecObject_var feature = FeatureOn(referencePath_.Get(), QORISpecObject::IID());
  referenceContainer = feature ? feature->GetFeatContainer() : QORIContainer_var();
  if (!referenceContainer) referenceContainer = source;
  return referencePath_;
}

bool QORMfBodyCCP::CheckLinkedImport(const QORPathElement* selection, const QORPathElement* target,
                                     const QORIContainer_var& targetContainer,
                                     const QORIContainer_var& referenceContainer) const {
  const QORISpecObject_var targetPart = PartOfContainer(targetContainer);
  const auto manager = targetPart ? As<QORISpecImportManager>(targetPart) : QORISpecImportManager_var();
  QORUnicodeString message;
  HRESULT status = 0;
  const bool importable = manager && manager->IsImportable(selection, target) != 0;
  if (importable) {
    status = manager->CheckImport(selection, target, "QORIMechanicalFeature", kWithLink, message);
    const auto linkable = As<QORILinkableObject>(targetContainer);
    const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
    if (status == S_OK && document && document->IsAKindOf("QORShape")) {
      // A shape keeps its link to the source: the user is told, the paste goes on.
      QORUdfInstantiationError& panel = QORUdfInstantiationError::Instance();
      panel.Clean();
      panel.SetErrorMessage(KivoMessage("MfErrShapeLink"), 1);
      panel.DisplayError();
    }
  } else if (targetPart && referenceContainer != targetContainer && selection && PublishedOnly()) {
    // Of another part, only what it publishes may be pasted with a link.
    const QORISpecObject_var sourcePart = FeatureOn(selection, QORIPrtPart::IID());
    const int leaf = selection->GetSize();
    const QORBaseUnknown_var aboveLeaf = leaf > 1 ? selection->GetElement(leaf - 1) : QORBaseUnknown_var();
    if (!aboveLeaf || !IsPublished(sourcePart, aboveLeaf)) {
      status = E_FAIL;
      message = KivoMessage("MfErrUnpublishedImport");
    }
  }
  if (FAILED(status)) QORMfRaiseCCP(kErrorFile, message);
  return importable;
}

QORISpecObject_var QORMfBodyCCP::CreateLinkedImport(const QORFormat* format, const QORPathElement* selection,
                                                    const QORPathElement* target,
                                                    const QORIContainer_var& targetContainer, bool importable) const {
  const auto factory = As<QORIMfInternalImportFactory>(targetContainer);
  if (!factory) return {};
  const QORISpecObject_var import = Announced([&] {
    QORPathElement_var context;
    QORPathElement_var importSource;
    if (importable) {
      int mode = 0;
      QORUnicodeString message;
      importSource =
          QORMfContextServices::ComputeContextPath(targetContainer, selection, target, 1, mode, context, message);
    }
    if (!importSource && selection) importSource = selection->Clone();
    const QORPathElement* contextPath = context && !context->IsEmpty() ? context.Get() : target;
    return factory->CreateImportFromTool(importSource.Get(), kWithLink, LinkedView(format), contextPath);
  });
  // Listed before anything else can fail, so that a failed paste takes the new import away.
  KeepForAccident(targetContainer, import);
  if (IsABody(import)) SetMark(import, kForHybridChangeFather);
  CopyShowState(import, FeatureOn(selection, QORIBasicTool::IID()));
  return import;
}

QORISpecObject_var QORMfBodyCCP::CreateUnlinkedBodyImport(const QORFormat* format, const QORPathElement* selection,
                                                          const QORPathElement* target,
                                                          const QORIContainer_var& targetContainer) const {
  const auto factory = As<QORIMfInternalImportFactory>(targetContainer);
  if (!factory) return {};
  const int view = QORFormatIs(format, kPrtResultAllViews) ? kAllViews : kMainView;
  const QORISpecObject_var import =
      Announced([&] { return factory->CreateImportFromTool(selection, kWithoutLink, view, target); });
  KeepForAccident(targetContainer, import);
  const QORISpecObject_var sourceBody = FeatureOn(referencePath_.Get(), QORIBasicTool::IID());
  if (import && sourceBody &&
      QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(PartOfContainer(targetContainer)) == S_OK)
    factory->ReportViewProperties(import, sourceBody, kPropertiesAndAttributes, 0, 0, kBothViews);
  if (IsABody(import)) SetMark(import, kForHybridChangeFather);
  CopyShowState(import, FeatureOn(selection, QORIBasicTool::IID()));
  return import;
}

QORISpecObject_var QORMfBodyCCP::CreateSetCopy(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                               const QORPathElement* selection, const QORPathElement* target,
                                               const QORIContainer_var& targetContainer, int& count) const {
  const QORISpecObject_var set = FeatureOn(selection, QORIBasicTool::IID());
  if (!set) return {};
  QORISpecObject_var copy;
  if (!set->IsSubTypeOf(kMultiSelectionSet)) {
    copy = set->Instanciate(QORUnicodeString(), targetContainer, 0);
    if (copy && As<QORIOsmExtendable>(set)) count += QORSpecMapComponents(set, copy, &associations, nullptr);
  } else {
    // A multi-selection is not copied: a new set receives what it publishes.
    const QORISpecObject_var part = PartOfContainer(targetContainer);
    if (const auto factory = As<QORIMechanicalRootFactory>(targetContainer); factory && part)
      factory->CreateGeometricalSet(QORUnicodeString(), part, copy, kAtEnd);
    if (copy) SetMark(copy, kForMOChangeFather);
  }
  if (!copy) return {};
  KeepForAccident(targetContainer, copy);
  CutFromReference(copy);
  const auto descendants = As<QORIDescendants>(copy);
  for (const QORISpecObject_var& component :
       descendants ? descendants->GetDirectChildren("QORISpecObject") : QORListValQORISpecObject_var()) {
    if (const auto identify = component ? As<QORIIdentifyContext>(component) : QORIIdentifyContext_var()) {
      std::int32_t context = ZVCCPContext_ComponentToBeDeleted;
      identify->SetFirstValue(context);
    }
  }
  QORMfCCPServices::CopyExports(selection, target, targetContainer, format, copy);
  return copy;
}
