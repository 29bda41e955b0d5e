// The copy of a 3D geometrical element: the generic copy as specification, an import feature as result, and
// the paste marks put on the copy.

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORReportInputError.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMf3DGeometricalElementCCPNames;

namespace {

/// Links of a result copy: with the source, or a copy that keeps nothing of it.
constexpr int kWithLink = 1;
// ComputeContextPath and CreateImportFromGeometricalElement both take the link value, and
// CreateAsResult must choose it by the same test for the two calls, or the path and the import
// would disagree.
constexpr int kWithoutLink = 0;
/// What a result copy without link takes over from its source, and in which views.
constexpr int kPropertiesAndAttributes = 3;
constexpr int kBothViews = 0;

// Hands the copy to the paste management of its container, to be destroyed if the paste fails. A
// container without that interface is passed over without an error, and the copy is then not
// listed.
void KeepForAccident(const QORIContainer_var& container, const QORISpecObject_var& copy) {
  if (const auto management = As<QORIPrtContCCPManagement>(container))
    management->AddFeatureToDestroyAfterAccident(copy);
}

// The answer is null for a null path as well as for a path that holds no part, so a caller must
// test it before comparing parts.
QORISpecObject_var PartIn(const QORPathElement* path) {
  const QORBaseUnknown_var found = path ? path->Search(QORIPrtPart::IID()) : QORBaseUnknown_var();
  return found ? As<QORISpecObject>(found) : QORISpecObject_var();
}

/// The name by which a naming failure names the element: its alias, else its name.
QORUnicodeString NameForMessage(const QORPathElement* path) {
  const QORBaseUnknown_var element = path ? path->Search(QORIGeometricalElement::IID()) : QORBaseUnknown_var();
  const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  // With no path, no geometrical element on it or no feature behind the element, the name is empty
  // and the message is still built around it.
  if (!feature) return {};
  const auto alias = As<QORIAlias>(feature);
  return alias && !alias->GetAlias().IsEmpty() ? alias->GetAlias() : feature->GetName();
}

/// A naming failure of the source becomes the paste's refusal, with the element's name and the cause.
[[noreturn]] void RaiseGenericNaming(const QORPathElement* source, const QORThrown& thrown) {
  const QORUnicodeString name = NameForMessage(source);
  QORUnicodeString message = KivoMessage("MfErrCCPGenericNaming", &name, 1);
  // The cause is read while the caught error is still held; Flush below gives that error up before
  // the new one is raised.
  const QORUnicodeString cause = thrown->GetMessageText();
  if (!cause.IsEmpty()) message = message + QORUnicodeString("\n") + cause;
  thrown.Flush();
  QORMfRaiseCCP(kErrorFile, message);
}

}  // namespace

// The format chooses the way: kPrtCont goes through the generic copy, the two result formats go
// through an import feature, and another format makes nothing and answers 0. The target container
// is not an argument. It is the partner that the associations hold for the source container, so
// the two containers must be paired before this call.
int QORMf3DGeometricalElementCCP::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  const QORISpecObject_var feature = GetFeature();
  if (!feature) return 0;
  const QORIContainer_var source = feature->GetFeatContainer();
  const QORBaseUnknown_var paired = source ? associations.IsAssociatedTo(source.Get()) : QORBaseUnknown_var();
  const QORIContainer_var target = paired ? As<QORIContainer>(paired) : QORIContainer_var();
  const int clipboard = IsClipboard(target) ? 1 : 0;

  int answer = 0;
  QORISpecObject_var copy;
  if (QORFormatIs(format, kPrtCont)) {
    answer = ObjectCCP_SPEC::Create(associations, format);
    // The generic copy answers with a number, so the new feature is looked up as the partner of
    // the source. If no pair was recorded, copy stays null and FinishCreation returns at once.
    const QORBaseUnknown_var made = associations.IsAssociatedTo(feature.Get());
    copy = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    if (!clipboard && copy) KeepForAccident(target, copy);
  } else if (QORFormatIs(format, kPrtResult) || QORFormatIs(format, kPrtResultWithOutLink)) {
    answer = CreateAsResult(associations, format, feature, target, clipboard, copy);
  }
  FinishCreation(feature, copy, clipboard);
  return answer;
}

