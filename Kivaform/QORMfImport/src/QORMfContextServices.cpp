// Whether an import keeps its link, as the caller's mode and the part-infrastructure settings say.

#include "Kivaform/QORMfImport/QORMfContextServices.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// The setting that lets an import keep a link with its source.
constexpr const char* kLinkSetting = "Link";
/// The preference that forbids links with other products.
constexpr const char* kNoContextPreference = "NoContext";

bool LinkSettingIsSet() {
  unsigned char value = 0;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  return settings && settings->GetSetting(kLinkSetting, value) == S_OK && value != 0;
}

bool NoContextPreferenceIsSet() {
  int value = 0;
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  return preferences && preferences->GetPreference(kNoContextPreference, value) == S_OK && value != 0;
}

}  // namespace

int QORMfContextServices::IsLinkWithContext(const QORBaseUnknown_var& /*object*/, int mode) {
  if (mode == 1) return 1;
  if (mode != -1) return 0;
  return LinkSettingIsSet() && !NoContextPreferenceIsSet() ? 1 : 0;
}
