// The update of pasted copies: the inclusion rules of a paste onto a target, the applications' post-
// processes, the base update, and what the copies go through after it (re-plug of instances, clean-up,
// ordered sets told, renaming).

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLMultiCopyPasteTransaction.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPPostProcess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORIZviRenamingCheckServices.h"
#include "Host/Modeler/Update/QORIMfActivityRestore.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORSysLog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrServices/QORZVPathAnalysis.h"
#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"
#include "Kivaform/QORZvrServices/QORZvrInstanceReferenceLinkManagement.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace ImplementationCCP_MechNames;

namespace {

// Carries a paste through its update, from the checks that may refuse it to the final names of the
// copies. Update first works out whether the copies come from a clipboard and which context the
// container holds; these two values choose the later steps. The insertion point must be set before
// the base update, while link re-plug, clean-up and renaming need the copies it leaves. The steps
// share the container behind Identity() and its management interface, which holds the insertion
// point, the paste target and the features to paste. A refusal is raised, so the steps after it do
// not run.
constexpr QORZviSetStatus kAnySet = 0;
constexpr int kRenameInBatch = 2;
constexpr int kPathOfPasteTarget = 3;
constexpr int kOrderedSetModified = 2;

// A container that cannot identify its context counts as context 0.
std::int32_t ContextOf(QORBaseUnknown* container) {
  std::int32_t context = 0;
  if (const auto identify = As<QORIIdentifyContext>(container)) identify->GetFirstValue(context);
  return context;
}

/// 1 when the copies come from a clipboard: the container the table pairs with this one is one.
int ClipboardFlag(const QORBaseUnknown_Associations& associations, QORBaseUnknown* container) {
  // Without pairs there is no origin to ask about, so the answer is 0, the same as for an origin
  // that is no clipboard.
  if (associations.Size() == 0) return 0;
  const QORBaseUnknown_var origin = associations.WasAssociatedTo(container);
  return origin && QORSpecIsClipSource(origin.Get()) == 1 ? 1 : 0;
}

QORIZviCCPPostProcess::PasteContext PostProcessContext(const QORBaseUnknown_Associations& associations, int context,
                                                       int clipboard) {
  // This test comes first on purpose of order: with no pairs the answer is FromClipboard even in
  // the paste-onto-target context, so Update may still take the insertion point from the targets.
  if (associations.Size() == 0) return QORIZviCCPPostProcess::FromClipboard;
  if (context == kContextPasteOntoTarget) return QORIZviCCPPostProcess::OntoPasteTarget;
  // Copies that do not come from a clipboard are taken to be on their way into one.
  return clipboard == 0 ? QORIZviCCPPostProcess::IntoClipboard : QORIZviCCPPostProcess::FromClipboard;
}

// Goes through the pairs in table order and skips copies without the interface. Each call receives
// the whole table, so a copy can look up the partners of the others.
void PostProcessCopies(const QORBaseUnknown_Associations& associations, const QORFormat* format,
                       QORIZviCCPPostProcess::Moment moment, QORIZviCCPPostProcess::PasteContext context) {
  for (int position = 1; position <= associations.Size(); ++position)
    if (const auto postProcess = As<QORIZviCCPPostProcess>(associations.IsAssociatedTo(position)))
      postProcess->PostProcessPaste(associations, format, moment, context);
}

/// The applications' post-processes after the update: each copy's own, then, for a paste, its complement.
void PostProcessAfterUpdate(const QORBaseUnknown_Associations& associations, const QORFormat* format,
                            QORIZviCCPPostProcess::PasteContext context) {
  // The list of copies is taken once before the loop, and the same list is handed to each
  // complement.
  const QORListValQORBaseUnknown_var copies = associations.GetIsAssociatedTo();
  // The complement has its own context type, and whatever is not a paste onto a target becomes
  // OnPaste. IntoClipboard is mapped too, but the loop skips complements in that case.
  const QORIZviCCPComplement::PasteContext complementContext = context == QORIZviCCPPostProcess::OntoPasteTarget
                                                                   ? QORIZviCCPComplement::OntoPasteTarget
                                                                   : QORIZviCCPComplement::OnPaste;
  for (const QORBaseUnknown_var& copy : copies) {
    if (const auto postProcess = As<QORIZviCCPPostProcess>(copy))
      postProcess->PostProcessPaste(associations, format, QORIZviCCPPostProcess::AfterUpdate, context);
    // Copies going into a clipboard get their own post-process but no complement, which belongs to
    // a real paste.
    if (context == QORIZviCCPPostProcess::IntoClipboard) continue;
    if (const auto complement = As<QORIZviCCPComplement>(copy))
      complement->PostProcessPaste(copies, format, complementContext);
  }
}

/// The alias of an object, else (no alias or an empty one) its name.
QORUnicodeString ShownName(const QORBaseUnknown_var& object) {
  if (const auto alias = object ? As<QORIAlias>(object) : QORIAlias_var(); alias && !alias->GetAlias().IsEmpty())
    return alias->GetAlias();
  // An object that is no feature either, or a null one, gives an empty string.
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->GetName() : QORUnicodeString();
}

/// Whether the object counts as a receiving set: a geometrical set of either kind other than a multi-
/// selection, a body or a solid body.
bool CountsAsSet(const QORISpecObject_var& candidate) {
  // The answers are compared with S_OK because S_FALSE is a success code as well: a SUCCEEDED test
  // would take a "no" for a "yes".
  const QORBaseUnknown_var object = candidate;
  return (QORZvrSetServices::IsAGSOrAnOGS(object, kAnySet) == S_OK && !candidate->IsSubTypeOf("WFSMultiSel")) ||
         QORZvrSetServices::IsABody(object) == S_OK || QORZvrSetServices::IsASolidBody(object) == S_OK;
}

/// The ordered root set just below the part on the way up from the copy; null when the walk meets none.
QORISpecObject_var OrderedRootSetOf(const QORISpecObject_var& copy) {
  // Trails the walk by one step, so that when father reaches the part, below is the object right
  // under it. For a part holding S, S holding T and T holding the copy, the walk stops with below
  // at S. A copy right under the part is tested itself.
  QORISpecObject_var below = copy;
  for (QORISpecObject_var father = copy->GetFather(); father; below = father, father = father->GetFather()) {
    if (ImplementationClass(father) != "MechanicalPart") continue;
    return QORZvrSetServices::IsAnOrderedSet(below, kAnySet) == S_OK ? below : QORISpecObject_var();
  }
  return {};
}

// Either property is enough; RenamePastedFeatures leaves such copies out.
bool IsMarkedForAttributes(const QORBaseUnknown_var& copy) {
  const auto properties = As<QORIProperty>(copy);
  return properties && (properties->HasProperty("FeatureForAttributes") || properties->HasProperty("FeatureForColor"));
}

}  // namespace

