// The procedural view of shape features: their insertion into the father's feature list and the body's chain
// of shapes at once, their removal and their move, with the place chosen after each kind of neighbour.

#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORITwbCaution.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {
constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMfProcViewImpl";

// A shape feature counts only if its behaviour answers IsASolid with success; one without a
// behaviour, or answering a failure code, is passed over by the searches below.
bool IsSolidShapeFeature(const QORBaseUnknown_var& object) {
  if (!As<QORIShapeFeatureBody>(object)) return false;
  const auto behavior = As<QORIMf3DBehavior>(object);
  return behavior && SUCCEEDED(behavior->IsASolid());
}

bool HybridBodies() { return QORUILevelManager::IRD_HYBRIDBODY() != 0; }

/// The children of a father, which must have them: a null-handle error otherwise.
QORIDescendants_var RequiredDescendantsOf(const QORISpecObject_var& father) {
  const auto children = As<QORIDescendants>(father);
  if (!children) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIDescendants");
  return children;
}

/// The nearest child of `father` from `from` on, stepping by `step`, that `accepts`; empty when none.
template <class Accepts>
QORISpecObject_var Nearest(const QORIDescendants_var& children, int from, int step, Accepts accepts) {
  const int count = children->GetNumberOfChildren();
  // Positions start at 1, and a start outside 1 to `count` ends the search at once: looking back
  // from the first child starts at 0 and gives an empty handle.
  for (int at = from; at >= 1 && at <= count; at += step)
    if (auto child = children->GetChildAtPosition(at); child && accepts(child)) return child;
  return {};
}

// Leaves the output as the caller had it when the search found nothing.
void SetIfFound(QORISpecObject_var& output, const QORISpecObject_var& found) {
  if (found) output = found;
}

// Takes the line from the caller so that the trace and the error name the place of the refusal,
// not this helper.
[[noreturn]] void RefuseDestination(int line, const wchar_t* text) {
  QORMfAnnounce(QORRaiseSite::ErrorTrace, kSource, line);
  QORThrowError<QORMfErrInvalidDestination>(kSource, line, text);
}
}  // namespace

QORISpecObject_var QORMfProcViewImpl::Feature() { return As<QORISpecObject>(GetImpl()); }

HRESULT QORMfProcViewImpl::GetImpactedSpecifications(QORListValQORISpecObject_var&) { return S_OK; }

HRESULT QORMfProcViewImpl::GetEffectiveDestination(const QORISpecObject_var& destination,
                                                   QORISpecObject_var& effective) {
  // A given destination is taken as it stands; the current feature of the part is looked up only
  // when none is given.
  if (destination) {
    effective = destination;
    return S_OK;
  }
  const auto feature = Feature();
  const auto container = As<QORIPrtContainer>(feature ? feature->GetFeatContainer() : QORIContainer_var());
  const auto part = As<QORIPrtPart>(container ? container->GetPart() : QORISpecObject_var());
  // Without a part there is no current feature to fall back on: the call succeeds and leaves
  // `effective` unset. A part with no current feature gives E_FAIL instead.
  if (!part) return S_OK;
  const auto current = part->GetCurrentFeature();
  if (!current) return E_FAIL;
  effective = current;
  return S_OK;
}

namespace {
/// The outputs of an insertion, filled case by case; a refusal is kept to be thrown outside the frame.
struct QORInsertionPlace {
  // These are references to the caller's own outputs, so whatever a case function writes is seen
  // by the caller at once, even if it later refuses.
  QORISpecObject_var& father;
  QORISpecObject_var& previous;
  QORISpecObject_var& next;
  QORISpecObject_var& spare;
  int& position;
  int refusalLine = 0;
  const wchar_t* refusal = nullptr;

