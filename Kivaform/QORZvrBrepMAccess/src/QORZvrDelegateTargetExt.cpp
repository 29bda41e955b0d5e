// The target of a delegate, resolved from a mechanical extended label at the contract's level.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateTargetExt.h"

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

QOR_REGISTER(QORZvrDelegateTargetExt)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORZvrDelegateTarget")
    .Declares("QORZvrDelegateTarget", "")
    .Answers<QORIZvrTargetServices>();

HRESULT QORZvrDelegateTargetExt::GetTargetFromLabel(QORIZviContract_var contract, QORILinkableObject_var& target,
                                                    const QORBaseUnknown_var&, QORReportSelect* selector) {
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return E_FAIL;
  QORZvrSpecLevel resolution;
  priv->GetCacheResolutionLevel(resolution);
  QORZvrViewEnum view = ZvrViewMain;
  priv->GetResolutionView(view);
  QORBrpScope* scope = resolution.GetScopeResultOut(view);
  if (!scope) return E_FAIL;
  QORIBRepAccess_var access;
  const HRESULT resolved = QORZvrGuardHostErrors(E_FAIL, [&] {
    QORListValQORBaseUnknown_var accesses;
    QORMfBRepResolve::ResolveForMechanicalExtendedLabel(selector, scope, 1, MfSelectInitNewForDelegation,
                                                        BRepAccessVersion_CURRENT, accesses, 1);
    if (!accesses.IsEmpty()) access = As<QORIBRepAccess>(accesses[1]);
    return S_OK;
  });
  if (FAILED(resolved) || !access) return E_FAIL;
  QORIZviContract_var formatting = contract;
  if (As<QORIZviContractDynamic>(contract)) {
    if (FAILED(priv->TurnToSelecting(formatting)) || !formatting) return E_FAIL;
  }
  QORBaseUnknown_var formatted;
  const HRESULT done =
      QORZvrDelegateObjectServices::FormatBRepAccess(As<QORILinkableObject>(access), formatting, formatted, 0);
  target = SUCCEEDED(done) ? As<QORILinkableObject>(formatted) : QORILinkableObject_var();
  return target ? S_OK : E_FAIL;
}
