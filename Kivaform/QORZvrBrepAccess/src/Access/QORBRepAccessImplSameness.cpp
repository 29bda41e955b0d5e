// Whether two cell accesses designate the same element, whether an access still resolves in a scope, whether a
// feature impacts it, and two questions on its shape: a non-manifold edge, a volume named by its domain.

#include <utility>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr const char* kSameResultError = "QORBRepAccessImpl::IsSameResult Error";
constexpr const char* kNonManifoldError = "QORBRepAccessImpl::IsNonManifold Error";
constexpr const char* kDomainName = "QORBRepAccessImpl::IsDefinedByDomainName";
/// Resolution mode of every resolution of the access's selector.
constexpr std::uint32_t kResolveMode = 1;

bool IsPresent(const char* name) { return QORGetEnvValue(name, nullptr) == 0; }

/// `IsEqual` decides by naming alone.
bool SameResultSkipped() {
  // The static is filled by the first call and kept for the life of the process, so changing the
  // variable later has no effect.
  static const bool present = IsPresent("ISSAMERESULT_ON");
  return present;
}

/// Selecting-feature accesses must also share their resolution key.
bool ResolutionKeysCompared() {
  static const bool present = IsPresent("ISEQUALON");
  return present;
}

bool IsCharacteristicType(QORMfBRepAccessElementType type) {
  return type == MfAxisElement || type == MfExtremityElement || type == MfPlanarSubElementElement;
}

QORBRepAccessImpl* ImplOf(const QORBaseUnknown_var& object) {
  return object ? dynamic_cast<QORBRepAccessImpl*>(object->GetImpl(0)) : nullptr;
}

void DumpOnError(QORBRepAccessImpl& access, int line) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Error)) return;
  access.Dump(1);
  QORMfTrace::trace << " (" << __FILE__ << " " << line << ")" << QORMfTraceManip::endl;
}

/// Whether a change of the feature reaches the element that the selector taken from the access names.
template <class TakeSelector>
bool IsImpactedThrough(QORBRepAccessImpl& access, const QORISpecObject_var& feature, TakeSelector takeSelector) {
  // takeSelector is a callable so that GetSelector runs after these refusals and inside the try
  // below, where a throw becomes false.
  if (access.CheckSpecContainer()) return false;
  QORBrpGraph* own = access.GetGraph();
  QORBrpGraph* theirs = nullptr;
  // A feature whose graph cannot be read leaves theirs null. The graphs then do not decide and the
  // selector is still asked; two known, different graphs are needed to refuse here.
  try {
    if (feature) theirs = QORMfGNServices::GetGraph(feature);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  if (own && theirs && own != theirs) return false;
  if (!access.CheckValidity()) return false;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(access, takeSelector());
    const bool impacted = QORMfBRepResolve::IsImpactedBy(selector, feature) != 0;
    selector.GiveBack();
    return impacted;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    DumpOnError(access, __LINE__);
    return false;
  }
}

}  // namespace

// Cells decide first and naming is the fallback. When IsSameResult succeeds its answer is final,
// also when it is 0; IsSameBRep is reached when that comparison fails, for instance on a null
// cell, or when SameResultSkipped holds. An object is equal to itself before anything is resolved.
int QORBRepAccessImpl::IsEqual(QORBaseUnknown* other) {
  if (!other) return 0;
  if (SameObject(other, this)) return 1;
  const auto access = As<QORIBRepAccess>(QORBaseUnknown_var(other));
  if (!access) return 0;
  if (!SameResultSkipped()) {
    int same = -1;
    if (SUCCEEDED(IsSameResult(access, nullptr, same))) return same == 1 ? 1 : 0;
  }
  return IsSameBRep(access) ? 1 : 0;
}

