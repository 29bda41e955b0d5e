// The update of a pasted body or geometrical set: what the clipboard copy keeps of its source, and in the
// part the planes of the source part, the save link between documents, the placement, visibility, names
// and the clean-up after the paste.

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0CCP/QORMfBodyCCP.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMfBodyCCPNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORPartArchi/QORZvrStreamManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

using namespace QORMfBodyCCPNames;

namespace {

/// The sheet-metal tools, which may hold sheet-metal roots, and the root that no other pasted body may hold.
constexpr const char* kSheetMetalTool = "TwbTool";
constexpr const char* kNewSheetMetalTool = "TWB_NewGenTool";
constexpr const char* kSheetMetalRoot = "TwbRoot";

// Gives 0 both when the feature has no QORIIdentifyContext and when the read fails, so callers can
// compare the result with a mark without a separate error path.
std::int32_t ContextOfFeature(const QORISpecObject_var& feature) {
  const auto identify = As<QORIIdentifyContext>(feature);
  std::int32_t context = 0;
  // A failed read must not let a half-written value pass for a mark, hence the reset to 0.
  if (identify && FAILED(identify->GetFirstValue(context))) context = 0;
  return context;
}

// Writes the value that UpdateInPart later looks for through ContextOfFeature. A component without
// QORIIdentifyContext is left unmarked.
void MarkToBeDeleted(const QORISpecObject_var& component) {
  if (const auto identify = As<QORIIdentifyContext>(component)) {
    std::int32_t context = ZVCCPContext_ComponentToBeDeleted;
    identify->SetFirstValue(context);
  }
}

/// A pasted body holds no sheet-metal root unless it is itself a sheet-metal tool.
void RefuseSheetMetalRoots(const QORISpecObject_var& body) {
  // Both kinds of sheet-metal tool are exempt, and so is a body that cannot list descendants,
  // since there is nothing to inspect.
  if (!As<QORIDescendants>(body) || body->IsSubTypeOf(kSheetMetalTool) || body->IsSubTypeOf(kNewSheetMetalTool)) return;
  // Looks at direct children only; a root nested deeper does not stop the paste here.
  for (const QORISpecObject_var& child : DirectChildren(body, "QORISpecObject"))
    if (child && child->IsSubTypeOf(kSheetMetalRoot)) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrPasteTWBTool"));
}

/// The body's result is the result of its last solid.
void ConnectLastSolid(const QORISpecObject_var& body) {
  const auto tool = As<QORIMechanicalTool>(body);
  // Without a tool interface or an updated solid the variable stays null, and the output plugs are
  // left as they are.
  const QORISpecObject_var solid = tool ? tool->GetLastUpdatedSolid() : QORISpecObject_var();
  if (const auto plugs = As<QORIMfTool>(body); plugs && solid) plugs->ConnectOutputPlugs(solid);
}

/// True when the operation that consumes the source of a pasted tool was pasted too. Its image consumes the
/// copy once the paste has moved its links onto the copies, which may come after the copy's own update: a
/// body consumed through a link, unlike one held by its operation, is not yet known as consumed then.
bool ConsumingOperationPasted(const QORISpecObject_var& source, const QORBaseUnknown_Associations& associations) {
  // Works on the source and not on the copy: the operation is found from the source tool, then
  // looked up in the associations, which lead from a source object to its copy. A null source
  // gives false, so the copy counts as not consumed.
  const auto tool = source ? As<QORIMechanicalTool>(source) : QORIMechanicalTool_var();
  const QORISpecObject_var operation =
      tool ? QORMfCCPServices::GetBooleanOperationOfSolidTool(tool) : QORISpecObject_var();
  return operation && associations.IsAssociatedTo(operation.Get());
}

/// A pasted tool is shown, unless a boolean operation consumes it.
void ShowUnlessConsumed(const QORISpecObject_var& body, const QORISpecObject_var& source,
                        const QORBaseUnknown_Associations& associations) {
  const auto tool = As<QORIMechanicalTool>(body);
  // This function only turns visibility on. A consumed tool keeps whatever state it already had;
  // nothing here hides it. The first operation test covers a copy already held by its operation,
  // the second one whose links are still to be moved.
  if (!tool || tool->GetBooleanOperation() || ConsumingOperationPasted(source, associations)) return;
  if (const auto visu = As<QORIMechanicalVisu>(body)) visu->VisuOnOff(1);
}

}  // namespace

// Runs for both halves of a copy and paste, and the container of the new body decides which half
// applies. Returns 0 without touching anything when there is no feature or no format.
int QORMfBodyCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                         const QORListValQORBaseUnknown_var& targets) {
  const QORISpecObject_var body = GetFeature();
  if (!body || !format) return 0;
  // The reverse lookup: from the new body back to the object it was copied from. It may find
  // nothing, so the source passed on can be null and each later step checks for that.
  const QORBaseUnknown_var associated = associations.WasAssociatedTo(body.Get());
  const QORISpecObject_var source = associated ? As<QORISpecObject>(associated) : QORISpecObject_var();
  if (IsClipboard(body->GetFeatContainer())) return UpdateInClipboard(associations, format, targets, body, source);
  return UpdateInPart(associations, format, targets, body, source);
}

