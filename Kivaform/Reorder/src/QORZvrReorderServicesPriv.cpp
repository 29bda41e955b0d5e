// The replaces of the reorder, through the replace engine, and the check of a feature's aggregating key.

#include "Kivaform/Reorder/QORZvrReorderServicesPriv.h"

#include <functional>
#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecComponent.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

// Name of the attribute key that both the old and the new father must have for
// ChangeFatherInFtrList to move a feature; keys are compared by this name, not by identity.
constexpr const char* kFtrList = "_FtrList";
constexpr int kCycleDetection = 2;
constexpr int kPartialReplaceByPath = 3;
constexpr int kReplaceWithoutUpdate = 1;
constexpr int kRebuildFromPath = 1;
constexpr int kRecursive = 1;
// Has the value of S_FALSE, so FAILED() does not catch it: a caller has to compare the result with
// S_OK to know that the replace took place.
constexpr HRESULT kNotReplaced = 1;

using Filter = std::function<void(QORMcoReplaceObject&)>;

/// Brings the replacing feature up to date; a modeler error there leaves it as it is.
void UpdateReplacing(const QORBaseUnknown_var& replacing) {
  // An object that is not a QORISpecObject has nothing to update and is passed over without an
  // error.
  const auto feature = As<QORISpecObject>(replacing);
  if (!feature) return;
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    // Only a modeler error is absorbed here, and the replace then goes on. Anything else travels
    // up to RunReplace, which gives up before DoReplace and returns kNotReplaced.
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    thrown.Flush();
  }
}

/// The replacing feature is taken by its path when it has one, so that it is found again from the pointings.
void SetReplacingPath(QORMcoReplaceObject& replace, const QORBaseUnknown_var& replacing) {
  const auto access = As<QORIPathAccess>(replacing);
  if (!access) return;
  const QORPathElement_var path = access->GetPathElement();
  if (!path) return;
  // The partial mode is set only once a path is known, so the mode and the path reach the engine
  // together or not at all.
  replace.SetPartialReplace(kPartialReplaceByPath);
  replace.SetForReplacePath(path.Get(), kRebuildFromPath);
}

// Common run of every replace flavour: the settings, the path and the filter are put on the engine
// first, then DoReplace acts on them. `modified` may be null; otherwise it is incremented, never
// reset, so a caller can start it at 0 and add up several replaces.
HRESULT RunReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing, const Filter& filter,
                   int* modified, unsigned char forceUpdate) {
  try {
    // Static because the engine receives the address of the identifier, and so that the name is
    // interned once.
    static const QORIID inverse = QORIID::Intern("QORIPartReplaceInverse2");
    const auto replace = QORMake<QORMcoReplaceObject>(replaced, &inverse, nullptr, nullptr);
    replace->SetCycleDetection(kCycleDetection);
    // The update needs both conditions: with `forceUpdate` at 1 but ZVR_REPLACE_WITHOUT_UPDATE on,
    // the replacing feature is not updated and the engine gets the mode without update.
    if (!QORZvrLevelManagerCommon::ZVR_REPLACE_WITHOUT_UPDATE() && forceUpdate)
      UpdateReplacing(replacing);
    else
      replace->SetReplaceMode(kReplaceWithoutUpdate);
    SetReplacingPath(*replace, replacing);
    // The filter has to be applied before DoReplace, which works on the pointings it leaves. The
    // plain replace passes an empty function, and calling an empty std::function would throw,
    // hence the test.
    if (filter) filter(*replace);
    replace->DoReplace(kRecursive);
    // The count and the result are read separately: the counter follows the modified status, the
    // returned code follows the replace status of the line below.
    if (replace->GetModifiedStatus() == 1 && modified) ++*modified;
    return replace->GetReplaceStatus(1) == QORMcoReplaceObject::Replaced ? S_OK : kNotReplaced;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kNotReplaced;
  }
}

/// The scopes and their components: a pointing belongs to a feature when the feature or one of its
/// components holds it.
std::unique_ptr<QORSysSimpleHashTable> ScopeTable(const QORListValQORBaseUnknown_var& scopes) {
  // Entries are the pointers given by GetImpl(0), so an object is looked up by its implementation
  // whatever interface it was listed through. The caller owns the table and must keep it until the
  // engine has run, as the filters hand over only a raw pointer.
  auto table =
      std::make_unique<QORSysSimpleHashTable>(static_cast<int>(scopes.Size()), QORSimpleHashIt, QORSimpleHashCompare);
  for (const auto& scope : scopes) {
    if (!scope) continue;
    table->Insert(scope->GetImpl(0));
    const auto components = As<QORISpecComponent>(scope);
    // An object without components, or whose list is null, counts for itself alone. The components
    // are inserted as listed, with no further descent into them here.
    const auto listed = components ? components->ListComponents() : nullptr;
    if (listed)
      for (const auto& component : *listed)
        if (component) table->Insert(component->GetImpl(0));
  }
  return table;
}

/// The answers shared by every flavour before the engine is called; S_FALSE when the engine is to run.
HRESULT Precheck(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing) {
  // S_FALSE is a private signal to go on and must not be returned by the callers. Replacing a
  // feature by itself is a success with nothing done: the engine is not created and the counter
  // stays as it was.
  if (!replaced || !replacing) return E_INVALIDARG;
  return replaced == replacing ? S_OK : S_FALSE;
}

// Scans the keys for the name and passes over null ones; a father that gives no access to its
// attributes counts as having no list.
bool HasFtrList(const QORISpecObject_var& father) {
  const auto access = As<QORISpecAttrAccess>(father);
  if (!access) return false;
  for (const auto& key : access->ListAttrKeys())
    if (key && key->GetName() == kFtrList) return true;
  return false;
}

}  // namespace

