// The visualization tree as notifiers see it: an object's visualization parent, its brothers at the
// first level or all, and the element that represents it.

#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"

#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Modeler/Visualization/QORIZviViewServices.h"
#include "Host/Product/QORISketch.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

namespace {

/// Appends what the object shows before its own representation, itself (with `kWithSelf`) and what it shows
/// after; with all levels asked, each child stands for what it shows in turn.
void CollectVisuChildren(int flags, QORBaseUnknown* object, QORListValQORBaseUnknown_var& list,
                         const QORUnicodeString& view) {
  if (!object) return;
  const bool withSelf = flags & QORMuiVisuTree::kWithSelf;
  const auto children = As<QORIVisuChildren>(object);
  QORListValQORBaseUnknown_var before, after;
  if (!children || FAILED(children->GetChildrenToVisualizeBeforeAndAfterMyRep(view, before, after))) {
    if (withSelf) list.Append(QORBaseUnknown_var(object));
    return;
  }
  const bool recursive = QORUILevelManager::NEW_VISUCHILDREN() && (flags & QORMuiVisuTree::kAllLevels);
  const auto collect = [&](const QORListValQORBaseUnknown_var& entries) {
    for (const auto& entry : entries) {
      if (!entry) continue;
      if (recursive)
        CollectVisuChildren(flags | QORMuiVisuTree::kWithSelf, entry.Get(), list, view);
      else
        list.Append(entry);
    }
  };
  collect(before);
  if (withSelf) list.Append(QORBaseUnknown_var(object));
  collect(after);
}

/// The view that an object is seen in when none is given: its own, its part's, or the default 3D view.
QORUnicodeString ResolvedView(const QORBaseUnknown_var& object) {
  QORUnicodeString view;
  if (const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(object.Get()))
    if (SUCCEEDED(prerequisites->GetVisuView(view))) return view;
  if (const auto feature = As<QORISpecObject>(object.Get()))
    if (const auto container = feature->GetFeatContainer())
      if (const auto prt = As<QORIPrtContainer>(container.Get()))
        if (const auto part = prt->GetPart())
          if (const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(part.Get()))
            if (SUCCEEDED(prerequisites->GetVisuView(view))) return view;
  return MfDefault3DView;
}

bool IsFirstLevelBrotherOf(const QORISpecObject_var& father, const QORISpecObject_var& object) {
  QORListValQORBaseUnknown_var brothers;
  if (FAILED(
          QORMuiVisuTree::GetVisuBrothers(QORMuiVisuTree::kFirstLevel, ObjectOf(father.Get()), brothers, MfUnsetView)))
    return false;
  return brothers.Locate(ObjectOf(object.Get())) != 0;
}

/// A slave's master, climbed above the internal sets and the sets that are not bodies of a generative root.
QORISpecObject_var MasterOfSlave(const QORISpecObject_var& element) {
  const auto slave = As<QORISlaveGeometry>(element.Get());
  if (!slave) return element;
  if (!slave->IsSlave()) return {};
  QORISpecObject_var result = slave->IsSlaveTo();
  if (!result || !result->IsSubTypeOf("TWB_NewRoot")) return result;
  for (auto father = result->GetFather(); father; father = father->GetFather()) {
    const auto asObject = ObjectOf(father.Get());
    if (IsSolidSet(asObject) && !QORZVUIVisuInternalServices::IsInternal(asObject)) break;
    result = father;
  }
  return result;
}

/// The view in which the element is shown now, as the public view services say; unset when they cannot.
QORUnicodeString CurrentViewOf(const QORISpecObject_var& element) {
  QORUnicodeString view = MfUnsetView;
  QORIZviViewServices_var services;
  if (SUCCEEDED(QORZviUseServicesFactory::CreateZviViewServices(services)) && services)
    services->GetCurrentView(As<QORIZviMechanicalFeature>(element.Get()), view);
  return view;
}

/// The element of a solid body that stands for itself: its result in the current view, or the body's first
/// shape feature.
QORISpecObject_var ElementOfSolidBody(const QORISpecObject_var& element, const QORISpecObject_var& father) {
  const auto viewResult = As<QORIMfViewResult>(element.Get());
  if (!viewResult) return element;
  const auto result = viewResult->GetResultInView(CurrentViewOf(element));
  if (result && result->IsEqual(element.Get())) return element;
  const auto tool = As<QORIMechanicalTool>(father.Get());
  if (!tool) return element;
  const auto first = tool->GetFirstShapeFeature();
  return first && first->IsEqual(element.Get()) ? element : QORISpecObject_var();
}

}  // namespace

HRESULT QORMuiVisuTree::GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                      const QORUnicodeString& view, QORPathElement* path) {
  return QORZvrToolForVisu::GetVisuParent(object, parent, view, path);
}

HRESULT QORMuiVisuTree::GetAllVisuBrothers(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& brothers,
                                           const QORUnicodeString& view) {
  return GetVisuBrothers(kAllLevels, object, brothers, view);
}

HRESULT QORMuiVisuTree::GetFirstLevelVisuBrothers(const QORBaseUnknown_var& object,
                                                  QORListValQORBaseUnknown_var& brothers,
                                                  const QORUnicodeString& view) {
  return GetVisuBrothers(kFirstLevel, object, brothers, view);
}

HRESULT QORMuiVisuTree::GetVisuBrothers(int flags, const QORBaseUnknown_var& object,
                                        QORListValQORBaseUnknown_var& brothers, const QORUnicodeString& view) {
  if (!object) return E_FAIL;
  brothers.RemoveAll();
  const QORUnicodeString resolved = view == MfUnsetView ? ResolvedView(object) : view;
  CollectVisuChildren(flags, object.Get(), brothers, resolved);
  return brothers.IsEmpty() ? E_FAIL : S_OK;
}

QORISpecObject_var QORMuiVisuTree::RepresentativeElement(QORBaseUnknown* object) {
  const auto element = As<QORISpecObject>(object);
  if (!element) return {};
  if (As<QORISketch>(object) || !As<QORI3DGeometricalElement>(object)) return element;
  const auto father = element->GetFather();
  if (!father) return {};
  const auto behavior = As<QORIMf3DBehavior>(object);
  if (!behavior) return element;
  if (SUCCEEDED(behavior->IsAShape())) {
    if (QORZvrSetServices::IsASurfaceSet(ObjectOf(father.Get()), 0) == S_OK) return element;
    if (IsFirstLevelBrotherOf(father, element)) return element;
  }
  if (!IsSolidSet(ObjectOf(father.Get()))) return MasterOfSlave(element);
  return ElementOfSolidBody(element, father);
}
