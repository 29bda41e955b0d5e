// Which B-rep features a change of a feature impacts; the result scopes of a B-rep container by number and
// what happens to the accesses of a scope that goes; the move of a geometrical element with its scope; and
// a new B-rep feature featurized with the settings of another.

#include <vector>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccessFactory.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORImportedTR.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORBrpAnalyseImpact.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

/// The source path that the null-pointer errors of these services report.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRepServices";

using QORMfFamilyErrors::Guarded;
using QORMfFamilyErrors::IsFamilyError;

/// The B-rep feature that a super B-rep feature belongs to: its father, as a B-rep feature.
QORBaseUnknown_var BRepOfSuperBRep(const QORBaseUnknown_var& object) {
  // An empty handle tells the caller that there is nothing to substitute: the object is null, is
  // no super B-rep feature, or has a father that is no B-rep feature.
  if (!object || !As<QORIMfSuperBRepFeature>(object)) return {};
  const auto spec = As<QORISpecObject>(object);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  return father && As<QORIMfBRep>(father) ? father : QORBaseUnknown_var();
}

/// The graph of a B-rep container; null for a number 0, a container without graph or one that is none.
QORBrpGraph* ResultGraph(std::uint32_t number, QORIContainer* container) {
  if (number == 0 || !container) return nullptr;
  const auto access = As<QORIBrpGraphAccess>(container);
  return access ? access->GetGraph() : nullptr;
}

/// The access factory of the B-rep container of an object.
QORIBRepAccessFactory_var ContainerFactory(const QORBaseUnknown_var& object) {
  const QORIContainer_var container = object ? QORMfBRepUtils::GetBRepContainer(object) : QORIContainer_var();
  return container ? As<QORIBRepAccessFactory>(container) : QORIBRepAccessFactory_var();
}

}  // namespace

// ---- Impact analysis ----------------------------------------------------------------------------------------

int QORMfBRepServices::BRepAnalyseImpact(const QORISpecAttrAccess_var& element,
                                         QORListValQORBaseUnknown_var& impacted) {
  // Gathers from three sources into one list: the naming analysis, the mechanical features
  // pointing at the element, and those pointing at its in and out plugs. The naming analysis comes
  // first because it rewrites entries in place; run later, it could turn an entry into a feature
  // that AddImpactBRep had already appended. The list is not emptied here, and the number returned
  // is its whole size.
  if (!element) QORMfRaiseNull(kSource, L"spec");
  BRepLabelAnalyseImpact(element, impacted);
  AddImpactBRep(impacted, element->ListPointingObjects(QORIMechanicalFeature::IID(), 0, QORISpecAttrKey_var()));
  if (const auto plugs = As<QORIShapeInOutPlugs>(element)) {
    QORListValQORISpecAttribute_var in;
    QORListValQORISpecAttribute_var out;
    plugs->GetInOutPlugs(in, out);
    for (const QORListValQORISpecAttribute_var* side : {&in, &out})
      for (const QORISpecAttribute_var& plug : *side) AddImpactOfPlug(element, plug, impacted);
  }
  return impacted.Size();
}

// Finds the attribute key of a plug by its name, on the element first and otherwise on the owner
// of the plug, then adds what points at that attribute. A null plug, or a name without key on
// both, adds nothing.
void QORMfBRepServices::AddImpactOfPlug(const QORISpecAttrAccess_var& element, const QORISpecAttribute_var& plug,
                                        QORListValQORBaseUnknown_var& impacted) {
  if (!plug) return;
  const QORString name = plug->GetName();
  QORISpecAttrAccess_var holder = element;
  QORISpecAttrKey_var key = element->GetAttrKey(name.c_str());
  if (!key) {
    // The holder has to change along with the key, since the pointing objects are asked from the
    // object on which the key was found.
    holder = As<QORISpecAttrAccess>(plug->GetOwner());
    key = AttributeKeyOf(holder, name.c_str());
  }
  if (key) AddImpactBRep(impacted, holder->ListPointingObjects(QORIMechanicalFeature::IID(), 0, key));
}

