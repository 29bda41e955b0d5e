// The notifier base: what each message of a feature sends, and the sending primitives that the notifiers
// of the late types share.

#include "Kivaform/QORZvrPrtCont/QORMechFeatNotifier.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORICst.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORIIniDocumentLayersDefinition.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORPartInfrastructureOptions.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

// Turns the messages a feature receives into notifications built on the stack and handed to a
// QORIModelEvents interface, and into redraws of tree nodes. Messages reach the views either
// through SendEvent, which drops everything but deletions while DeletionsOnly holds, or through
// DispatchOn, which applies no such filter and leaves that test to its caller. Node redraws are
// independent of that mode. The display methods route a sketch differently from other owners, and
// the layer methods at the end write visual properties without sending a notification.
QOR_REGISTER(QORMechFeatNotifier).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

/// Whether a modification of the feature is shown: 3D geometrical elements other than sketches, and
/// mechanical elements and sets.
bool IsShownWhenModified(QORBaseUnknown* feature) {
  // A sketch is refused by this test alone; it can still be accepted below if it is of one of the
  // two mechanical kinds.
  if (As<QORI3DGeometricalElement>(feature) && !As<QORISketch>(feature)) return true;
  return IsKind(feature, "MechanicalElement") || IsKind(feature, "MechanicalSet");
}

/// An import hands the modification on to the specification it copies.
void RefreshImportedSpecification(QORBaseUnknown* feature, int mode) {
  if (!As<QORIMechanicalImportInternal>(feature)) return;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access) return;
  // Without a key there is nothing to look up, so a null specification stands for both "no key"
  // and "no object" and ends the refresh quietly.
  const auto key = QORKeySetKivo::GetKeyGeometricalElement3DFromExternalSpecification(access);
  const auto external = key ? access->GetSpecObject(key) : QORISpecObject_var();
  if (!external) return;
  // A change of types is announced to the external specification before the update request below;
  // a change of geometry makes the update request alone.
  if (mode == QORMechFeatNotifier::kTypes)
    if (const auto changed = As<QORICstChanged>(external.Get())) changed->ConstraintChanged(nullptr);
  external->IsUpToDate(QORBaseUnknown_var());
}

}  // namespace

bool QORMechFeatNotifier::DeletionsOnly() {
  return QORMfVisuModes::GetVisuEventsMode() == QORMfVisuModes::kDeletionsOnly;
}

// Applies no DeletionsOnly filter, so a caller that must stay silent in that mode has to test it
// first. E_NOINTERFACE means that the object takes no model events, which several callers
// deliberately treat as success.
HRESULT QORMechFeatNotifier::DispatchOn(QORBaseUnknown* object, QORNotification& notification) {
  const auto events = As<QORIModelEvents>(object);
  if (!events) return E_NOINTERFACE;
  events->Dispatch(notification);
  return S_OK;
}

HRESULT QORMechFeatNotifier::RedrawNodeOf(QORBaseUnknown* object) {
  const auto redraw = As<QORIRedrawEvent>(object);
  if (!redraw) return E_NOINTERFACE;
  redraw->Redraw();
  return S_OK;
}

// Gives an empty handle when the services cannot be created or find no top body. Callers must test
// for it: the current-change code, for instance, then falls back to a list of bodies to refresh.
QORBaseUnknown_var QORMechFeatNotifier::GetTopVisualizedTool(const QORBaseUnknown_var& object) {
  QORIZviServicesForVisu_var services;
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services) return {};
  QORBaseUnknown_var top;
  if (FAILED(services->GetTopShapeBody(object, top))) return {};
  return top;
}

// Sending primitives.

HRESULT QORMechFeatNotifier::SendEvent(QORNotification& notification) {
  // A suppressed notification still answers S_OK, so success does not prove that something was
  // dispatched. Deletions pass because views must drop a deleted object even in this mode.
  if (DeletionsOnly() && !notification.IsAKindOf("QORDelete")) return S_OK;
  return DispatchOn(Feature(), notification);
}

HRESULT QORMechFeatNotifier::RedrawNode() { return RedrawNodeOf(Feature()); }

HRESULT QORMechFeatNotifier::RedrawParentNodes() {
  // The host keeps no navigation controllers of its own: there is no other tree whose nodes show the feature.
  return S_OK;
}