  // Only records the refusal and does not leave the case function, which must return by itself;
  // GetInsertionParameters raises the error later.
  void Refuse(int line, const wchar_t* text) {
    refusalLine = line;
    refusal = text;
  }
};

// The next shape is read from the chain of shapes, not from the tree, because the following child
// in the tree may be a sketch or a set. Without a father, only the two neighbours are filled in.
void AfterShapeFeature(const QORISpecObject_var& dest, QORInsertionPlace& place) {
  place.previous = dest;
  place.next = As<QORISpecObject>(As<QORIShapeFeatureBody>(dest)->GetNextShape());
  if (const QORISpecObject_var father = dest->GetFather()) {
    place.father = father;
    place.position = RequiredDescendantsOf(father)->GetPosition(dest) + 1;
  }
}

void InTool(const QORISpecObject_var& given, const QORISpecObject_var& dest, QORInsertionPlace& place) {
  place.father = dest;
  const auto tool = As<QORIMechanicalTool>(dest);
  int k = 0;
  QORISpecObject_var outer;
  if (HybridBodies()) {
    outer = dest->GetFather();
    // `k` stays 0 unless hybrid bodies are on and this tool is itself a child of another tool; it
    // is then the tool's position there, and 0 selects the plain case below.
    if (outer && As<QORIMechanicalTool>(outer)) k = RequiredDescendantsOf(outer)->GetPosition(dest);
  }
  if (k == 0) {
    // The two are the same only when the caller named the tool itself: the feature then goes
    // first, at position 1. When the tool was reached as the current feature, the feature goes
    // after the last shape, and position 0 means append.
    if (SameObject(given, dest)) {
      place.previous = QORISpecObject_var();
      place.next = tool->GetFirstShapeFeature();
      place.position = 1;
    } else {
      place.previous = tool->GetLastShapeFeature();
      place.next = QORISpecObject_var();
      place.position = 0;
    }
    return;
  }
  const auto children = RequiredDescendantsOf(outer);
  SetIfFound(place.previous, Nearest(children, k - 1, -1, IsSolidShapeFeature));
  SetIfFound(place.next,
             Nearest(children, k + 1, 1, [](const QORISpecObject_var& c) { return !!As<QORIShapeFeatureBody>(c); }));
  place.position = k + 1;
  place.spare = dest;
}

// Accepts a geometrical set only directly under a tool. With children shape A, set G, sketch S,
// shape B and G as destination, `k` is 2: the search back finds A, the search on skips S and finds
// B, the position is 3 and `spare` is G.
void AfterGeometricalSet(const QORISpecObject_var& self, const QORISpecObject_var& dest, QORInsertionPlace& place) {
  place.father = dest->GetFather();
  if (!As<QORIMechanicalTool>(place.father)) return place.Refuse(__LINE__, L"Insert ShapeFeature is not allowed ");
  const auto children = RequiredDescendantsOf(place.father);
  const int k = children->GetPosition(dest);
  SetIfFound(place.previous,
             Nearest(children, k - 1, -1, [](const QORISpecObject_var& c) { return !!As<QORIShapeFeatureBody>(c); }));
  // When the feature is being moved it may already stand after the set; skipping it keeps it from
  // becoming its own next shape.
  SetIfFound(place.next, Nearest(children, k + 1, 1, [&](const QORISpecObject_var& c) {
               return As<QORIShapeFeatureBody>(c) && !SameObject(c, self);
             }));
  place.position = k + 1;
  place.spare = dest;
}

void AfterGeometricalElement(const QORISpecObject_var& self, const QORISpecObject_var& dest, QORInsertionPlace& place) {
  // `spare` makes the feature land right after the element in the tree. Without hybrid bodies this
  // holds for a solid only; after another element the tree place comes from `previous` or the
  // position.
  if (HybridBodies() || IsASolid(dest)) place.spare = dest;
  place.father = dest->GetFather();
  const auto children = RequiredDescendantsOf(place.father);
  const int k = children->GetPosition(dest);
  place.position = k + 1;
  SetIfFound(place.previous, Nearest(children, k - 1, -1, IsSolidShapeFeature));
  const auto found = Nearest(
      children, k + 1, 1, [&](const QORISpecObject_var& c) { return IsSolidShapeFeature(c) && !SameObject(c, self); });
  // With no solid shape feature after the element there is no link to check, and `next` keeps the
  // caller's value.
  if (!found) return;
  place.next = found;
  // The tree neighbours must also be neighbours in the chain. With A before the element and B
  // after it, B's previous shape must be A; with nothing before, B must have no previous shape.
  // Otherwise an insertion between them would cut a link to some third feature.
  const auto before = As<QORISpecObject>(As<QORIShapeFeatureBody>(found)->GetPreviousShape());
  const bool linked = place.previous ? SameObject(before, place.previous) : !before;
  if (!linked) place.Refuse(__LINE__, L"Bad links in current tool ");
}

/// In a tool, the feature goes where the sketch stands in the chain: after the nearest shape feature before
/// the sketch and before that one's next shape, or, with none before, first, before the nearest shape
/// feature after the sketch.
void AfterSketch(const QORISpecObject_var& self, const QORISpecObject_var& dest, QORInsertionPlace& place) {
  place.father = dest->GetFather();
  if (!As<QORIMechanicalTool>(place.father)) {
    // Outside a tool there is no chain to join: the neighbours and the position stay as they were,
    // and only a geometrical set makes the sketch the child to insert after.
    if (As<QORIWFSTool>(place.father)) place.spare = dest;
    return;
  }
  const auto children = RequiredDescendantsOf(place.father);
  const int k = children->GetPosition(dest);
  place.position = k + 1;
  const auto isOtherShape = [&](const QORISpecObject_var& child) {
    return As<QORIShapeFeatureBody>(child) && !SameObject(child, self);
  };
  if (const auto before = Nearest(children, k - 1, -1, isOtherShape)) {
    place.previous = before;
    // Taking the next shape from the chain keeps both neighbours linked to each other; it is empty
    // when `before` ends the chain.
    place.next = As<QORISpecObject>(As<QORIShapeFeatureBody>(before)->GetNextShape());
  } else if (const auto after = Nearest(children, k + 1, 1, isOtherShape)) {
    place.previous = QORISpecObject_var();
    place.next = after;
  }
}

void AfterOtherFeature(const QORISpecObject_var& self, const QORISpecObject_var& dest, QORInsertionPlace& place) {
  // Besides mechanical features, only knowledge relations and parameters may be inserted after.
  if (!As<QORIMechanicalFeature>(dest) && !As<QORIKnqRelation>(dest) && !As<QORIKnqParm>(dest))
    return place.Refuse(__LINE__, L"Insert ShapeFeature is not allowed ");
  const QORISpecObject_var father = dest->GetFather();
  // Under a father that is no tool, `father` stays as the caller passed it. InsertInProceduralView
  // passes it empty and so raises its null-handle error before it touches the tree.
  if (!As<QORIMechanicalTool>(father)) return;
  place.father = father;
  const auto children = RequiredDescendantsOf(father);
  const int k = children->GetPosition(dest);
  place.position = k + 1;
  place.spare = dest;
  SetIfFound(place.previous, Nearest(children, k - 1, -1, IsSolidShapeFeature));
  SetIfFound(place.next, Nearest(children, k + 1, 1, [&](const QORISpecObject_var& c) {
               return IsSolidShapeFeature(c) && !SameObject(c, self);
             }));
}

// The order of the tests decides for an object that answers several interfaces: a solid shape
// feature, for instance, is handled as one even if it is also a 3D geometrical element. Moving a
// test changes which neighbours such an object gets.
void InsertionPlaceFor(const QORISpecObject_var& self, const QORISpecObject_var& given, const QORISpecObject_var& dest,
                       QORInsertionPlace& place) {
  if (IsSolidShapeFeature(dest)) return AfterShapeFeature(dest, place);
  if (As<QORIMechanicalTool>(dest)) return InTool(given, dest, place);
  if (As<QORIWFSTool>(dest)) return AfterGeometricalSet(self, dest, place);
  // A sketch is handled as an ordinary element when hybrid bodies are on; otherwise it falls
  // through to AfterSketch, which follows the chain.
  if (As<QORI3DGeometricalElement>(dest) && (!As<QORISketch>(dest) || HybridBodies()))
    return AfterGeometricalElement(self, dest, place);
  if (As<QORISketch>(dest)) return AfterSketch(self, dest, place);
  AfterOtherFeature(self, dest, place);
}
}  // namespace