void QORMfBRepServices::BRepLabelAnalyseImpact(const QORISpecAttrAccess_var& element,
                                               QORListValQORBaseUnknown_var& impacted) {
  if (!element) QORMfRaiseNull(kSource, L"spec");
  QORBrpAnalyseImpact(element.Get(), impacted);
  // The replacement keeps the length and the order of the list; an entry that is no super B-rep
  // feature stays as it is.
  for (QORBaseUnknown_var& listed : impacted)
    if (const QORBaseUnknown_var brep = BRepOfSuperBRep(listed)) listed = brep;
}

void QORMfBRepServices::AddImpactBRep(QORListValQORBaseUnknown_var& impacted,
                                      const QORListValQORBaseUnknown_var& objects) {
  for (const QORBaseUnknown_var& object : objects) {
    const auto spec = object ? As<QORISpecObject>(object) : QORISpecObject_var();
    if (!spec) continue;
    QORBaseUnknown_var contribution;
    if (As<QORIMfBRep>(spec)) {
      // One level is climbed: a B-rep feature whose father is also a B-rep feature is reported as
      // that father, otherwise as itself. A super B-rep feature is handled below by its father in
      // the same way.
      const QORISpecObject_var father = spec->GetFather();
      contribution = father && As<QORIMfBRep>(father) ? father : object;
    } else {
      contribution = BRepOfSuperBRep(object);
    }
    AppendOnce(impacted, contribution);
  }
}

// ---- Result scopes ------------------------------------------------------------------------------------------

HRESULT QORMfBRepServices::CreateResult(std::uint32_t number, QORIContainer* container,
                                        QORListValQORBaseUnknown_var* objects) {
  QORBrpGraph* graph = ResultGraph(number, container);
  if (!graph || !objects) return E_FAIL;
  // A number already in use is refused, not replaced, so an existing result must be deleted before
  // its number can serve again.
  if (graph->FindScope(number)) return E_FAIL;
  QORBrpScope* scope = QORMfGNServices::CreateScope(number, graph, *objects);
  if (!scope) return E_FAIL;
  QORMfGNServices::CreateNodes(scope, *objects);
  return S_OK;
}

// Appends to the caller's list without emptying it. A scope that exists but has no associated
// objects gives S_OK and adds nothing; an unknown number gives E_FAIL.
HRESULT QORMfBRepServices::GetResult(std::uint32_t number, QORIContainer* container,
                                     QORListValQORBaseUnknown_var* objects) {
  QORBrpGraph* graph = ResultGraph(number, container);
  if (!graph || !objects) return E_FAIL;
  QORBrpScope* scope = graph->FindScope(number);
  if (!scope) return E_FAIL;
  // Positions start at 1 and the last one is included: 3 associated objects are read as 1, 2 and
  // 3.
  for (int index = 1; index <= scope->GetNbAssociatedObjects(); ++index)
    objects->Append(scope->GetAssociatedObject(index));
  return S_OK;
}

// Any failure of the graph comes back as plain E_FAIL, the same answer as for an unknown number.
HRESULT QORMfBRepServices::DeleteResult(std::uint32_t number, QORIContainer* container) {
  QORBrpGraph* graph = ResultGraph(number, container);
  if (!graph) return E_FAIL;
  QORBrpScope* scope = graph->FindScope(number);
  if (!scope) return E_FAIL;
  return SUCCEEDED(graph->DeleteScope(scope)) ? S_OK : E_FAIL;
}

// With a null body and no factory, the full form looks both up by itself.
void QORMfBRepServices::BeforeDeleteResult(const QORBaseUnknown_var& object, QORBrpScope* scope) {
  BeforeDeleteResult(object, scope, QORBody_var(), nullptr);
}