HRESULT QORMechFeatNotifier::SendCreateEvent() {
  // Tested before the parent is looked up, so that a feature without a visualization parent does
  // not report E_FAIL while creations are suppressed anyway.
  if (DeletionsOnly()) return S_OK;
  const auto parent = VisuParentOf(Feature());
  if (!parent) return E_FAIL;
  QORCreate created(Feature(), parent.Get(), 0);
  return SendEvent(created);
}

HRESULT QORMechFeatNotifier::Connect() {
  // The link is made on the parent's model events, with the feature as the connected object, so
  // both the parent and its interface must exist beforehand.
  const auto parent = VisuParentOf(Feature());
  if (!parent) return E_FAIL;
  const auto events = As<QORIModelEvents>(parent.Get());
  if (!events) return E_FAIL;
  events->ConnectTo(Feature());
  return S_OK;
}

HRESULT QORMechFeatNotifier::SendTopShapeBodyModifyNotif(const QORBaseUnknown_var& child, QORZvuModifyMode mode,
                                                         const QORBaseUnknown_var& oldInput,
                                                         const QORBaseUnknown_var& newInput) {
  if (DeletionsOnly()) return S_OK;
  // For a removal the search starts from the feature, not from the child being taken away. The
  // child is still carried by the notification as the object concerned.
  const bool self = mode == QORZvuModifyRemove || !child;
  const auto modified = self ? QORBaseUnknown_var(Feature()) : child;
  auto top = GetTopVisualizedTool(modified);
  // When the search climbs as far as the part, the feature itself takes the notification, which
  // keeps the change from being addressed to the whole part.
  if (top && As<QORIPrtPart>(top.Get())) top = QORBaseUnknown_var(Feature());
  if (!top || !As<QORIModelEvents>(top.Get())) return E_FAIL;
  QORMuiModifyInLinearBody notification(top.Get(), child.Get(), mode, oldInput.Get(), newInput.Get());
  DispatchOn(top.Get(), notification);
  return S_OK;
}

// Messages.

HRESULT QORMechFeatNotifier::IAmCreated() { return S_OK; }

HRESULT QORMechFeatNotifier::IAmModified(int mode) {
  const auto represented = QORZVUIVisuInternalServices::GetRepresentedObject(QORBaseUnknown_var(Feature()));
  // The represented object is told first, with the same mode, whatever that mode is. The IsEqual
  // test stops a feature that represents itself from calling this method again without end.
  if (represented && !represented->IsEqual(Feature()))
    if (const auto notifier = As<QORIZVNotifier>(represented.Get())) notifier->IAmModified(mode);
  switch (mode) {
    case kGeometry:
    case kTypes: {
      if (DeletionsOnly() || As<QORIMfBRep>(Feature())) return S_OK;
      // Constraints are handled before the import and visibility tests below. Their change is
      // dispatched on the part when there is one, and on the constraint itself otherwise; the
      // notification names the constraint in both cases.
      if (As<QORICst>(Feature())) {
        QORModify modify(Feature(), QORIZVNotifier::IID(), 1);
        if (const auto part = QORZVUIVisuServices(Feature()).Part()) {
          DispatchOn(part.Get(), modify);
          return S_OK;
        }
        return SendEvent(modify);
      }
      RefreshImportedSpecification(Feature(), mode);
      // This test comes after the import refresh, so an import passes its change on even if it is
      // not shown itself. From here on the dispatch result is ignored: a feature without model
      // events still answers S_OK.
      if (!IsShownWhenModified(Feature())) return S_OK;
      if (mode == kGeometry) {
        QORMuiModifyGeom modify(Feature());
        DispatchOn(Feature(), modify);
      } else {
        QORModify modify(Feature(), QORBaseUnknown::IID(), 1);
        DispatchOn(Feature(), modify);
      }
      return S_OK;
    }
    case kNodeOnly:
      return RedrawNode();
    case kShowNow: {
      if (DeletionsOnly()) return S_OK;
      QORMuiModifyNow now(Feature());
      return SendEvent(now);
    }
    default:
      return S_OK;
  }
}

// Sends the deletion without consulting DeletionsOnly, since deletions are what that mode lets
// through. For a boolean operation the part's node is redrawn as well, before the notification
// goes out.
HRESULT QORMechFeatNotifier::IAmDeleted() {
  RedrawParentNodes();
  if (As<QORIPrtBooleanOperation>(Feature()))
    if (const auto part = QORZVUIVisuServices(Feature()).Part()) RedrawNodeOf(part.Get());
  QORDelete deleted(Feature());
  return DispatchOn(Feature(), deleted);
}

