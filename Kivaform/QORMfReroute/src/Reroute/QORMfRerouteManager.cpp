// The reroute manager that other libraries run after they rebuilt or synchronised a feature: everything that
// pointed at the old feature and its sub-elements moved onto the new one.

#include "Kivaform/QORMfReroute/QORMfRerouteManager.h"

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"

// Runs a replace in one of two ways, chosen by the mode given to Initialize. QORMfRerouteManager
// forwards its calls to the QORMfRerouteManagerObj it holds, which keeps the state. In mode 0,
// Initialize collects the users of the feature and hands their accesses to the caller, DoReplace
// brings the new feature and elements, and Clean closes the run. In a colour run, Initialize
// records the colour features, SetFeature names the new support and Resolve does the work.
// Initialize has to come first, as the later calls use what it stored.
QOR_REGISTER(QORMfRerouteManager).Kind(1).Base("QORBaseUnknown").Component("Kivaform");
QOR_REGISTER(QORMfRerouteManagerObj).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kInitialize{"Erreur QORMfRerouteManagerObj::Initialize;"};
constexpr QORTrail kDoReplace{"Erreur QORMfRerouteManagerObj::DoReplace;"};
constexpr QORTrail kFromAccess{"Erreur QORMfRerouteManagerObj::DoReplaceFromBRepAccess;"};
constexpr QORTrail kFromCell{"Erreur QORMfRerouteManagerObj::DoReplaceFromCell;"};
constexpr QORTrail kClean{"Erreur QORMfRerouteManagerObj::Clean;"};

}  // namespace

QORMfRerouteManager::QORMfRerouteManager() : run_(QORMake<QORMfRerouteManagerObj>()) {}

QORMfRerouteManager::~QORMfRerouteManager() { run_ = {}; }

// Like the other forwarding methods, this answers E_FAIL when no run object could be made, so a
// caller can't tell that case from a refusal by its code alone.
HRESULT QORMfRerouteManager::Initialize(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses) {
  return run_ ? run_->Initialize(feature, accesses) : E_FAIL;
}

HRESULT QORMfRerouteManager::Initialize(int mode, const QORISpecObject_var& feature,
                                        QORListValQORBaseUnknown_var& accesses) {
  return run_ ? run_->Initialize(mode, feature, accesses) : E_FAIL;
}

HRESULT QORMfRerouteManager::DoReplace(const QORISpecObject_var& newFeature,
                                       const QORListValQORBaseUnknown_var& newElements) {
  return run_ ? run_->DoReplace(newFeature, newElements) : E_FAIL;
}

HRESULT QORMfRerouteManager::SetFeature(const QORISpecObject_var& newSupport) {
  return run_ ? run_->SetFeature(newSupport) : E_FAIL;
}

HRESULT QORMfRerouteManager::Resolve() { return run_ ? run_->Resolve() : E_FAIL; }

QORMfRerouteManagerObj::~QORMfRerouteManagerObj() {
  // The flag is not a member but a setting outside the object, switched on by Initialize for modes
  // above 0. It is cleared here whatever mode the run had, so it does not outlive the manager.
  QORMfBRepFLAGS::Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(false);
  // A run ended without replace: the clone's users belong to the feature again before it goes.
  if (GiveUsersBack())
    Clean();
  else
    replaceObject_ = {};
  cellCounts_.reset();
  colourBReps_.RemoveAll();
  recordedSupports_.RemoveAll();
  recordedCells_.RemoveAll();
}

HRESULT QORMfRerouteManagerObj::Initialize(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& accesses) {
  return Initialize(0, feature, accesses);
}