// To be called while the scope still exists, because the removal of the accesses and the search
// for the body both use it. The two steps have separate guards, so a failure caught while removing
// accesses does not keep the notification from going out.
void QORMfBRepServices::BeforeDeleteResult(const QORBaseUnknown_var& object, QORBrpScope* scope,
                                           const QORBody_var& body, QORBRepAccessFactory* factory) {
  if (!object || !scope) return;
  // A factory given by the caller is used directly through its manager; otherwise the container of
  // the object is looked up and asked to remove the accesses.
  if (factory) {
    Guarded([&] {
      if (QORBRepAccessManager* manager = factory->GetBRepAccessManager()) manager->RemoveAccessesOfScope(scope);
    });
  } else if (const QORIBRepAccessFactory_var container = ContainerFactory(object)) {
    Guarded([&] { container->RemoveBRepAccess(scope); });
  }
  // The flag silences the notification only; the accesses have been removed by now.
  if (QORMfBRepFLAGS::DEACTIV_NOTIF_DESTROYED_BODY()) return;
  Guarded([&] {
    // The body is sought in three places, in this order: the one the caller gave, the body of the
    // scope that goes, and the body of the object's own current scope. If none has one, nobody is
    // notified.
    QORBody_var destroyed = body;
    if (!destroyed) destroyed = QORMfGNServices::GetBody(scope);
    if (!destroyed) {
      const auto spec = As<QORISpecObject>(object);
      QORBrpScope* own = spec ? QORMfGNServices::GetScope(spec, nullptr, 0) : nullptr;
      destroyed = own ? QORMfGNServices::GetBody(own) : QORBody_var();
    }
    if (!destroyed) return;
    if (const auto notifier = As<QORIZVNotifier>(object)) notifier->IHaveADestroyedTopologicalBody(destroyed.Get());
  });
}

// ---- Selection objects of the accesses ----------------------------------------------------------------------

HRESULT QORMfBRepServices::RazAllSelObjects(const QORBaseUnknown_var& object) {
  // Having no factory or no manager means there is nothing to remove and counts as success; E_FAIL
  // comes only from a failure caught by the guard.
  const bool done = Guarded([&] {
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(object);
    QORBRepAccessManager* manager = factory ? factory->GetBRepAccessManager() : nullptr;
    if (manager) manager->RemoveAll(QORBRepAccessManager::KeepFeaturized);
  });
  return done ? S_OK : E_FAIL;
}

HRESULT QORMfBRepServices::RazAllImpactedSelObjects(const QORISpecObject_var& feature,
                                                    const QORISpecObject_var& impacting) {
  // Starts as a failure and turns to S_OK after the last step, so each plain return inside the
  // guard reports E_FAIL. Here, unlike in RazAllSelObjects, a missing factory is an error.
  HRESULT result = E_FAIL;
  const bool done = Guarded([&] {
    if (!feature || !impacting) return;
    const QORIBRepAccessFactory_var factory = ContainerFactory(feature);
    if (!factory) return;
    factory->RemoveBRepAccess(QORMfGNServices::GetScope(impacting, nullptr, 0));
    result = S_OK;
  });
  return done ? result : E_FAIL;
}

HRESULT QORMfBRepServices::RazAllImpactedSelObjects(const QORISpecObject_var& feature,
                                                    const QORListValQORBaseUnknown_var& accesses) {
  HRESULT result = E_FAIL;
  const bool done = Guarded([&] {
    if (!feature) return;
    const QORIBRepAccessFactory_var factory = ContainerFactory(feature);
    if (!factory) return;
    // Takes the accesses one was given instead of all those of a scope; the result follows the
    // same rule as in the form above.
    factory->UnsetBRepAccesses(accesses);
    result = S_OK;
  });
  return done ? result : E_FAIL;
}

// ---- Move of a geometrical element --------------------------------------------------------------------------

