// Where inserted features go: the classification of the destination, the acceptance of sets, the checks
// of first solid and plug chain, and the aggregation.

#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"

#include "Host/Documents/QORIObjectToContainer.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/src/QORZvrInsertDiagnosis.h"

// Decides where a list of features may be inserted in a part, and passes the placing itself to
// QORZvrAggregationServices. A search completes the given destination with InitializeDestination,
// submits it to CanBeAggregated and, when refused, lets ClimbFrom propose a place further out in
// the tree. When no direct placing works, FindOrCreateDestination takes a route that depends on
// the kind of the first object and may end in a newly created set. The checks change neither the
// tree nor the plugs. S_FALSE from FindOrCreateDestination means that a set was created to receive
// the objects.
QOR_REGISTER(QORZvrDestinationManager).Component("Kivaform");

namespace {

constexpr QORZviSetStatus kPublicSets = 1;
// The mode passed to EnsureInOutCompatibility, which unsets surplus plugs in modes 0 and 1 only.
// With 2 it compares and leaves the plugs alone, which a check needs because the insertion may
// never take place.
constexpr int kReportOnly = 2;

/// The position of a child in its father's feature list, from 1; 0 when it is not there.
int ChildPositionOf(const QORISpecObject_var& father, const QORBaseUnknown_var& child) {
  const auto children = As<QORIDescendants>(father);
  const auto feature = As<QORISpecObject>(child);
  return children && feature ? children->GetPosition(feature) : 0;
}

/// The father that the destination designates: the object itself inside, its father after or before it.
QORISpecObject_var DestinationFatherOf(const QORBaseUnknown_var& object, QORZviPositioning positioning) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return {};
  if (positioning == QORZviInside) return feature;
  if (positioning == QORZviAfter || positioning == QORZviBefore) return feature->GetFather();
  // Without a positioning there is no father, so CanBeAggregated finds no rules and refuses. A
  // destination left open has to go through InitializeDestination first.
  return {};
}

// The planes are those of the part that the object itself belongs to, reached through its
// container. An object that is no feature, or that has no such part, counts as no reference plane.
bool IsAReferencePlaneOfItsPart(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return false;
  const auto part = As<QORIPrtPart>(QORZvrDestinationManager::GetPart(object));
  return part && part->GetReferencePlanes().Locate(feature) != 0;
}

QORISpecObject_var CurrentFeatureOf(const QORISpecObject_var& part) {
  const auto prtPart = As<QORIPrtPart>(part);
  return prtPart ? prtPart->GetCurrentFeature() : QORISpecObject_var();
}

/// The first solid of the chain of plugs met from `from` towards `to` (both counted from 1, `to` may be below
/// `from`). A sketch in a body counts as a solid but carries no plugs: it is passed over, or no solid could be
/// inserted before or after one.
QORISpecObject_var FirstChainedSolidBetween(const QORListValQORISpecObject_var& children, int from, int to) {
  const int step = from <= to ? 1 : -1;
  // The step takes its sign from the two bounds: from 4 to 2 visits 4, 3, 2, and equal bounds
  // visit one child. A start outside the list ends the loop at once and gives an empty result.
  for (int position = from; position >= 1 && position <= children.Size(); position += step) {
    const QORBaseUnknown_var child = children[position];
    if (IsASolid(child) && As<QORIShapeInOutPlugs>(child)) return children[position];
    if (position == to) break;
  }
  return {};
}

QORBaseUnknown_var FirstSolidOfList(const QORListValQORBaseUnknown_var& objects, bool fromTheEnd) {
  for (int index = 1; index <= objects.Size(); ++index) {
    // Counting from the end mirrors the index: in a list of 3, index 1 reads object 3 and index 3
    // reads object 1.
    const auto& object = objects[fromTheEnd ? objects.Size() + 1 - index : index];
    if (IsASolid(object)) return object;
  }
  return {};
}

