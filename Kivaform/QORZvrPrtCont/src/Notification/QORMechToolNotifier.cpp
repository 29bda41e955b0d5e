// What appends, removals, modifications, constructions and status changes of a tool show.

#include "Kivaform/QORZvrPrtCont/QORMechToolNotifier.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIIniDocumentLayersDefinition.h"
#include "Host/Visualization/QORIMuiVisuLife.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViews.h"
#include "Host/Visualization/QORZvrStandardManager.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Turns changes in a tool's content, geometry or status into notifications, node redraws and cache
// updates. The four append and remove entry points lead to Append and Remove, which treat one
// child and then, if asked, its visualization brothers. Whether the tool is ordered decides the
// route: an ordered tool reports to the top shape body, another one sends events of its own. The
// linear flag in the property caches follows the same distinction, so it is rewritten when a child
// comes or goes and when the status changes.
QOR_REGISTER(QORMechToolNotifier)
    .Kind(2)
    .Base("QORMechFeatNotifier")
    .Component("Kivaform")
    .Extends("MechanicalTool", "WFSTool", "HybridBody", "MechanicalPart", "MechanicalSet")
    .Answers<QORIZVNotifier>();

namespace {

/// Sets shown with their content: their append is a creation under the tool.
bool IsCreatedWithContent(QORBaseUnknown* child) {
  const auto type = ImplementationClass(child);
  return type == "WFSWSupportSet" || type == "MechanicalVisuSet";
}

// These values run opposite to the cache flag: kBecameOrdered (0) is written as linear 1,
// kBecameUnordered (1) as linear 0.
enum BodyStatus : int { kBecameOrdered = 0, kBecameUnordered = 1 };

}  // namespace

bool QORMechToolNotifier::IsOrdered() const { return IsOrderedSet(Feature()); }

HRESULT QORMechToolNotifier::IAppendWithoutBrothers(QORBaseUnknown* child, int mode) { return Append(child, 0, mode); }

HRESULT QORMechToolNotifier::IRemoveWithoutBrothers(QORBaseUnknown* child) { return Remove(child, 0); }

HRESULT QORMechToolNotifier::IAppend(QORBaseUnknown* child) { return Append(child, 1, kDecide); }

HRESULT QORMechToolNotifier::IRemove(QORBaseUnknown* child) { return Remove(child, 1); }

// Returns the ordered state as 1 or 0 whatever the mode, because Append passes it to the cache as
// the linear flag.
int QORMechToolNotifier::AppendNonSolid(QORBaseUnknown* child, int mode) {
  const QORBaseUnknown_var asChild(child);
  if (QORZvrSetServices::IsASolidSet(asChild) == S_OK) QORZVUIVisuInternalServices::SetRepNotUpToDateInAllViews(child);
  const bool ordered = IsOrdered();
  if (mode == kNotify) {
    // A set created with its content is announced by QORCreate even under an ordered tool, which
    // then notifies the top body as well. Any other child of an ordered tool gets the top-body
    // event alone.
    if (IsCreatedWithContent(child)) {
      QORCreate created(child, Feature(), 1);
      SendEvent(created);
    } else if (!ordered) {
      QORMuiAppend append(Feature(), child);
      SendEvent(append);
    }
    if (ordered) SendTopShapeBodyModifyNotif(asChild, QORZvuModifyAppend, {}, {});
  }
  return ordered ? 1 : 0;
}

HRESULT QORMechToolNotifier::Append(QORBaseUnknown* child, int withBrothers, int mode) {
  if (!child) return E_FAIL;
  child = IdentityOf(child);
  // -1 means not known. It stays so when the caller gives the mode or the tool is a
  // MechanicalPart, and IsASolid is then asked below.
  short solid = -1;
  if (mode == kDecide)
    mode =
        ImplementationClass(Feature()) == "MechanicalPart"
            ? kNotify
            : QORZVUIVisuInternalServices::CheckVisuOptionsBeforeAppending(QORBaseUnknown_var(Feature()), child, solid);
  RedrawNode();
  if (As<QORI3DGeoVisu>(child)) {
    if (solid == -1) solid = IsASolid(QORBaseUnknown_var(child)) ? 1 : 0;
    if (solid == 0) {
      const int linear = AppendNonSolid(child, mode);
      QORZVUIVisuInternalServices::UpdateCacheForVisProperties(child, linear);
    } else if (mode == kNotify) {
      QORMuiModifySolid modify(Feature(), 1);
      SendEvent(modify);
    }
    // Brothers are appended with 0, which ends the recursion after one level; two brothers could
    // otherwise append each other without end. They also take over the mode settled for the first
    // child.
    if (withBrothers) {
      QORListValQORBaseUnknown_var brothers;
      if (SUCCEEDED(QORMuiVisuTree::GetAllVisuBrothers(ObjectOf(child), brothers, MfUnsetView)))
        for (const auto& brother : brothers)
          if (brother) Append(brother.Get(), 0, mode);
    }
  }
  // Outside the geometry test, so it reaches children of other kinds too, and each brother through
  // its own call.
  if (const auto life = As<QORIMuiVisuLife>(child)) life->VisuLifeChanged();
  return S_OK;
}

