// The classic contract B-rep feature's definition: its six attributes and their accessors, the rebuilding of
// its contracts and delegate from them, its creation from a target and the change of its target.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtrClassic.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrDelegateServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Treats the attributes as the lasting definition, and the contracts and delegate_ as derived
// state that is rebuilt on demand. EnsureDelegate starts the rebuild: identifiers give the
// contracts, stored features fill the resolution contract's caches, and the label with that
// contract gives the delegate. InitBrepFtr runs the other way, from a target's delegate to the
// attributes, and Modify repeats it for a new target after dropping the contracts and the
// delegate. The stored resolution and initial features are read in the view of the resolution
// contract, so that contract has to be set before they are read.
QOR_REGISTER(QORMfBrepFtrClassic)
    .Kind(2)
    .Base("QORMfGeom")
    .Extends("BRepFtrWithContract")
    .Component("Kivaform")
    .Answers<QORIDump, QORIMechanicalFeature, QORIMfBRep, QORIMfBRepPriv, QORIMfGeom, QORIZviDelegateAccess,
             QORIZviDelegateDispatcher, QORIZviDelegateListener, QORIZviGeometryAccess, QORIZviMechanicalFeature,
             QORIZvrBrepFtrClassicPrivate, QORIMove, QORISpecObject, LifeCycleObject>();

namespace {

using KeyOf = QORISpecAttrKey_var (*)(const QORISpecAttrAccess_var&);

/// The master type of a procedural master whose result-out a stored feature may be.
constexpr int kProceduralMaster = 0;

using QORMfFamilyErrors::IsFamilyError;

}  // namespace

QORMfBrepFtrClassic::QORMfBrepFtrClassic() = default;

// A null feature and a view without a name both give null, so the result does not tell them apart.
// ReadCachedLevels tests the resolution level's feature beforehand for that reason and gives each
// case its own code.
QORISpecObject_var QORMfBrepFtrClassic::ResultOutInView(const QORISpecObject_var& feature, QORZvrViewEnum view) {
  if (!feature) return {};
  QORUnicodeString name;
  if (FAILED(QORZvlGNServices::GetNameView(view, name))) return {};
  return As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(feature, name, 0));
}

QORMfBrepFtrClassic::~QORMfBrepFtrClassic() {
  pendingListeners_.reset();
  delegate_ = QORIZviGeometryAccess_var();
}

void QORMfBrepFtrClassic::remove(int mode) {
  delegate_ = QORIZviGeometryAccess_var();
  QORMfBrepFtr::remove(mode);
}

int QORMfBrepFtrClassic::SetImplementationValue(QORListValQORBaseUnknown_var*) { return 0; }

// ---- Attribute accessors ----------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::GetInteger(KeyOf key, int& value) {
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var attribute = key(access);
  // An unvalued attribute is a failure here, unlike in GetRawFeature, and value is left untouched,
  // so a missing identifier cannot pass for 0.
  if (!attribute || !access->TestAttributeValue(attribute)) return E_FAIL;
  value = static_cast<int>(access->GetInteger(attribute));
  return S_OK;
}

HRESULT QORMfBrepFtrClassic::SetInteger(KeyOf key, int value) {
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return E_FAIL;
  return access->SetInteger(key(access), value);
}

// An unvalued attribute gives S_OK with a null feature, while a valued one that yields no feature
// is a failure. A caller that needs the feature has to test the pointer as well as the result.
HRESULT QORMfBrepFtrClassic::GetRawFeature(KeyOf key, QORISpecObject_var& feature) {
  feature = QORISpecObject_var();
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var attribute = key(access);
  if (!attribute || !access->TestAttributeValue(attribute)) return S_OK;
  feature = access->GetSpecObject(attribute);
  return feature ? S_OK : E_FAIL;
}

HRESULT QORMfBrepFtrClassic::SetRawFeature(KeyOf key, const QORBaseUnknown_var& feature) {
  const auto access = As<QORISpecAttrAccess>(this);
  if (!access) return E_FAIL;
  // An object that is not a QORISpecObject is treated like no feature and so clears the attribute.
  const auto spec = feature ? As<QORISpecObject>(feature) : QORISpecObject_var();
  // No feature leaves the attribute unvalued: a valued null would read back as a failure.
  if (!spec) return access->UnsetAttributeValue(key(access));
  return access->SetSpecObject(key(access), spec.Get());
}