// The test is made from this access's side: without any featurize mode it accepts the other
// whatever mode that one has. Otherwise the other's mode must be contained in its own, the view
// numbers must match, and both must be dynamic or neither.
bool QORBRepAccessImpl::IsCompatibleForSameness(const QORIBRepAccess_var& other) {
  if (!other) return false;
  if (!HasAnyFeaturizeMode()) return true;
  if (!HasFeaturizeMode(other->GetFeaturizeMode())) return false;
  const auto priv = As<QORIBRepAccessPriv>(other);
  if (!priv || priv->GetViewNumber() != viewNumber_) return false;
  const bool dynamic = IsDynamic();
  // Two dynamic accesses need the same recorded resolution scope and the same selecting scope,
  // neither of them null. GetResolutionScope with mode 1 makes that record, so an access that has
  // not been through it matches no other dynamic access.
  if (dynamic && priv->IsDynamic()) {
    QORBrpScope* resolution = GetCachedResolutionScope();
    QORBrpScope* selecting = other->GetScope();
    return resolution && resolution == priv->GetCachedResolutionScope() && selecting && selecting == GetScope();
  }
  if (dynamic || priv->IsDynamic()) return false;
  if (!ResolutionKeysCompared() || !HasFeaturizeMode(MfSelectingFeatureSupport)) return true;
  return GetResolutionKey() == priv->GetResolutionKey();
}