HRESULT QORMfProcViewImpl::GetInsertionParameters(const QORISpecObject_var& destination, QORISpecObject_var& father,
                                                  QORISpecObject_var& previous, QORISpecObject_var& next,
                                                  QORISpecObject_var& spare, int& position) {
  QORInsertionPlace place{father, previous, next, spare, position};
  try {
    QORISpecObject_var dest;
    GetEffectiveDestination(destination, dest);
    InsertionPlaceFor(Feature(), destination, dest, place);
  } catch (const QORThrown& thrown) {
    // The case functions write straight into the caller's outputs, so a half-filled place is
    // cleared before the error goes on.
    father = previous = next = spare = QORISpecObject_var();
    position = 0;
    thrown.Rethrow();
  }
  // Raised after the try block so that the handler above does not catch it; the outputs keep what
  // was found up to the refusal.
  if (place.refusal) RefuseDestination(place.refusalLine, place.refusal);
  return S_OK;
}

QORISpecAttrKey* QORMfProcViewImpl::GetResultInKey() { return nullptr; }
QORISpecAttrKey* QORMfProcViewImpl::GetResultOutKey() { return nullptr; }

namespace {

std::int32_t ContextValue(const QORIIdentifyContext_var& context, bool first) {
  // Starting at 0 gives callers a defined value if the context writes nothing.
  std::int32_t value = 0;
  if (first)
    context->GetFirstValue(value);
  else
    context->GetSecondValue(value);
  return value;
}

// Called before the place is computed or any link changed. The destination is handed on as the
// caller gave it, so it may be empty.
void TellSheetMetal(const QORISpecObject_var& part, const QORISpecObject_var& destination,
                    const QORISpecObject_var& feature) {
  if (!part || !QORKivaInternalServices::SheetMetal(part)) return;
  if (const auto caution = As<QORITwbCaution>(part)) caution->BeforeInsertion(destination, feature);
}

/// A shape feature that would land directly under the part goes into the part's first geometrical set
/// other than the body for external references.
void KeepOutOfPart(const QORISpecObject_var& feature, QORISpecObject_var& father) {
  const auto part = As<QORIPrtPart>(father);
  const auto context = As<QORIIdentifyContext>(feature);
  // Any other father is kept as it is, and so is the part itself for a feature without an identify
  // context.
  if (!part || !context) return;
  // Only a feature whose second context value is 1 may be redirected to a set; for the others the
  // part is refused as destination.
  if (ContextValue(context, false) != 1) RefuseDestination(__LINE__, L"Destination is not valid ");
  auto sets = RequiredDescendantsOf(father)->GetDirectChildren(QORIWFSTool::InterfaceName());
  const auto external = part->GetBodyForExternalReferences();
  QORListValQORISpecObject_var kept;
  // The set for external references is dropped wherever it stands in the list, so the first
  // remaining set is taken even when that one comes first.
  for (int i = 1; i <= sets.Size(); ++i)
    if (!SameObject(sets[i], external)) kept.Append(sets[i]);
  if (kept.Size() == 0) RefuseDestination(__LINE__, L"Destination is not valid ");
  father = kept[1];
}

/// Makes each IN attribute of `ins` reference the OUT attribute at the same index, as far as both go.
void PlugPairs(const QORListValQORISpecAttribute_var& ins, const QORListValQORISpecAttribute_var& outs) {
  const int count = ins.Size() < outs.Size() ? ins.Size() : outs.Size();
  for (int i = 1; i <= count; ++i) ins[i]->SetAttribute(outs[i].Get());
}

/// Plugs `feature` after `before`, whose plugs are given; answers the IN attributes of `feature` so linked.
QORListValQORISpecAttribute_var PlugAfterFeature(const QORISpecObject_var& feature, const QORISpecObject_var& before,
                                                 const QORIShapeInOutPlugs_var& plugsBefore) {
  QORListValQORISpecAttribute_var ins, outs;
  // Asked of the earlier feature, so `outs` holds its output and `ins` the input of `feature`.
  plugsBefore->GetInOutPlugsWith(feature, ins, outs);
  // An earlier feature that offers no output attribute is referenced as an object instead, by each
  // input of `feature`.
  if (outs.Size() == 0) {
    QORListValQORISpecAttribute_var own;
    if (const auto plugs = As<QORIShapeInOutPlugs>(feature)) plugs->GetInPlugs(own);
    for (int i = 1; i <= own.Size(); ++i) own[i]->SetObject(before.Get());
    return own;
  }
  // Unequal counts link nothing, and the empty answer tells the caller that there is nothing to
  // unplug. One output against no input, for example, ends here.
  if (ins.Size() != outs.Size()) return {};
  PlugPairs(ins, outs);
  return ins;
}

/// Plugs `after` after `feature`, with the plugs of `feature`.
void PlugBeforeFeature(const QORISpecObject_var& feature, const QORISpecObject_var& after) {
  QORListValQORISpecAttribute_var ins, outs;
  As<QORIShapeInOutPlugs>(feature)->GetInOutPlugsWith(after, ins, outs);
  // When the pairing finds no input on `after`, the code below falls back to the input plugs that
  // `after` lists itself and gives each of them the output of `feature`.
  if (ins.Size() != 0) return PlugPairs(ins, outs);
  QORISpecAttribute_var out;
  if (const auto access = As<QORIShapeInOutAccess>(feature)) access->GetAttributeOutOnCurrentContext(out);
  QORListValQORISpecAttribute_var afterIns;
  if (const auto plugs = As<QORIShapeInOutPlugs>(after)) plugs->GetInPlugs(afterIns);
  for (int i = 1; i <= afterIns.Size(); ++i) afterIns[i]->SetAttribute(out.Get());
}

// The input refers to the element as an object, not to one of its attributes as between two
// features. A feature without a ResultIN is left alone.
void PlugOnElement(const QORISpecObject_var& feature, const QORISpecObject_var& element) {
  if (const auto in = feature->GetAttribute("ResultIN")) in->SetObject(element.Get());
}

void Unplug(const QORListValQORISpecAttribute_var& plugged) {
  for (int i = 1; i <= plugged.Size(); ++i) plugged[i]->Unset();
}

// Raises before the caller plugs the pair, so a mismatch found here needs no undoing. `line` is
// the caller's, for the trace.
void EnsureCompatible(const QORISpecObject_var& earlier, const QORISpecObject_var& later,
                      const QORISpecObject_var& father, int line) {
  if (FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(earlier, later, father, 0)))
    RefuseDestination(line, L"Destination is not valid : attribute mismatch");
}

