// The checks that tell a tool's notifier whether an append is to be shown, and the marks that a tool's
// notifier leaves on the representation and the visual-property cache of a child.

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrPrtCont/QORPartInfrastructureOptions.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// A surface set that is not a multi-selection set.
bool IsPlainSurfaceSet(const QORBaseUnknown_var& object) {
  // Only S_OK counts as a yes here, so a mere success such as S_FALSE does not make the object a
  // surface set.
  return QORZvrSetServices::IsASurfaceSet(object, 0) == S_OK && ImplementationClass(object) != "WFSMultiSel";
}

// Climbs from the tool to its container, then to the part and its current feature. Each step is
// tried only if the one before gave something, so a break anywhere in the chain ends in an empty
// handle.
QORISpecObject_var PartCurrentFeature(const QORBaseUnknown_var& tool) {
  const auto feature = As<QORISpecObject>(tool.Get());
  const auto container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  const auto prt = container ? As<QORIPrtContainer>(container.Get()) : QORIPrtContainer_var();
  const auto part = prt ? prt->GetPart() : QORISpecObject_var();
  const auto asPart = part ? As<QORIPrtPart>(part.Get()) : QORIPrtPart_var();
  return asPart ? asPart->GetCurrentFeature() : QORISpecObject_var();
}

/// The body the current feature works in: itself when it is a body or a plain surface set, else its father.
QORBaseUnknown_var CurrentBodyOf(const QORISpecObject_var& current) {
  // `current` must not be empty, because its father is asked for below without a test.
  const auto object = ObjectOf(current);
  if (IsSolidSet(object) || IsPlainSurfaceSet(object)) return object;
  return ObjectOf(current->GetFather());
}

/// The outermost set above an object, as `CollectSetsUpToPart` lists it; empty when there is none.
QORBaseUnknown_var OutermostSet(const QORListValQORBaseUnknown_var& sets) {
  // Lists count from 1 and the climb appends on its way up, so the last entry is the outermost
  // set.
  return sets.IsEmpty() ? QORBaseUnknown_var() : sets[sets.Size()];
}

}  // namespace

// Climbs the fathers from `start` and appends the solid and plain surface sets it meets. Returns 1
// as soon as `stop` is reached, and 0 when the climb meets the part or runs out of fathers; an
// empty `stop` never matches. A set can be listed twice, once as a father and once as the current
// object, so rely on the last entry and not on the size.
int QORZVUIVisuInternalServices::CollectSetsUpToPart(const QORBaseUnknown_var& start,
                                                     QORListValQORBaseUnknown_var& sets,
                                                     const QORBaseUnknown_var& stop) {
  auto current = As<QORISpecObject>(start.Get());
  while (current) {
    const auto object = ObjectOf(current);
    if (ImplementationClass(object) == "MechanicalPart") return 0;
    if (stop && stop->IsEqual(object.Get())) return 1;
    if (IsSolidSet(object)) {
      sets.Append(object);
      // The climb goes on from the boolean operation that uses the set, so the next father is the
      // operation's and not the set's own.
      if (const auto operation = QORZVServicesForVisu::GetBooleanOperation(object)) current = operation;
    } else if (IsPlainSurfaceSet(object)) {
      sets.Append(object);
    }
    const auto father = current->GetFather();
    if (father) {
      const auto asObject = ObjectOf(father);
      if ((IsSolidSet(asObject) || IsPlainSurfaceSet(asObject)) && !IsInternal(asObject)) sets.Append(asObject);
    }
    current = father;
  }
  return 0;
}

// Returns 1 when the append is to be shown and 0 when it is not. `isSolid` is written only at the
// end, once both outermost sets prove equal, so the caller must give it a starting value.
int QORZVUIVisuInternalServices::CheckVisuOptionsBeforeAppending(const QORBaseUnknown_var& tool,
                                                                 const QORBaseUnknown* child, short& isSolid) {
  const QORPartInfrastructureOptions options;
  if (!options.Available()) return 1;
  const bool bodyOnly = options.IsOn(QORPartInfrastructureOptions::kCurrentBodyOnly);
  // The body option wins when both are on.
  const bool solidOnly = !bodyOnly && options.IsOn(QORPartInfrastructureOptions::kCurrentSolidOnly);
  if (!bodyOnly && !solidOnly) return 1;
  if (!tool) return 0;
  const auto current = PartCurrentFeature(tool);
  if (!current) return 0;
  const auto currentBody = CurrentBodyOf(current);
  if (currentBody && tool->IsEqual(currentBody.Get())) return 1;
  QORListValQORBaseUnknown_var sets;
  // A tool nested at any depth below the current body is shown, under either option.
  if (CollectSetsUpToPart(tool, sets, currentBody)) return 1;
  if (bodyOnly) return 0;
  const auto outermost = OutermostSet(sets);
  if (!outermost) return 0;
  QORListValQORBaseUnknown_var currentSets;
  CollectSetsUpToPart(currentBody, currentSets, QORBaseUnknown_var());
  const auto currentOutermost = OutermostSet(currentSets);
  if (!currentOutermost) return 0;
  // The solid option hides solids only beside the current body. With the current body under set S,
  // a tool under another outermost set T is shown at once, while for a tool under S a solid child
  // is refused and a child that is no solid is shown.
  if (!outermost->IsEqual(currentOutermost.Get())) return 1;
  if (IsASolid(QORBaseUnknown_var(const_cast<QORBaseUnknown*>(child)))) {
    isSolid = 1;
    return 0;
  }
  isSolid = 0;
  return 1;
}

HRESULT QORZVUIVisuInternalServices::SetRepNotUpToDateInAllViews(const QORBaseUnknown* object) {
  if (!object) return E_FAIL;
  // The host shows one 3D view of each object, whose representation stands for all of them.
  if (const auto visu = As<QORI3DGeoVisu>(const_cast<QORBaseUnknown*>(object))) visu->SetRepNotUpToDate();
  // An object without a 3D visualization has nothing to mark and still counts as a success.
  return S_OK;
}

HRESULT QORZVUIVisuInternalServices::UpdateCacheForVisProperties(const QORBaseUnknown* object, int inLinearBody) {
  if (!object) return E_FAIL;
  auto* self = const_cast<QORBaseUnknown*>(object);
  if (!As<QORI3DGeometricalElement>(self)) return S_OK;
  // This handle must stay in scope while `geometry` is used, because the plain pointer keeps
  // nothing alive.
  const auto properties = As<QORIVisProperties>(self);
  if (auto* geometry = dynamic_cast<QOREGeom3DVisProperties*>(properties.Get()))
    geometry->BelongsToLinearBody(inLinearBody);
  return S_OK;
}
