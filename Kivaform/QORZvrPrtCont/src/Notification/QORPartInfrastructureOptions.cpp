// The part-infrastructure options: reading them from the settings and asking whether one is on.

#include "Kivaform/QORZvrPrtCont/QORPartInfrastructureOptions.h"

#include "Host/Runtime/QORMetaClass.h"

QORPartInfrastructureOptions::QORPartInfrastructureOptions()
    : settings_(QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl")) {}

bool QORPartInfrastructureOptions::Read(const char* name, bool& value) const {
  value = false;
  unsigned char setting = 0;
  if (!settings_ || FAILED(settings_->GetSetting(name, setting))) return false;
  value = setting != 0;
  return true;
}

bool QORPartInfrastructureOptions::IsOn(const char* name) const {
  bool value = false;
  return Read(name, value) && value;
}