HRESULT QORMfBrepFtrClassic::GetContractFeatureInfo(int& identifier) {
  return GetInteger(&QORKeySetKivo::GetKeyBRepFtrWithContractContractFeatureInfo, identifier);
}

HRESULT QORMfBrepFtrClassic::GetContractResolutionInfo(int& identifier) {
  return GetInteger(&QORKeySetKivo::GetKeyBRepFtrWithContractContractResolutionInfo, identifier);
}

HRESULT QORMfBrepFtrClassic::SetContractFeatureInfo(int identifier) {
  return SetInteger(&QORKeySetKivo::GetKeyBRepFtrWithContractContractFeatureInfo, identifier);
}

HRESULT QORMfBrepFtrClassic::SetContractResolutionInfo(int identifier) {
  return SetInteger(&QORKeySetKivo::GetKeyBRepFtrWithContractContractResolutionInfo, identifier);
}

// Stricter than GetRawFeature: a missing label is a failure, because BuildBrepFtrFromSpec has
// nothing to build the delegate from without it.
HRESULT QORMfBrepFtrClassic::GetLabel(QORISpecObject_var& label) {
  const HRESULT read = GetRawFeature(&QORKeySetKivo::GetKeyBRepFtrWithContractLabel, label);
  return SUCCEEDED(read) && label ? S_OK : E_FAIL;
}

HRESULT QORMfBrepFtrClassic::SetLabel(QORBaseUnknown_var label) {
  return SetRawFeature(&QORKeySetKivo::GetKeyBRepFtrWithContractLabel, label);
}

HRESULT QORMfBrepFtrClassic::GetResolutionTool(QORISpecObject_var& tool) {
  return GetRawFeature(&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool, tool);
}

HRESULT QORMfBrepFtrClassic::SetResolutionTool(QORBaseUnknown_var tool) {
  return SetRawFeature(&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionTool, tool);
}

// The last number is the base from which SetMasterSubstitute counts its codes: 91300 + 2 = 91302
// says that storing the feature as given has failed.
HRESULT QORMfBrepFtrClassic::SetInitialFeature(QORBaseUnknown_var feature) {
  return SetMasterSubstitute(&QORKeySetKivo::GetKeyBRepFtrWithContractInitialFeature,
                             "QORMfBrepFtrClassic::SetInitialFeature en echec", 91300, feature);
}

HRESULT QORMfBrepFtrClassic::SetResolutionFeature(QORBaseUnknown_var feature) {
  return SetMasterSubstitute(&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature,
                             "QORMfBrepFtrClassic::SetResolutionFeature en echec", 91100, feature);
}

// When the feature is the result-out of its procedural master, the master is stored in its place,
// and GetFeatureInView derives the result-out again on reading. Other features are stored as
// given, and a null one leaves the attribute unvalued.
HRESULT QORMfBrepFtrClassic::SetMasterSubstitute(KeyOf key, const char* text, int base,
                                                 const QORBaseUnknown_var& feature) {
  const QORTrail trail{text};
  try {
    if (!As<QORISpecAttrAccess>(this)) return trail.Fail(base + 1);
    const auto spec = feature ? As<QORISpecObject>(feature) : QORISpecObject_var();
    const QORISpecObject_var master =
        spec ? QORMfProceduralServices::GetMasterFeature(spec, kProceduralMaster) : QORISpecObject_var();
    // A feature that is its own master goes to the plain store below. The last condition keeps out
    // a feature that has this master but is not its result-out; with the master stored instead, it
    // could read back as a different feature.
    if (master && master != spec && QORMfProceduralServices::GetFeatResultOut(master, 0) == spec) {
      if (FAILED(SetRawFeature(key, master))) return trail.Fail(base + 3);
      return S_OK;
    }
    if (FAILED(SetRawFeature(key, feature))) return trail.Fail(base + 2);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // A family error becomes the code base + 99, such as 91199 for the resolution feature, which
    // stays below the 91200 where the codes of its getter begin. Other exceptions go on to the
    // caller.
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(base + 99);
  }
}