int ImplementationCCP_Mech::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                   const QORListValQORBaseUnknown_var& targets) {
  // Both values are read before any step runs and are passed on, so all steps decide on the same
  // state.
  const int clipboard = ClipboardFlag(associations, Identity());
  const std::int32_t context = ContextOf(Identity());
  // Comes first so that a forbidden inclusion raises before the post-processes and the base update
  // have touched the copies.
  if (context == kContextPasteOntoTarget) CheckPasteOntoTarget(associations, format, targets);
  const auto postProcessContext = PostProcessContext(associations, context, clipboard);
  if (associations.Size() > 0)
    PostProcessCopies(associations, format, QORIZviCCPPostProcess::BeforeUpdate, postProcessContext);
  // For a paste onto a target, CheckPasteOntoTarget has dealt with the insertion point, and the
  // targets must not override it.
  if (postProcessContext != QORIZviCCPPostProcess::OntoPasteTarget && targets.Size() > 0)
    InsertionPointFromTargets(targets);

  int result = 0;
  // Only clipboard copies in the kPrtCont format go through the copy transaction. All others,
  // including a paste without format, tell the management their source container and update
  // directly.
  if (clipboard == 0 || !format || !format->IsNamed(kPrtCont)) {
    const QORBaseUnknown_var origin = associations.WasAssociatedTo(Identity());
    // Must precede the base update, so that the source is known while the copies are being
    // updated.
    if (const auto management = As<QORIPrtContCCPManagement>(Identity())) management->SetSourceContainer(origin);
    result = GuardedBaseUpdate(associations, format, targets);
  } else {
    result = UpdateFromClipboard(associations, format, targets);
  }

  // Runs whatever value the base update returned; only a raise skips it. Links are put right here
  // before the names are dealt with.
  if (associations.Size() > 0) AfterPastedUpdate(associations, format, clipboard, context);
  // Clipboard copies are renamed unless the context is kContextKeepNames. In the
  // kContextPasteOntoTarget context they are renamed even with clipboard at 0.
  if ((clipboard == 1 && context != kContextKeepNames) || context == kContextPasteOntoTarget)
    RenamePastedFeatures(associations);
  // Last, so that the applications see the copies with links re-plugged and names settled.
  if (associations.Size() > 0) PostProcessAfterUpdate(associations, format, postProcessContext);
  return result;
}

