// The factory's choice of contract: a dynamic contract holds for a target whose tool is a geometrical set;
// anywhere else it turns into the selecting contract of the target's level.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateFactory.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrHostErrorGuard.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

namespace {

constexpr QORTrail kTrail{"Erreur QORZvrDelegateFactory::GetBestContract"};
constexpr HRESULT kContainerNotLoaded = static_cast<HRESULT>(0x80040A10);
/// The part kind that the B-rep mode container gives a sheet-metal part.
constexpr int kSheetMetalPart = 1;

/// A sheet-metal part shown from its stored B-rep data: its tools are not at hand to compute a dynamic
/// resolution.
bool IsSheetMetalInBRepMode(const QORBaseUnknown_var& target) {
  const QORDocument_var document = DocumentOf(target);
  if (QORZvrSpecLevel::IsEditMode(document.Get())) return false;
  QORIBRepModeCont_var container;
  if (FAILED(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container)) || !container) return false;
  int kind = 0;
  return SUCCEEDED(container->GetPartKind(kind)) && kind == kSheetMetalPart;
}

}  // namespace

HRESULT QORZvrDelegateFactory::GetBestContract(const QORBaseUnknown_var& target, QORIZviContract_var& contract) {
  if (!target) return kTrail.Fail(9101);
  if (!contract) return E_FAIL;
  if (!As<QORIZvrContractPrivate>(contract)) return kTrail.Fail(9103);
  QORZvrSpecLevel level;
  QORListPtrQORBrpObject objects;
  QORReportSelect_var selector;
  Choice choice = Choice::Downgrade;
  const HRESULT judged = QORZvrGuardHostErrors(
      E_FAIL, [&] { return JudgeContract(target, contract, level, objects, selector, choice); },
      [] { kTrail.Leave(9199); });
  selector = nullptr;
  if (FAILED(judged) || choice == Choice::Keep) return judged;
  return Downgrade(contract, level);
}

HRESULT QORZvrDelegateFactory::JudgeContract(const QORBaseUnknown_var& target, const QORIZviContract_var& contract,
                                             QORZvrSpecLevel& level, QORListPtrQORBrpObject& objects,
                                             QORReportSelect_var& selector, Choice& choice) {
  const auto priv = As<QORIZvrContractPrivate>(contract);
  const auto access = As<QORIBRepAccess>(target);
  const auto geometry = As<QORIZviGeometryAccess>(target);
  int accessType = 0;
  if (geometry) geometry->GetAccessType(accessType);
  choice = Choice::Downgrade;

  if (!access && accessType != 2) {
    priv->SetFeatureContract(1);
    QORISpecObject_var feature = As<QORISpecObject>(target);
    // A target that is neither a feature nor a geometry access raises here, as a null handle.
    if (!feature) geometry->GetFeature(feature);
    if (!feature) return kTrail.Fail(9104);
    level.SetSpecLevelFeature(feature);
    int available = 0;
    contract->GetAvailabilityOnFeatures(available);
    if (!available || !QORZvrDelegateFLAGS::ACTIVE_FTR_CONTRACTS()) return S_OK;
  }
  if (!As<QORIZviContractDynamic>(contract)) {
    priv->SetCacheResolutionLevel(level);
    choice = Choice::Keep;
    return S_OK;
  }
  if (!QORZvrDelegateFLAGS::DELEGATE_CONVERGENCE_TWB() && IsSheetMetalInBRepMode(target)) return kContainerNotLoaded;

  if (access) {
    const QORDocument_var document = DocumentOf(target);
    if (!document) return kTrail.Fail(9105);
    if (FAILED(QORZvrSpecLevel::GetBRepAccessAmorces(document.Get(), access, level, objects))) return kTrail.Fail(9106);
    level.InitWithSupportOf(access);
    const auto designated = As<QORIZvrDelegateTarget>(access);
    if (!designated) return kTrail.Fail(9108);
    if (FAILED(designated->GetTargetSelector(selector)) || !selector) return kTrail.Fail(9109);
  } else if (geometry) {
    const auto delegate = As<QORIZvrDelegateObjectPrivate>(target);
    if (!delegate) return kTrail.Fail(9110);
    if (FAILED(delegate->GetSpecLevel(level)) || !level.HasInformation()) return kTrail.Fail(9111);
    if (FAILED(delegate->GetNamingObjects(objects))) return kTrail.Fail(9112);
    if (FAILED(delegate->GetSelector(selector)) || !selector) return kTrail.Fail(9113);
  } else {
    const auto feature = As<QORISpecObject>(target);
    if (!feature) return kTrail.Fail(9114);
    level.SetSpecLevelFeature(feature);
    if (QORZvrSpecLevelFull(level).IsASet() != S_OK) return S_OK;
    priv->SetCacheInitial(level);
  }

  const HRESULT computed = priv->ComputeDataLevel(&level, &objects, selector.Get());
  if (FAILED(computed) || computed == S_FALSE) return S_OK;
  QORZvrSpecLevel tool;
  if (FAILED(priv->GetCacheTool(tool)) || !tool.HasInformation()) return kTrail.Fail(9115);
  if (QORZvrSpecLevelFull(tool).IsAGS() == S_OK) choice = Choice::Keep;
  return S_OK;
}

HRESULT QORZvrDelegateFactory::Downgrade(QORIZviContract_var& contract, const QORZvrSpecLevel& level) {
  QORIZviContract_var selecting;
  if (FAILED(As<QORIZvrContractPrivate>(contract)->TurnToSelecting(selecting)) || !selecting) return kTrail.Fail(9117);
  contract = selecting;
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (!priv) return kTrail.Fail(9118);
  if (FAILED(priv->SetCacheResolutionLevel(level))) return kTrail.Fail(9119);
  return S_OK;
}