// Copies with a non-result format go through the generic ObjectCCP_SPEC update. Result formats
// skip it, record the selection path of the source instead, and return 0.
int QORMfBodyCCP::UpdateInClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                    const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body,
                                    const QORISpecObject_var& source) {
  int answer = 0;
  if (!IsResultFormat(format)) {
    answer = ObjectCCP_SPEC::Update(associations, format, targets);
  } else {
    const QORPathElement_var selection = source ? GetSelectionPath(source) : QORPathElement_var();
    SetReferencePath(selection.Get(), source);
    // The instance's components go when the paste ends: the import made in the part replaces them.
    const auto management = As<QORIPrtContCCPManagement>(body->GetFeatContainer());
    // The children are collected into a list first, then walked from last to first. Positions
    // start at 1, so three components are handled as 3, 2, 1 and an empty list gives no pass.
    const QORListValQORISpecObject_var components = DirectChildren(body, "QORISpecObject");
    for (int position = components.Size(); position >= 1; --position) {
      MarkToBeDeleted(components[position]);
      if (management) management->AddFeatureToCleanAfterPaste(components[position]);
    }
  }
  // Done for both kinds of format, because the planes belong to the source part and not to the way
  // the body is pasted.
  if (const QORISpecObject_var part = source ? PartOfContainer(source->GetFeatContainer()) : QORISpecObject_var())
    KeepReferencePlanesOf(part);
  return answer;
}

// Requires exactly three planes and raises otherwise, before any member is changed. The order of
// the list is kept, since CarryReferencePlanes pairs planes by position.
void QORMfBodyCCP::KeepReferencePlanesOf(const QORISpecObject_var& part) {
  const QORListValQORISpecObject_var planes = ReferencePlanesOf(part);
  if (planes.Size() != 3) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrMissingRefPlane"));
  firstPlane_ = planes[1];
  secondPlane_ = planes[2];
  thirdPlane_ = planes[3];
}

// The order matters: planes are associated before the generic update uses the associations, and
// the copy is placed before its visibility, children and name are settled.
int QORMfBodyCCP::UpdateInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                               const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body,
                               const QORISpecObject_var& source) {
  const QORIContainer_var container = body->GetFeatContainer();
  const auto management = As<QORIPrtContCCPManagement>(container);
  // Registered before the steps that can raise, so that a paste stopped by a missing plane, a
  // sheet-metal root or a failed placement already has the body on this list.
  if (management) management->AddFeatureToDestroyAfterAccident(body);
  CarryReferencePlanes(associations, source, body);

  const auto mechanical = As<QORIMechanicalFeature>(body);
  const QORISpecObject_var part = mechanical ? mechanical->GetPart() : QORISpecObject_var();
  int answer = 0;
  if (!IsResultFormat(format)) {
    answer = ObjectCCP_SPEC::Update(associations, format, targets);
  } else {
    const QORISpecObject_var reference = body->GetReference();
    const QORDocument_var document = DocumentOf(body);
    const QORDocument_var referenceDocument = reference ? DocumentOf(reference) : QORDocument_var();
    // The save link needs both documents; a result whose reference is absent gets none.
    if (document && referenceDocument) QORZvrStreamManager::SetDocumentToSave(document, referenceDocument);
    // Only components carrying the deletion mark are handed over. A component whose context reads
    // 0 is left alone.
    for (const QORISpecObject_var& component : DirectChildren(body, "QORISpecObject"))
      if (management && ContextOfFeature(component) == ZVCCPContext_ComponentToBeDeleted)
        management->AddFeatureToCleanAfterPaste(component);
  }
  if (QORZvrSetServices::IsASolidBody(body) == S_OK) ConnectLastSolid(body);
  // The check applies to pasted specifications only; a result format is let through whatever its
  // children are.
  if (!IsResultFormat(format)) RefuseSheetMetalRoots(body);

  PlaceInPart(associations, format, targets, body);
  if (const auto events = part ? As<QORIModelEvents>(part) : QORIModelEvents_var()) events->ConnectTo(body.Get());
  ShowUnlessConsumed(body, source, associations);
  FinishChildren(format, body);
  RestoreConnectTo();
  referencePath_ = QORPathElement_var();
  if (source) RenameCopy(format, source, body);
  if (management) management->AddFeatureToCleanAfterPaste(body);
  return answer;
}