HRESULT QORMfBrepFtrClassic::GetInitialFeature(QORISpecObject_var& feature) {
  return GetFeatureInView(&QORKeySetKivo::GetKeyBRepFtrWithContractInitialFeature,
                          "QORMfBrepFtrClassic::GetInitialFeature en echec", 91400, feature);
}

HRESULT QORMfBrepFtrClassic::GetStoredResolutionFeature(QORISpecObject_var& feature) {
  return GetFeatureInView(&QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature,
                          "QORMfBrepFtrClassic::GetResolutionFeature en echec", 91200, feature);
}

// Reads the raw feature, asks the resolution contract for its view and returns the feature's
// result-out in that view. The returned feature can therefore be another object than the one in
// the attribute.
HRESULT QORMfBrepFtrClassic::GetFeatureInView(KeyOf key, const char* text, int base, QORISpecObject_var& feature) {
  const QORTrail trail{text};
  feature = QORISpecObject_var();
  try {
    QORISpecObject_var stored;
    if (const HRESULT read = GetRawFeature(key, stored); FAILED(read)) return trail.Fail(base + 1, read);
    QORIZviContract_var contract;
    QORMfBrepFtr::GetResolutionContract(contract);
    // Without a contract there is no view to read in, so the answer is S_OK with a null feature
    // even when the attribute holds one.
    if (!contract) return S_OK;
    const auto priv = As<QORIZvrContractPrivate>(contract);
    if (!priv) return trail.Fail(base + 2);
    QORZvrViewEnum view = ZvrViewNone;
    if (const HRESULT viewed = priv->GetResolutionView(view); FAILED(viewed)) return trail.Fail(base + 3, viewed);
    feature = ResultOutInView(stored, view);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    feature = QORISpecObject_var();
    return trail.Fail(base + 99);
  }
}

// ---- Contracts, delegate and flag -------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::GetBrepFtrContract(QORIZviBrepFtrContract_var& contract) {
  return QORMfBrepFtr::GetBrepFtrContract(contract);
}

HRESULT QORMfBrepFtrClassic::SetBrepFtrContract(QORBaseUnknown_var contract) {
  // Here and in SetResolutionContract, an object of the wrong kind is passed on as a null
  // contract.
  return QORMfBrepFtr::SetBrepFtrContract(contract ? As<QORIZviBrepFtrContract>(contract)
                                                   : QORIZviBrepFtrContract_var());
}

HRESULT QORMfBrepFtrClassic::GetResolutionContract(QORIZviContract_var& contract) {
  return QORMfBrepFtr::GetResolutionContract(contract);
}

HRESULT QORMfBrepFtrClassic::SetResolutionContract(QORBaseUnknown_var contract) {
  return QORMfBrepFtr::SetResolutionContract(contract ? As<QORIZviContract>(contract) : QORIZviContract_var());
}

// The attributes are not touched, so the next EnsureDelegate can build both contracts and the
// delegate again from them.
HRESULT QORMfBrepFtrClassic::ResetContractsAndDelegate() {
  ResetContracts();
  delegate_ = QORIZviGeometryAccess_var();
  return S_OK;
}

// The selector is held by way of the delegate, so letting the delegate go is enough; the next use
// builds a new one.
void QORMfBrepFtrClassic::ReleaseSelectorCache() { delegate_ = QORIZviGeometryAccess_var(); }

// Can rebuild the contracts and the delegate as a side effect when delegate_ is null. The callers
// test the pointer as well as the result.
HRESULT QORMfBrepFtrClassic::GetDelegate(QORIZviGeometryAccess_var& delegate) {
  delegate = QORIZviGeometryAccess_var();
  if (const HRESULT ensured = EnsureDelegate(); FAILED(ensured)) return ensured;
  delegate = delegate_;
  return S_OK;
}

// Sets the pointer and no more: unlike AdoptDelegate, it neither takes over the delegate's
// contract nor registers this feature as its listener. An object without geometry access clears
// the delegate.
HRESULT QORMfBrepFtrClassic::SetDelegate(QORBaseUnknown_var delegate) {
  delegate_ = delegate ? As<QORIZviGeometryAccess>(delegate) : QORIZviGeometryAccess_var();
  return S_OK;
}