HRESULT QORMfRerouteManagerObj::Initialize(int mode, const QORISpecObject_var& feature,
                                           QORListValQORBaseUnknown_var& accesses) {
  // A replace object still held means an earlier run is open. Starting another would lose the link
  // to its clone, so the call fails with 9001 until Clean has dropped that object.
  if (!feature || replaceObject_) return kInitialize.Fail(9001);
  mode_ = mode;
  if (mode_ > 0) {
    // The colour B-rep features that do not resolve on their new support are found again by geometry.
    QORMfBRepFLAGS::Set_GEOMETRIC_REROUTE_ON_UPDATE_ERROR(true);
    // The answer of FindColor is not passed on. A run that recorded nothing still initialises with
    // S_OK, and it is Resolve that then fails, with 9601.
    FindColor(feature);
    return S_OK;
  }
  try {
    return InitializeReplace(feature, accesses);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // A throw may come halfway through the children, so both half-filled lists go. They are read
    // by common position and are of no use unless complete.
    children_.reset();
    cellTags_.reset();
    return kInitialize.Fail(9006);
  }
}

// Returns the element whose users the run will re-point: the feature itself, or a synchronise
// clone put in its place. The clone is tried only in mode 0 and for a feature that is not a
// mechanical tool; if none can be made, the feature is used directly. The members set here let
// GiveUsersBack and Clean undo the step later.
QORISpecObject_var QORMfRerouteManagerObj::ElementToReplace(const QORISpecObject_var& feature) {
  if (mode_ != 0 || As<QORIMechanicalTool>(feature)) return feature;
  QORBaseUnknown_var clone, holder;
  bool holderMade = false;
  if (!QORMfBRepReroute::CreateSynchronizeClone(feature, clone, holder, &holderMade) || !clone) return feature;
  synchronizeHolder_ = As<QORISpecObject>(holder);
  holderMade_ = holderMade;
  synchronizedFeature_ = feature;
  const auto cloneFeature = As<QORISpecObject>(clone);
  // Until DoReplace, the users of the feature point at the clone.
  const auto handOver = QORMake<QORMcoReplaceObject>(feature, &QORIPartReplaceInverse::IID(), nullptr, nullptr);
  const QORPathElement_var clonePath = PathOf(clone);
  handOver->SetForReplacePath(clonePath.Get(), 0);
  // After this the users hang on the clone and no longer on the feature. That is why the clone is
  // returned: a replace object built on the feature would not find them among its children.
  handOver->Replace();
  QORMfBRepReroute::InitializeSynchronizeReroute(feature, cloneFeature);
  return cloneFeature;
}

// Fills children_, cellTags_ and the caller's accesses in one loop, so that position n means the
// same user in all three, provided accesses came in empty. Children that are not B-rep accesses
// are passed over and get no position.
HRESULT QORMfRerouteManagerObj::InitializeReplace(const QORISpecObject_var& feature,
                                                  QORListValQORBaseUnknown_var& accesses) {
  const QORISpecObject_var element = ElementToReplace(feature);
  replaceObject_ =
      QORMake<QORMcoReplaceObject>(element, &QORIPartReplaceInverse::IID(), &QORIPartReplaceAggregate::IID(), nullptr);
  if (!replaceObject_) return kInitialize.Fail(9002);
  QORListPtrQORMcoReplaceObject held;
  if (FAILED(replaceObject_->GetChildren(held))) return kInitialize.Fail(9003);
  for (const QORMcoReplaceObject_var& child : held) {
    const auto access = child ? As<QORIBRepAccess>(child->GetToReplaceElement()) : QORIBRepAccess_var();
    if (!access) continue;
    if (!children_) children_ = std::make_unique<QORList<QORMcoReplaceObject_var>>();
    if (!children_) return kInitialize.Fail(9004);
    children_->Append(child);
    if (!cellTags_) cellTags_ = std::make_unique<QORRawCollint>();
    if (!cellTags_) return kInitialize.Fail(9005);
    // The tag is taken now, while the old cell can still be reached through the access.
    // DoReplaceFromCell later finds the child by this number.
    cellTags_->Append(QORMfTopoServices::GetTag(access->GetCell()));
    accesses.Append(access);
  }
  return S_OK;
}