HRESULT QORZvrReorderServicesPriv::ReplaceFeatByFeat(const QORBaseUnknown_var& replaced,
                                                     const QORBaseUnknown_var& replacing, int* modified,
                                                     unsigned char forceUpdate) {
  // No filter is given, so no pointing is kept or removed by scope before the engine runs.
  if (const HRESULT early = Precheck(replaced, replacing); early != S_FALSE) return early;
  return RunReplace(replaced, replacing, {}, modified, forceUpdate);
}

HRESULT QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeat(const QORBaseUnknown_var& replaced,
                                                               const QORBaseUnknown_var& replacing,
                                                               const QORBaseUnknown_var& restricting, int* modified,
                                                               unsigned char forceUpdate) {
  if (const HRESULT early = Precheck(replaced, replacing); early != S_FALSE) return early;
  // The scope is a single feature with its components; a null `restricting` is skipped by
  // ScopeTable and gives an empty table.
  const auto scope = ScopeTable({restricting});
  // The table is captured by reference, which holds because RunReplace calls the filter before it
  // returns, while `scope` is still alive.
  const Filter keep = [&](QORMcoReplaceObject& replace) { replace.KeepPointingsBelongingTo(scope.get(), 1); };
  return RunReplace(replaced, replacing, keep, modified, forceUpdate);
}

HRESULT QORZvrReorderServicesPriv::RestrictedReplaceFeatByFeatWithInversion(const QORBaseUnknown_var& replaced,
                                                                            const QORBaseUnknown_var& replacing,
                                                                            const QORBaseUnknown_var& restricting,
                                                                            int* modified, unsigned char forceUpdate) {
  // Checked before the flag is touched, so a feature replaced by itself returns S_OK even when it
  // has no orientation flag.
  if (const HRESULT early = Precheck(replaced, replacing); early != S_FALSE) return early;
  const auto flag = As<QORIOrientationFlag>(replacing);
  if (!flag) return E_INVALIDARG;
  // The flag must be up while the engine runs, so it is raised before the restricted replace and
  // lowered only on leaving.
  flag->SetInverse(1);
  // The flag is cleared whatever the replace does, errors that pass through included.
  struct Restore {
    // A raw pointer is enough: `restore` is declared after the smart pointer `flag` and is
    // therefore destroyed before it.
    QORIOrientationFlag* flag;
    ~Restore() { flag->SetInverse(0); }
  } restore{flag.Get()};
  return RestrictedReplaceFeatByFeat(replaced, replacing, restricting, modified, forceUpdate);
}

HRESULT QORZvrReorderServicesPriv::SelectiveReplaceFeatByFeat(const QORBaseUnknown_var& replaced,
                                                              const QORBaseUnknown_var& replacing,
                                                              const QORListValQORBaseUnknown_var& excluded,
                                                              int* modified, unsigned char forceUpdate) {
  if (const HRESULT early = Precheck(replaced, replacing); early != S_FALSE) return early;
  const auto scope = ScopeTable(excluded);
  // The reverse of the restricted replace: pointings held by the listed features or their
  // components are taken out, and the others stay with the engine.
  const Filter remove = [&](QORMcoReplaceObject& replace) { replace.RemovePointingsBelongingTo(scope.get(), 1); };
  return RunReplace(replaced, replacing, remove, modified, forceUpdate);
}

// S_OK when the feature is aggregated under the list and the new father has one too, S_FALSE when
// the new father has one but the feature hangs under another key, E_FAIL when there is no key or
// no list.
HRESULT QORZvrReorderServicesPriv::ControlAggregationInFtrList(const QORISpecObject_var& feature,
                                                               const QORISpecObject_var& newFather,
                                                               QORISpecAttrKey_var& key) {
  // The key is written before any check, so the caller receives it with S_FALSE as well.
  key = QORKivaInternalServices::GetAggregatingKey(feature);
  if (!key || !HasFtrList(newFather)) return E_FAIL;
  return key->GetName() == kFtrList ? S_OK : S_FALSE;
}

// Any answer of the check other than S_OK, E_FAIL included, becomes S_FALSE here and means that
// nothing was changed. E_FAIL is kept for a ChangeFather that failed.
HRESULT QORZvrReorderServicesPriv::ChangeFatherInFtrList(const QORISpecObject_var& feature,
                                                         const QORISpecObject_var& newFather) {
  QORISpecAttrKey_var key;
  if (ControlAggregationInFtrList(feature, newFather, key) != S_OK) return S_FALSE;
  // Read before the move, since afterwards GetFather would give the new father and the old one
  // could no longer be told of the removal.
  const QORISpecObject_var oldFather = feature->GetFather();
  const QORISpecAttrKey_var oldKey = AttributeKeyOf(oldFather, kFtrList);
  const QORISpecAttrKey_var newKey = AttributeKeyOf(newFather, kFtrList);
  if (FAILED(feature->ChangeFather(oldKey, newFather, newKey))) return E_FAIL;
  // Events and display follow only after ChangeFather has succeeded: the new father is connected
  // to the feature, then the feature is removed from the old father's display and appended to the
  // new one's. A father without the interface is skipped.
  if (const auto events = As<QORIModelEvents>(newFather)) events->ConnectTo(feature->GetImpl());
  if (const auto notifier = As<QORIZVNotifier>(oldFather)) notifier->IRemove(feature.Get());
  if (const auto notifier = As<QORIZVNotifier>(newFather)) notifier->IAppend(feature.Get());
  return S_OK;
}