namespace {

constexpr QORTrail kMoveTrail{"QORMfBRepServices::InternalMoveGeomElem, erreur"};
/// The duplication mode of the geometry and the naming of the body copy.
constexpr int kDuplicateGeometryMode = 3;
constexpr auto kMoveNaming = static_cast<QORMfStoreProcReportNamingType>(2);

/// Tells the element and its viewers that it changed.
void NotifyModified(QORBaseUnknown* element) {
  // One channel is used, not both: an element that answers the notifier interface does not also
  // dispatch a model event.
  if (const auto notifier = As<QORIZVNotifier>(element)) {
    notifier->IAmModified(1);
    return;
  }
  if (const auto events = As<QORIModelEvents>(element)) {
    QORModify modified(element->GetImpl(0), QORBaseUnknown::IID(), 1);
    events->Dispatch(modified);
  }
}

/// Moves the geometry of an element without body; false when it has no geometric factory.
bool MoveGeometry(const QORIGeometricalElement_var& element, const QORMathTransformation& transformation,
                  QORSoftwareConfiguration* configuration) {
  const QORGeometry_var geometry = element->GetGeometryResult();
  // An element without geometry is no failure: nothing is moved, but the element is still marked
  // as not up to date and true is returned, so its change is announced.
  if (geometry) {
    const QORBaseUnknown_var container = QORMfBRepUtils::GetGeoContainer(element);
    QORGeoFactory* factory = container ? dynamic_cast<QORGeoFactory*>(container.Get()) : nullptr;
    if (!factory) {
      kMoveTrail.Fail(6111);
      return false;
    }
    const QORGeometry_var duplicate =
        QORMfTopoServices::DuplicateGeometry(geometry, transformation, factory, kDuplicateGeometryMode, configuration);
    // A failed duplicate leaves the element's scope as it was.
    if (duplicate && duplicate != geometry) {
      // The duplicate already exists when the old scope is deleted, and becomes the sole
      // associated object of the new one.
      element->DeleteScope();
      QORListValQORBaseUnknown_var cells;
      cells.Append(duplicate);
      element->CreateScopeAndNodes(&cells);
    }
  }
  if (const auto spec = As<QORISpecObject>(element)) spec->SetUpToDate(0);
  return true;
}

/// Moves the body result of one view's feature with its scope; false when the feature is no geometrical
/// element.
bool MoveBody(const QORISpecObject_var& feature, const QORMathTransformation& transformation,
              QORSoftwareConfiguration* configuration) {
  const auto element = As<QORIGeometricalElement>(feature);
  if (!element) {
    kMoveTrail.Fail(6103);
    return false;
  }
  QORBrpScope* before = QORMfGNServices::GetScope(feature, nullptr, 0);
  // The old scope is kept alive while the body is copied over it.
  const QORHandle<QORBrpScope> held(before);
  try {
    element->CopyBodyResultOf(element, transformation, kMoveNaming, configuration);
  } catch (const QORThrown& thrown) {
    // The error is recorded and then thrown on, so the up-to-date mark and the final notification
    // are not reached.
    if (IsFamilyError(thrown)) kMoveTrail.Fail(6104);
    throw;
  }
  // Comparing the two addresses means something only because `held` keeps the old scope alive: had
  // it been freed, a new scope could lie at the same address and look identical. Identical scopes
  // are reported, but the move goes on.
  QORBrpScope* after = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (after && after == before)
    QORSysBftier(1939, "QORMfBRepServices::InternalMoveGeomElem scopes identiques -> tres bizarre", 0);
  // The technological results the feature imported follow its result.
  if (after) QORUpdateImportedTR(feature, after, transformation);
  feature->SetUpToDate(0);
  return true;
}

/// One view of an element to move: the feature whose result the view shows, and that result's body.
struct ViewToMove {
  QORISpecObject_var feature;
  QORBody_var body;
};

/// The views whose results move: the element itself when it has no views; otherwise the results of views
/// 1 and 2 that are geometrical elements, view 2 only when its body is not view 1's.
std::vector<ViewToMove> ViewsToMove(QORBaseUnknown* element, const QORIGeometricalElement_var& geometrical) {
  const auto views = As<QORIMfViewResult>(element);
  // The single entry may carry a null body; InternalMoveGeomElem then moves the geometry instead.
  if (!views) return {{As<QORISpecObject>(element), geometrical->GetBodyResult()}};
  std::vector<ViewToMove> treated;
  for (const int number : {1, 2}) {
    QORUnicodeString name;
    // A view without name, or whose result is no geometrical element, is passed over without
    // error.
    if (FAILED(QORZvlGNServices::GetNameView(number, name))) continue;
    const QORISpecObject_var result = views->GetResultInView(name);
    const auto resultElement = As<QORIGeometricalElement>(result);
    if (!resultElement) continue;
    ViewToMove view{result, resultElement->GetBodyResult()};
    // If both views show the same feature, treating it twice would apply the transformation twice:
    // a translation of 10 would end at 20. When view 1 gave nothing, view 2 is taken without
    // comparison.
    if (number == 2 && !treated.empty() && treated.front().body == view.body) continue;
    treated.push_back(std::move(view));
  }
  if (treated.empty())
    QORSysBftier(1914, "QORMfBRepServices::InternalMoveGeomElem zero views a traiter -> tres bizarre", 0);
  return treated;
}

}  // namespace

