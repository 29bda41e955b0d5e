// The life cycle of an import's link as the document framework drives it: switched off and on, brought
// in step with its source, upgraded, and broken for good.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORReportNoBridgeError.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportExternalLink.h"
#include "Kivaform/QORMfImport/QORMfInputExt.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"

namespace {

// The attribute sits on the input feature, not on the import itself. GetLinkActivity reads it and
// SetInactive writes it, and its sense is opposite to the active flag given to
// ChangeInputActivity: 1 here goes with 0 there.
constexpr const char* kInactive = "Inactive";

/// The force level of a synchronisation: the value of ZV_SYNCHRO_FORCE, 0 when unset, no number or one
/// beyond the range of numbers.
int SynchroForce() {
  // A static local is initialised once, so the environment is read at the first synchronisation
  // and a later change of the variable has no effect in this process. The level starts at 0, which
  // is what remains when the variable is unset.
  static const int force = [] {
    const char* value = nullptr;
    int level = 0;
    if (QORGetEnvValue("ZV_SYNCHRO_FORCE", &value) == 0) QORReadLeadingInt(value, level);
    return level;
  }();
  return force;
}

using QORMfFamilyErrors::IsFamilyError;

}  // namespace

void QORMfImportExternalLink::NotifyModified() {
  if (const auto notifier = As<QORIZVNotifier>(QORBaseUnknown_var(Identity()))) notifier->IAmModified(4);
}

// An input without the attribute, or with it false, counts as active: the answer is 0 with S_OK.
// E_FAIL is kept for a missing input or a null pointer, and then nothing is written.
HRESULT QORMfImportExternalLink::GetLinkActivity(int* inactive) {
  const QORISpecObject_var input = Input();
  if (!input || !inactive) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(input);
  const QORISpecAttrKey_var key = access->GetAttrKey(kInactive);
  *inactive = key && access->GetBoolean(key) ? 1 : 0;
  return S_OK;
}

HRESULT QORMfImportExternalLink::SetInactive(int inactive) {
  const auto access = As<QORISpecAttrAccess>(Input());
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kInactive);
  if (!key) return E_FAIL;
  return access->SetBoolean(key, inactive);
}

void QORMfImportExternalLink::ChangeInputActivity(int active) {
  // Also when the input has no "Inactive": its extension follows the link's activity all the same.
  const QORISpecObject_var input = Input();
  if (const auto hook = input ? As<QORIMfInput>(input) : QORIMfInput_var()) hook->ChangeActivity(&active);
}

// The result of SetInactive is held back until the end. An input that has no "Inactive" attribute
// therefore still has its extension told and its display notified, although the caller gets
// E_FAIL.
HRESULT QORMfImportExternalLink::ActivateLink() {
  if (!Input()) return E_FAIL;
  const HRESULT result = SetInactive(0);
  ChangeInputActivity(1);
  NotifyModified();
  return result;
}

HRESULT QORMfImportExternalLink::DeactivateLink() {
  if (!Input()) return E_FAIL;
  const HRESULT result = SetInactive(1);
  ChangeInputActivity(0);
  // A link that is switched off no longer shows the error of its last update, so the error is
  // taken away before the notifier is told of the change.
  if (const auto error = As<QORIUpdateError>(QORBaseUnknown_var(Identity()))) error->UnsetUpdateError();
  NotifyModified();
  return result;
}

// The call succeeds even when the object is no import; the status is then 2 instead of the
// import's own answer, so a caller must look at the status and not at the result.
HRESULT QORMfImportExternalLink::GetSynchronizationStatus(int& status) {
  const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()));
  status = import ? import->IsResultSynchronized() : 2;
  return S_OK;
}

// Failures end in one of three ways. A missing bridge becomes an update error on the import, a
// family error goes to the part's failure report, and both return E_FAIL; anything else is thrown
// on to the caller.
HRESULT QORMfImportExternalLink::SynchronizeLink() {
  const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()));
  if (!import) return E_FAIL;
  try {
    import->SynchronizeResult(SynchroForce());
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORReportNoBridgeError")) {
      const auto error = QORMake<QORMfErrUpdate>();
      // The text has to be copied into the new error before Flush, since the thrown error is given
      // up there.
      error->SetDiagnostic(thrown->GetMessageText());
      thrown.Flush();
      if (const auto updateError = As<QORIUpdateError>(import)) updateError->SetUpdateError(error.Get());
      return E_FAIL;
    }
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    ReportSynchroFailure(thrown);
    thrown.Flush();
    return E_FAIL;
  }
}

