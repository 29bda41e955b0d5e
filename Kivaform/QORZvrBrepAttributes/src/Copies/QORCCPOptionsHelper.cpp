// The colour-synchronisation options of copy-paste, read from the part's naming graph or, once, from the
// settings.

#include "Kivaform/QORZvrBrepAttributes/QORCCPOptionsHelper.h"

#include <cstdio>
#include <string>

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

using Modes = QORZvrGraphicPropertiesModes;
// Stands for no readable number under the key. It differs from 0, which is a decision: a getter
// that finds 0 answers at once and leaves the settings alone.
constexpr int kUndecided = -1;

/// The graph data key of each option, by item number.
const char* OptionKey(int item) {
  switch (item) {
    case Modes::GeneralMode:
      return QORBrpAttribute::_ColorSynchroMode;
    case Modes::OnFeatureMode:
      return QORBrpAttribute::_ColorSynchroModeOnFeature;
    case Modes::OnSubElementsMode:
      return QORBrpAttribute::_ColorSynchroModeOnSubElements;
    // An item outside the three modes has no key; ReadOption turns the null into failure 200.
    default:
      return nullptr;
  }
}

/// The settings of the part-infrastructure repository that initialise the options.
constexpr const char* kGeneralSetting = "ColorSynchronization";
constexpr const char* kOnFeatureSetting = "ColorSynchronizationFeatures";
constexpr const char* kOnSubElementsSetting = "ColorSynchronizationSubElements";

/// The option stored under the item's key: 1, 0, or -1 while undecided; the breadcrumbs go under the
/// reader's text.
HRESULT ReadOption(const QORTrail& trail, const QORBaseUnknown_var& object, int item, int& value) {
  // Set before the checks, so the caller holds -1 even when the call fails.
  value = kUndecided;
  if (!object) return trail.Fail(100);
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(QORMfBRepUtils::GetBRepContainer(object));
  const char* key = OptionKey(item);
  if (!graph || !key) return trail.Fail(200);
  _SEQUENCE_octet stored;
  // A key that is absent from the graph is not an error: the call answers S_OK and the value stays
  // -1.
  if (graph->GetData(key, stored) == S_OK) {
    // sscanf needs a terminated string, which the octet sequence does not promise; the copy
    // supplies the terminator.
    const std::string text(stored.begin(), stored.end());
    // Leading digits are enough: "1" gives 1, while an empty text or "abc" converts nothing and
    // gives -1. The number is not limited to 0 and 1: 7 would count as decided, yet the getters
    // compare with 1 and would leave their flag at 0.
    if (std::sscanf(text.c_str(), "%d", &value) != 1) value = kUndecided;
  }
  return S_OK;
}

}  // namespace

HRESULT QORCCPOptionsHelper::GetCCPAttributeOnGraph(const QORBaseUnknown_var& object, int item, int& value) {
  return ReadOption(QORTrail{"QORCCPOptionsHelper::GetCCPAttributeOnGraph"}, object, item, value);
}

// The flag becomes 1 only when the global switch is on, the general option is undecided or 0, and
// both other options are undecided. For example, general 0 with -1 and -1 gives 1, but general -1
// with a feature option of 0 gives 0.
HRESULT QORCCPOptionsHelper::CanUseSettingsForInitialization(const QORBaseUnknown_var& object, unsigned char& flag) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::CanUseSettingsForInitialization"};
  flag = 0;
  if (!object) return trail.Fail(100);
  if (!QORZvrLevelManagerCommon::USE_SETTINGS_FOR_GP_CCP_INITIALISATION()) return S_OK;
  int general = kUndecided, onFeature = kUndecided, onSubElements = kUndecided;
  if (FAILED(GetCCPAttributeOnGraph(object, Modes::GeneralMode, general))) return trail.Fail(200);
  // A general option of 0 does not end the test, unlike a 0 in the two options read after it.
  if (general != kUndecided && general != 0) return S_OK;
  if (FAILED(GetCCPAttributeOnGraph(object, Modes::OnFeatureMode, onFeature))) return trail.Fail(300);
  if (onFeature != kUndecided) return S_OK;
  if (FAILED(GetCCPAttributeOnGraph(object, Modes::OnSubElementsMode, onSubElements))) return trail.Fail(400);
  if (onSubElements == kUndecided) flag = 1;
  return S_OK;
}

// Hands the three settings to the object one after the other, with no rollback: after failure 500,
// for instance, the general mode has already been passed to SetColorSynchroMode.
HRESULT QORCCPOptionsHelper::InitCCPOptionsWithSettings(const QORBaseUnknown_var& object) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::InitCCPOptionsWithSettings"};
  if (!object) return trail.Fail(100);
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  if (!settings) return trail.Fail(200);
  unsigned char value = 0;
  if (FAILED(settings->GetSetting(kGeneralSetting, value))) return trail.Fail(300);
  if (FAILED(QORZvrColorOnNodeServices::SetColorSynchroMode(value, object, nullptr))) return trail.Fail(400);
  if (FAILED(settings->GetSetting(kOnFeatureSetting, value))) return trail.Fail(500);
  if (FAILED(QORZvrColorOnNodeServices::SetColorSynchroModeOnFeature(value, object, nullptr))) return trail.Fail(600);
  if (FAILED(settings->GetSetting(kOnSubElementsSetting, value))) return trail.Fail(700);
  if (FAILED(QORZvrColorOnNodeServices::SetColorSynchroModeOnSubElements(value, object, nullptr)))
    return trail.Fail(800);
  return S_OK;
}

