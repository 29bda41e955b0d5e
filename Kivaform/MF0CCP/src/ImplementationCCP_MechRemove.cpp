// The part container's cut: what a removal takes along, and the preparation of the part before the base
// removal.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPPostProcess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Visualization/QORIGraphicProperties.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace ImplementationCCP_MechNames;

namespace {

/// The debug category of the removal's dump.
constexpr unsigned long kDebugDelete = 0x800;
/// A geometrical element whose scope goes is marked completed so.
constexpr int kCompletedRemoved = 3;

/// The features to delete, from the last object to the first, each tool followed by everything under it.
QORListValQORISpecObject_var FeaturesToDelete(const QORListValQORBaseUnknown_var& objects) {
  QORListValQORISpecObject_var features;
  // For the objects S and B, where B is a tool, the list becomes B, everything under B, then S.
  // `PrepareRemoval` walks the objects in the same direction.
  for (int position = objects.Size(); position >= 1; --position) {
    const QORISpecObject_var feature = As<QORISpecObject>(objects[position]);
    features.Append(feature);
    if (feature && As<QORIBasicTool>(feature))
      features.Append(As<QORIDescendants>(feature)->GetAllChildren(QORISpecObject::InterfaceName()));
  }
  return features;
}

// Does nothing for a feature that is no geometrical element, so it can serve as the default case
// of `PrepareRemovedFeature`.
void DeleteScopeOf(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  if (!element) return;
  element->DeleteScope();
  QORMfBRepServices::Completed(feature, kCompletedRemoved);
}

/// The implementation object of an entry of the hash set of removed objects.
void* EntryOf(const QORBaseUnknown_var& object) { return object ? object->GetImpl() : nullptr; }

}  // namespace

// Lists the object first, then each component with its own components, depth first. Duplicates are
// not filtered: a component reached through two parents appears twice.
void ImplementationCCP_Mech::GetAllComponents(const QORBaseUnknown_var& object,
                                              QORListValQORBaseUnknown_var& components) {
  if (!object) return;
  components.Append(object);
  const QORISpecObject_var feature = As<QORISpecObject>(object);
  if (!feature) return;
  QORListValQORISpecObject_var listed;
  try {
    listed = feature->ListComponents("QORBaseUnknown");
  } catch (const QORThrown& thrown) {
    // The error is dropped on purpose of going on: the object itself is already in the list and
    // simply counts as having no components.
    thrown.Flush();
  }
  for (const QORISpecObject_var& component : listed) GetAllComponents(component, components);
}

// Extends `objects` in place with what the removal takes along. Gives 0 when the format is not
// among the remove formats, and 1 once the boundary has been worked out; a supported format other
// than the container's own type is left to the base class.
int ImplementationCCP_Mech::BoundaryRemove(QORListValQORBaseUnknown_var& objects,
                                           const QORListValQORBaseUnknown_var& already, const QORFormat* format) const {
  if (!format) format = QORFormat::GetRegisteredFormat(GetType());
  if (!QORFormat_LocateMatching(ListRemoveFormats(), format)) return 0;
  if (!format->IsNamed(GetType())) return ImplementationCCP_SPEC::BoundaryRemove(objects, already, format);

  QORListValQORBaseUnknown_var boundary;
  for (const QORISpecObject_var& feature : SpecBoundaryConvert(already, Identity(), format->GetName()))
    boundary.Append(feature);
  // A copy, because the loop below takes entries out of it while each feature is still handed the
  // full boundary.
  QORListValQORBaseUnknown_var toAsk = boundary;
  for (int position = 1; position <= toAsk.Size(); ++position) {
    const auto own = toAsk[position] ? As<QORICutAndPastable>(toAsk[position]) : QORICutAndPastable_var();
    if (!own) continue;
    try {
      // Stepping back makes up for the shift after a removal: when position 2 goes, the former
      // third entry moves to 2, and the loop's increment returns to 2 to ask it. An entry that
      // throws stays in the list.
      if (own->BoundaryRemove(boundary, QORListValQORBaseUnknown_var(), format) == 0) toAsk.RemovePosition(position--);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  QORListValQORISpecObject_var removable;
  for (const QORBaseUnknown_var& object : boundary)
    if (const QORISpecObject_var feature = As<QORISpecObject>(object)) removable.Append(feature);

  // Sized for the largest possible number of entries: 3 objects and a boundary of 5 give 8.
  // Entries are implementation pointers, so objects are told apart by their implementation and not
  // by the handle that refers to them.
  QORSysSimpleHashTable removed(objects.Size() + boundary.Size(), QORSimpleHashIt, QORSimpleHashCompare);
  for (const QORBaseUnknown_var& object : objects)
    if (void* entry = EntryOf(object)) removed.Insert(entry);
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  for (const QORBaseUnknown_var& object : boundary) {
    void* entry = EntryOf(object);
    if (!entry || removed.Locate(entry) || !As<QORICutAndPastable>(object)) continue;
    // Entered before the removability test, so an object listed twice in the boundary is judged
    // once, even when it is refused. Without management, every object that gets this far is
    // accepted.
    removed.Insert(entry);
    if (!management || management->IsFeatureRemovable(As<QORISpecObject>(object), removable)) objects.Append(object);
  }
  return 1;
}

// Everything that needs the objects intact comes before the base removal: the preparation, the
// deletion notices, then the post-process hooks. The bodies event and the debug dump follow it.
int ImplementationCCP_Mech::Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) {
  if (!format) format = QORFormat::GetRegisteredFormat(kPrtCont);
  // A container that is no part container is a fault of the caller: using the empty handle raises.
  const auto prtContainer = As<QORIPrtContainer>(Identity());
  prtContainer->GetPart();
  QORBaseUnknown_var partRequest;
  // Only `kPrtCont` prepares the part; for other formats `partRequest` stays null and no bodies
  // event is sent below.
  if (QORFormatIs(format, kPrtCont)) PrepareRemoval(objects, partRequest);

  // A separate loop, so the notices for all objects and their components are out before the first
  // hook runs.
  for (const QORBaseUnknown_var& object : objects) {
    QORListValQORBaseUnknown_var components;
    GetAllComponents(object, components);
    for (const QORBaseUnknown_var& component : components)
      if (const auto notifier = As<QORIZVNotifier>(component)) notifier->IAmDeleted();
  }
  for (const QORBaseUnknown_var& object : objects) {
    // Despite their name, these hooks run before the base removal. An object may offer both
    // interfaces, and then both are called, each with the full list.
    if (const auto postProcess = As<QORIZviCCPPostProcess>(object))
      postProcess->PostProcessRemove(objects, QORIZviCCPPostProcess::OnRemove);
    if (const auto complement = As<QORIZviCCPComplement>(object))
      complement->PostProcessRemove(objects, QORIZviCCPComplement::OnRemove);
  }
  const int result = ImplementationCCP_SPEC::Remove(objects, format);

  // The father was noted during the preparation, while the tool still had one, and is told only
  // now that its bodies have changed.
  if (const auto request = partRequest ? As<QORIPartRequest>(partRequest) : QORIPartRequest_var())
    if (QORCallbackManager* callbacks = GetDefaultCallbackManager(partRequest->GetImpl()))
      callbacks->DispatchCallbacks(request->GetBodiesChangeEventName(), partRequest->GetImpl());
  if (QORZvrBrepDump::Debug(kDebugDelete)) {
    QORMfTrace::trace << "*** Delete *** ";
    QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(Identity()), 0);
    QORMfTrace::trace << "\n";
  }
  return result;
}

