// Turning a delegate into a persistent B-rep feature with its contract.

#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateFeaturize.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {
constexpr QORTrail kTrail{"QORZvrDelegateFeaturize::BuildBrepFtr en echec"};
}  // namespace

QOR_REGISTER(QORZvrDelegateFeaturize)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORZvrDelegateObject")
    .Answers<QORIZviFeaturize>();

HRESULT QORZvrDelegateFeaturize::BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract,
                                              const QORIZviContract_var& contract, QORIMfBRep_var& brepFeature) {
  const QORBaseUnknown_var delegate(Identity());
  const auto linkable = As<QORILinkableObject>(delegate);
  const auto container = linkable ? As<QORIContainer>(linkable->GetContainer()) : QORIContainer_var();
  const auto specContainer = As<QORIContainer>(QORMfBRepUtils::GetSpecContainer(QORBaseUnknown_var(container)));
  if (!brepFtrContract || !contract) return kTrail.Fail(9001);
  const auto builder = As<QORIZvrBrepFtrContractPrivate>(brepFtrContract);
  if (!builder) return kTrail.Fail(9002);
  const auto resolution = As<QORIZviContract>(contract);
  if (!resolution) return kTrail.Fail(9003);
  if (!delegate) return kTrail.Fail(9004);
  HRESULT built = S_OK;
  const HRESULT guarded = QORZvrGuardHostErrors(
      E_FAIL, [&] { return built = builder->BuildBrepFtr(resolution, delegate, specContainer, brepFeature); },
      [] { kTrail.Leave(9006); });
  if (FAILED(built)) return kTrail.Fail(9005, built);
  return FAILED(guarded) ? E_FAIL : S_OK;
}