// Without a part, or with a part that keeps no failure report, nothing is recorded. The error is
// only read here, so the caller still has to flush it.
void QORMfImportExternalLink::ReportSynchroFailure(const QORThrown& thrown) {
  const QORISpecObject_var part = QORMfBRepServices::GetPart(QORBaseUnknown_var(Identity()));
  if (const auto manager = part ? As<QORIMfSynchroFailureReportMng>(part) : QORIMfSynchroFailureReportMng_var())
    manager->RecordFailure(As<QORISpecObject>(QORBaseUnknown_var(Identity())), thrown->GetMessageText());
}

HRESULT QORMfImportExternalLink::GetLinkTimeStamps(std::int64_t& modified) {
  const QORISpecObject_var feature = Feature();
  if (!feature) return E_FAIL;
  std::int64_t created = 0;
  feature->GetTimeStamps(created, modified);
  return S_OK;
}

HRESULT QORMfImportExternalLink::ListUpgradeModes(QORListValQORUnicodeString& modes) {
  modes.Append(QORUnicodeString(L"Force"));
  return S_OK;
}

// Either a feature or an import is enough to go on, and E_FAIL is returned only when both are
// missing. The synchronisation is forced at level 1 whatever ZV_SYNCHRO_FORCE says, unlike in
// SynchronizeLink.
HRESULT QORMfImportExternalLink::UpgradeSpec(const QORBaseUnknown_var&, int mode) {
  // The mode holds for this upgrade only: left behind, an upgrade in mode 1 would silence the missing-bridge
  // errors of every later build in the process.
  struct UpgradeModeScope {
    // A member initialiser runs before the constructor's body, so this holds the former mode and
    // not the one about to be set. The destructor puts it back on a normal return and when an
    // error is rethrown alike.
    const int previous = QORMfInputExt::GetUpgradeMode();
    explicit UpgradeModeScope(int mode) { QORMfInputExt::SetUpgradeMode(mode); }
    ~UpgradeModeScope() { QORMfInputExt::SetUpgradeMode(previous); }
  } upgradeMode(mode);
  const QORBaseUnknown_var self(Identity());
  if (const auto error = As<QORIUpdateError>(self); error && error->GetUpdateError()) error->UnsetUpdateError();
  const QORISpecObject_var feature = Feature();
  const auto import = As<QORIMechanicalImportInternal>(self);
  if (!feature && !import) return E_FAIL;
  try {
    // The permission to reroute has to be given before the synchronisation below, which is the
    // step that may need it.
    if (feature && QORMfBRepFLAGS::ZVR_IMPORT_UPGRADE_ALLOW_GEOM_REROUTE())
      QORMfBRepRerouteServices::AllowGeomRerouteOnFeatureBrepImpactedByFeature(feature, 1);
    if (import) import->SynchronizeResult(1);
    if (feature)
      QORSysBftier(-static_cast<int>(QORMfBRepServices::GetDiezele(self)),
                   "QORMfImportExternalLink::Upgrade YES upgrade !", 0);
    return S_OK;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    ReportSynchroFailure(thrown);
    thrown.Flush();
    return E_FAIL;
  }
}

// The kind is 1 for an object that is an import and 2 for any other, which matches
// BreakExternalLink: only an import can be broken there.
HRESULT QORMfImportExternalLink::GetBreakKind(int& kind) {
  kind = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity())) ? 1 : 2;
  return S_OK;
}

HRESULT QORMfImportExternalLink::BreakExternalLink() {
  const QORISpecObject_var feature = Feature();
  const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
  // An import in a sketch is broken by its sketch, which this host's sketches cannot do: it is refused
  // rather than broken behind the sketch's back.
  if (father && father->IsSubTypeOf("Sketch") && As<QORISketch>(father)) return E_FAIL;
  if (const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()))) {
    return import->BreakImportLink();
  }
  return E_FAIL;
}