void PlaceAfterSpare(const QORISpecObject_var& feature, const QORISpecObject_var& spare,
                     const QORIDescendants_var& children) {
  if (const auto mechanical = As<QORIMechanicalFeature>(spare))
    return As<QORIMechanicalFeature>(feature)->InsertAfter(mechanical);
  // A relation or parameter cannot serve InsertAfter, so the place is counted: a spare at position
  // 3 puts the feature at 4. The position is read again here, from the children as they now stand.
  children->AddChild(feature, children->GetPosition(spare) + 1);
}

void InsertAfterPrevious(const QORISpecObject_var& feature, const QORISpecObject_var& previous) {
  As<QORIMechanicalFeature>(feature)->InsertAfter(As<QORIMechanicalFeature>(previous));
}

// Chooses the tree place of a feature that has no father yet. `position` matters only as 0 or not
// 0, where 0 means append; otherwise the neighbours and `spare` decide.
void AggregateNew(const QORISpecObject_var& feature, const QORISpecObject_var& father,
                  const QORISpecObject_var& previous, const QORISpecObject_var& next, const QORISpecObject_var& spare,
                  int position) {
  const auto children = RequiredDescendantsOf(father);
  if (position == 0) {
    children->Append(feature);
  } else if (!previous && next) {
    // With only a next shape the feature starts the chain, so it goes ahead of the other children
    // unless `spare` asks for a place right after it.
    if (!spare)
      children->AddChild(feature, 1);
    else
      PlaceAfterSpare(feature, spare, children);
  } else if (!previous) {
    // With no neighbour at all, `spare` is followed only outside a solid body; in a solid body the
    // feature goes to the end.
    if (!IsSolidBody(father) && spare)
      PlaceAfterSpare(feature, spare, children);
    else
      children->Append(feature);
  } else if (!spare || SameObject(spare, previous)) {
    InsertAfterPrevious(feature, previous);
  } else {
    PlaceAfterSpare(feature, spare, children);
  }
}