// A delegate that is already there is returned without being compared with the attributes. After a
// change of attributes it has to be refreshed or dropped to follow them, as
// RefreshDelegateOnChange and ResetContractsAndDelegate do.
HRESULT QORMfBrepFtrClassic::EnsureDelegate() { return delegate_ ? S_OK : BuildBrepFtrFromSpec(); }

HRESULT QORMfBrepFtrClassic::GetNotifyFlag(std::uint8_t& flag) {
  flag = notifyPending_;
  return S_OK;
}

// Build acts on the value 1 only and sets the flag back to 0.
HRESULT QORMfBrepFtrClassic::SetNotifyFlag(std::uint8_t flag) {
  notifyPending_ = flag;
  return S_OK;
}

HRESULT QORMfBrepFtrClassic::SetContractLabel(QORBaseUnknown_var label) {
  if (!As<QORISpecAttrAccess>(this)) return E_FAIL;
  return SetLabel(label);
}

HRESULT QORMfBrepFtrClassic::SetContract(QORIZviContract_var contract) {
  QORMfBrepFtr::SetResolutionContract(contract);
  return S_OK;
}

// The contracts come back from different sources: the feature contract from its stored identifier,
// the resolution contract from the delegate. No delegate is built for this, so without one the
// resolution contract stays as ResetContracts left it. A step that cannot be done is passed over,
// and the answer is still S_OK.
HRESULT QORMfBrepFtrClassic::ResetContract() {
  ResetContracts();
  int identifier = 0;
  QORIZviBrepFtrContract_var featureContract;
  if (SUCCEEDED(GetContractFeatureInfo(identifier)) &&
      SUCCEEDED(QORZvrBrepFtrContractServices::GetContractFromIdentifier(identifier, featureContract)))
    QORMfBrepFtr::SetBrepFtrContract(featureContract);
  QORIZviContract_var contract;
  if (const auto delegateAccess = delegate_ ? As<QORIZviDelegateAccess>(delegate_) : QORIZviDelegateAccess_var())
    if (SUCCEEDED(delegateAccess->GetContract(contract))) QORMfBrepFtr::SetResolutionContract(contract);
  return S_OK;
}

// The request waits for the next Build, where ConsumeDelegateRefreshRequest acts on the value 1
// only.
HRESULT QORMfBrepFtrClassic::SetDelegateRefreshRequest(std::uint8_t flag) {
  delegateRefreshRequest_ = flag;
  return S_OK;
}

// ---- Rebuilding from the definition -----------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::BuildBrepFtrContractFromSpec() {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::BuildBrepFtrContractFromSpec en echec"};
  try {
    QORZvrSpecLevel level;
    // The old contracts go first, so a rebuild that stops halfway does not leave an old contract
    // beside a new one.
    ResetContracts();

    int identifier = 0;
    if (const HRESULT read = GetContractFeatureInfo(identifier); FAILED(read)) return trail.Fail(9201, read);
    QORIZviBrepFtrContract_var featureContract;
    std::int32_t featureIdentifier = identifier;
    if (FAILED(QORZvrBrepFtrContractServices::GetContractFromIdentifier(featureIdentifier, featureContract)) ||
        !featureContract)
      return trail.Fail(9202);
    if (const HRESULT kept = QORMfBrepFtr::SetBrepFtrContract(featureContract); FAILED(kept))
      return trail.Fail(9203, kept);

    if (const HRESULT read = GetContractResolutionInfo(identifier); FAILED(read)) return trail.Fail(9204, read);
    QORIZviContract_var contract;
    if (FAILED(QORZvrContractServices::GetContractFromIdentifier(identifier, contract)) || !contract)
      return trail.Fail(9205);
    const auto priv = As<QORIZvrContractPrivate>(contract);
    if (!priv) return trail.Fail(9206);
    // Runs before the caches are set from the attributes, so that the stored levels have the last
    // word.
    priv->ComputeDataLevel(nullptr, nullptr, nullptr);
    // Has to come before the stored features are read: GetFeatureInView takes its view from this
    // contract and would return null features without it.
    if (const HRESULT kept = QORMfBrepFtr::SetResolutionContract(contract); FAILED(kept))
      return trail.Fail(92061, kept);

    QORISpecObject_var feature;
    if (const HRESULT read = GetResolutionTool(feature); FAILED(read)) return trail.Fail(9207, read);
    // A feature without a tool leaves the tool cache as computed; the initial feature below is
    // handled in the same way.
    if (feature) {
      if (const HRESULT set = level.SetSpecLevelFeature(feature); FAILED(set)) return trail.Fail(9208, set);
      if (const HRESULT cached = priv->SetCacheTool(level); FAILED(cached)) return trail.Fail(9209, cached);
    }
    if (const HRESULT read = GetStoredResolutionFeature(feature); FAILED(read)) return trail.Fail(9210, read);
    // There is no null test here, unlike for the tool and the initial feature: a null resolution
    // feature is handed on, and the result of SetSpecLevelFeature decides.
    if (const HRESULT set = level.SetSpecLevelFeature(feature); FAILED(set)) return trail.Fail(9211, set);
    if (const HRESULT cached = priv->SetCacheResolutionLevel(level); FAILED(cached)) return trail.Fail(9212, cached);
    if (const HRESULT read = GetInitialFeature(feature); FAILED(read)) return trail.Fail(9213, read);
    if (feature) {
      if (const HRESULT set = level.SetSpecLevelFeature(feature); FAILED(set)) return trail.Fail(9214, set);
      if (const HRESULT cached = priv->SetCacheInitial(level); FAILED(cached)) return trail.Fail(9215, cached);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9299);
  }
}