// The checks that can refuse a linked copy stand before the import is created, so a refusal there
// leaves no feature to take away. The answer is 1 when a copy was made, and 0 when the target
// offers no import factory or the factory returns nothing.
int QORMf3DGeometricalElementCCP::CreateAsResult(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                                 const QORISpecObject_var& feature, const QORIContainer_var& target,
                                                 int clipboard, QORISpecObject_var& copy) {
  const bool withLink = !QORFormatIs(format, kPrtResultWithOutLink);
  if (!clipboard && QORFormatIs(format, kPrtResult)) CheckLinkedSource(feature);

  const auto factory = target ? As<QORIMfInternalImportFactory>(target) : QORIMfInternalImportFactory_var();
  bool otherPart = false;
  if (factory) {
    // A copy into the clipboard starts from the selection path of the feature and has no target
    // path. Otherwise the source is referencePath_, which may be null, so the code below tests
    // sourcePath before it uses it directly.
    const QORPathElement_var sourcePath = clipboard ? GetSelectionPath(feature) : referencePath_;
    const QORPathElement_var targetPath = clipboard ? QORPathElement_var() : GetTargetPath(target);
    const int inPart = clipboard ? 0 : 1;
    const QORISpecObject_var targetPart = PartOfContainer(target);
    const auto manager = targetPart ? As<QORISpecImportManager>(targetPart) : QORISpecImportManager_var();
    const bool importable = manager && manager->IsImportable(sourcePath.Get(), targetPath.Get()) != 0;
    if (targetPart && withLink) {
      const QORISpecObject_var sourcePart = PartIn(sourcePath.Get());
      const QORISpecObject_var comparedPart = targetPath ? PartIn(targetPath.Get()) : targetPart;
      // Without a target path the source part is compared with the part of the target container.
      // If either part is missing, otherPart stays false and the copy gets no external reference
      // mark. A copy without link skips this block, so it is not marked either.
      otherPart = sourcePart && comparedPart && sourcePart != comparedPart;
      QORUnicodeString message;
      HRESULT status = S_OK;
      // The import manager judges the paths it can import. For the rest, the rule on published
      // elements is applied here, and to another part alone. With PublishedOnly in force, an
      // unpublished element of part A linked into part B gives E_FAIL and a refusal, while the
      // same element linked within part A passes.
      if (importable) {
        status = manager->CheckImport(sourcePath.Get(), targetPath.Get(), "QORIMechanicalFeature", kWithLink, message);
      } else if (otherPart && PublishedOnly() && sourcePath && !IsPublished(sourcePart, sourcePath->GetLeaf())) {
        status = E_FAIL;
        message = KivoMessage("MfErrUnpublishedImport");
      }
      if (FAILED(status)) QORMfRaiseCCP(kErrorFile, message);
    }
    QORPathElement_var context;
    QORPathElement_var importSource;
    if (importable) {
      int flag = 0;
      QORUnicodeString message;
      importSource = QORMfContextServices::ComputeContextPath(
          target, sourcePath.Get(), targetPath.Get(), withLink ? kWithLink : kWithoutLink, flag, context, message);
    }
    // This covers both paths that are not importable and a context computation that returned no
    // path. importSource lives outside the try block because the handler below takes the name of
    // the failing element from it.
    if (!importSource && sourcePath) importSource = sourcePath->Clone();
    if (!context && targetPath) context = targetPath;
    try {
      copy = factory->CreateImportFromGeometricalElement(importSource.Get(), withLink ? kWithLink : kWithoutLink,
                                                         inPart, context.Get(), 0);
      // Listed before anything else can fail, so that a failed paste takes the new import away.
      if (!clipboard && copy) KeepForAccident(target, copy);
      // A copy without link keeps no tie to its source, so the view properties are carried over
      // here, while referencePath_ still leads to it. The test of referencePath_ is required, as
      // CopyResultAttributes uses the path untested.
      if (copy && !withLink && referencePath_ &&
          QORZvrColorOnFeatureServices::IsColorSynchroRequieredBySettingsForNodes(targetPart) == S_OK)
        CopyResultAttributes(factory, copy);
    } catch (const QORThrown& thrown) {
      // RaiseGenericNaming does not return, so the announcement and the rethrow below serve the
      // other errors, which keep their own type.
      if (thrown.Get() && thrown->IsAKindOf("QORReportInputError")) RaiseGenericNaming(importSource.Get(), thrown);
      QORMfAnnounce(QORRaiseSite::Error, kErrorFile, __LINE__);
      thrown.Rethrow();
    }
    if (clipboard) CreateOnTheFlyFeatures(associations, format, feature, sourcePath.Get());
    // DefineFather reads this mark to file a non-solid linked copy as an external reference.
    if (otherPart && copy) SetMark(copy, kExternalReference);
  }
  if (copy) associations.AddAssociation(feature, copy);
  return copy ? 1 : 0;
}

