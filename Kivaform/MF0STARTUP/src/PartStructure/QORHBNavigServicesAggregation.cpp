// The change of aggregation: a feature goes just after a target in the target's father, and the plugs of
// the solids between which a solid feature leaves and arrives are linked again.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIPrtHole.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Part/QORIMechanicalPartProperties.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"

using namespace QORHBNavig;

namespace {

bool IsSolidShape(const QORISpecObject_var& feature) { return As<QORIShapeFeatureBody>(feature) && IsASolid(feature); }

void Flag(int* modified) {
  if (modified) *modified = 1;
}

/// Valuates every input plug of `feature` with `previous`.
void PlugInto(const QORISpecObject_var& feature, const QORISpecObject_var& previous, int* modified) {
  const auto plugs = As<QORIShapeInOutPlugs>(feature);
  if (!plugs) return;
  QORListValQORISpecAttribute_var in;
  plugs->GetInPlugs(in);
  for (const auto& plug : in) {
    plug->SetObject(previous.Get(), 0);
    Flag(modified);
  }
}

/// Joins `earlier`'s output to `later`'s input through the plugs `earlier` matches with it.
void LinkPlugs(const QORIShapeInOutPlugs_var& earlierPlugs, const QORISpecObject_var& earlier,
               const QORISpecObject_var& later, int* modified) {
  QORListValQORISpecAttribute_var first, second;
  earlierPlugs->GetInOutPlugsWith(later, first, second);
  if (second.Size() == 0) {
    PlugInto(later, earlier, modified);
  } else if (first.Size() == second.Size()) {
    for (int index = 1; index <= first.Size(); ++index) {
      first[index]->SetAttribute(second[index].Get(), 0);
      Flag(modified);
    }
  }
}

/// The solid shape feature nearest to `position` among the children, scanning by `step`, other than `feature`.
QORISpecObject_var SolidFrom(const QORListValQORISpecObject_var& children, int position, int step,
                             const QORISpecObject_var& feature) {
  for (int index = position; index >= 1 && index <= children.Size(); index += step)
    if (children[index] != feature && IsSolidShape(children[index])) return children[index];
  return {};
}

/// The plugs of a solid feature that moves to just after `target` in `father`.
void ReplugSolid(const QORISpecObject_var& feature, const QORISpecObject_var& target, const QORISpecObject_var& father,
                 int* modified) {
  const auto descendants = As<QORIDescendants>(father);
  const QORListValQORISpecObject_var children =
      descendants ? descendants->GetDirectChildren(QORISpecObject::InterfaceName()) : QORListValQORISpecObject_var();
  const int position = children.Locate(target);
  const QORISpecObject_var previous = SolidFrom(children, position, -1, feature);
  if (const auto view = As<QORIPrtProceduralView>(feature)) view->ExtractFromProceduralView();
  if (previous) {
    QORZvrAggregationServices::EnsureInOutCompatibility(previous, feature, father, 1);
    const auto previousPlugs = As<QORIShapeInOutPlugs>(previous);
    if (!previousPlugs || !As<QORIShapeInOutAccess>(previous))
      PlugInto(feature, previous, modified);
    else
      LinkPlugs(previousPlugs, previous, feature, modified);
  }
  const QORISpecObject_var next = SolidFrom(children, position + 1, 1, feature);
  if (!next) return;
  QORZvrAggregationServices::EnsureInOutCompatibility(feature, next, father, 1);
  if (const auto plugs = As<QORIShapeInOutPlugs>(feature)) LinkPlugs(plugs, feature, next, modified);
}

/// Puts the feature just after the target among the father's children. For the part's properties the
/// position asked is their own, as the part's ordering of its children expects.
HRESULT PlaceAfter(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                   const QORISpecObject_var& father, const QORISpecObject_var& part) {
  const auto descendants = As<QORIDescendants>(father);
  if (!descendants) return E_FAIL;
  const bool beforeProperties = father == part && As<QORIMechanicalPartProperties>(target);
  const int position = descendants->GetPosition(target) - (beforeProperties ? 1 : 0);
  if (FAILED(descendants->SetPosition(feature, position + 1))) return E_FAIL;
  // A father that moves a child to its final index puts a child that came before the target one place too
  // far: the target moved up when the child left. It is put back just after the target.
  const int after = descendants->GetPosition(target) + 1;
  if (!beforeProperties && descendants->GetPosition(feature) != after &&
      FAILED(descendants->SetPosition(feature, after)))
    return E_FAIL;
  return S_OK;
}

/// The move to another father of a feature that is neither a mechanical feature of the part nor a public
/// one: E_FAIL when its aggregation forbids the change.
HRESULT MoveThroughFeatureList(const QORISpecObject_var& feature, const QORISpecObject_var& oldFather,
                               const QORISpecObject_var& newFather) {
  QORISpecAttrKey_var key;
  if (QORZvrReorderServicesPriv::ControlAggregationInFtrList(feature, newFather, key) != S_OK) return E_FAIL;
  const QORISpecAttrKey_var oldKey = AttributeKeyOf(oldFather, MaFtrList);
  const QORISpecAttrKey_var newKey = AttributeKeyOf(newFather, MaFtrList);
  if (FAILED(feature->ChangeFather(oldKey, newFather, newKey))) return E_FAIL;
  if (const auto events = As<QORIModelEvents>(newFather)) events->ConnectTo(feature->GetImpl());
  if (const auto notifier = As<QORIZVNotifier>(oldFather)) notifier->IRemove(feature.Get());
  if (const auto notifier = As<QORIZVNotifier>(newFather)) notifier->IAppend(feature.Get());
  return S_OK;
}

/// True when the change of father that the aggregation step would make is refused. It is asked before a
/// solid's plugs are linked again, so that a refused move leaves the solid in its body's chain.
bool FatherRefuses(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                   const QORISpecObject_var& oldFather, const QORISpecObject_var& newFather) {
  if (oldFather == newFather || (newFather && newFather == PartOf(feature))) return false;
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(feature, root);
  if (target == root) return true;
  if (!oldFather || !newFather) return false;
  if (As<QORIZviMechanicalFeature>(feature)) return !FatherAccepts(feature, newFather);
  QORISpecAttrKey_var key;
  return QORZvrReorderServicesPriv::ControlAggregationInFtrList(feature, newFather, key) != S_OK;
}

/// The aggregation step; `skipHole` is set when the move was refused before anything moved.
HRESULT Aggregate(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                  const QORISpecObject_var& oldFather, const QORISpecObject_var& newFather, bool& skipHole) {
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(feature, root);
  const QORISpecObject_var part = PartOf(feature);
  // Two features without a father share it too: nothing holds them, so nothing places them.
  if (oldFather == newFather) {
    const auto descendants = As<QORIDescendants>(oldFather);
    if (!descendants || descendants->GetPosition(feature) < 1 || descendants->GetPosition(target) < 1) return E_FAIL;
    return PlaceAfter(feature, target, newFather, part);
  }
  if (newFather && newFather == part) {
    const auto mechanical = As<QORIMechanicalFeature>(feature);
    if (!mechanical) return E_FAIL;
    mechanical->ChangeMechanicalFather(As<QORIMechanicalFeature>(newFather));
    return PlaceAfter(feature, target, newFather, part);
  }
  if (target == root) return E_FAIL;
  if (const auto mechanical = As<QORIZviMechanicalFeature>(feature)) {
    if (mechanical->ChangeMechanicalFather(As<QORIZviMechanicalFeature>(newFather)) != 0) {
      skipHole = true;
      return E_FAIL;
    }
    return PlaceAfter(feature, target, newFather, part);
  }
  if (oldFather && newFather && MoveThroughFeatureList(feature, oldFather, newFather) != S_OK) {
    skipHole = true;
    return E_FAIL;
  }
  QORUnicodeString proposed;
  QORZvrRenamingServices::CheckAndChangeFeatureName(feature, proposed);
  return PlaceAfter(feature, target, newFather, part);
}

}  // namespace

HRESULT QORHBNavigServices::ChangeAggregation(const QORISpecObject_var& feature, const QORISpecObject_var& target,
                                              int* modified) {
  if (!feature || !target || As<QORIPrtPart>(target)) return E_INVALIDARG;
  const QORISpecObject_var oldFather = feature->GetFather();
  const QORISpecObject_var newFather = target->GetFather();
  if (oldFather && oldFather == newFather)
    if (const auto descendants = As<QORIDescendants>(oldFather))
      if (descendants->GetPosition(target) == descendants->GetPosition(feature) - 1) return 1;
  if (IsASolid(feature) && !FatherRefuses(feature, target, oldFather, newFather))
    ReplugSolid(feature, target, newFather, modified);
  bool skipHole = false;
  const HRESULT result = Aggregate(feature, target, oldFather, newFather, skipHole);
  if (skipHole) return result;
  if (const auto hole = As<QORIPrtHole>(feature)) hole->ResetAfterMove();
  return result;
}