// The source of a paste into a part is itself a copy, so the original part is reached through the
// container that the source's container names as its own origin.
void QORMfBodyCCP::CarryReferencePlanes(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                                        const QORISpecObject_var& body) {
  const auto sourceManagement =
      source ? As<QORIPrtContCCPManagement>(source->GetFeatContainer()) : QORIPrtContCCPManagement_var();
  const QORIContainer_var origin = sourceManagement ? sourceManagement->GetSourceContainer() : QORIContainer_var();
  const QORListValQORISpecObject_var planes = ReferencePlanesOf(PartOfContainer(origin));
  // Without three source planes there is nothing to pair, and the members keep their earlier
  // values. This is tolerated, whereas a target part lacking its three planes raises below.
  if (planes.Size() != 3) return;
  firstPlane_ = planes[1];
  secondPlane_ = planes[2];
  thirdPlane_ = planes[3];
  const QORISpecObject_var targetPart = PartOfContainer(body->GetFeatContainer());
  if (!targetPart) return;
  const QORListValQORISpecObject_var targetPlanes = ReferencePlanesOf(targetPart);
  if (targetPlanes.Size() != 3) QORMfRaiseCCP(kErrorFile, KivoMessage("MfErrMissingRefPlane"));
  // Copies that point at the source part's planes are plugged onto the target part's.
  const QORISpecObject_var kept[] = {firstPlane_, secondPlane_, thirdPlane_};
  // The array counts from 0 and the list from 1: position 1 pairs kept[0] with targetPlanes[1],
  // position 3 pairs kept[2] with targetPlanes[3].
  for (int position = 1; position <= 3; ++position)
    associations.AddAssociation(kept[position - 1], targetPlanes[position]);
}

void QORMfBodyCCP::PlaceInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                               const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& body) {
  // A copy marked to change father is placed even when it has one already.
  if (body->GetFather() && !HasMark(body, kForHybridChangeFather) && !HasMark(body, kForMOChangeFather)) return;
  // Only the first target is considered. With no target, a null one, or one that is not a path
  // element, AggregateBody receives a null path.
  const QORPathElement_var path =
      targets.Size() > 0 && targets[1] ? As<QORPathElement>(targets[1]) : QORPathElement_var();
  QORUnicodeString message;
  // AggregateBody fills the message that is raised on failure, which ends the update before the
  // children are finished or the copy renamed.
  if (FAILED(AggregateBody(body, body->GetFeatContainer(), format, message, associations, path.Get())))
    QORMfRaiseCCP(kErrorFile, message);
}

void QORMfBodyCCP::FinishChildren(const QORFormat* format, const QORISpecObject_var& body) const {
  // Computed once from the body and shared by all its children, so it must come after the body has
  // been placed.
  const QORISpecObject_var nameFather = ComputeAutoNameFather(body);
  // For this one format the children keep the name fathers they arrived with; notification and
  // events below still take place.
  const bool keepNameFathers = QORFormatIs(format, kPrtResultWithOutLink);
  const bool pastedOntoTarget = ContextOf(body->GetFeatContainer()) == kContextPasteOntoTarget;
  const auto notifier = As<QORIZVNotifier>(body);
  for (const QORISpecObject_var& child : DirectChildren(body, "QORISpecObject")) {
    if (!child) continue;
    if (!keepNameFathers) {
      child->SetAutoNameFather(nameFather);
      QORListValQORISpecObject_var onTheFly;
      // Features found on the fly under a child are not reached by the loop over direct children,
      // so they are given the same name father here. The list is new for each child and does not
      // accumulate.
      if (nameFather && QORMfGraphServices::ContainsOnTheFlyFeatures(child, onTheFly))
        for (const QORISpecObject_var& feature : onTheFly) feature->SetAutoNameFather(nameFather);
    }
    if (notifier) notifier->IAppend(child.Get());
    // Only a paste onto a target sends a modification event for each child that can dispatch one.
    if (pastedOntoTarget) {
      if (const auto events = As<QORIModelEvents>(child)) {
        QORModify modify(child->Identity(), QORBaseUnknown::IID(), 1);
        events->Dispatch(modify);
      }
    }
  }
}

void QORMfBodyCCP::RenameCopy(const QORFormat* format, const QORISpecObject_var& source,
                              const QORISpecObject_var& body) const {
  const QORUnicodeString valued = ValuedAliasOf(source);
  const QORIContainer_var container = body->GetFeatContainer();
  // The copy's name is left alone when the source has no valued alias, or when the container's
  // context asks for names to be kept.
  if (valued.IsEmpty() || ContextOf(container) == kContextKeepNames) return;
  const auto sourceAlias = As<QORIAlias>(source);
  QORUnicodeString name;
  // The proposal starts from the source's current alias and falls back on the valued one if the
  // source offers no alias interface. An empty answer leaves the copy's name unchanged.
  FindAppropriateNameForNewInstance(container, format, sourceAlias ? sourceAlias->GetAlias() : valued, name, body);
  if (const auto alias = As<QORIAlias>(body); alias && !name.IsEmpty()) alias->SetAlias(name);
}

void QORMfBodyCCP::RestoreConnectTo() {
  const QORISpecObject_var body = GetFeature();
  const auto access = body ? As<QORISpecAttrAccess>(body) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = AttributeKeyOf(access, "_FtrList");
  const auto events = As<QORIModelEvents>(body);
  // A missing list attribute or event interface makes this a no-op. The loop below uses access on
  // the strength of the key alone, so a key must never be obtained without an access.
  if (!key || !events) return;
  // Positions run from the list size down to 1, and empty entries are skipped. A list of size 0
  // connects nothing.
  for (int position = access->GetListSize(key); position >= 1; --position)
    if (const QORISpecObject_var feature = access->GetSpecObject(key, position)) events->ConnectTo(feature.Get());
}