void ImplementationCCP_Mech::CheckPasteOntoTarget(const QORBaseUnknown_Associations& associations,
                                                  const QORFormat* format,
                                                  const QORListValQORBaseUnknown_var& targets) {
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  const auto prtContainer = As<QORIPrtContainer>(Identity());
  const QORISpecObject_var part = prtContainer ? prtContainer->GetPart() : QORISpecObject_var();
  const auto prtPart = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  if (management && prtPart) {
    QORISpecObject_var target;
    int position = 0;
    management->GetPasteTarget(target, position);
    // Position 0 means that no place was given; the current insertion point then stays as it is.
    if (target && position != 0) {
      // Set before the rules are verified, because VerifyInclusionRules reads the current
      // insertion point when there is no paste target.
      management->SetCurrentForInsertion(target, position);
      prtPart->SetCurrentFeature(target);
    }
  }
  QORUnicodeString fatherName, childName;
  // Three answers: 1 lets the paste go on, 0 is a forbidden father and child pair, whose names go
  // into the message, and -1 is a target that cannot be the in-work object.
  const int allowed = VerifyInclusionRules(associations, format, targets, fatherName, childName);
  if (allowed == -1)
    QORMfRaiseCCP(kErrorFile, QORMsgCatalog::BuildMessage("KivoError", "MfErrInvalidDIWO", nullptr, 0, {}));
  if (allowed == 0) {
    const QORUnicodeString names[] = {fatherName, childName};
    QORMfRaiseCCP(kErrorFile, QORMsgCatalog::BuildMessage("KivoError", "MfErrAggregation", names, 2, {}));
  }
}

void ImplementationCCP_Mech::InsertionPointFromTargets(const QORListValQORBaseUnknown_var& targets) {
  // The list must not be empty, which Update checks before the call. A single target is taken
  // whether it is shown or not.
  QORBaseUnknown_var chosen = targets[1];
  if (targets.Size() > 1) {
    // The last target is the fallback, replaced by the first one that is shown. Of three targets
    // with the second and third shown, the second is chosen; with none shown, the third.
    chosen = targets[targets.Size()];
    for (const QORBaseUnknown_var& target : targets) {
      const auto path = target ? As<QORPathElement>(target) : QORPathElement_var();
      if (path && IsShown(As<QORISpecObject>(path->Search(QORISpecObject::IID())))) {
        chosen = target;
        break;
      }
    }
  }
  const auto path = chosen ? As<QORPathElement>(chosen) : QORPathElement_var();
  const QORISpecObject_var feature =
      path ? As<QORISpecObject>(path->Search(QORISpecObject::IID())) : QORISpecObject_var();
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  const auto prtContainer = As<QORIPrtContainer>(Identity());
  const QORISpecObject_var part = prtContainer ? prtContainer->GetPart() : QORISpecObject_var();
  // If any of the three is missing, the insertion point is left alone and the paste goes on.
  if (!feature || !management || !part) return;
  // The part itself, or a feature right under it that holds nothing, is no place to insert after.
  if (feature == part || (!As<QORIBasicTool>(feature) && QORMfGraphServices::IsUnderPart(feature))) return;
  management->SetCurrentForInsertion(feature, 0);
}

int ImplementationCCP_Mech::GuardedBaseUpdate(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                              const QORListValQORBaseUnknown_var& targets) {
  try {
    return ImplementationCCP_SPEC::Update(associations, format, targets);
  } catch (const QORThrown& thrown) {
    // The error is announced at this place and then passed on; callers still see it, and the steps
    // after the base update do not run.
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    thrown.Rethrow();
  }
}

int ImplementationCCP_Mech::UpdateFromClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                                const QORListValQORBaseUnknown_var& targets) {
  QORGeoFactory *sourceFactory = nullptr, *targetFactory = nullptr;
  ImplementationCCP_MechFactories(associations.WasAssociatedTo(Identity()), Identity(), sourceFactory, targetFactory);
  // No transaction can be opened without a source factory, but the copies must still be updated,
  // so the plain path is taken.
  if (!sourceFactory) return GuardedBaseUpdate(associations, format, targets);
  // The transaction is cleaned and deleted however the base update ends.
  QORRZLMultiCopyPasteTransaction transaction(sourceFactory, targetFactory);
  // The returned value is computed while the transaction is alive, since a local object is
  // destroyed only afterwards. Moving the transaction into an inner block would end it too early.
  return GuardedBaseUpdate(associations, format, targets);
}

