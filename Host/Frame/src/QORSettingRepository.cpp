// Settings: the table of defaults, the values set over them, and the part-infrastructure component.

#include "Host/Frame/QORSettingRepository.h"

#include <map>
#include <string_view>
#include <tuple>

#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORTypes.h"

namespace {

/// Repository, setting, default.
const std::map<std::pair<std::string, std::string>, int>& Defaults() {
  // This table decides what exists: Repositories makes one object per distinct first name, and
  // WriteSetting refuses a pair that is not listed here. A new setting therefore needs a row
  // before it can be read or written.
  static const std::map<std::pair<std::string, std::string>, int> defaults{
      {{"SelectSettings", "SelectNotDrawnGeo"}, 0},
      {{"SelectSettings", "SelectFutureGeo"}, 0},
      {{"Knowledge", "PreviousIncremental"}, 0},
      {{"PartInfrastructure", "CurrentBodyOnly"}, 0},
      {{"PartInfrastructure", "CurrentSolidOnly"}, 0},
      {{"PartInfrastructure", "CurrentFeatureVisualized"}, 0},
      {{"PartInfrastructure", "SkipEndDisplay"}, 0},
      {{"PartInfrastructure", "PublishedOnly"}, 0},
      {{"PartInfrastructure", "KeepLink"}, 1},
      {{"PartInfrastructure", "InPartSelection"}, 1},
      {{"PartInfrastructure", "ImportUpdateStatus"}, 0},
      {{"PartInfrastructure", "LinkOverride"}, 0},
      {{"PartInfrastructure", "ContextFree"}, 0},
      {{"PartInfrastructure", "Link"}, 1},
      {{"PartInfrastructure", "NoContext"}, 0},
      {{"PartInfrastructure", "ContextByDocument"}, 1},
      {{"PartInfrastructure", "TrueColor"}, 0},
      {{"PartInfrastructure", "ColorsOnNodes"}, 0},
      {{"PartInfrastructure", "ColorSynchronization"}, 1},
      {{"PartInfrastructure", "ColorSynchronizationFeatures"}, 1},
      {{"PartInfrastructure", "ColorSynchronizationSubElements"}, 1},
      {{"PartInfrastructure", "GeometricalSetInNewPart"}, 0},
      {{"PartInfrastructure", "OrderedGeometricalSetInNewPart"}, 0},
      // An external reference just made is left as the import made it, not shown on its own.
      {{"PartInfrastructure", "HideNewExternalReferences"}, 0},
      // Non-zero: imports keep no link with their source.
      {{"PartInfrastructurePreferences", "NoContext"}, 0},
      // Non-zero: imports make no product context and are placed by the positions of their products.
      {{"PartInfrastructurePreferences", "DirectLink"}, 0},
      // Non-zero: a selection to import is checked without its product context.
      {{"PartInfrastructurePreferences", "ContextFreeCheck"}, 0},
      // Whether a relimited featurization keeps the intersection it was asked for, and makes it a C1 one.
      {{"PartInfrastructurePreferences", "IntersectionFeaturization"}, 1},
      {{"PartInfrastructurePreferences", "C1IntersectionFeaturization"}, 0}};
  return defaults;
}

// Shared by all repositories and keyed by the full pair, so NoContext of PartInfrastructure and
// NoContext of PartInfrastructurePreferences hold separate values. An entry here hides the
// default; erasing it brings the default back.
std::map<std::pair<std::string, std::string>, int>& Values() {
  static std::map<std::pair<std::string, std::string>, int> values;
  return values;
}

std::map<std::string, QORSettingRepository>& Repositories() {
  // The map is allocated once and never deleted, so the pointers that Find hands out stay valid to
  // the end of the program, even while other statics are being destroyed.
  static auto* repositories = [] {
    auto* made = new std::map<std::string, QORSettingRepository>;
    // A repository name recurs for each of its settings; try_emplace keeps the first object and
    // ignores the repeats, which leaves four repositories.
    for (const auto& [key, value] : Defaults()) made->try_emplace(key.first, key.first);
    return made;
  }();
  return *repositories;
}

/// The component that reads the part-infrastructure settings.
class QORZvuPartInfrastructureSettingCtrl : public QORIZviPartInfrastructureSettingAtt {
  QOR_CLASS(QORZvuPartInfrastructureSettingCtrl);