// Restores a current feature first, with the full list of features about to go, before any of them
// is prepared. Each feature then gets its removal event, the preparation of its children if it is
// a tool, the showing of the elements it was built on, and its own preparation last.
void ImplementationCCP_Mech::PrepareRemoval(const QORListValQORBaseUnknown_var& objects,
                                            QORBaseUnknown_var& partRequest) {
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  if (management) management->RestoreOneCurrentFeatureAfterDelete(FeaturesToDelete(objects));
  QORCallbackManager* callbacks = GetDefaultCallbackManager(Identity());
  for (int position = objects.Size(); position >= 1; --position) {
    const QORISpecObject_var feature = As<QORISpecObject>(objects[position]);
    if (!feature) continue;
    if (callbacks) callbacks->DispatchCallbacks(EvtMechanicalCCPRemove(), feature->GetImpl());
    if (As<QORIBasicTool>(feature)) PrepareRemovedTool(feature, partRequest);
    ShowBuiltOnElements(feature);
    PrepareRemovedFeature(feature);
  }
}

// Prepares the direct children only. A later call overwrites `partRequest`: for tools T1 and T2
// under different fathers, T2 is handled first and the father of T1 is kept, so one bodies event
// is sent in all.
void ImplementationCCP_Mech::PrepareRemovedTool(const QORISpecObject_var& tool, QORBaseUnknown_var& partRequest) {
  for (const QORISpecObject_var& child : As<QORIDescendants>(tool)->GetDirectChildren(QORISpecObject::InterfaceName()))
    PrepareRemovedFeature(child);
  if (const QORISpecObject_var father = tool->GetFather())
    if (const auto request = As<QORIPartRequest>(father)) partRequest = request;
}

// The order of the tests decides: a feature that is both a bloc and a shape is prepared as a bloc.
// Without management, blocs and shapes are left alone; they do not fall back to the scope
// deletion.
void ImplementationCCP_Mech::PrepareRemovedFeature(const QORISpecObject_var& feature) {
  const auto management = As<QORIPrtContCCPManagement>(Identity());
  if (As<QORIBloc>(feature)) {
    if (management) management->PrepareDeleteBloc(feature);
  } else if (As<QORIShapeFeatureBody>(feature)) {
    if (management) management->PrepareDeleteShapeFeature(feature);
  } else {
    DeleteScopeOf(feature);
  }
}

// Concerns shape features that are not user features. It must run before the removal, since it
// reads the links from the shape to the elements it was built on.
void ImplementationCCP_Mech::ShowBuiltOnElements(const QORISpecObject_var& feature) {
  const auto properties = As<QORIShapeFeatureProperties>(feature);
  if (!properties || QORZviUdfServices::IsAUserFeature(feature) == S_OK) return;
  QORListValQORIZviUseMfBRep_var specifications;
  properties->GiveMeYourBRepSpecifications(specifications);
  for (const QORIZviUseMfBRep_var& specification : specifications) {
    if (!specification || !As<QORIMechanicalVisu>(specification)) continue;
    const auto element = As<QORISpecObject>(specification);
    // An element that cannot be shown again is passed over: the features removed before it are already
    // half way through their removal.
    const auto graphics = As<QORIGraphicProperties>(specification);
    const auto notifier = As<QORIZVNotifier>(specification);
    if (!element || !graphics || !notifier) continue;
    QORZvSpecRelations relations(element.Get());
    const auto users = relations.GetPointingElements(QORIShapeFeatureBody::IID(), QORZvInputLinks);
    // The shape being removed is still linked and counts itself. A sketch used by one pad has 1
    // user and is shown; used by a pad and a pocket it has 2 and stays as it is, because the other
    // shape still needs it.
    if (!users || users->Size() != 1) continue;
    // Shown again now that the one shape built on it goes.
    graphics->SetShowAttr(QORShowAttr);
    notifier->IChangeHideStatus(0);
  }
}
