// The classic contract: its identifier, the subscription of its features to their resolution tool, and the
// building of a B-rep feature with contract.

#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractClassic.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrClassic.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"

QOR_REGISTER(QORZvrBrepFtrContractClassic)
    .Kind(1)
    .LateType("ZvrBrepFtrContractClassic")
    .Base("QORZvrBrepFtrContract")
    .Component("Kivaform")
    .Answers<QORIDump, QORIZviBrepFtrContract, QORIZviBrepFtrContractClassic, QORIZvrBrepFtrContractPrivate>();

namespace {

constexpr const char* kBRepFtrWithContract = "BRepFtrWithContract";
/// The classic-flag digit counts 10 classic modes.
constexpr std::int32_t kClassicModeUnit = 100000;
// This digit is 1 when the classic flag is 0, so an identifier below 1000000 stands for a flag
// that is set.
constexpr std::int32_t kClassicFlagUnit = 1000000;

using QORMfFamilyErrors::IsFamilyError;

// Gives an empty handle when the key is missing or the attribute has no value; the value is tested
// before it is read. Subscribe turns the empty handle into E_FAIL.
QORISpecObject_var StoredResolutionTool(const QORISpecObject_var& brepFeature) {
  const auto access = As<QORISpecAttrAccess>(brepFeature);
  if (!access) return {};
  const auto key = QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool(access);
  if (!key || !access->TestAttributeValue(key)) return {};
  return access->GetSpecObject(key);
}

/// Makes a feature from the "BRepFtrWithContract" start-up of the container: 0, or the failure's code.
int InstantiateFeature(const QORIContainer_var& container, QORISpecObject_var& made) {
  // Each step has its own code, 9002 to 9004, which BuildBrepFtr reports unchanged. On all three
  // the feature is still empty, so there is nothing to take back.
  const QORISpecObject_var startUp =
      FindStartUp("QORISpecObject", kBRepFtrWithContract, kBRepFtrWithContract, container);
  if (!startUp) return 9002;
  const auto specStartUp = As<QORISpecObject>(startUp);
  if (!specStartUp) return 9003;
  made = specStartUp->Instanciate(QORUnicodeString(), container, 0);
  return made ? 0 : 9004;
}

// Accepts an empty handle, because BuildBrepFtr can also come here after an error raised before
// the feature existed.
void RemoveUnfinished(const QORISpecObject_var& made) {
  if (const auto life = made ? As<LifeCycleObject>(made) : LifeCycleObject_var()) life->remove(0);
}

}  // namespace

QORZvrBrepFtrContractClassic::QORZvrBrepFtrContractClassic() {
  SetContractFeatureType(QORZvrBrepFtrContractValues::ContractFeatureClassic);
}

// Makes the feature react to updates of its resolution tool, which must already be stored in its
// attribute. A tool without events is no failure: there is nothing to subscribe to.
HRESULT QORZvrBrepFtrContractClassic::Subscribe(const QORISpecObject_var& brepFeature) {
  if (!brepFeature) return E_FAIL;
  const QORISpecObject_var tool = StoredResolutionTool(brepFeature);
  if (!tool) return E_FAIL;
  const auto events = As<QORISpecEvents>(tool);
  if (!events) return S_OK;
  const auto priv = As<QORIZvrBrepFtrClassicPrivate>(brepFeature);
  auto* feature = priv ? dynamic_cast<QORMfBrepFtr*>(priv.Get()) : nullptr;
  if (!feature) return E_FAIL;
  feature->AddSubscription(events.Get(), events->GetUpdateEventName(), &QORMfBrepFtrClassic::OnResolutionToolUpdate);
  return S_OK;
}

// Places mode and flag above the base number. With base 12, mode 3 and flag 0 the result is 12 +
// 13 * 100000 = 1300012. The mode must stay in 0 to 9, or it runs into the flag digit.
HRESULT QORZvrBrepFtrContractClassic::GetIdentifier(std::int32_t& identifier) {
  identifier = BaseIdentifier() + (classicMode_ + (classicFlag_ == 0 ? 10 : 0)) * kClassicModeUnit;
  return S_OK;
}