// Reads the first object without a size test, so the list must not be empty.
// FindOrCreateDestination turns empty lists away before any path that leads here.
QORIMechanicalRootFactory_var RootFactoryOf(const QORListValQORBaseUnknown_var& objects) {
  return As<QORIMechanicalRootFactory>(QORZvrDestinationManager::GetContainer(objects[1]));
}

}  // namespace

// A feature answers with its own feature container. QORIObjectToContainer serves only the objects
// that are not features.
QORBaseUnknown_var QORZvrDestinationManager::GetContainer(const QORBaseUnknown_var& object) {
  if (const auto feature = As<QORISpecObject>(object)) return feature->GetFeatContainer();
  const auto toContainer = As<QORIObjectToContainer>(object);
  return toContainer ? toContainer->GetContainer() : QORBaseUnknown_var();
}

QORISpecObject_var QORZvrDestinationManager::GetPart(const QORBaseUnknown_var& object) {
  const auto container = As<QORIPrtContainer>(GetContainer(object));
  return container ? container->GetPart() : QORISpecObject_var();
}

// `set` is meaningful only on S_OK, since GetSet may have filled it although the flag led to a
// refusal.
HRESULT QORZvrDestinationManager::HidesASet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) {
  const auto withASet = As<QORIZviGeometricalFeatureWithASet>(object);
  if (!withASet) return E_FAIL;
  // Starts at 1 so that a GetSet that leaves the flag alone counts as a refusal; only a 0 written
  // back is accepted.
  int flag = 1;
  return withASet->GetSet(set, flag) == S_OK && set && flag == 0 ? S_OK : E_FAIL;
}

// Completes what the caller left open and keeps what was given: an explicit positioning is never
// changed. `out` is written on success only.
HRESULT QORZvrDestinationManager::InitializeDestination(const QORISpecObject_var& part, const QORZviDestination& in,
                                                        QORZviDestination& out) {
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  in.GetDestination(object, positioning);
  // Only the object is replaced here. A positioning given without an object is kept and then
  // applies to the current feature.
  if (!object) object = CurrentFeatureOf(part);
  if (!object) return E_FAIL;
  if (positioning == QORZviNoPositioning) {
    QORBaseUnknown_var set;
    if (QORZvrSetServices::IsASet(object) == S_OK) {
      positioning = QORZviInside;
    } else if (HidesASet(object, set) == S_OK) {
      // The hidden set takes the place of the object that hides it, so that the father examined
      // later is the set and not that object.
      object = set;
      positioning = QORZviInside;
    } else {
      positioning = QORZviAfter;
    }
  }
  out.SetDestination(object, positioning);
  return S_OK;
}

HRESULT QORZvrDestinationManager::CanBeAggregated(const QORListValQORBaseUnknown_var& objects,
                                                  const QORZviDestination& destination) {
  QORUnicodeString ignored;
  return CanBeAggregated(objects, destination, ignored);
}

