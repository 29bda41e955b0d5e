// The update of a mechanical feature: the host's update, timed in the monitored measure, and the modeler's
// work around it, and what an update cycle becomes.

#include <memory>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Kernel/QORRZLItfName.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Runtime/QORFunctionAddress.h"
#include "Host/Runtime/QORWMVMeasure.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"
#include "Kivaform/MF0STARTUP/QORMfUpdateCycle.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Failures of the update are announced from here, whatever the feature's class.
constexpr const char* kSource = "Kivaform/MF0STARTUP/src/QORMfMechanicalFeature";
constexpr int kThrowLine = 727;
constexpr int kPlainCycleLine = 583;
constexpr int kLoopedCycleLine = 685;
constexpr int kUpdateErrorLine = 700;
constexpr int kOtherErrorLine = 715;

/// The activity byte of an active feature.
constexpr unsigned char kActive = 1;

/// The kernel's entry that names a feature, looked up once a process; null when its library is not loaded.
QORRZLItfNameAutoFeatureFunction KernelNameFunction() {
  static const auto function = reinterpret_cast<QORRZLItfNameAutoFeatureFunction>(
      QORGetFunctionAddress(QORRZLSpecsQueryLibrary, QORRZLNameAutoFeatureEntry));
  return function;
}

/// The kernel's name of the feature, or null when it gives none; a host error on the way is dropped.
std::unique_ptr<QORRZLItfName> KernelName(const QORISpecObject_var& feature) {
  const QORRZLItfNameAutoFeatureFunction function = KernelNameFunction();
  if (!function) return nullptr;
  std::unique_ptr<QORRZLItfName> name;
  try {
    const int made = function(feature.Get(), name);
    return made ? std::move(name) : nullptr;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return nullptr;
  }
}

/// The measure of one feature's update in the monitored measure: named after the feature when the facility
/// wants names, started when made and stopped when asked. A monitored measure that is paused at the start or
/// at the stop leaves that end out.
class FeatureUpdateMeasure {
 public:
  explicit FeatureUpdateMeasure(const QORISpecObject_var& feature) {
    record_.domain = QORWMVMeasureDomain_Feat;
    record_.name = ".";
    if (QORWMVMeasure::PrefetchCSI(record_) == 1) {
      name_ = KernelName(feature);
      record_.name = name_ ? name_->ConvertToChar() : nullptr;
    }
    if (_QORWMVMeasure_Computed == 0) QORWMVMeasure::MakeSureInitDone();
    Gather(1);
  }
  FeatureUpdateMeasure(const FeatureUpdateMeasure&) = delete;
  FeatureUpdateMeasure& operator=(const FeatureUpdateMeasure&) = delete;

  void Stop() { Gather(-1); }

 private:
  void Gather(int state) {
    QORWMVMeasure* monitored = QORWMVMeasure::_Monitored;
    if (!monitored || (monitored->flags & QORWMVMeasure::Paused)) return;
    record_.state = state;
    QORWMVMeasure::Gathering(monitored, record_);
  }

  QORWMVMeasureRecord record_;
  std::unique_ptr<QORRZLItfName> name_;
};

/// The feature whose activity says whether the colour and attribute features are cleaned.
QORISpecObject_var MasterOf(const QORISpecObject_var& feature) {
  return feature ? QORMfProceduralServices::GetMasterFeature(feature, 0) : QORISpecObject_var();
}

/// Removes the colour and attribute features of `owner` whose face is gone when the master that `findMaster`
/// finds is active; a feature without master has no activity to judge them by, and keeps them. Most
/// features have none, and then neither the master nor its activity is looked for.
template <class FindMaster>
void CleanAttributeFeatures(const QORISpecObject_var& owner, FindMaster findMaster) {
  if (!owner || !QORZvrBRepAttributeServices::Has_FB_on_Feature(owner)) return;
  const QORISpecObject_var master = findMaster();
  if (!master) return;
  unsigned char activity = kActive;
  QORZvrActivityServices::ActivityStatus(master, activity);
  if (activity == kActive) QORZvrBRepAttributeServices::Clean_FB_on_Feature(owner, 0, 0);
}

void InitializeColourAbsorption(const QORISpecObject_var& feature) {
  if (QORZvrColorOnNodeServices::COLORS_ON_NODES(feature) && QORZvrSetServices::IsASet(feature) == S_FALSE)
    QORZvrColorOnScopeServices::InitializeAbsorptionStatus(nullptr, feature, 0);
}

/// The feature that carries the error of a looped cycle: this one, or the last of the cycle when this one
/// is not in it, unless a feature on the way up from this one is shown, which then carries it.
QORIUpdateError_var CycleErrorHolder(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& cycle) {
  QORIUpdateError_var holder = As<QORIUpdateError>(feature);
  if (!cycle.Locate(feature) && !cycle.IsEmpty())
    if (const auto last = As<QORIUpdateError>(cycle[cycle.Size()])) holder = last;
  int flag = 1;
  for (QORISpecObject_var walk = feature; walk; walk = walk->GetFather()) {
    flag = QORMfUpdateCycle::VisibleFlag(walk.Get(), flag);
    if (flag == 0) return As<QORIUpdateError>(walk);
  }
  return holder;
}