void MoveAggregated(const QORISpecObject_var& feature, const QORISpecObject_var& present,
                    const QORISpecObject_var& father, const QORISpecObject_var& previous,
                    const QORISpecObject_var& spare, int position) {
  // The father changes first, because the placing below works among the children of the new one.
  if (!SameObject(present, father))
    As<QORIMechanicalFeature>(feature)->ChangeMechanicalFather(As<QORIMechanicalFeature>(father));
  const auto children = RequiredDescendantsOf(father);
  if (previous) {
    if (spare)
      PlaceAfterSpare(feature, spare, children);
    else
      InsertAfterPrevious(feature, previous);
    return;
  }
  // Only a feature with no previous shape is placed by number: position 1, as for a tool named as
  // destination, makes it the first child.
  children->SetPosition(feature, position);
  const auto tool = As<QORIMechanicalTool>(father);
  // If the moved feature is now the last shape of a solid body, the body's output plugs must be
  // connected to it. The last shape is read after the move, so the test sees the new order.
  if (IsSolidBody(father) && IsSolidShapeFeature(feature) && tool && SameObject(tool->GetLastShapeFeature(), feature))
    As<QORIMfTool>(father)->ConnectOutputPlugs(feature);
}

void UpdateNeighbour(const QORISpecObject_var& neighbour) {
  const auto shape = As<QORIShapeFeatureBody>(neighbour);
  // The neighbours are read from the chain again instead of being passed in, so the update sees
  // the links as they are after plugging. `neighbour` must be a shape feature with plugs.
  As<QORIShapeInOutPlugs>(neighbour)->UpdateAfterInsertion(As<QORISpecObject>(shape->GetPreviousShape()),
                                                           As<QORISpecObject>(shape->GetNextShape()));
}