// Rebuilds the contracts, builds the delegate from the label and the resolution contract, then
// adopts it. The subscriptions are renewed on success and failure alike, because what
// SubscribeToContract does depends on whether there is a delegate.
HRESULT QORMfBrepFtrClassic::BuildBrepFtrFromSpec() {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::BuildBrepFtrFromSpec en echec"};
  HRESULT answer = S_OK;
  try {
    int failure = 0;
    // The lambda lets a failing step return at once while the cleanup after the try block still
    // runs.
    answer = [&]() -> HRESULT {
      if (const HRESULT built = BuildBrepFtrContractFromSpec(); FAILED(built)) return trail.Fail(9201, built);
      QORIZviContract_var contract;
      QORMfBrepFtr::GetResolutionContract(contract);
      if (!contract) return trail.Fail(9202);
      QORISpecObject_var label;
      if (FAILED(GetLabel(label)) || !label) return trail.Fail(9203);
      QORIZviDelegateObject_var delegate;
      if (FAILED(QORZvrBrepFtrDelegateServices::BuildDelegate(label, contract, delegate)) || !delegate)
        return trail.Fail(9204);
      const auto access = As<QORIZviGeometryAccess>(delegate);
      if (!access) return trail.Fail(9205);
      // Set before the adoption because AdoptDelegate works on delegate_. If the adoption fails,
      // the pointer is cleared again below.
      delegate_ = access;
      const HRESULT adopted = AdoptDelegate(failure);
      if (failure != 0) return trail.Fail(failure, FAILED(adopted) ? adopted : S_OK);
      return adopted;
    }();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) {
      // Rethrowing skips the cleanup after the try block, so the same two steps are done here
      // first.
      delegate_ = QORIZviGeometryAccess_var();
      RefreshSubscriptions();
      thrown.Rethrow();
    }
    thrown.Flush();
    answer = trail.Fail(9299);
  }
  // A failed rebuild leaves no delegate, so that the next use builds it again and hands the listeners that
  // still wait over to it.
  if (FAILED(answer)) delegate_ = QORIZviGeometryAccess_var();
  RefreshSubscriptions();
  return answer;
}