/// "\n" alias "\n" of the first shown member that has an alias, or nothing.
QORUnicodeString ShownAliasLines(QORListValQORISpecObject_var cycle) {
  cycle.RemoveDuplicates();
  for (const QORISpecObject_var& member : cycle) {
    const auto alias = As<QORIAlias>(member);
    if (!alias || QORMfUpdateCycle::VisibleFlag(member.Get(), 0) != 0) continue;
    return QORUnicodeString(L"\n") + alias->GetAlias() + QORUnicodeString(L"\n");
  }
  return QORUnicodeString();
}

}  // namespace

int QORMfMechanicalFeature::Update(QORBaseUnknown_var context) {
  int result = 0;
  try {
    ClearStaleCycleError();
    result = QORMfBRepFLAGS::Zvr_RZLFeatureMonitor() ? MonitoredUpdate(context) : MeasuredUpdate(context);
  } catch (const QORThrown& thrown) {
    RaiseUpdateFailure(thrown);
  }
  QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::Update, QORBaseUnknown_var(Identity()));
  return result;
}

void QORMfMechanicalFeature::ClearStaleCycleError() {
  const auto errors = As<QORIUpdateError>(Identity());
  if (!errors || errors->TestExistingUpdateError() != 1) return;
  const QORMfErrUpdate_var error = errors->GetUpdateError();
  if (error && error->IsAKindOf(QORMfErrUpdateCycle::InterfaceName())) errors->UnsetUpdateError();
}

int QORMfMechanicalFeature::UpdateAndNotify(const QORBaseUnknown_var& context) {
  const int result = QORSpecObjectExt::Update(context);
  QORZvrBRepSelSetServices::ProcessOnGeometricalElementUpdated(Self());
  return result;
}

int QORMfMechanicalFeature::MeasuredUpdate(const QORBaseUnknown_var& context) {
  FeatureUpdateMeasure measure(Self());
  int result = 0;
  try {
    result = UpdateAndNotify(context);
    const QORISpecObject_var self = Self();
    CleanAttributeFeatures(self, [&] { return MasterOf(self); });
    InitializeColourAbsorption(Self());
    // A reroute during the build asks for one more update, once.
    if (QORMfRerouteUtils::GetUpdateRequest()) result = QORSpecObjectExt::Update(context);
    QORMfRerouteUtils::SetUpdateRequest(0);
  } catch (const QORThrown&) {
    // A host error ends the measure of the update it broke; anything else leaves it open.
    measure.Stop();
    throw;
  }
  measure.Stop();
  return result;
}

int QORMfMechanicalFeature::MonitoredUpdate(const QORBaseUnknown_var& context) {
  const int result = UpdateAndNotify(context);
  // In this mode the master's attribute features are cleaned, and a pending reroute request stays.
  const QORISpecObject_var master = MasterOf(Self());
  CleanAttributeFeatures(master, [&] { return master; });
  InitializeColourAbsorption(Self());
  return result;
}

void QORMfMechanicalFeature::RaiseUpdateFailure(const QORThrown& thrown) {
  QORMfRerouteUtils::SetUpdateRequest(0);
  if (thrown->IsAKindOf(QORSpecCycleError::InterfaceName())) RaiseUpdateCycle(thrown);
  const bool updateError = thrown->IsAKindOf(QORMfErrUpdate::InterfaceName());
  QORMfAnnounce(QORRaiseSite::Error, kSource, updateError ? kUpdateErrorLine : kOtherErrorLine);
  thrown->Throw(kSource, kThrowLine, 0);
}

void QORMfMechanicalFeature::RaiseUpdateCycle(const QORThrown& thrown) {
  auto& caught = static_cast<QORSpecCycleError&>(*thrown.Get());
  const QORListValQORISpecObject_var cycle = caught.GetCycle();
  if (!caught.IsLooped()) {
    const QORUnicodeString text = ShownAliasLines(cycle) + QORMfUpdateCycle::Message();
    caught.SetParameters(1, &text);
    QORMfAnnounce(QORRaiseSite::Error, kSource, kPlainCycleLine);
    thrown->Throw(kSource, kThrowLine, 0);
  }
  const QORIUpdateError_var holder = CycleErrorHolder(Self(), cycle);
  const auto error = QORMfUpdateCycle::LoopedError(cycle, holder ? holder->Identity() : nullptr);
  if (holder) holder->SetUpdateError(error.Get());
  thrown.Flush();
  QORMfAnnounce(QORRaiseSite::Error, kSource, kLoopedCycleLine);
  error->Throw(kSource, kThrowLine, 0);
}