HRESULT QORMechFeatNotifier::IChangeActivity(int*) {
  // The node is redrawn before the mode test, so the tree follows the activity even while
  // modifications are held back from the views.
  RedrawNode();
  if (DeletionsOnly()) return S_OK;
  QORModify modify(Feature(), QORBaseUnknown::IID(), 1);
  return SendEvent(modify);
}

HRESULT QORMechFeatNotifier::IChangeHideStatus(int hidden) {
  RedrawNode();
  if (DeletionsOnly()) return S_OK;
  QORModifyShowAttribut show(Feature(), hidden ? QORNoShowAttr : QORShowAttr, 1, 0);
  return SendEvent(show);
}

HRESULT QORMechFeatNotifier::IChangeVisuStatus(int visible) {
  if (DeletionsOnly()) return S_OK;
  const auto feature = As<QORISpecObject>(Feature());
  // A feature that is not a mechanical tool, or has no father, leaves with S_OK and sends nothing.
  // The father is the parent named in the append or remove, but SendEvent still dispatches on the
  // feature.
  const auto father = As<QORIMechanicalTool>(Feature()) && feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return S_OK;
  if (visible) {
    QORMuiAppend append(father.Get(), Feature());
    SendEvent(append);
  } else {
    QORMuiRemove remove(father.Get(), Feature());
    SendEvent(remove);
  }
  // Follows the append or remove so that the solid is recomputed after the structure has changed.
  // The result of this last event is the one returned.
  QORMuiModifySolid solid(Feature(), 1);
  return SendEvent(solid);
}

HRESULT QORMechFeatNotifier::IChangeErrorStatus(int status) {
  RedrawNode();
  if (DeletionsOnly()) return S_OK;
  // A feature that takes model events is modified directly. One that does not hands the status to
  // its father's notifier, which can repeat the same step, so the message climbs until a father
  // accepts events. The father's own result is not reported back; E_FAIL means that there was no
  // father to ask.
  if (As<QORIModelEvents>(Feature())) {
    QORModify modify(Feature(), QORBaseUnknown::IID(), 1);
    DispatchOn(Feature(), modify);
    return S_OK;
  }
  const auto feature = As<QORISpecObject>(Feature());
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return E_FAIL;
  if (const auto notifier = As<QORIZVNotifier>(father.Get())) notifier->IChangeErrorStatus(status);
  return S_OK;
}

HRESULT QORMechFeatNotifier::IAppend(QORBaseUnknown*) { return S_OK; }

HRESULT QORMechFeatNotifier::IRemove(QORBaseUnknown*) { return S_OK; }

HRESULT QORMechFeatNotifier::IChangeComponent(QORBaseUnknown*) { return S_OK; }

HRESULT QORMechFeatNotifier::IAmUnderConstruction() { return S_OK; }

HRESULT QORMechFeatNotifier::IHaveADestroyedTopologicalBody(QORBaseUnknown* body) {
  if (!body) return S_OK;
  // The notification names the body's identity but is dispatched on the feature. It is a deletion,
  // so it is sent in every event mode.
  QORDelete deleted(IdentityOf(body));
  DispatchOn(Feature(), deleted);
  return S_OK;
}

// Answers failure where IAppend and IRemove answer success, so a caller that checks the result can
// tell that this base does nothing with the message.
HRESULT QORMechFeatNotifier::IChangeMainInput(QORISpecObject*, QORISpecObject*) { return E_FAIL; }

HRESULT QORMechFeatNotifier::IChangeBodyStatus(int) { return E_FAIL; }

// Temporary displays.

HRESULT QORMechFeatNotifier::IChangeDisplayStatus(QORBaseUnknown* object, int mode) {
  if (DeletionsOnly()) return S_OK;
  // Checked before the null test, so an end of display with a null object succeeds when the skip
  // option is on. Otherwise EndDisplay calls back with mode 1, which is why kDisplayEnd must
  // differ from 1.
  if (mode == kDisplayEnd) return EndDisplay(object);
  if (!object) return E_FAIL;
  object = IdentityOf(object);
  auto owner = QORZVUIVisuInternalServices::GetRepresentedObject(QORBaseUnknown_var(Feature()));
  const bool sketch = owner && As<QORISketch>(owner.Get());
  // The detailed status of the sketch branch is reduced to E_FAIL here, so the step numbers do not
  // reach the caller.
  if (sketch && QORZvrLevelManagerCommon::ZVR_VISU_SKETCH_CONSTRAINTS())
    return SUCCEEDED(ManageSketchConstraintsDisplay(object, owner, mode)) ? S_OK : E_FAIL;
  if (sketch)
    if (const auto parent = VisuParentOf(Feature())) owner = ImplementationOf(parent.Get());
  QORMuiDisplayParameter display(owner.Get(), object, mode ? QORMuiDisplayOther : QORMuiDisplayNormal, nullptr);
  SendEvent(display);
  return S_OK;
}