/// A feature of a document without part has no part to be current in.
void MakeCurrent(const QORISpecObject_var& feature, const QORISpecObject_var& part) {
  const auto context = As<QORIIdentifyContext>(feature);
  // The current feature also stays as it was for a feature without an identify context or one
  // whose first context value is 4.
  if (!context || !part || ContextValue(context, true) == 4) return;
  const auto management = As<QORIPrtManagement>(part);
  if (!management) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIPrtManagement");
  management->SetCurrentFeature(feature);
}

bool OwnedBy(const QORIShapeInOutPlugs_var& plugs, const QORISpecObject_var& feature) {
  // An empty handle belongs to nobody, so an absent neighbour never counts as the feature itself.
  return plugs && SameObject(plugs, feature);
}
}  // namespace

// Works in a fixed order: find the place, check it, plug the chain, place the feature in the tree,
// update the plugs, then make the feature current. The neighbours are found from the links and the
// tree as they stand, so they must be read before either is changed.
void QORMfProcViewImpl::InsertInProceduralView(const QORISpecObject_var& destination) {
  const auto feature = Feature();
  const auto part = PartOf(feature);
  TellSheetMetal(part, destination, feature);

  QORISpecObject_var father, previous, next, spare;
  int position = 0;
  GetInsertionParameters(destination, father, previous, next, spare, position);
  const auto plugsBefore = As<QORIShapeInOutPlugs>(previous);
  const auto plugsAfter = As<QORIShapeInOutPlugs>(next);
  // Decides whether the input may refer to `spare` when there is no previous shape. With hybrid
  // bodies only a solid qualifies, though `spare` may still fix the place in the tree.
  const bool onElement = As<QORI3DGeometricalElement>(spare) && (!HybridBodies() || IsASolid(spare));

  // May replace `father`, so it comes before the compatibility checks and the aggregation that use
  // it.
  if (father) KeepOutOfPart(feature, father);
  // Stops a feature from being plugged to itself. Moving it after itself, for example, makes
  // AfterShapeFeature answer the feature as `previous`, which is refused here with no link
  // changed.
  if (OwnedBy(plugsBefore, feature) || OwnedBy(plugsAfter, feature))
    RefuseDestination(__LINE__, L"Destination is not valid ");

  QORListValQORISpecAttribute_var plugged;
  if (plugsBefore) {
    EnsureCompatible(previous, feature, father, __LINE__);
    // The inputs linked here are kept so that they can be cleared if the next neighbour turns out
    // not to fit.
    plugged = PlugAfterFeature(feature, previous, plugsBefore);
  } else if (onElement) {
    PlugOnElement(feature, spare);
  }
  if (plugsAfter) {
    // EnsureCompatible would raise at once; here the input is already plugged to the previous
    // shape, so it must be unplugged before the refusal is raised.
    if (FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(feature, next, father, 0))) {
      Unplug(plugged);
      RefuseDestination(__LINE__, L"Destination is not valid : attribute mismatch");
    }
    PlugBeforeFeature(feature, next);
  }

  if (!father) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIDescendants");
  // A feature that already has a father is being moved; one without is new and is added to the
  // children.
  if (const QORISpecObject_var present = feature->GetFather())
    MoveAggregated(feature, present, father, previous, spare, position);
  else
    AggregateNew(feature, father, previous, next, spare, position);

  // Runs once both links and tree are final, along the chain: previous shape, feature, next shape.
  if (plugsBefore) UpdateNeighbour(previous);
  const auto ownPlugs = As<QORIShapeInOutPlugs>(feature);
  if (!ownPlugs) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIShapeInOutPlugs");
  ownPlugs->UpdateAfterInsertion(previous, next);
  if (plugsAfter) UpdateNeighbour(next);

  MakeCurrent(feature, part);
}