// Applies three tests: the father's own rules for each object, the first-solid rule for datums and
// solids that cannot start a body, then the fit of the plugs with the neighbours. The diagnosis is
// written only by refusals that have a message; a reference plane, a father without rules or an
// empty list fail and leave it as it was.
HRESULT QORZvrDestinationManager::CanBeAggregated(const QORListValQORBaseUnknown_var& objects,
                                                  const QORZviDestination& destination, QORUnicodeString& diagnosis) {
  QORBaseUnknown_var target;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination.GetDestination(target, positioning);
  // Nothing goes before, after or inside a reference plane of the part.
  if (IsAReferencePlaneOfItsPart(target)) return E_FAIL;
  const QORISpecObject_var father = DestinationFatherOf(target, positioning);
  const auto rules = As<QORIZviAggregationRules>(father);
  if (!rules || objects.IsEmpty()) return E_FAIL;

  // Matters only after or before the target. Inside, the target is the father itself and the place
  // is not used.
  const int place = ChildPositionOf(father, target);
  int solids = 0;
  for (const auto& object : objects) {
    if (rules->CanAggregate(object, 1) != S_OK) {
      diagnosis = QORZvrInsertDiagnosis::Build("ACanNotAggregateB", {father, object});
      return E_FAIL;
    }
    if (IsASolid(object)) ++solids;
    const bool datum = QORMfGraphServices::IsAPublicSolidDatum(object);
    // A datum reached with a count above 1 would land behind another solid of the same list. With
    // two solids of which the second is the datum, the count is 2 when its turn comes, and the
    // list is refused.
    if (datum && solids > 1) {
      diagnosis = QORZvrInsertDiagnosis::Build("FirstSolidDatum", {object});
      return E_FAIL;
    }
    // Only the first solid of the list can become the first of the body, hence the count of
    // exactly 1. The empty set skips the part body's test on removals, and only S_FALSE counts:
    // E_INVALIDARG does not make an object a non-starter.
    const bool nonStarter =
        solids == 1 && QORZvrAggregationServices::CanBeFirstSolidOfASet(object, QORBaseUnknown_var()) == S_FALSE;
    if (!datum && !nonStarter) continue;
    if (FAILED(CheckFirstSolid(object, datum, nonStarter, father, positioning, place, diagnosis))) return E_FAIL;
  }
  // Inside, `place` locates no neighbours. The plugs are then compared when Aggregate puts each
  // solid into the chain.
  if (positioning == QORZviInside) return S_OK;
  return CheckPlugChain(objects, father, positioning, place, diagnosis);
}

/// A public solid datum must stay the first solid of its body, and a solid that cannot start a body may not
/// become its first one.
HRESULT QORZvrDestinationManager::CheckFirstSolid(const QORBaseUnknown_var& object, bool datum, bool nonStarter,
                                                  const QORISpecObject_var& father, QORZviPositioning positioning,
                                                  int place, QORUnicodeString& diagnosis) {
  const auto tool = As<QORIMechanicalTool>(father);
  const QORISpecObject_var first = tool ? tool->GetFirstShapeFeature() : QORISpecObject_var();
  const char* refusal = nullptr;
  if (positioning == QORZviInside) {
    if (!tool) return S_OK;
    // Inside means appended at the end, so an existing first solid stays first. A datum therefore
    // needs a body without one, and a non-starter needs a body that has one.
    if (datum && first)
      refusal = "FirstSolidDatum";
    else if (nonStarter && !first)
      refusal = "FirstSolidContextual";
  } else {
    const int firstPlace = first ? ChildPositionOf(father, first) : 0;
    // The index the object takes among the children as they stand: after the destination it comes before
    // the first solid up to the child just before it, before the destination up to the first solid itself.
    const int insertion = positioning == QORZviAfter ? place + 1 : place;
    // Suppose the first solid is child 3. After child 2, or before child 3, the insertion index is
    // 3: the object would push the solid to 4 and become first, which suits a datum and refuses a
    // non-starter. After child 3 the index is 4, and the answers are reversed. With no first
    // solid, a datum may go to any index and a non-starter to none.
    if (firstPlace == 0) {
      if (nonStarter) refusal = "FirstSolidContextual";
    } else if (datum && insertion > firstPlace) {
      refusal = "FirstSolidDatum";
    } else if (nonStarter && insertion <= firstPlace) {
      refusal = "FirstSolidContextual";
    }
  }
  if (!refusal) return S_OK;
  diagnosis = QORZvrInsertDiagnosis::Build(refusal, {object});
  return E_FAIL;
}

