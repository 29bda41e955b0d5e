// The building of a B-rep feature's delegate: its selector resolved at the level its contract caches, and the
// first access found asked for the delegate.

#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrDelegateServices.h"

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

constexpr QORTrail kTrail{"QORZvrBrepFtrDelegateServices::BuildDelegate en echec"};
/// The view of a result-out scope that a delegate's resolution level is read in.
constexpr int kMainView = 1;

/// The featurize modes the contract resolves with, for the accesses: the dynamic support is the delegate's
/// business, not theirs.
HRESULT AccessModesOf(QORIZvrContractPrivate& contract, std::uint32_t& modes) {
  modes = 0;
  QORMfBRepAccessElementType type = MfUndeterminedElement;
  if (FAILED(contract.GetBRepAccessModes(modes, type))) return E_FAIL;
  if ((modes & MfDynamicFeatureSupport) == MfDynamicFeatureSupport) modes &= ~MfDynamicFeatureSupport;
  return S_OK;
}

/// The access objects of the feature's element at the contract's resolution level, made for the contract.
HRESULT ResolveAtResolutionLevel(QORIZvrContractPrivate& contract, QORReportSelect* selector,
                                 QORListValQORBaseUnknown_var& accesses) {
  QORZvrSpecLevel level;
  if (FAILED(contract.GetCacheResolutionLevel(level))) return kTrail.Fail(9102);
  QORBrpScope* scope = level.GetScopeResultOut(kMainView);
  if (!scope) return kTrail.Fail(9103);
  if (!selector) return kTrail.Fail(9104);
  QORMfBRepResolve::ResolveBRep(selector, scope, 0, MfSelectInitReuse, BRepAccessVersion_UNKNOWN, accesses);
  const int kernelLevel = GetTNQRZLLevel();
  std::uint32_t modes = 0;
  if (FAILED(AccessModesOf(contract, modes))) return kTrail.Fail(9105);
  // The contract's modes no longer carry a view: the view is the one the contract resolves in.
  QORZvrViewEnum view = ZvrViewNone;
  contract.GetResolutionView(view);
  QORMfBRepUtils::InitializeBReps(modes, view, kernelLevel, 0, accesses);
  return S_OK;
}

}  // namespace

HRESULT QORZvrBrepFtrDelegateServices::BuildDelegate(const QORBaseUnknown_var& feature,
                                                     const QORIZviContract_var& contract,
                                                     QORIZviDelegateObject_var& delegate) {
  delegate = nullptr;
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!feature || !contract || !priv) return kTrail.Fail(9101);
  try {
    // The label's own selector, or none: the resolution services' reading raises for a feature without one.
    const QORReportSelect_var selector = QORReportSelect::GetSelect(As<QORISpecObject>(feature));
    QORListValQORBaseUnknown_var accesses;
    if (FAILED(ResolveAtResolutionLevel(*priv, selector.Get(), accesses))) return E_FAIL;
    if (accesses.IsEmpty()) return kTrail.Fail(9106);
    const auto builder = As<QORIZviDelegateBuilder>(accesses[1]);
    if (!builder) return kTrail.Fail(9107);
    if (FAILED(builder->CreateDelegate(contract, delegate)) || !delegate) {
      delegate = nullptr;
      return kTrail.Fail(9108);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    delegate = nullptr;
    return kTrail.Fail(9199);
  }
}