HRESULT QORMfRerouteManagerObj::DoReplace(const QORISpecObject_var& newFeature,
                                          const QORListValQORBaseUnknown_var& newElements) {
  // The first element alone decides whether the list is treated as cells or as accesses; the lists
  // are 1-based, so it is element 1. A list is therefore expected to hold one kind only.
  const QORBaseUnknown_var first = newElements.IsEmpty() ? QORBaseUnknown_var() : newElements[1];
  const bool cells = first && As<QORCell>(first);
  int refusal = 0;
  if (mode_ < 0)
    refusal = 9301;
  else if (!newFeature || newElements.IsEmpty())
    refusal = 9302;
  else if (cells && mode_ > 0)
    refusal = 9303;
  // With an empty element list in mode 0 the call below can still succeed, as it needs only the
  // new feature and the replace object. With a negative mode or no new feature it fails with 9101.
  // Clean is not called on this way out; the destructor does it.
  if (refusal) {
    // The feature itself is still re-pointed where it can be.
    const HRESULT answer = DoReplaceFromBRepAccess(newFeature, newElements);
    kDoReplace.Leave(refusal);
    return answer;
  }
  if (cells) {
    const HRESULT answer = DoReplaceFromCell(newFeature, newElements);
    Clean();
    return answer;
  }
  const HRESULT answer = As<QORIBRepAccess>(first) ? DoReplaceFromBRepAccess(newFeature, newElements) : S_OK;
  Clean();
  return answer;
}

// Gives the new feature's path to the replace object and, one by one, the new accesses' paths to
// the children, then replaces them all in one go. The caller must return the accesses in the order
// Initialize handed them out, since only the position links old to new.
HRESULT QORMfRerouteManagerObj::DoReplaceFromBRepAccess(const QORISpecObject_var& newFeature,
                                                        const QORListValQORBaseUnknown_var& accesses) {
  if (mode_ < 0 || !newFeature || !replaceObject_) return kFromAccess.Fail(9101);
  try {
    const QORPathElement_var path = PathOf(newFeature);
    if (!path) return kFromAccess.Fail(9102);
    replaceObject_->SetForReplacePath(path.Get(), 1);
    // Pairing by position makes sense only if the counts agree. With 3 children and 2 new
    // accesses, no child gets a path of its own and only the feature's path is set.
    if (children_ && children_->Size() == accesses.Size()) {
      for (int position = 1; position <= accesses.Size(); ++position) {
        const QORMcoReplaceObject_var& child = (*children_)[position];
        const QORPathElement_var childPath =
            As<QORIBRepAccess>(accesses[position]) ? PathOf(accesses[position]) : QORPathElement_var();
        if (child && childPath) child->SetForReplacePath(childPath.Get(), 1);
      }
      children_.reset();
    }
    replaceObject_->DoReplace(1);
    // From here on the users belong to the new feature, and GiveUsersBack must not move them back.
    replaced_ = true;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromAccess.Fail(9103);
  }
}

// Unlike the access variant, this one matches by cell tag, so the new cells may come in another
// order or number. The target is the result of the new feature's master feature, and each cell is
// mapped to an access on that result.
HRESULT QORMfRerouteManagerObj::DoReplaceFromCell(const QORISpecObject_var& newFeature,
                                                  const QORListValQORBaseUnknown_var& cells) {
  if (!replaceObject_) return kFromCell.Fail(9201);
  try {
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(newFeature, 0);
    const QORISpecObject_var resultOut =
        master ? QORMfProceduralServices::GetFeatResultOut(master, 0) : QORISpecObject_var();
    if (!resultOut) return kFromCell.Fail(9202);
    const QORPathElement_var path = PathOf(resultOut);
    if (!path) return kFromCell.Fail(9203);
    replaceObject_->SetForReplacePath(path.Get(), 1);
    if (children_) {
      for (const QORBaseUnknown_var& object : cells) {
        const auto cell = object ? As<QORCell>(object) : QORCell_var();
        if (!cell) continue;
        // With recorded tags 12, 40 and 7, a cell tagged 40 gives position 2 and so the second
        // child. A tag that was not recorded gives a position below 1, and the cell is skipped
        // without failing the run.
        const int position = cellTags_ ? cellTags_->Locate(QORMfTopoServices::GetTag(object)) : 0;
        if (position < 1 || position > children_->Size() || !(*children_)[position]) continue;
        QORIBRepAccess_var access;
        if (QORMfBRepRerouteServices::GetBRepAccessOnFeatureFromCellByMapping(cell, resultOut, access) == E_FAIL)
          continue;
        if (const QORPathElement_var childPath = PathOf(access))
          (*children_)[position]->SetForReplacePath(childPath.Get(), 1);
      }
      while (!children_->IsEmpty()) children_->RemovePosition(children_->Size());
      children_.reset();
    }
    replaceObject_->DoReplace(1);
    replaced_ = true;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromCell.Fail(9204);
  }
}