/// The solids of the list must fit the solid that follows the insertion point and the one that precedes it.
/// The plugs are only compared: nothing is cleared.
HRESULT QORZvrDestinationManager::CheckPlugChain(const QORListValQORBaseUnknown_var& objects,
                                                 const QORISpecObject_var& father, QORZviPositioning positioning,
                                                 int place, QORUnicodeString& diagnosis) {
  const bool after = positioning == QORZviAfter;
  // `place` was counted by GetPosition and is used below as an index into this list, so both must
  // number the children alike.
  const auto children = DirectChildren(father, QORISpecObject::InterfaceName());
  // The last solid of the list will feed the solid that follows. With 5 children and place 3, the
  // follower is sought from 4 to 5 after the target, and from 3 to 5 before it. After child 5 the
  // start is 6 and there is no follower to compare.
  if (const auto last = As<QORISpecObject>(FirstSolidOfList(objects, true)); last && !children.IsEmpty()) {
    const int start = after ? place + 1 : place;
    if (children.Size() >= start) {
      const auto next = FirstChainedSolidBetween(children, start, children.Size());
      // Only a failure refuses; S_FALSE, the report of surplus plugs that could be cleared,
      // passes. For example, if `last` has one output plug and `next` has two inputs with the
      // second valuated, a mechanical tool as father gives E_FAIL unless `next` is of the
      // Recognize type.
      if (next && FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(last, next, father, kReportOnly))) {
        diagnosis = QORZvrInsertDiagnosis::Build("MismatchPlugs", {last, next});
        return E_FAIL;
      }
    }
  }
  const auto first = As<QORISpecObject>(FirstSolidOfList(objects, false));
  if (!first || children.IsEmpty()) return S_OK;
  // The predecessor is sought downwards, from the target itself when inserting after it and from
  // the child before it otherwise. Before child 1 the start is 0, so there is no predecessor.
  const int start = after ? place : place - 1;
  const auto previous = start >= 1 ? FirstChainedSolidBetween(children, start, 1) : QORISpecObject_var();
  if (previous && FAILED(QORZvrAggregationServices::EnsureInOutCompatibility(previous, first, father, kReportOnly))) {
    diagnosis = QORZvrInsertDiagnosis::Build("MismatchPlugs", {previous, first});
    return E_FAIL;
  }
  return S_OK;
}

// `destination` is both the starting point and the result, and ClimbFrom writes each further start
// into it. After a failure it may hold a place reached on the way, so a caller that still needs
// its own value must pass a copy, as FindOrTakeSet does.
HRESULT QORZvrDestinationManager::FindDestination(const QORListValQORBaseUnknown_var& objects,
                                                  QORZviDestination& destination) {
  if (objects.IsEmpty()) return E_INVALIDARG;
  // The part comes from the objects to insert, not from the destination. It serves only to supply
  // the current feature when the destination names no object.
  const QORISpecObject_var part = GetPart(objects[1]);
  for (;;) {
    QORZviDestination candidate;
    if (FAILED(InitializeDestination(part, destination, candidate))) return E_FAIL;
    if (CanBeAggregated(objects, candidate) == S_OK) {
      destination = candidate;
      return S_OK;
    }
    if (!ClimbFrom(candidate, destination)) return E_FAIL;
  }
}

// Moves one step outwards from a refused place; false means that there is no federator left, which
// ends the search. Starting after a feature of set S, whose federator is a plain set P, the places
// tried are: after the feature, after S, inside P, after P. `next` is left unchanged when the
// result is false.
bool QORZvrDestinationManager::ClimbFrom(const QORZviDestination& refused, QORZviDestination& next) {
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  refused.GetDestination(object, positioning);
  const bool isASet = QORZvrSetServices::IsASet(object) == S_OK;
  if (isASet && positioning == QORZviInside) {
    next.SetDestination(object, QORZviAfter);
    return true;
  }
  const QORBaseUnknown_var federator = QORZvrSetServices::GetFederator(object);
  if (!federator) return false;
  if (isASet && positioning == QORZviAfter) {
    QORBaseUnknown_var set;
    // Leaving the positioning open lets InitializeDestination choose, which means inside for a
    // federator that is a set. For one that hides a set, that choice could lead back into the set
    // just left and the search would not end, so the climb goes after it.
    next.SetDestination(federator, HidesASet(federator, set) == S_OK ? QORZviAfter : QORZviNoPositioning);
  } else {
    next.SetDestination(federator, positioning);
  }
  return true;
}