// Reads back mode and flag only; the settings in the lower five digits keep their values. For
// 1300012, 13 % 10 gives mode 3 and 1300012 / 1000000 = 1 gives flag 0. A nonzero flag comes back
// as 1, and a negative identifier changes nothing.
HRESULT QORZvrBrepFtrContractClassic::SetIdentifier(std::int32_t& identifier) {
  if (identifier < 0) return S_OK;
  classicMode_ = (identifier / kClassicModeUnit) % 10;
  classicFlag_ = identifier / kClassicFlagUnit == 1 ? 0 : 1;
  return S_OK;
}

HRESULT QORZvrBrepFtrContractClassic::SetClassicMode(std::int32_t mode) {
  classicMode_ = mode;
  return S_OK;
}

HRESULT QORZvrBrepFtrContractClassic::GetClassicMode(std::int32_t& mode) {
  mode = classicMode_;
  return S_OK;
}

HRESULT QORZvrBrepFtrContractClassic::SetClassicFlag(std::int32_t flag) {
  classicFlag_ = flag;
  return S_OK;
}

HRESULT QORZvrBrepFtrContractClassic::GetClassicFlag(std::int32_t& flag) {
  flag = classicFlag_;
  return S_OK;
}

// Creates the feature, initialises it with this contract, the resolution contract and the target,
// and updates it once. The output stays empty on every failure, because it is cleared first and
// set only after the update.
HRESULT QORZvrBrepFtrContractClassic::BuildBrepFtr(const QORIZviContract_var& contract,
                                                   const QORBaseUnknown_var& target, const QORIContainer_var& container,
                                                   QORIMfBRep_var& brepFeature) {
  constexpr QORTrail trail{"QORBRepAccessRootImpl::BuildBrepFtr en echec"};
  brepFeature = QORIMfBRep_var();
  if (!contract || !target || !container) return trail.Fail(9001);
  QORISpecObject_var made;
  // A feature made here that does not come out whole is taken out of the container again: nobody else
  // points at it, and it would stay in the part unreachable.
  const auto discard = [&](int code, HRESULT status) {
    brepFeature = QORIMfBRep_var();
    RemoveUnfinished(made);
    return trail.Fail(code, status);
  };
  try {
    // Fails directly without discard, as no feature has been made at this point.
    if (const int failure = InstantiateFeature(container, made)) return trail.Fail(failure);
    const auto feature = As<QORIMfBRep>(made);
    if (!feature) return discard(9005, E_FAIL);
    const auto priv = As<QORIMfBRepPriv>(made);
    if (!priv) return discard(9006, E_FAIL);
    const auto self = As<QORIZviBrepFtrContract>(static_cast<QORIZviBrepFtrContract*>(this));
    if (!self) return discard(90061, E_FAIL);

    QORBaseUnknown_var resolution = contract;
    // A negative answer is a failure and is passed on as the status; zero and positive answers
    // continue to the update.
    const HRESULT initialised = priv->InitBrepFtr(self, resolution, target);
    if (initialised < 0) return discard(9007, initialised);

    // The feature is made only once its first update went through: an update that failed, or threw,
    // answers a failure whatever the initialisation answered.
    const auto spec = As<QORISpecObject>(feature);
    if (!spec) return discard(9008, E_FAIL);
    spec->Update(QORBaseUnknown_var());
    brepFeature = feature;
    // The answer 1 of the initialisation is kept for the caller; any other that is not negative
    // becomes 0.
    return initialised == 1 ? 1 : 0;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    // Reached with the error already flushed, so the caller learns of it through code 9009 and
    // E_FAIL, and the feature is removed if it had been made.
    return discard(9009, E_FAIL);
  }
}
