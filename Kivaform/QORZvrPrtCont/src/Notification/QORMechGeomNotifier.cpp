// The notifier of 3D geometrical elements.

#include "Kivaform/QORZvrPrtCont/QORMechGeomNotifier.h"

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrPrtCont/QORMechToolNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"

// Keeps the visualization tree in step with a 3D geometrical element while it is built, modified,
// given children or shown. A child that is a first-level brother of the element is also passed to
// the notifier of the element's visualization parent, beyond the redraw of the element's own node.
// The construction state that IAmUnderConstruction sets is read by the next geometry or type
// modification, so the order of these calls decides whether the visual type is recomputed.
QOR_REGISTER(QORExtIGeomNotifier).Kind(1).Base("QORMechFeatNotifier").Component("Kivaform");
QOR_REGISTER(QORMechGeomNotifier)
    .Kind(2)
    .Base("QORExtIGeomNotifier")
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .Answers<QORIZVNotifier, QORIZVNotifierPriv>();

namespace {

/// The notifier of the element's visualization parent, with the parent's tool notifier when it is one.
struct ParentNotifier {
  QORIZVNotifier_var notifier;
  QORMechToolNotifier* tool = nullptr;
};

// Gives back an empty pair when no parent is found, and a parent may still have no notifier, so
// callers test `notifier` first. `tool` points into the object that `notifier` holds.
ParentNotifier ParentNotifierOf(QORBaseUnknown* element) {
  QORISpecObject_var parent;
  const HRESULT status = QORMuiVisuTree::GetVisuParent(element, parent, MfUnsetView, nullptr);
  if (FAILED(status) || !parent) return {};
  ParentNotifier found;
  found.notifier = As<QORIZVNotifier>(parent.Get());
  found.tool = dynamic_cast<QORMechToolNotifier*>(found.notifier.Get());
  return found;
}

// Requires a set `parent.notifier`, since it is called untested when `tool` is null. A tool parent
// receives the child without its brothers, which suits the loop in IAmModified that passes them
// one by one.
HRESULT AppendTo(const ParentNotifier& parent, QORBaseUnknown* child) {
  return parent.tool ? parent.tool->IAppendWithoutBrothers(child, QORMechToolNotifier::kDecide)
                     : parent.notifier->IAppend(child);
}

}  // namespace

// A failed query counts as "not a brother", so the parent is then not told about the child.
bool QORExtIGeomNotifier::IsFirstLevelBrother(QORBaseUnknown* child) {
  QORListValQORBaseUnknown_var brothers;
  if (FAILED(QORMuiVisuTree::GetFirstLevelVisuBrothers(QORBaseUnknown_var(Feature()), brothers, MfUnsetView)))
    return false;
  for (const auto& brother : brothers)
    if (brother && brother->IsEqual(child)) return true;
  return false;
}

HRESULT QORExtIGeomNotifier::IAmModified(int mode) {
  if (mode != kGeometry && mode != kTypes) return QORMechFeatNotifier::IAmModified(mode);
  if (state_ == kUnderConstruction) {
    // The first modification after the construction does not recompute the visual type.
    state_ = kModifiedAfterConstruction;
  } else {
    const auto properties = As<QORIVisProperties>(Feature());
    if (auto* geometry = dynamic_cast<QOREGeom3DVisProperties*>(properties.Get())) geometry->IChangeGeomEltType();
  }
  // A change of type appends the brothers to the parent again. A brother whose append fails does
  // not stop the others or change the returned status.
  if (mode == kTypes) {
    QORListValQORBaseUnknown_var brothers;
    if (SUCCEEDED(QORMuiVisuTree::GetAllVisuBrothers(QORBaseUnknown_var(Feature()), brothers, MfUnsetView)))
      if (const auto parent = ParentNotifierOf(Feature()); parent.notifier)
        for (const auto& brother : brothers)
          if (brother) AppendTo(parent, brother.Get());
  }
  return QORMechFeatNotifier::IAmModified(mode);
}

HRESULT QORExtIGeomNotifier::IAmUnderConstruction() {
  state_ = kUnderConstruction;
  // The state is already set here, so the next modification counts as the first one even when no
  // layer property is applied.
  if (!AfterInit()) return S_OK;
  const auto behavior = As<QORIMf3DBehavior>(Feature());
  // An element without QORIMf3DBehavior still gets the layer property; one that has it and fails
  // IsASolid does not.
  if (behavior && FAILED(behavior->IsASolid())) return S_OK;
  ApplyLayerVisProperty(nullptr);
  return S_OK;
}

HRESULT QORExtIGeomNotifier::IAppend(QORBaseUnknown* child) {
  if (!child) return E_FAIL;
  child = IdentityOf(child);
  if (As<QORI3DGeometricalElement>(child) && IsFirstLevelBrother(child)) {
    // A refusal returns before the parent is told and before the node is redrawn.
    if (FAILED(QORZVUIVisuInternalServices::CheckValidityForSecondaryOutput(ObjectOf(child), 1))) return E_FAIL;
    if (const auto parent = ParentNotifierOf(Feature()); parent.notifier) AppendTo(parent, child);
  }
  RedrawNode();
  return S_OK;
}

HRESULT QORExtIGeomNotifier::IRemove(QORBaseUnknown* child) {
  if (!child) return E_FAIL;
  child = IdentityOf(child);
  // The redraw comes first so that it also happens on the early returns below.
  RedrawNode();
  if (!As<QORI3DGeometricalElement>(child) || !IsFirstLevelBrother(child)) return S_OK;
  const auto parent = ParentNotifierOf(Feature());
  // Unlike IAppend, which passes over a missing parent, a removal that cannot reach the parent's
  // notifier is reported as a failure.
  if (!parent.notifier) return E_FAIL;
  return parent.tool ? parent.tool->IRemoveWithoutBrothers(child) : parent.notifier->IRemove(child);
}

HRESULT QORExtIGeomNotifier::IChangeMainInput(QORISpecObject* oldInput, QORISpecObject* newInput) {
  SendTopShapeBodyModifyNotif(QORBaseUnknown_var(Feature()), QORZvuModifyReplace, ObjectOf(oldInput),
                              ObjectOf(newInput));
  return S_OK;
}

HRESULT QORExtIGeomNotifier::IChangeDisplayStatus(QORBaseUnknown* object, int mode) {
  if (DeletionsOnly()) return S_OK;
  // Handled before the null test, so the end of a display may come without an object.
  if (mode == kDisplayEnd) return EndDisplay(object);
  if (!object) return E_FAIL;
  object = IdentityOf(object);
  QORBaseUnknown* owner = Feature();
  QORBaseUnknown* child = nullptr;
  const auto parent = VisuParentOf(Feature());
  // With a visualization parent, the parent owns the display event and this element is named as
  // its child; otherwise the element is the owner and the child stays null.
  if (parent) {
    owner = parent->GetImpl(0);
    child = Feature();
  }
  QORMuiDisplayParameter display(owner, object, mode ? QORMuiDisplayOther : QORMuiDisplayNormal, child);
  SendEvent(display);
  return S_OK;
}