 public:
  HRESULT GetSetting(const char* name, unsigned char& value) override {
    value = 0;
    int read = 0;
    // Find's result is used without a null test because the table of defaults has rows for this
    // repository. Removing or renaming all of them would break this call.
    if (QORSettingRepository::Find("PartInfrastructure")->ReadSetting(name, read) != S_OK) return E_FAIL;
    // Reduced to 0 or 1 before it is narrowed: a stored 256 would otherwise become 0 in an
    // unsigned char.
    value = read != 0 ? 1 : 0;
    return S_OK;
  }
};

/// The component that reads the part-infrastructure preferences.
class QORZvuPartInfrastructurePreferencesCtrl : public QORIZviPartInfrastructurePreferencesAtt {
  QOR_CLASS(QORZvuPartInfrastructurePreferencesCtrl);

 public:
  // Unlike GetSetting, this passes the stored integer through unchanged. An unknown name gives
  // E_FAIL with value at 0.
  HRESULT GetPreference(const char* name, int& value) override {
    return QORSettingRepository::Find("PartInfrastructurePreferences")->ReadSetting(name, value);
  }
  // The last argument is ignored; the value goes to the shared table, where every later read finds
  // it.
  HRESULT SetPreference(const char* name, int value, int) override {
    return QORSettingRepository::Find("PartInfrastructurePreferences")->WriteSetting(name, value);
  }
};

}  // namespace

QOR_REGISTER(QORZvuPartInfrastructurePreferencesCtrl).Answers<QORIZviPartInfrastructurePreferencesAtt>().Creatable();
QOR_REGISTER(QORZvuPartInfrastructureSettingCtrl).Answers<QORIZviPartInfrastructureSettingAtt>().Creatable();

// An unlisted repository gives null and is not created. The pointer belongs to the static map, so
// callers must not delete it.
QORSettingRepository* QORSettingRepository::Find(const char* repository) {
  auto found = Repositories().find(repository ? repository : "");
  return found == Repositories().end() ? nullptr : &found->second;
}

// The value is cleared first, so a failed read leaves 0. A set value is looked up before the
// default: KeepLink starts at 1, reads 0 with S_OK once 0 is written, and reads 1 again after
// ResetSetting.
HRESULT QORSettingRepository::ReadSetting(const char* name, int& value) const {
  value = 0;
  const std::pair<std::string, std::string> key{name_, name ? name : ""};
  if (auto set = Values().find(key); set != Values().end()) {
    value = set->second;
    return S_OK;
  }
  auto found = Defaults().find(key);
  if (found == Defaults().end()) return E_FAIL;
  value = found->second;
  return S_OK;
}

HRESULT QORSettingRepository::WriteSetting(const char* name, int value) {
  const std::pair<std::string, std::string> key{name_, name ? name : ""};
  // Without this test, Values would gain a key that has no default, and ReadSetting would then
  // answer for a setting the table does not know.
  if (!Defaults().count(key)) return E_FAIL;
  Values()[key] = value;
  return S_OK;
}

// Erasing a key that was never set does nothing, and an unknown name is not reported.
void QORSettingRepository::ResetSetting(const char* name) { Values().erase({name_, name ? name : ""}); }

QORScopedSetting::QORScopedSetting(const char* repository, const char* name, int value)
    : repository_(repository ? repository : ""), name_(name ? name : "") {
  auto found = Values().find({repository_, name_});
  // The lookup must come before the write below, which replaces the value. wasSet_ records whether
  // there was an entry at all, since former_ is 0 both for none and for a stored 0.
  wasSet_ = found != Values().end();
  former_ = wasSet_ ? found->second : 0;
  if (QORSettingRepository* held = QORSettingRepository::Find(repository_.c_str()))
    held->WriteSetting(name_.c_str(), value);
}

// Puts back the entry or its absence, not just the number, so a setting that followed its default
// follows it again. Nested scopes on one setting must end in reverse order, or the wrong value
// stays.
QORScopedSetting::~QORScopedSetting() {
  if (wasSet_)
    Values()[{repository_, name_}] = former_;
  else
    Values().erase({repository_, name_});
}