void ImplementationCCP_Mech::AfterPastedUpdate(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                               int clipboard, int context) {
  QORISpecObject_var failed;
  // Raised only when the re-plug also names the instance that failed; a failure without one lets
  // the paste go on.
  if (FAILED(QORZvrInstanceReferenceLinkManagement::ReplugInstRefAssociations(associations, failed)) && failed)
    RaiseExternalReferenceError(failed);
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  if (!management) return;
  // Narrowed to copies that are features, since the management calls below take features.
  QORListValQORISpecObject_var copies;
  for (const QORBaseUnknown_var& copy : associations.GetIsAssociatedTo())
    if (const auto feature = As<QORISpecObject>(copy)) copies.Append(feature);
  // Clean-up is noted for clipboard copies of any format, hence before the format test below.
  if (clipboard == 1)
    for (const QORISpecObject_var& copy : copies) management->AddFeatureToCleanAfterPaste(copy);
  // The rest concerns the kPrtCont format only, either from a clipboard or onto a paste target;
  // for example, clipboard 0 with any other context stops here.
  if (!format || !format->IsNamed(kPrtCont) || (clipboard != 1 && context != kContextPasteOntoTarget)) return;
  bool orderedSetTold = false;
  for (const QORISpecObject_var& copy : copies) {
    if (As<QORIMechanicalImportInternal>(copy)) management->RelayAddInObjectOnImportInput(copy);
    if (const auto activity = As<QORIMfActivityRestore>(copy)) activity->RestoreActivitySubscription();
    management->RestoreParametersAfterPaste(copy);
    // One notice is sent per paste, for the first copy found under an ordered root set. A copy
    // without one leaves the flag down, so the search goes on with the next; the restoring steps
    // above still run for each copy.
    if (orderedSetTold) continue;
    if (const QORISpecObject_var rootSet = OrderedRootSetOf(copy)) {
      As<QORIZVNotifier>(rootSet)->IAmModified(kOrderedSetModified);
      orderedSetTold = true;
    }
  }
}

void ImplementationCCP_Mech::RaiseExternalReferenceError(const QORISpecObject_var& instance) {
  // Stays empty if the instance has no visible representative or that has no alias; the message
  // without a name is then used.
  QORUnicodeString name;
  QORBaseUnknown_var shown;
  if (const auto visible = As<QORISpecVisible>(instance))
    if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown)
      if (const auto alias = As<QORIAlias>(shown)) name = alias->GetAlias();
  const QORUnicodeString message =
      name.IsEmpty() ? QORMsgCatalog::BuildMessage("KivoError", "MfErrExternalReference", nullptr, 0, {})
                     : QORMsgCatalog::BuildMessage("KivoError", "MfErrExternalReference1", &name, 1,
                                                   QORUnicodeString("MfErrExternalReference"));
  QORMfRaiseCCP(kErrorFile, message);
}

int ImplementationCCP_Mech::VerifyInclusionRules(const QORBaseUnknown_Associations& associations, const QORFormat*,
                                                 const QORListValQORBaseUnknown_var&, QORUnicodeString& fatherName,
                                                 QORUnicodeString& childName) {
  // Placeholders for the answers that find no offending pair; both are overwritten only when a
  // source is refused.
  fatherName = QORUnicodeString("Unknown");
  childName = QORUnicodeString("Unknown");
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  // Without the management interface there is nothing to check against, and the paste is allowed.
  if (!management) return 1;
  QORISpecObject_var candidate = management->GetCurrentForInsertion();
  QORISpecObject_var target;
  int position = 0;
  management->GetPasteTarget(target, position);
  if (target) {
    // Starts at 1, so a service that leaves it untouched does not block the paste.
    unsigned char can = 1;
    QORZvrInWorkObjectServices::CanBeInWorkObject(target, can);
    if (!can) return -1;
    // A paste target takes precedence over the current insertion point.
    candidate = target;
  }
  if (!candidate) return 1;
  // Position 1 on a target means that the target itself does not receive, so its father is tested.
  // For a body as target, position 1 tests the body's father and position 2 the body. A candidate
  // that is no set also gives way to its father.
  const bool receives = CountsAsSet(candidate) && !(target && position == 1);
  const QORISpecObject_var father = receives ? candidate : candidate->GetFather();
  const QORListValQORISpecObject_var* toPaste = management->GetFeaturesToPaste();
  if (!toPaste) return 1;
  for (int index = 1; index <= toPaste->Size(); ++index) {
    // The rules are put to the source of each copy, not to the copy itself.
    const QORBaseUnknown_var source = associations.WasAssociatedTo((*toPaste)[index].Get());
    // Only E_FAIL exactly counts as a refusal, so other codes let the source through. A public
    // solid datum is accepted as the first feature to paste, while at index 2 or later it is
    // refused.
    const bool refused = QORMfCCPServices::CanInclude(father, As<QORISpecObject>(source), 0) == E_FAIL ||
                         (QORMfGraphServices::IsAPublicSolidDatum(source) && index > 1);
    if (!refused) continue;
    fatherName = ShownName(father);
    childName = ShownName(source);
    // The first refused source ends the check, so the message names one pair even if others would
    // be refused too.
    return 0;
  }
  return 1;
}