// Only stores the support; nothing moves until Resolve. The support has to be set before that
// call, because RerouteColor fails with 9601 without it.
HRESULT QORMfRerouteManagerObj::SetFeature(const QORISpecObject_var& newSupport) {
  if (mode_ == -1 || !newSupport) return E_FAIL;
  newSupport_ = newSupport;
  return S_OK;
}

HRESULT QORMfRerouteManagerObj::Resolve() { return mode_ > 0 ? RerouteColor() : E_FAIL; }

// Moves the users from the clone back to the feature when a run ends before its replace. True
// means the clone may go, which includes the cases with nothing to give back: no clone was made,
// or the replace was done. On false the destructor skips Clean, because deleting the clone would
// take away what the users still point at.
bool QORMfRerouteManagerObj::GiveUsersBack() {
  if (!synchronizedFeature_ || !replaceObject_ || replaced_) return true;
  try {
    const QORBaseUnknown_var clone = replaceObject_->GetToReplaceElement();
    const QORPathElement_var featurePath = PathOf(synchronizedFeature_);
    if (!clone || !featurePath) return false;
    const auto handBack = QORMake<QORMcoReplaceObject>(clone, &QORIPartReplaceInverse::IID(), nullptr, nullptr);
    handBack->SetForReplacePath(featurePath.Get(), 0);
    handBack->Replace();
    return true;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kClean.Leave(9401);
    return false;
  }
}

void QORMfRerouteManagerObj::Clean() {
  try {
    // The members are emptied before the container is touched, so a throw further down can't leave
    // the object holding a clone or holder that is half removed.
    const QORISpecObject_var holder = std::move(synchronizeHolder_);
    synchronizeHolder_ = {};
    const bool holderMade = holderMade_;
    holderMade_ = false;
    synchronizedFeature_ = {};
    const QORBaseUnknown_var clone = replaceObject_ ? replaceObject_->GetToReplaceElement() : QORBaseUnknown_var();
    // The holder is set only when a clone was made. Without one, the element to replace is the
    // caller's own feature, and this test keeps it from being removed from the part.
    const auto cloneFeature = clone && holder ? As<QORISpecObject>(clone) : QORISpecObject_var();
    if (cloneFeature) {
      // The clone leaves the part, and its holder with it when the run made it: a father the clone was
      // given stays.
      const QORIContainer_var container = cloneFeature->GetFeatContainer();
      if (const auto remover = container ? As<QORICutAndPastable>(container) : QORICutAndPastable_var()) {
        QORListValQORBaseUnknown_var objects{clone};
        if (holderMade) objects.Append(holder);
        QORListValQORBaseUnknown_var boundary;
        // BoundaryRemove fills the list that Remove then works on, so the two calls belong
        // together in this order.
        remover->BoundaryRemove(boundary, objects, nullptr);
        remover->Remove(boundary, nullptr);
      }
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kClean.Leave(9401);
  }
  // This comes last because the clone is reached through the replace object above. Dropping it
  // also lets Initialize accept a new run.
  replaceObject_ = {};
  children_.reset();
  cellTags_.reset();
}