// The order of the tests decides for objects that answer to several behaviors: wireframe comes
// first, and volume is tried before solid. Sketches are kept out of the wireframe test so that,
// unless they are volumes, they are treated as solids.
QORZvrDestinationManager::Kind QORZvrDestinationManager::Classify(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  const auto behavior2 = As<QORIMf3DBehavior2>(object);
  const bool sketch = static_cast<bool>(As<QORISketch>(object));
  const bool volume = behavior2 && SUCCEEDED(behavior2->IsAVolume());
  const bool shape = behavior && SUCCEEDED(behavior->IsAShape());
  // The string_view makes this a comparison of the characters of the class name rather than of two
  // pointers.
  if ((shape && behavior2 && !volume && !sketch) || std::string_view(object->GetImpl(0)->IsA()) == "WFSMultiSel")
    return Kind::Wireframe;
  if (volume) return Kind::Volume;
  if ((behavior && SUCCEEDED(behavior->IsASolid())) || sketch) return Kind::Solid;
  return Kind::Other;
}

// Tries the requested place alone, without climbing, before anything else. `destination` is
// replaced on S_OK, for an existing place, and on S_FALSE, for a set created here.
HRESULT QORZvrDestinationManager::FindOrCreateDestination(const QORListValQORBaseUnknown_var& objects,
                                                          QORZviDestination& destination) {
  if (objects.IsEmpty()) return E_INVALIDARG;
  const QORISpecObject_var part = GetPart(objects[1]);
  QORZviDestination candidate;
  if (SUCCEEDED(InitializeDestination(part, destination, candidate)) && CanBeAggregated(objects, candidate) == S_OK) {
    destination = candidate;
    return S_OK;
  }
  // The first object alone chooses the route, but CanBeAggregated still judges the whole list at
  // each place proposed.
  switch (Classify(objects[1])) {
    case Kind::Wireframe:
      return ForWireframe(objects, part, destination);
    case Kind::Volume:
      return ForVolume(objects, part, destination);
    case Kind::Solid:
      return ForSolid(objects, part, destination);
    case Kind::Other:
      break;
  }
  // No set is created for these kinds: either the climb finds a place or the request fails.
  if (FindDestination(objects, destination) == S_OK) return S_OK;
  return E_FAIL;
}

// Prefers a place found by climbing from the destination and falls back on the inside of `set`,
// which may be empty. The search runs on a copy, so a failure leaves `destination` intact for the
// next attempt.
HRESULT QORZvrDestinationManager::FindOrTakeSet(const QORListValQORBaseUnknown_var& objects,
                                                const QORBaseUnknown_var& set, QORZviDestination& destination) {
  QORZviDestination found = destination;
  if (FindDestination(objects, found) == S_OK) {
    destination = found;
    return S_OK;
  }
  const QORZviDestination inside(set, QORZviInside);
  if (!set || CanBeAggregated(objects, inside) != S_OK) return E_FAIL;
  destination = inside;
  return S_OK;
}

HRESULT QORZvrDestinationManager::ForWireframe(const QORListValQORBaseUnknown_var& objects,
                                               const QORISpecObject_var& part, QORZviDestination& destination) {
  if (FindOrTakeSet(objects, GetLastSurfacicSet(part), destination) == S_OK) return S_OK;
  return NewGeometricalSetUnderPart(objects, part, destination);
}