bool QORBRepAccessImpl::IsSameBRep(const QORHandle<QORIBRepAccess>& other) {
  try {
    QORBRepAccessImpl* impl = ImplOf(other);
    if (!other || !other->GetImpl(0)) return false;
    if (!CheckValidity()) return false;
    if (SameObject(other.Get(), this)) return true;
    if (!IsCompatibleForSameness(other)) return false;
    if (other->GetElementType() != GetElementType()) return false;
    QORBrpObject* otherNode = impl ? impl->GetTopologyNode() : nullptr;
    // As soon as one side has a topology node, that node alone decides: both must have one and it
    // must be the same. Naming nodes are compared only when neither side has one.
    if (topologyNode_ || otherNode) return topologyNode_ && topologyNode_.Get() == otherNode;
    return impl && HaveSameNodes(*impl);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

// Nodes are compared by address and without regard to order. An empty list on either side gives
// false, so two accesses without nodes are not the same.
bool QORBRepAccessImpl::HaveSameNodes(QORBRepAccessImpl& other) {
  try {
    QORListPtrQORBrpObject mine;
    QORListPtrQORBrpObject theirs;
    GetNodes(mine);
    other.GetNodes(theirs);
    if (mine.IsEmpty() || theirs.IsEmpty()) return false;
    if (mine.Size() == 1 && theirs.Size() == 1) return mine[1] == theirs[1];
    if (mine.Size() == 2 && theirs.Size() == 2) {
      if (mine[1] == theirs[1] && mine[2] == theirs[2]) return true;
      if (mine[1] == theirs[2] && mine[2] == theirs[1]) {
        QORSysBftier(23011972, "issame interverted;", 0);
        return true;
      }
      return false;
    }
    // Other sizes match when each node of the longer list is found in the shorter. (A, B, A)
    // against (A, B) is the same, since the repeated A is found again; (A, B, C) against (A, B) is
    // not, as C is missing.
    const bool mineLonger = mine.Size() >= theirs.Size();
    const QORListPtrQORBrpObject& longer = mineLonger ? mine : theirs;
    const QORListPtrQORBrpObject& shorter = mineLonger ? theirs : mine;
    for (QORBrpObject* node : longer)
      if (!Contains(shorter, node)) return false;
    return true;
  } catch (const QORThrown& thrown) {
    // On a connexity error the two topologies are compared instead, and another error gives false
    // at once. What GetTopology throws from here leaves the method and is taken by the catch in
    // IsSameBRep.
    const bool connexity = thrown->IsAKindOf("QORReportConnexityError");
    thrown.Flush();
    if (!connexity) return false;
    const QORTopology_var mine = GetTopology();
    return mine && mine == other.GetTopology();
  }
}

// Asks the selectors themselves whether they are equal, where IsSameBRep compares nodes. Element
// types are not compared here, and a missing selector on either side gives false.
bool QORBRepAccessImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) {
  if (!other || !CheckValidity()) return false;
  if (SameObject(other.Get(), this)) return true;
  if (!IsCompatibleForSameness(other)) return false;
  const auto theirs = As<QORIBRepAccessPriv>(other);
  if (!theirs) return false;
  QORZvrHandedSelector otherSelector;
  QORZvrHandedSelector ownSelector;
  try {
    const bool byDefault = type == MfDefaultBRepType;
    otherSelector.Hold(*theirs, byDefault ? theirs->GetSelector() : theirs->GetSelector(type));
    ownSelector.Hold(*this, byDefault ? GetSelector() : GetSelector(type));
    const bool same = otherSelector && ownSelector && ownSelector->IsEqual(otherSelector) != 0;
    otherSelector.GiveBack();
    ownSelector.GiveBack();
    return same;
  } catch (const QORThrown& thrown) {
    otherSelector.GiveBack();
    ownSelector.GiveBack();
    thrown.Flush();
    DumpOnError(*this, __LINE__);
    return false;
  }
}

// same has three values: 1 and 0 come with S_OK, and -1 comes with E_FAIL when the question could
// not be decided. IsEqual relies on this to tell a different element from a failed comparison.
// With a null scope each access gives the cells of its own scope.
HRESULT QORBRepAccessImpl::IsSameResult(const QORIBRepAccess_var& other, QORBrpScope* scope, int& same) {
  same = -1;
  try {
    if (!other) return QORSysBftier(9101, kSameResultError, 0), E_FAIL;
    const auto cellsOf = [scope](QORIBRepAccess* access) {
      return scope ? access->GetBRepCells(scope, MfDefaultBRepType) : access->GetBRepCells();
    };
    QORListValQORCell_var mine;
    QORListValQORCell_var theirs;
    try {
      mine = cellsOf(this);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return QORSysBftier(9102, kSameResultError, 0), E_FAIL;
    }
    try {
      theirs = cellsOf(other.Get());
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return QORSysBftier(9103, kSameResultError, 0), E_FAIL;
    }
    if (mine.Size() != theirs.Size()) {
      same = 0;
      return S_OK;
    }
    for (const QORCell_var& cell : mine) {
      if (!cell) return QORSysBftier(9104, kSameResultError, 0), E_FAIL;
      bool matched = false;
      // The order of the cells does not matter: for (a, b) against (b, a), a takes the second
      // candidate and b the first. Null candidates, including those already taken, are passed
      // over.
      for (QORCell_var& candidate : theirs) {
        if (!candidate || candidate != cell) continue;
        candidate = {};  // each cell of the other matches once
        matched = true;
        break;
      }
      if (!matched) {
        same = 0;
        return S_OK;
      }
    }
    // Both lists are empty here. GetCells turns a failed resolution into an empty list, so having
    // no cells is no proof of sameness and the answer is 0, with S_OK.
    if (mine.IsEmpty()) {
      same = 0;
      return S_OK;
    }
    const QORMfBRepAccessElementType own = GetElementType();
    const QORMfBRepAccessElementType others = other->GetElementType();
    // Equal types pass, and so do two different types when neither is characteristic.
    // MfAxisElement against MfAxisElement gives 1; against another type it gives 0 although the
    // cells are equal.
    same = own == others || !(IsCharacteristicType(own) || IsCharacteristicType(others)) ? 1 : 0;
    if (same == 1 && other->GetScope() != GetScope()) same = 0;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // same may already be 1 when GetScope throws, so it is set back to undecided.
    same = -1;
    QORSysBftier(9199, kSameResultError, 0);
    return E_FAIL;
  }
}

// In the resolution scope, and for a type that is not functional, the answer comes from the kept
// cells or fills them. Otherwise a selector derived from the access's own is tested in the given
// scope and no cells are kept. Errors give false.
bool QORBRepAccessImpl::IsSolvable(QORBrpScope* scope, QORMfBRepType type) {
  if (!scope) {
    QORSysBftier(5001, "QORBRepAccessImpl::IsSolvable scope nul", 0);
    return false;
  }
  if (IsOfAnotherGraph(scope)) {
    QORSysBftier(5002, "QORBRepAccessImpl::IsSolvable graph diff", 0);
    return false;
  }
  try {
    if (!CheckValidity()) return false;
    QORBrpScope* resolution = GetResolutionScope(scope, 1);
    if (scope == resolution && GetDefaultBRepType(type) != MfFunctionalBRepType)
      return IsSolvableInResolutionScope(resolution);
    QORZvrHandedSelector selector(*this, GetSelector(type));
    QORReportSelect_var derived;
    try {
      derived = QORMfBRepResolve::GetSelector(selector);
    } catch (const QORThrown&) {
      // The holder lives inside the outer try, out of reach of its catch, so it is given back here
      // before the error goes on.
      selector.GiveBack();
      throw;
    }
    selector.GiveBack();
    return derived && QORMfBRepResolve::IsSolvable(derived.Get(), scope, kResolveMode) != 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

// Kept cells answer without a resolution as long as there is at least one and none is null; a
// single null drops them all. Otherwise success means that Resolve did not throw, whatever number
// of cells it found.
bool QORBRepAccessImpl::IsSolvableInResolutionScope(QORBrpScope* resolution) {
  bool complete = !cells_.IsEmpty();
  for (const QORBaseUnknown_var& cell : cells_) complete = complete && cell;
  if (complete) return true;
  ForgetCells();
  QORZvrHandedSelector selector(*this, GetSelector());
  try {
    QORListValQORBaseUnknown_var cells;
    QORMfBRepResolve::Resolve(selector, resolution, kResolveMode, cells);
    selector.GiveBack();
    // Only the cells are kept. For edges and faces orientations_ stays empty, which makes
    // CopyCachedCells refuse the cells and GetCells resolve again with orientations.
    cells_ = cells;
    return true;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    return false;
  }
}

bool QORBRepAccessImpl::IsSolvable(const QORISpecObject_var& feature, QORMfBRepType type) {
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
  return scope && IsSolvable(scope, type);
}

// type and mode choose the support, and the support leads to the feature whose result is tested;
// without a support the result of feature itself is taken. The final test uses MfDefaultBRepType,
// not type.
bool QORBRepAccessImpl::IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& scopeFeature,
                                             std::uint32_t mode, const QORISpecObject_var& feature) {
  if (CheckSpecContainer() || !CheckValidity()) return false;
  const QORMfBRepType used = GetDefaultBRepType(type);
  const QORISpecObject_var support = GetSupportSpec(used, scopeFeature, mode);
  QORISpecObject_var tested;
  if (!support) {
    tested = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  } else {
    tested = QORMfProceduralServices::GetResolveScopeAccess(used, QORMfBRepUtils::GetBRepResolutionType(mode), support,
                                                            feature);
    if (!tested) return false;
    if (used == MfFunctionalBRepType && !QORMfBRepUtils::IsValidFeatureForFunctinalSolvable(support, feature))
      return false;
  }
  QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(tested, 0);
  return scope && IsSolvable(scope, MfDefaultBRepType);
}

bool QORBRepAccessImpl::IsImpactedBy(const QORISpecObject_var& feature, QORMfBRepType type) {
  return IsImpactedThrough(*this, feature, [&] { return GetSelector(type); });
}

bool QORBRepAccessImpl::IsImpactedBy(const QORISpecObject_var& feature) {
  return IsImpactedThrough(*this, feature, [&] { return GetSelector(); });
}

// flag is 1 only together with S_OK. An access that is not on an edge gives S_OK with 0, before a
// selector is taken.
HRESULT QORBRepAccessImpl::IsNonManifold(int& flag) {
  flag = 0;
  QORZvrHandedSelector selector;
  try {
    if (GetDimension() != QORCellDimension::Edge) return S_OK;
    selector.Hold(*this, GetSelector());
    if (!selector) return QORSysBftier(9202, kNonManifoldError, 0), E_FAIL;
    QORBrpScope* scope = GetScope();
    // Failure is the starting value so that the branches without scope or counts still reach the
    // common GiveBack below.
    HRESULT status = E_FAIL;
    if (!scope) {
      QORSysBftier(9203, kNonManifoldError, 0);
    } else {
      std::unique_ptr<QORRawCollint> counts;
      const auto faces = selector->GetRsurBrep(scope, counts);
      if (!counts) {
        QORSysBftier(9204, kNonManifoldError, 0);
      } else {
        // The number of entries decides: 2 leave the flag at 0, 3 or more set it.
        if (counts->Size() >= 3) flag = 1;
        status = S_OK;
      }
    }
    selector.GiveBack();
    return status;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    QORSysBftier(9299, kNonManifoldError, 0);
    return E_FAIL;
  }
}

HRESULT QORBRepAccessImpl::IsDefinedByDomainName(int& flag) {
  flag = 0;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector());
    if (!selector) return QORSysBftier(0, kDomainName, 0), E_FAIL;
    // A selector names its element by a domain exactly when it is a domain's selector.
    if (selector->IsAKindOf("QORReportDomain")) flag = 1;
    selector.GiveBack();
    return S_OK;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    QORSysBftier(1, kDomainName, 0);
    return E_FAIL;
  }
}

// A failed test reads as no here; a caller that must tell the two apart uses the overload with the
// flag.
bool QORBRepAccessImpl::IsDefinedByDomainName() {
  int flag = 0;
  return SUCCEEDED(IsDefinedByDomainName(flag)) && flag != 0;
}