// Shared fallback of the three getters once their own option has read as undecided. The
// breadcrumbs go under the calling getter's text, and reread is that same getter, so its rules are
// applied again to the initialised options.
template <class Reread>
HRESULT QORCCPOptionsHelper::DecideFromSettings(const char* text, const QORBaseUnknown_var& object, unsigned char& flag,
                                                Reread&& reread) {
  const QORTrail trail{text};
  unsigned char allowed = 0;
  if (FAILED(CanUseSettingsForInitialization(object, allowed))) return trail.Fail(300);
  // A refusal is not a failure: the flag keeps the 0 that the getter set on entry.
  if (!allowed) return S_OK;
  if (FAILED(InitCCPOptionsWithSettings(object))) return trail.Fail(400);
  // The options are decided now, so the second reading does not come back here.
  if (FAILED(reread(flag))) return trail.Fail(500);
  return S_OK;
}

HRESULT QORCCPOptionsHelper::GetColorSynchroMode(const QORBaseUnknown_var& object, unsigned char& flag) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::GetColorSynchroMode"};
  flag = 0;
  if (!object) return trail.Fail(100);
  // Asked before the graph is read, so the answer is 1 even where the graph stores 0 or cannot be
  // reached.
  if (QORMfBRepFLAGS::FORCE_ATTR_AND_COLORS_ON_CPARWL()) {
    flag = 1;
    return S_OK;
  }
  int option = kUndecided;
  if (FAILED(GetCCPAttributeOnGraph(object, Modes::GeneralMode, option))) return trail.Fail(200);
  if (option == 1) flag = 1;
  if (option != kUndecided) return S_OK;
  return DecideFromSettings(trail.Text(), object, flag,
                            [&](unsigned char& again) { return GetColorSynchroMode(object, again); });
}

// Answers 1 only when the feature option is 1 and the general mode is not: feature 1 with general
// 1 gives 0, feature 1 with general 0 gives 1.
HRESULT QORCCPOptionsHelper::GetColorSynchroModeOnFeature(const QORBaseUnknown_var& object, unsigned char& flag) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::GetColorSynchroModeOnFeature"};
  flag = 0;
  if (!object) return trail.Fail(100);
  int option = kUndecided;
  if (FAILED(GetCCPAttributeOnGraph(object, Modes::OnFeatureMode, option))) return trail.Fail(200);
  if (option == 1) {
    // The general mode already takes the features along.
    unsigned char general = 0;
    // The full getter is used rather than the stored option, so the force switch counts as general
    // mode too. If the general option is undecided, CanUseSettingsForInitialization refuses
    // because the feature option is decided, general stays 0 and the flag becomes 1.
    if (FAILED(GetColorSynchroMode(object, general))) return trail.Fail(300);
    flag = general != 1 ? 1 : 0;
    return S_OK;
  }
  if (option != kUndecided) return S_OK;
  return DecideFromSettings(trail.Text(), object, flag,
                            [&](unsigned char& again) { return GetColorSynchroModeOnFeature(object, again); });
}

// Unlike the feature getter, this one does not consult the general mode, so both can answer 1 for
// the same object.
HRESULT QORCCPOptionsHelper::GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& object, unsigned char& flag) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::GetColorSynchroModeOnSubElements"};
  flag = 0;
  if (!object) return trail.Fail(100);
  int option = kUndecided;
  // This option is read under this operation's own text.
  if (FAILED(ReadOption(trail, object, Modes::OnSubElementsMode, option))) return trail.Fail(200);
  if (option == 1) flag = 1;
  if (option != kUndecided) return S_OK;
  return DecideFromSettings(trail.Text(), object, flag,
                            [&](unsigned char& again) { return GetColorSynchroModeOnSubElements(object, again); });
}

// Answers 1 when the feature mode or the sub-element mode does. A general mode of 1 does not count
// by itself: with the feature option at 1 and the sub-elements option at 0 it even gives 0, since
// the feature getter then answers 0.
HRESULT QORCCPOptionsHelper::GetColorSynchroModeManage(const QORBaseUnknown_var& object, unsigned char& flag) {
  constexpr QORTrail trail{"QORCCPOptionsHelper::GetColorSynchroModeManage"};
  flag = 0;
  if (!object) return trail.Fail(100);
  unsigned char mode = 0;
  if (FAILED(GetColorSynchroModeOnFeature(object, mode))) return trail.Fail(200);
  if (mode == 1) {
    flag = 1;
    return S_OK;
  }
  // The call above may already have initialised all three options from the settings; this one then
  // reads the result.
  if (FAILED(GetColorSynchroModeOnSubElements(object, mode))) return trail.Fail(300);
  flag = mode == 1 ? 1 : 0;
  return S_OK;
}
