// The placing of features at a destination, which keeps a body's chain of solids plugged through, and
// whether a feature may be the first solid of a set.

#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIPrtHole.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kRecognizeType = "Recognize";
constexpr const char* kPatternTypes[] = {"RectPattern", "CircPattern", "UserPattern"};

/// Puts the object into the father's feature list at `position`; S_OK also when the father holds no list.
/// An insertion that the father refuses is a failure, not a placement.
HRESULT PlaceAt(const QORISpecObject_var& father, const QORISpecObject_var& object, int position) {
  const auto children = As<QORIDescendants>(father);
  if (!children) return S_OK;
  return FAILED(children->AddChild(object, position)) ? E_FAIL : S_OK;
}

/// The placement of steps after, before and inside; S_OK when nothing is to be placed.
HRESULT Place(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target, QORZviPositioning positioning) {
  if (positioning == QORZviAfter || positioning == QORZviBefore) {
    const auto targetFeature = As<QORISpecObject>(target);
    if (!targetFeature) return E_FAIL;
    const QORISpecObject_var father = targetFeature->GetFather();
    const auto children = As<QORIDescendants>(father);
    if (!children) return S_OK;
    const int position = children->GetPosition(targetFeature);
    const auto feature = As<QORISpecObject>(object);
    if (!feature) return E_FAIL;
    return PlaceAt(father, feature, positioning == QORZviAfter ? position + 1 : position);
  }
  if (positioning == QORZviInside) {
    const auto children = As<QORIDescendants>(target);
    if (!children) return S_OK;
    const auto feature = As<QORISpecObject>(object);
    if (!feature) return E_FAIL;
    return children->Append(feature);
  }
  return S_OK;
}

QORListValQORISpecAttribute_var InPlugs(const QORISpecObject_var& feature) {
  QORListValQORISpecAttribute_var plugs;
  const auto inOut = As<QORIShapeInOutPlugs>(feature);
  if (inOut && FAILED(inOut->GetInPlugs(plugs))) plugs.RemoveAll();
  return plugs;
}

void ValuateInPlugs(const QORISpecObject_var& feature, const QORISpecObject_var& with) {
  for (const QORISpecAttribute_var& plug : InPlugs(feature))
    if (plug) plug->SetObject(with.Get());
}

/// Links `earlier`'s pairing plugs to `later`'s, or valuates every input plug of `later` with `earlier` when
/// they have no pairing plug (or `earlier` has no plugs at all). Pairings of unequal lengths stay as they are.
void Connect(const QORISpecObject_var& earlier, const QORISpecObject_var& later) {
  const auto plugs = As<QORIShapeInOutPlugs>(earlier);
  if (!plugs) {
    ValuateInPlugs(later, earlier);
    return;
  }
  // `in` holds the plugs of `later` that take the output plugs of `earlier` in `out`, in matching order.
  QORListValQORISpecAttribute_var in;
  QORListValQORISpecAttribute_var out;
  if (FAILED(plugs->GetInOutPlugsWith(later, in, out))) return;
  if (out.Size() == 0) {
    ValuateInPlugs(later, earlier);
    return;
  }
  if (out.Size() != in.Size()) return;
  for (int index = 1; index <= in.Size(); ++index)
    if (in[index] && out[index]) in[index]->SetAttribute(out[index].Get());
}

/// A solid that takes part in the chain of plugs. A sketch in a body counts as a solid but has no plugs: taken
/// as a neighbour it would refuse every solid placed before it and feed the one placed after it.
bool IsAChainedSolid(const QORISpecObject_var& feature) {
  return IsASolid(feature) && As<QORIShapeInOutPlugs>(feature);
}

/// The nearest chained solid among the father's features before the index (searching down), or after it
/// (searching up).
QORISpecObject_var SolidBefore(const QORListValQORISpecObject_var& features, int index) {
  for (int position = index - 1; position >= 1; --position)
    if (IsAChainedSolid(features[position])) return features[position];
  return {};
}
QORISpecObject_var SolidAfter(const QORListValQORISpecObject_var& features, int index) {
  for (int position = index + 1; position <= features.Size(); ++position)
    if (IsAChainedSolid(features[position])) return features[position];
  return {};
}

QORListValQORISpecObject_var FeatureChildren(const QORISpecObject_var& father) {
  QORListValQORISpecObject_var features;
  const auto children = As<QORIDescendants>(father);
  if (!children) return features;
  const int count = children->GetNumberOfChildren();
  for (int position = 1; position <= count; ++position) features.Append(children->GetChildAtPosition(position));
  return features;
}