// Returns no status: refusals are left in the trail, and the notification goes out only when all
// steps have succeeded.
void QORMfBRepServices::InternalMoveGeomElem(const QORMathTransformation& transformation, QORBaseUnknown* element) {
  const auto geometrical = element ? As<QORIGeometricalElement>(element) : QORIGeometricalElement_var();
  if (!geometrical) {
    kMoveTrail.Fail(6101);
    return;
  }
  QORSoftwareConfiguration_var held;
  int storeFlag = 0;
  QORMfAlgoConfigServices::GetConfiguration(As<QORISpecObject>(element), held, storeFlag);
  // The raw pointer is handed to each move below, so `held` has to live until the last of them is
  // done.
  QORSoftwareConfiguration* configuration = held.Get();
  const std::vector<ViewToMove> views = ViewsToMove(element, geometrical);
  // The first view decides for all: if it has no body, or there is no view to treat, the geometry
  // of the element itself is moved.
  if (views.empty() || !views.front().body) {
    if (!MoveGeometry(geometrical, transformation, configuration)) return;
  } else {
    for (const ViewToMove& view : views)
      if (!MoveBody(view.feature, transformation, configuration)) return;
  }
  NotifyModified(element);
}

// ---- A B-rep feature with the settings of another -----------------------------------------------------------

namespace {

constexpr QORTrail kSameTrail{"QORMfBRepServices::CreateFBRepWithSameInformations"};

// Each value is one bit, so options add up: 24 is 8 + 16, which copies the inverse mode and
// carries the factor. A new value has to be a bit not yet used.
enum SameInformation : int {
  FeaturizeFunctional = 1,
  ReadContinuity = 2,
  ReadPropagation = 4,
  CopyInverseMode = 8,
  CarryOneSCFactor = 16,
  FilletPropagation = 32,
  FlipOnOrientationFlag = 64
};
constexpr int kReadProperty = 1;
constexpr int kWriteProperty = 2;
constexpr int kFilletPropagationMode = 1;

/// The orientation (1 not inversed) of the new feature.
int OrientationFor(const QORISpecObject_var& source, const QORIBRepAccess_var& access, int options, int oneSCFactor,
                   bool sourceIsEdge) {
  // The steps build on each other, so two reversals cancel out. An inversed source gives 0, an
  // inversed access flag brings it back to 1, and an edge factor of -1 makes it 0 again. A source
  // that is null or no QORMfBRep leaves the start value 1.
  int orientation = 1;
  if (options & CopyInverseMode)
    if (auto* brep = source ? dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(source).Get()) : nullptr)
      orientation = brep->GetBRepInverseMode() == MfInversedMode ? 0 : 1;
  if (options & FlipOnOrientationFlag)
    if (const auto flag = As<QORIOrientationFlag>(access); flag && flag->IsInversed() == 1)
      orientation = 1 - orientation;
  if ((options & CarryOneSCFactor) && sourceIsEdge && oneSCFactor == -1) orientation = 1 - orientation;
  return orientation;
}

}  // namespace