// Works from the current feature of the part, and fails at once when there is none or it has no
// father. In a body it neither climbs nor looks for an existing set: it creates an ordered
// geometrical set in that body, passing the index of the current feature as its position.
HRESULT QORZvrDestinationManager::ForVolume(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                                            QORZviDestination& destination) {
  const QORISpecObject_var current = CurrentFeatureOf(part);
  const QORISpecObject_var father = current ? current->GetFather() : QORISpecObject_var();
  if (!father) return E_FAIL;
  if (QORZvrSetServices::IsABody(father) == S_OK) {
    const auto factory = RootFactoryOf(objects);
    QORISpecObject_var set;
    // A creation that reports success but returns no set is refused as well, since AcceptNewSet
    // needs one to test.
    if (!factory ||
        FAILED(
            factory->CreateOrderedGeometricalSet(QORUnicodeString(), father, set, ChildPositionOf(father, current))) ||
        !set)
      return E_FAIL;
    return AcceptNewSet(objects, set, destination);
  }
  if (FindOrTakeSet(objects, GetLastSurfacicSetForVolume(part), destination) == S_OK) return S_OK;
  return NewGeometricalSetUnderPart(objects, part, destination);
}

// Tries the surroundings of the destination, then the main body, and creates a body only when both
// refuse. A part without QORIPrtPart gives an empty main body, which FindOrTakeSet treats as a
// refusal.
HRESULT QORZvrDestinationManager::ForSolid(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                                           QORZviDestination& destination) {
  const auto prtPart = As<QORIPrtPart>(part);
  const QORBaseUnknown_var mainBody = prtPart ? prtPart->GetMainTool() : QORBaseUnknown_var();
  if (FindOrTakeSet(objects, mainBody, destination) == S_OK) return S_OK;
  const auto factory = As<QORIMechanicalRootFactoryPriv>(GetContainer(objects[1]));
  QORISpecObject_var body;
  if (!factory || FAILED(factory->CreateBodyInDestination(QORUnicodeString(), part, 0, true, body)) || !body)
    return E_FAIL;
  return AcceptNewSet(objects, body, destination);
}

// The last resort shared by wireframe and by volumes outside a body, so it comes after the search
// for an existing set.
HRESULT QORZvrDestinationManager::NewGeometricalSetUnderPart(const QORListValQORBaseUnknown_var& objects,
                                                             const QORISpecObject_var& part,
                                                             QORZviDestination& destination) {
  const auto factory = RootFactoryOf(objects);
  QORISpecObject_var set;
  if (!factory || FAILED(factory->CreateGeometricalSet(QORUnicodeString(), part, set, 0)) || !set) return E_FAIL;
  return AcceptNewSet(objects, set, destination);
}

// The new set has to exist before its rules can be asked, so it is tested after creation and
// deleted again when it refuses the objects. `destination` then keeps its value.
HRESULT QORZvrDestinationManager::AcceptNewSet(const QORListValQORBaseUnknown_var& objects, QORISpecObject_var set,
                                               QORZviDestination& destination) {
  const QORZviDestination inside(set, QORZviInside);
  if (CanBeAggregated(objects, inside) == S_OK) {
    destination = inside;
    return S_FALSE;
  }
  DeleteElement(set);
  return E_FAIL;
}

QORISpecObject_var QORZvrDestinationManager::GetLastSurfacicSet(const QORISpecObject_var& part) {
  const auto sets = DirectChildren(part, QORIBasicTool::InterfaceName());
  // Running backwards makes the first match the last suitable set in the list.
  for (int position = sets.Size(); position >= 1; --position)
    if (QORZvrSetServices::IsASurfaceSet(sets[position], kPublicSets) == S_OK) return sets[position];
  return {};
}

// Searches as GetLastSurfacicSet does, but accepts the sets that pass IsAGSOrAnOGS instead of the
// surface set test.
QORISpecObject_var QORZvrDestinationManager::GetLastSurfacicSetForVolume(const QORISpecObject_var& part) {
  const auto sets = DirectChildren(part, QORIBasicTool::InterfaceName());
  for (int position = sets.Size(); position >= 1; --position)
    if (QORZvrSetServices::IsAGSOrAnOGS(sets[position], kPublicSets) == S_OK) return sets[position];
  return {};
}