HRESULT ImplementationCCP_Mech::RenamePastedFeatures(const QORBaseUnknown_Associations& associations) {
  const auto prtContainer = As<QORIPrtContainer>(Identity());
  const QORISpecObject_var part = prtContainer ? prtContainer->GetPart() : QORISpecObject_var();
  const auto prtPart = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const auto rules = prtPart ? As<QORIZviRenamingCheckServices>(part) : QORIZviRenamingCheckServices_var();
  // Level 0 turns renaming off and also covers a container without a part or a part without
  // renaming rules.
  const int level = rules ? rules->GetRenamingLevel() : 0;
  QORPathElement_var target;
  if (const QORIZviCCPEditorManagement_var editor = QORMfCCPServices::GetCCPEditorManagement()) {
    // The target path comes from the paste editor and is the base for the path of each copy;
    // without an editor it stays empty and nothing is renamed.
    int position = 0;
    QORISpecObject_var feature;
    target = editor->GetPath(kPathOfPasteTarget, "", QORIContainer_var(), position, feature);
  }
  if (level == 0 || !target) return S_OK;

  // prtPart needs no test here: a level other than 0 implies rules, and rules are only asked of a
  // part that answered QORIPrtPart.
  const QORListValQORISpecObject_var planes = prtPart->GetReferencePlanes();
  QORListValQORPathElement_var paths;
  QORListValQORUnicodeString names;
  for (const QORBaseUnknown_var& copy : associations.GetIsAssociatedTo()) {
    const auto feature = As<QORISpecObject>(copy);
    // Reference planes of the part and copies marked for attributes or colour keep the names they
    // have.
    if ((feature && planes.Locate(feature)) || IsMarkedForAttributes(copy)) continue;
    // The part and its container can be among the copies; they are not pasted features and are
    // passed over.
    if (As<QORIPrtPart>(copy) || As<QORIPrtContainer>(copy)) continue;
    QORPathElement_var path;
    QORZVPathAnalysis::FromElemToPath(copy, target.Get(), path);
    // A copy without a name is not renamed; in a batch it stays out so that paths and names pair up.
    const auto alias = As<QORIAlias>(copy);
    if (!alias) continue;
    // In batch mode the loop only collects; the rules are asked once, after it, about all names
    // together. At any other level each name is checked and set on the spot.
    if (level == kRenameInBatch) {
      paths.Append(path);
      names.Append(alias->GetAlias());
      continue;
    }
    // A local copy goes to the check, and the alias changes only if the answer is 1 and the name
    // is not empty.
    QORUnicodeString name = alias->GetAlias();
    if (rules->CheckNameProposalForPath(path.Get(), name) == 1 && !name.IsEmpty()) alias->SetAlias(name);
  }
  if (level != kRenameInBatch) return S_OK;
  QORRawCollint results;
  rules->CheckNameProposalsForPaths(paths, names, results);
  // Results, names and paths are matched by position alone, so a difference in size would give a
  // copy the name of another. In that case no alias is set.
  if (results.Size() != names.Size() || results.Size() != paths.Size()) {
    QORSysCheckFailure("ExpressionCheck:NULL");
    return E_FAIL;
  }
  for (int index = 1; index <= results.Size(); ++index) {
    // The copy is found again as the leaf of its path; an empty path or leaf skips just that
    // entry.
    const QORBaseUnknown_var leaf = paths[index] ? paths[index]->GetLeaf() : QORBaseUnknown_var();
    // Entries stand for themselves: with results 1, 0, 1 the first and third copies get their
    // names and the second keeps its alias.
    if (results[index] != 1 || names[index].IsEmpty() || !leaf) continue;
    if (const auto alias = As<QORIAlias>(leaf)) alias->SetAlias(names[index]);
  }
  return S_OK;
}