// Builds the new feature in three stages: the settings of the source are turned into bits of
// `word`, the access is featurized with that word, and what the word does not carry is then set on
// the created feature. The source may be null; the access must answer both the B-rep access and
// the featurize interface.
HRESULT QORMfBRepServices::CreateFBRepWithSameInformations(const QORISpecObject_var& source,
                                                           const QORBaseUnknown_var& access, std::uint32_t word,
                                                           QORISpecObject_var& created, int options,
                                                           const QORBaseUnknown_var& support) {
  // Emptied before any test, so that a refusal does not leave the caller with a feature from an
  // earlier call.
  created = {};
  const auto brepAccess = access ? As<QORIBRepAccess>(access) : QORIBRepAccess_var();
  if (!brepAccess) return kSameTrail.Fail(9002);
  const auto featurize = As<QORIFeaturize>(access);
  if (!featurize) return kSameTrail.Fail(9003);
  HRESULT result = S_OK;
  const bool done = Guarded([&] {
    // Only an intersection edge passes on continuity, propagation and factor. For another source
    // or none, `word` gets no intersection bit here, although the inverse mode can still be
    // copied.
    const auto sourceEdge = source ? As<QORIMfPrivIntersectionEdge>(source) : QORIMfPrivIntersectionEdge_var();
    int c1 = 0;
    int notPropagated = 0;
    int oneSCFactor = 0;
    if (sourceEdge) {
      // Without its option each value stays 0, so the edge is featurized as a plain intersection
      // and not as a sub-element.
      if (options & ReadContinuity) sourceEdge->IsContinueC1(c1);
      if (options & ReadPropagation) sourceEdge->IsNotPropagated(notPropagated);
      if (options & CarryOneSCFactor) {
        sourceEdge->ManagePropertyOneSCFactor(kReadProperty, oneSCFactor);
        // A factor read as 0 is taken as 1, which leaves the orientation alone; just -1 reverses
        // it.
        if (oneSCFactor == 0) oneSCFactor = 1;
      }
      // The bits are added to those the caller put in `word`, none of which is cleared.
      word |= c1 == 1 ? MfFeaturizeC1Intersection : MfFeaturizeIntersection;
      if (notPropagated == 1) word |= MfFeaturizeSubElement;
    }
    if (OrientationFor(source, brepAccess, options, oneSCFactor, static_cast<bool>(sourceEdge)) == 0)
      word |= MfInversed;
    // The functional way wins: with that option a given support is not used.
    if (options & FeaturizeFunctional)
      created = featurize->FeaturizeF(word);
    else if (support)
      created = featurize->FeaturizeR(support, word);
    else
      created = featurize->FeaturizeR(word);
    if (!created) {
      result = kSameTrail.Fail(9011);
      return;
    }
    if (const auto edge = As<QORIMfPrivIntersectionEdge>(created)) {
      // Tracks whether a setting was written, so a feature left as created is not marked as out of
      // date.
      bool changed = false;
      if ((options & FilletPropagation) && sourceEdge) {
        edge->SetTangentPropagationMode(kFilletPropagationMode);
        changed = true;
      }
      if (options & CarryOneSCFactor) {
        // Writes 1 and not the factor of the source, because a factor of -1 has already been
        // turned into a reversed orientation. Source factor -1 with orientation 1 thus gives
        // MfInversed and factor 1; carrying the -1 as well would count the reversal twice.
        int one = 1;
        edge->ManagePropertyOneSCFactor(kWriteProperty, one);
        changed = true;
      }
      // Has to precede the update below, which is to take the new settings into account.
      if (changed) created->SetUpToDate(0);
    }
    created->Update(QORBaseUnknown_var());
  });
  // An error caught by the guard replaces `result`. `created` may already be set by then, for
  // instance when the update fails, so callers go by the return value.
  return done ? result : kSameTrail.Fail(9099);
}