HRESULT QORZvrDestinationManager::DeleteElement(QORISpecObject_var& feature) {
  if (!feature) return E_INVALIDARG;
  const auto container = As<QORICutAndPastable>(feature->GetFeatContainer());
  if (!container) return E_FAIL;
  QORListValQORBaseUnknown_var boundary;
  container->BoundaryRemove(boundary, {feature}, nullptr);
  // An empty boundary gives the container nothing to remove, so the feature is removed through its
  // own life cycle interface instead.
  if (boundary.Size() < 1) {
    const auto lifeCycle = As<LifeCycleObject>(feature);
    if (!lifeCycle) return E_FAIL;
    lifeCycle->remove(0);
    return S_OK;
  }
  container->Remove(boundary, nullptr);
  return S_OK;
}

// Places without consulting CanBeAggregated, so the rules of the father and of the first solid
// have to be checked beforehand.
HRESULT QORZvrDestinationManager::Aggregate(const QORBaseUnknown_var& object, const QORZviDestination& destination) {
  return QORZvrAggregationServices::Aggregate(object, destination);
}

// The first object goes to the destination and each later one directly after its predecessor,
// which keeps the order of the list. A failure does not stop the remaining objects, so E_FAIL can
// come back with part of the list placed.
HRESULT QORZvrDestinationManager::Aggregate(const QORListValQORBaseUnknown_var& objects,
                                            const QORZviDestination& destination) {
  return QORZvrAggregationServices::Aggregate(objects, destination);
}

HRESULT QORZvrDestinationManager::CanBeAggregated(const QORZviMovableContent& content) {
  QORUnicodeString ignored;
  return CanBeAggregated(content, ignored);
}

HRESULT QORZvrDestinationManager::CanBeAggregated(const QORZviMovableContent& content, QORUnicodeString& diagnosis) {
  QORListValQORBaseUnknown_var objects;
  QORZviDestination destination;
  // A failure to read the content is returned with its own code, which distinguishes it from the
  // E_FAIL of a refused insertion.
  if (const HRESULT read = content.GetMovableList(objects); FAILED(read)) return read;
  if (const HRESULT read = content.GetDestination(destination); FAILED(read)) return read;
  return CanBeAggregated(objects, destination, diagnosis);
}

// The search starts from `destination` as the caller passes it; the destination held by the
// content is not read. It is overwritten only when `store` is set and a place was found.
HRESULT QORZvrDestinationManager::FindDestination(QORZviMovableContent& content, QORZviDestination& destination,
                                                  unsigned char store) {
  QORListValQORBaseUnknown_var objects;
  if (const HRESULT read = content.GetMovableList(objects); FAILED(read)) return read;
  const HRESULT found = FindDestination(objects, destination);
  return found == S_OK && store ? content.SetDestination(destination) : found;
}

HRESULT QORZvrDestinationManager::FindOrCreateDestination(QORZviMovableContent& content, QORZviDestination& destination,
                                                          unsigned char store) {
  QORListValQORBaseUnknown_var objects;
  if (const HRESULT read = content.GetMovableList(objects); FAILED(read)) return read;
  const HRESULT found = FindOrCreateDestination(objects, destination);
  // A created set must be stored too, hence the test for S_FALSE. With `store`, the result of
  // SetDestination replaces the S_FALSE that would tell the caller about the creation.
  return (found == S_OK || found == S_FALSE) && store ? content.SetDestination(destination) : found;
}

// Uses the stored destination as it stands, without searching or completing it. It needs a
// positioning: with none, the placing step moves nothing and still reports S_OK.
HRESULT QORZvrDestinationManager::Aggregate(const QORZviMovableContent& content) {
  QORListValQORBaseUnknown_var objects;
  QORZviDestination destination;
  if (const HRESULT read = content.GetMovableList(objects); FAILED(read)) return read;
  if (const HRESULT read = content.GetDestination(destination); FAILED(read)) return read;
  return Aggregate(objects, destination);
}