HRESULT QORMechFeatNotifier::EndDisplay(QORBaseUnknown* object) {
  const QORPartInfrastructureOptions options;
  if (options.IsOn(QORPartInfrastructureOptions::kSkipEndDisplay)) return S_OK;
  return IChangeDisplayStatus(object, 1);
}

// Sends the display for the sketch first, then for its 3D geometrical components, with the feature
// as receiver throughout. The numbers given to trail.Fail tell the steps apart: 100 for a null
// object, 200 for the sketch, 300 for a sketch without structure analysis, and 400 plus the index
// for a component. The list counts from 1, so a failure on the third component gives 403.
HRESULT QORMechFeatNotifier::ManageSketchConstraintsDisplay(QORBaseUnknown* object, QORBaseUnknown_var sketch,
                                                            int mode) {
  constexpr QORTrail trail{"QORMechFeatNotifier::ManageSketchConstraintsDisplay"};
  if (!object) return trail.Fail(100);
  const auto display = mode ? QORMuiDisplayOther : QORMuiDisplayNormal;
  QORMuiDisplayParameter forSketch(sketch.Get(), object, display, nullptr);
  if (FAILED(SendEvent(forSketch))) return trail.Fail(200);
  const auto analyse = As<QORIStructureAnalyse>(sketch.Get());
  if (!analyse) return trail.Fail(300);
  const auto asFeature = As<QORISpecObject>(sketch.Get());
  // If the sketch is not a specification object the list is empty, the loop does not run and the
  // result is S_OK.
  const auto components =
      asFeature ? asFeature->ListComponents(QORI3DGeometricalElement::InterfaceName()) : QORListValQORISpecObject_var();
  for (int index = 1; index <= components.Size(); ++index) {
    QORMuiDisplayParameter forComponent(components[index].Get(), object, display, nullptr);
    const HRESULT status = SendEvent(forComponent);
    if (FAILED(status) && status != E_NOINTERFACE) return trail.Fail(400 + index);
  }
  return S_OK;
}

// Layers.

int QORMechFeatNotifier::AfterInit() {
  const auto linkable = As<QORILinkableObject>(Feature());
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(Feature());
  // Zero stands for "not ready" whether the document, the prerequisites interface or the query
  // itself is lacking.
  if (!document || !prerequisites) return 0;
  int ready = 0;
  if (FAILED(prerequisites->GetVisuPrerequisites(document.Get(), ready))) return 0;
  return ready;
}

// The returned number starts as the "none" layer, and defined becomes true once the document has
// supplied its current layer. A caller that must distinguish the two cases has to read defined.
int QORMechFeatNotifier::CurrentLayerOf(QORBaseUnknown* object, bool& defined) {
  defined = false;
  const auto linkable = As<QORILinkableObject>(object);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto layers =
      document ? As<QORIIniDocumentLayersDefinition>(document.Get()) : QORIIniDocumentLayersDefinition_var();
  int layer = QORLayerNumber::GetNoneLayerNumber();
  if (layers && SUCCEEDED(layers->GetCurrentLayer(layer))) defined = true;
  return layer;
}

HRESULT QORMechFeatNotifier::WriteLayer(QORIVisProperties& properties, int layer) {
  QORVisPropertiesValues values;
  values.SetLayer(layer);
  return properties.SetPropertiesAtt(values, QORVPLayer, QORVPGlobalType, 0, 0);
}

HRESULT QORMechFeatNotifier::ApplyLayerVisProperty(QORIVisProperties* properties) {
  // A caller may supply the properties to write; with null, the feature's own are used. E_FAIL
  // means that neither exists, while the outcome of the write is not reported.
  QORIVisProperties_var target(properties);
  if (!target) target = As<QORIVisProperties>(Feature());
  if (!target) return E_FAIL;
  bool defined = false;
  WriteLayer(*target, CurrentLayerOf(Feature(), defined));
  return S_OK;
}