// An import feature must still have its relay feature, and its reference path is then not looked
// at. Another source must have a geometrical element on its reference path; a missing path is
// accepted.
void QORMf3DGeometricalElementCCP::CheckLinkedSource(const QORISpecObject_var& feature) const {
  if (const auto import = As<QORIMechanicalImportInternal>(feature)) {
    if (!import->GetRelayFeature()) {
      const QORUnicodeString name = feature->GetDisplayName();
      QORMfRaiseCCP(kErrorFile, name);
    }
    return;
  }
  if (!referencePath_) return;
  try {
    if (!referencePath_->Search(QORIGeometricalElement::IID())) {
      QORSysBftier(11119, "QORMfAssume", 0);
      // Raised inside the try block, so the handler below turns it into the same refusal as a
      // QORThrown from the search itself.
      QORMfRaise<QORMfErrAssertFailed>(QORRaiseSite::General, kErrorFile, __LINE__, QORUnicodeString("hgeom"));
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrCutPaste"));
  }
}

void QORMf3DGeometricalElementCCP::CopyResultAttributes(const QORIMfInternalImportFactory_var& factory,
                                                        const QORISpecObject_var& copy) const {
  const QORBaseUnknown_var element = referencePath_->Search(QORIGeometricalElement::IID());
  const auto source = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  if (source) factory->ReportViewProperties(copy, source, kPropertiesAndAttributes, 0, 0, kBothViews);
}

// Copies the features that are both on the fly for the selected element and already in the
// boundary of the copy. If the boundary holds A, B and C and the on-the-fly list holds B and D, B
// is copied and D is left out.
void QORMf3DGeometricalElementCCP::CreateOnTheFlyFeatures(QORBaseUnknown_Associations& associations,
                                                          const QORFormat* format, const QORISpecObject_var& feature,
                                                          const QORPathElement* sourcePath) {
  const QORBaseUnknown_var element =
      sourcePath ? sourcePath->Search(QORI3DGeometricalElement::IID()) : QORBaseUnknown_var();
  const auto selected = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  QORListValQORISpecObject_var onTheFly;
  if (!selected || !QORMfGraphServices::ContainsOnTheFlyFeatures(selected, onTheFly)) return;
  const auto management = As<QORIPrtContCCPManagement>(feature->GetFeatContainer());
  if (!management) return;
  QORListValQORBaseUnknown_var already;
  management->GetAlreadyInBoundary(already);
  QORListValQORBaseUnknown_var features;
  QORMfCCPServices::ConvertListToFeatures(already, features);
  for (const QORBaseUnknown_var& object : features) {
    const auto candidate = object ? As<QORISpecObject>(object) : QORISpecObject_var();
    // Positions in the list count from 1, so 0 means that the candidate is not in it.
    if (!candidate || onTheFly.Locate(candidate) == 0) continue;
    if (const auto ccp = As<QORICutAndPastable>(candidate)) ccp->Create(associations, format);
  }
}

void QORMf3DGeometricalElementCCP::FinishCreation(const QORISpecObject_var& feature, const QORISpecObject_var& copy,
                                                  int clipboard) {
  if (!copy) return;
  QORISpecObject_var target = copy;
  CopyProperties(feature, target);
  if (clipboard && IsADatum(feature) == 1) SetMark(copy, kDatumToBeDeleted);
  MarkAggregation(feature, copy);
  if (const auto notifier = As<QORIZVNotifierPriv>(copy)) notifier->SetConstructionState(2);
}

// Turns the nature and the place of the source into marks on the copy, which CopyKindOf reads back
// when DefineFather looks for a father.
void QORMf3DGeometricalElementCCP::MarkAggregation(const QORISpecObject_var& feature, const QORISpecObject_var& copy) {
  const QORISpecObject_var father = feature->GetFather();
  if (feature->IsSubTypeOf("2DDatum") || As<QORISketch>(feature)) {
    // A father that is also a mechanical tool is ruled out, so a 2D datum or sketch below a body
    // stays without the set mark and DefineFather treats it as content of a body.
    if (father && !As<QORIMechanicalTool>(father) && As<QORIZviGeometricalSet>(father)) SetMark(copy, kSetAggregated);
    return;
  }
  if (const auto behavior = As<QORIMf3DBehavior>(feature)) {
    if (behavior->IsASolid() == S_OK) {
      SetMark(copy, kToolAggregated);
    } else if (behavior->IsAShape() == S_OK) {
      SetMark(copy, kSetAggregated);
      // This mark is added to the set mark and does not replace it: a shape from an ordered set
      // carries both, a shape from a plain set carries kSetAggregated alone.
      if (father && QORZvrSetServices::IsAnOrderedSet(father, 0) == S_OK) SetMark(copy, kOrderedSetAggregated);
    }
  }
  if (const auto second = As<QORIMf3DBehavior2>(feature); second && SUCCEEDED(second->IsAVolume())) {
    SetMark(copy, kVolume);
    SetMark(copy, kSetAggregated);
  }
}