HRESULT QORMfBrepFtrClassic::AdoptDelegate(int& failure) {
  const auto delegateAccess = As<QORIZviDelegateAccess>(delegate_);
  if (!delegateAccess) {
    // A delegate that cannot say its contract is kept as it is: no listener goes to it.
    failure = 9207;
    return S_OK;
  }
  QORIZviContract_var contract;
  if (FAILED(delegateAccess->GetContract(contract)) || !contract) {
    failure = 9208;
    return E_FAIL;
  }
  // The contract the delegate reports replaces the one set from the identifier, so that the
  // feature and its delegate work with the same one.
  if (const HRESULT kept = QORMfBrepFtr::SetResolutionContract(contract); FAILED(kept)) {
    failure = 9209;
    return kept;
  }
  const auto dispatcher = As<QORIZviDelegateDispatcher>(delegate_);
  if (!dispatcher) {
    failure = 9210;
    return E_FAIL;
  }
  const auto self = As<QORIZviDelegateListener>(this);
  if (!self) {
    failure = 9211;
    return E_FAIL;
  }
  if (const HRESULT handed = HandOverPendingListeners(*dispatcher); FAILED(handed)) {
    failure = 9212;
    return handed;
  }
  // The feature registers itself last, once the waiting listeners have been handed over without a
  // failure.
  dispatcher->AddDelegateListener(self);
  return S_OK;
}

// The list is dropped only after every listener was added. If one fails, the whole list stays, and
// the next rebuild hands it to a new delegate from the start.
HRESULT QORMfBrepFtrClassic::HandOverPendingListeners(QORIZviDelegateDispatcher& dispatcher) {
  if (!pendingListeners_) return S_OK;
  for (const QORBaseUnknown_var& listener : *pendingListeners_)
    if (const HRESULT added = dispatcher.AddDelegateListener(listener); FAILED(added)) return added;
  pendingListeners_.reset();
  return S_OK;
}

HRESULT QORMfBrepFtrClassic::BuildBrepFtrContractFromSpecAndModifyDelegate() {
  constexpr QORTrail trail{"QORMfBrepFtrClassic::BuildBrepFtrContractFromSpecAndModifyDelegate en echec"};
  // Declared outside the lambda so that the selector, which SetSelector gets as a plain pointer,
  // is held until the call is over.
  QORReportSelect_var selector;
  HRESULT answer = S_OK;
  try {
    answer = [&]() -> HRESULT {
      if (const HRESULT built = BuildBrepFtrContractFromSpec(); FAILED(built)) return trail.Fail(9201, built);
      QORIZviContract_var contract;
      QORMfBrepFtr::GetResolutionContract(contract);
      if (!contract) return trail.Fail(9202);
      QORISpecObject_var label;
      if (FAILED(GetLabel(label))) return trail.Fail(9203);
      selector = QORMfBRepResolve::GetSelector(label);
      if (!selector) return trail.Fail(9204);
      QORIZviGeometryAccess_var delegate;
      // Works on the existing delegate, which gets the rebuilt contract and a selector found from
      // the label. If there is none yet, this call builds one through BuildBrepFtrFromSpec.
      if (FAILED(GetDelegate(delegate)) || !delegate) return trail.Fail(9205);
      const auto priv = As<QORIZvrDelegateObjectPrivate>(delegate);
      if (!priv) return trail.Fail(9206);
      priv->SetContract(contract);
      return priv->SetSelector(selector.Get());
    }();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) {
      RefreshSubscriptions();
      thrown.Rethrow();
    }
    thrown.Flush();
    answer = trail.Fail(9299);
  }
  selector = QORReportSelect_var();
  RefreshSubscriptions();
  return SUCCEEDED(answer) ? S_OK : answer;
}

// ---- Creation and change ----------------------------------------------------------------------------------