HRESULT QORMechToolNotifier::Remove(QORBaseUnknown* child, int withBrothers) {
  if (!child) return E_FAIL;
  child = IdentityOf(child);
  RedrawNode();
  // A removal writes -1, where an append of a non-solid writes 0 or 1.
  QORZVUIVisuInternalServices::UpdateCacheForVisProperties(child, -1);
  // An ordered tool is done here: one top-body event covers the removal, and the brothers are not
  // visited.
  if (IsOrdered()) return SendTopShapeBodyModifyNotif(ObjectOf(child), QORZvuModifyRemove, {}, {});
  if (IsASolid(QORBaseUnknown_var(child))) {
    QORMuiModifySolid modify(Feature(), 1);
    SendEvent(modify);
  } else {
    QORMuiRemove remove(Feature(), child);
    SendEvent(remove);
  }
  if (withBrothers && As<QORIMf3DBehavior>(child)) {
    QORListValQORBaseUnknown_var brothers;
    if (SUCCEEDED(QORMuiVisuTree::GetAllVisuBrothers(ObjectOf(child), brothers, MfUnsetView)))
      for (const auto& brother : brothers)
        if (brother) Remove(brother.Get(), 0);
  }
  return S_OK;
}

HRESULT QORMechToolNotifier::IAmModified(int mode) {
  switch (mode) {
    case kToolContent:
      RedrawNode();
      // An unordered tool only has its node redrawn; no event is sent.
      return IsOrdered() ? SendTopShapeBodyModifyNotif({}, QORZvuModifyBody, {}, {}) : S_OK;
    case kGeometry: {
      if (ImplementationClass(Feature()) == "WFSMultiSel") return S_OK;
      if (IsOrdered()) {
        SendTopShapeBodyModifyNotif({}, QORZvuModifyBody, {}, {});
      } else {
        QORMuiModifySolid modify(Feature(), 1);
        SendEvent(modify);
      }
      return S_OK;
    }
    case kTypes:
      if (const auto set = As<QORIWFSTool>(Feature())) set->SetType(-1);
      return S_OK;
    default:
      return S_OK;
  }
}

HRESULT QORMechToolNotifier::IChangeErrorStatus(int) {
  RedrawNode();
  return S_OK;
}

HRESULT QORMechToolNotifier::IChangeComponent(QORBaseUnknown* component) {
  RedrawNode();
  if (!IsOrdered()) return S_OK;
  return SendTopShapeBodyModifyNotif(ObjectOf(component), QORZvuModifyComponent, {}, {});
}

HRESULT QORMechToolNotifier::IAmUnderConstruction() {
  if (QORZvrStandardManager::IsStandardDefined() == 1 && ImplementationClass(Feature()) != "MechanicalPart")
    QORZvrStandardManager::ApplyStandardVisProperties(QORBaseUnknown_var(Feature()));
  const auto properties = As<QORIVisProperties>(Feature());
  // The standard properties above do not wait for AfterInit; the layer below does, and it needs an
  // object that holds visual properties.
  if (!AfterInit() || !properties) return S_OK;
  if (QORZvrSetServices::IsASolidSet(QORBaseUnknown_var(Feature())) == S_OK) {
    bool defined = false;
    const int layer = CurrentLayerOf(Feature(), defined);
    // Without a defined current layer, or when it is the none layer, the solid set keeps the layer
    // it has.
    if (defined && layer != QORLayerNumber::GetNoneLayerNumber()) WriteLayer(*properties, layer);
  }
  return S_OK;
}

HRESULT QORMechToolNotifier::IChangeMainInput(QORISpecObject*, QORISpecObject*) { return E_FAIL; }

HRESULT QORMechToolNotifier::IChangeBodyStatus(int status) {
  const QORBaseUnknown_var self(Feature());
  // Checked before anything is written, so a refused call leaves caches and nodes as they were.
  if (QORZvrSetServices::IsASurfaceSet(self, 0) != S_OK) return E_FAIL;
  // Only the two statuses have a cache meaning: any other would write an undefined flag into the caches.
  if (status != kBecameOrdered && status != kBecameUnordered) return E_FAIL;
  const int linear = status == kBecameOrdered ? 1 : 0;
  if (const auto descendants = As<QORIDescendants>(Feature()))
    for (const auto& descendant : descendants->GetAllChildren(QORIVisProperties::InterfaceName())) {
      if (!descendant) continue;
      QORZVUIVisuInternalServices::UpdateCacheForVisProperties(descendant.Get(), linear);
      // Surface sets among the descendants get the new cache value but no redraw of their node.
      if (QORZvrSetServices::IsASurfaceSet(ObjectOf(descendant.Get()), 0) != S_OK) RedrawNodeOf(descendant.Get());
    }
  RedrawNode();
  const auto feature = As<QORISpecObject>(Feature());
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  // Caches and nodes are already updated here. E_FAIL for a set with no father, or whose father is
  // a QORIWFSTool, means only that no event was sent.
  if (!father || As<QORIWFSTool>(father.Get())) return E_FAIL;
  if (status == kBecameOrdered) return SendTopShapeBodyModifyNotif(self, QORZvuModifyStatus, {}, {});
  QORModify modify(Feature(), QORBaseUnknown::IID(), 1);
  return SendEvent(modify);
}

HRESULT QORMechToolNotifier::IChangeDisplayStatus(QORBaseUnknown* object, int mode) {
  // The end of a display change stops here with success; the base class sees the other modes.
  if (mode == kDisplayEnd) return S_OK;
  return QORMechFeatNotifier::IChangeDisplayStatus(object, mode);
}