/// Plugs a placed solid between its neighbours; E_FAIL (and the solid taken out again) when they do not fit.
HRESULT PlugIntoChain(const QORISpecObject_var& solid) {
  const QORISpecObject_var father = solid->GetFather();
  const QORListValQORISpecObject_var features = FeatureChildren(father);
  const int index = features.Locate(solid);
  const QORISpecObject_var previous = SolidBefore(features, index);
  const QORISpecObject_var next = SolidAfter(features, index);

  const bool nextFails = next && FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(solid, next, father, 0));
  if (nextFails ||
      (previous && FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(previous, solid, father, 0)))) {
    if (const QORISpecObject_var holder = solid->GetFather()) holder->RemoveComponent(solid);
    return E_FAIL;
  }
  if (previous) Connect(previous, solid);
  if (next && As<QORIShapeInOutPlugs>(solid)) Connect(solid, next);
  return S_OK;
}

}  // namespace

HRESULT QORZvrAggregationServices::Aggregate(const QORBaseUnknown_var& object, const QORZviDestination& destination) {
  QORBaseUnknown_var target;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination.GetDestination(target, positioning);
  const HRESULT placed = Place(object, target, positioning);
  if (!IsASolid(object)) return placed;
  const auto solid = As<QORISpecObject>(object);
  if (!solid) return placed;
  if (FAILED(PlugIntoChain(solid))) return E_FAIL;
  if (const auto hole = As<QORIPrtHole>(solid)) hole->ResetAfterMove();
  return placed;
}

HRESULT QORZvrAggregationServices::Aggregate(const QORListValQORBaseUnknown_var& objects,
                                             const QORZviDestination& destination) {
  if (!objects.Size()) return E_INVALIDARG;
  HRESULT result = Aggregate(objects[1], destination);
  for (int index = 2; index <= objects.Size(); ++index)
    if (FAILED(Aggregate(objects[index], QORZviDestination(objects[index - 1], QORZviAfter)))) result = E_FAIL;
  return result;
}

HRESULT QORZvrAggregationServices::CanBeFirstSolidOfASet(const QORBaseUnknown_var& object,
                                                         const QORBaseUnknown_var& set) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return E_INVALIDARG;
  const auto properties = As<QORIShapeFeatureProperties>(object);
  // A removal cannot start the part body, which has nothing to remove from.
  if (set && QORZvrSetServices::IsThePartBody(set) == S_OK && properties &&
      properties->GetPolarity() == QORUnicodeString(L"Remove") && !As<QORIPrtBooleanOperation>(object))
    return S_FALSE;
  if (const auto behavior = As<QORIMf3DBehavior>(object); behavior && FAILED(behavior->IsASolid())) return E_INVALIDARG;
  if (properties && properties->IsAContextualFeature()) return S_FALSE;
  for (const char* pattern : kPatternTypes)
    if (feature->IsSubTypeOf(pattern)) return S_FALSE;
  return S_OK;
}

HRESULT QORZvrAggregationServices::EnsureInOutCompatibility(const QORISpecObject_var& earlier,
                                                            const QORISpecObject_var& later,
                                                            const QORISpecObject_var& father, int mode) {
  if (!earlier || !later) return S_OK;
  const auto earlierPlugs = As<QORIShapeInOutPlugs>(earlier);
  if (!earlierPlugs) return S_OK;
  QORListValQORISpecAttribute_var out;
  if (FAILED(earlierPlugs->GetOutPlugs(out))) out.RemoveAll();
  const QORListValQORISpecAttribute_var in = InPlugs(later);
  const int outCount = out.Size();
  const int inCount = in.Size();
  HRESULT result = S_OK;
  if (outCount > 0 && outCount < inCount) {
    for (int index = outCount + 1; index <= inCount; ++index) {
      const QORISpecAttribute_var& plug = in[index];
      if (!plug || !plug->IsValuated()) continue;
      if (!later->IsSubTypeOf(kRecognizeType) && outCount == 1) {
        // A second input is legitimate only when the earlier solid starts the body.
        const auto tool = As<QORIMechanicalTool>(father);
        if (!tool) continue;
        if (tool->GetFirstShapeFeature() == earlier) continue;
        if (mode != 1) {
          result = E_FAIL;
          break;
        }
        plug->Unset();
        result = S_FALSE;
      } else {
        if (mode == 0 || mode == 1) plug->Unset();
        result = S_FALSE;
      }
    }
  }
  if (inCount == 0) result = E_FAIL;
  return result;
}