HRESULT QORMfBrepFtrClassic::InitBrepFtr(const QORBaseUnknown_var& featureContract,
                                         QORBaseUnknown_var& resolutionContract, const QORBaseUnknown_var& target) {
  constexpr QORTrail trail{"QORBRepAccessRootImpl::InitBrepFtr en echec"};
  const auto targetAccess = target ? As<QORIZviDelegateAccess>(target) : QORIZviDelegateAccess_var();
  const auto targetBRep = target ? As<QORIBRepAccess>(target) : QORIBRepAccess_var();
  // Two kinds of target are accepted. A B-rep access needs a resolution contract, for which its
  // delegate is then made; a delegate access brings its own contract, so resolutionContract may be
  // null.
  if (!featureContract || (targetBRep && !resolutionContract) || (!targetBRep && !targetAccess))
    return trail.Fail(9101);
  try {
    if (FAILED(SetBrepFtrContract(featureContract))) return trail.Fail(9102);
    const auto priv = As<QORIZvrBrepFtrContractPrivate>(featureContract);
    if (!priv) return trail.Fail(9103);
    std::int32_t identifier = 0;
    if (FAILED(priv->GetIdentifier(identifier))) return trail.Fail(9104);
    // The identifier is what lasts in the definition: BuildBrepFtrContractFromSpec finds the
    // feature contract again by it.
    if (FAILED(SetContractFeatureInfo(identifier))) return trail.Fail(9105);
    int failure = 0;
    bool madeStatic = false;
    const HRESULT initialised = InitFromTarget(target, resolutionContract, failure, madeStatic);
    if (failure != 0) return trail.Fail(failure, FAILED(initialised) ? initialised : E_FAIL);
    // 1 is a success code too, so Modify, which tests with FAILED, goes on. It tells the caller
    // that a dynamic contract was given but the delegate works with one that is not.
    return madeStatic ? 1 : S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9126);
  }
}

// delegate_ and the contract are set first because the label and the levels are read from them.
// resolutionContract is both input and output: it comes back as the delegate's own contract.
HRESULT QORMfBrepFtrClassic::InitFromTarget(const QORBaseUnknown_var& target, QORBaseUnknown_var& resolutionContract,
                                            int& failure, bool& madeStatic) {
  const auto fail = [&](int code) {
    failure = code;
    return E_FAIL;
  };
  QORIZviDelegateAccess_var delegateAccess;
  QORIZviGeometryAccess_var geometry;
  bool dynamicGiven = false;
  if (const int code = DelegateOfTarget(target, resolutionContract, delegateAccess, geometry, dynamicGiven))
    return fail(code);
  QORIZviContract_var contract;
  if (FAILED(delegateAccess->GetContract(contract))) return fail(9108);
  resolutionContract = contract;
  // For a target that is itself a delegate, dynamicGiven stays false, and so does madeStatic,
  // whatever its contract is.
  madeStatic = dynamicGiven && !As<QORIZviContractDynamic>(contract);

  delegate_ = geometry;
  if (const int code = StoreResolutionContract(contract, resolutionContract)) return fail(code);
  if (const int code = StoreDelegateLabel()) return fail(code);
  // The cast needs no test: StoreResolutionContract has already failed with 9108 for a null
  // contract or one without the private interface.
  As<QORIZvrContractPrivate>(contract)->ComputeDataLevel(nullptr, nullptr, nullptr);
  QORZvrSpecLevel level;
  if (const HRESULT stored = StoreCachedLevels(level, failure); FAILED(stored)) return stored;

  QORMfAlgoConfigServices::CreateConfigurationData(Spec());
  if (FAILED(ResolveBrepFtr())) return fail(9123);
  // Comes after the resolution, so that a target that cannot be resolved does not get this feature
  // as a listener.
  if (const int code = ListenToDelegate()) return fail(code);
  RefreshSubscriptions();
  return S_OK;
}

// Answers 0 or a failure code. The B-rep access is tried first, so a target that answers both
// interfaces gets a new delegate made and is not used as the delegate itself.
int QORMfBrepFtrClassic::DelegateOfTarget(const QORBaseUnknown_var& target,
                                          const QORBaseUnknown_var& resolutionContract,
                                          QORIZviDelegateAccess_var& delegateAccess,
                                          QORIZviGeometryAccess_var& geometry, bool& dynamicGiven) {
  if (const auto access = As<QORIBRepAccess>(target)) {
    // A B-rep access has its delegate made for the resolution contract.
    const auto builder = As<QORIZviDelegateBuilder>(access);
    if (!builder) return 9106;
    dynamicGiven = static_cast<bool>(As<QORIZviContractDynamic>(resolutionContract));
    QORIZviDelegateObject_var made;
    if (FAILED(builder->CreateDelegate(As<QORIZviContract>(resolutionContract), made)) || !made) return 9107;
    geometry = As<QORIZviGeometryAccess>(made);
    delegateAccess = geometry ? As<QORIZviDelegateAccess>(geometry) : QORIZviDelegateAccess_var();
  } else {
    delegateAccess = As<QORIZviDelegateAccess>(target);
    geometry = As<QORIZviGeometryAccess>(target);
  }
  // Both are needed: the first gives the contract, the second becomes delegate_.
  return delegateAccess && geometry ? 0 : 9109;
}