// Does only the input half of an insertion, with no compatibility check. A `before` with plugs is
// treated as a feature even if it is also a geometrical element; one that is neither changes
// nothing.
void QORMfProcViewImpl::PlugIns(const QORISpecObject_var& before) {
  const auto feature = Feature();
  if (const auto plugs = As<QORIShapeInOutPlugs>(before))
    PlugAfterFeature(feature, before, plugs);
  else if (As<QORI3DGeometricalElement>(before))
    PlugOnElement(feature, before);
}

void QORMfProcViewImpl::PlugOuts(const QORISpecObject_var& after) { PlugBeforeFeature(Feature(), after); }

// Does only the tree half of an insertion, for a place the caller already knows; the chain is not
// touched. `position` is read but not changed.
void QORMfProcViewImpl::Aggregate(const QORISpecObject_var& father, const QORISpecObject_var& previous,
                                  const QORISpecObject_var& next, const QORISpecObject_var& spare, int& position) {
  const auto feature = Feature();
  if (!feature->GetFather()) {
    const auto children = RequiredDescendantsOf(father);
    // Differs from AggregateNew in that `spare` is ignored unless there is a previous shape:
    // without neighbours the feature is appended, and with only a next shape it becomes the first
    // child.
    if (position == 0 || (!previous && !next))
      children->Append(feature);
    else if (!previous)
      children->AddChild(feature, 1);
    else
      AggregateNew(feature, father, previous, next, spare, position);
    return;
  }
  As<QORIMechanicalFeature>(feature)->ChangeMechanicalFather(As<QORIMechanicalFeature>(father));
  // A previous shape outweighs `position`, which serves only when there is none.
  if (previous)
    InsertAfterPrevious(feature, previous);
  else
    RequiredDescendantsOf(father)->SetPosition(feature, position);
}