// Sets the contract on the feature and stores its identifier, by which a later rebuild finds it
// again.
int QORMfBrepFtrClassic::StoreResolutionContract(const QORIZviContract_var& contract,
                                                 const QORBaseUnknown_var& resolutionContract) {
  if (FAILED(SetResolutionContract(resolutionContract))) return 9111;
  if (!contract || !As<QORIZvrContractPrivate>(contract)) return 9108;
  int identifier = 0;
  if (FAILED(QORZvrContractServices::GetIdentifierOfContract(contract, identifier))) return 9112;
  return FAILED(SetContractResolutionInfo(identifier)) ? 9113 : 0;
}

// The label comes from the delegate and not from the target, so it is in the form from which
// BuildDelegate can make a delegate again.
int QORMfBrepFtrClassic::StoreDelegateLabel() {
  const auto delegatePriv = As<QORIZvrDelegateObjectPrivate>(delegate_);
  if (!delegatePriv) return 9114;
  QORISpecObject_var label;
  if (FAILED(delegatePriv->GetLabel(label)) || !label) return 9115;
  SetLabel(label);
  return 0;
}

// The same registration as at the end of AdoptDelegate, needed here because a delegate taken from
// a target does not pass through that method.
int QORMfBrepFtrClassic::ListenToDelegate() {
  const auto dispatcher = As<QORIZviDelegateDispatcher>(delegate_);
  if (!dispatcher) return 9124;
  const auto self = As<QORIZviDelegateListener>(this);
  if (!self) return 9125;
  dispatcher->AddDelegateListener(self);
  return 0;
}

// The reverse of the cache filling in BuildBrepFtrContractFromSpec. It relies on the resolution
// contract being set and having the private interface, which InitFromTarget ensures beforehand. A
// null tool or initial feature leaves its attribute unvalued, while a missing resolution feature
// fails with 9119.
HRESULT QORMfBrepFtrClassic::StoreCachedLevels(QORZvrSpecLevel& level, int& failure) {
  const auto fail = [&](int code) {
    failure = code;
    return E_FAIL;
  };
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  const auto priv = As<QORIZvrContractPrivate>(contract);
  if (FAILED(priv->GetCacheTool(level))) return fail(9116);
  if (FAILED(SetResolutionTool(level.GetSpecLevelFeature()))) return fail(9117);
  if (FAILED(priv->GetCacheResolutionLevel(level))) return fail(9118);
  const QORISpecObject_var resolution = level.GetSpecLevelFeature();
  if (!resolution) return fail(9119);
  if (FAILED(SetResolutionFeature(resolution))) return fail(9120);
  if (FAILED(priv->GetCacheInitial(level))) return fail(9121);
  if (FAILED(SetInitialFeature(level.GetSpecLevelFeature()))) return fail(9122);
  return S_OK;
}

int QORMfBrepFtrClassic::Modify(const QORIBRepAccess_var& selection) {
  constexpr QORTrail trail{"Erreur QORMfBrepFtrClassic::Modify;"};
  // A failure leaves its code in the trail and answers 0, since the method returns 1 or 0 and no
  // HRESULT.
  const auto fail = [&](int code) {
    trail.Leave(code);
    return 0;
  };
  if (!selection) return fail(9701);
  QORIZviBrepFtrContract_var featureContract;
  QORMfBrepFtr::GetBrepFtrContract(featureContract);
  if (!featureContract) return fail(9702);
  QORIZviContract_var contract;
  QORMfBrepFtr::GetResolutionContract(contract);
  if (!contract) return fail(9703);
  // The locals above still hold both contracts after the reset, and InitBrepFtr needs them as its
  // input. Reading them after this point would be too late.
  if (FAILED(ResetContractsAndDelegate())) return fail(9704);
  // A separate variable, because InitBrepFtr replaces the contract it is given with that of the
  // new delegate.
  QORBaseUnknown_var resolution = contract;
  if (FAILED(InitBrepFtr(featureContract, resolution, selection))) return fail(9705);
  return 1;
}
