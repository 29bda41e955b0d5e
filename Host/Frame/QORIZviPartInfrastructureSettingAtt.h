#pragma once
// The part-infrastructure settings, as the component "QORZvuPartInfrastructureSettingCtrl" answers them:
// each a boolean of the repository "PartInfrastructure", read at each call.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviPartInfrastructureSettingAtt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartInfrastructureSettingAtt);

 public:
  /// S_OK and the value of a setting by name ("PublishedOnly", "TrueColor", "CurrentBodyOnly" ...);
  /// E_FAIL for a name the repository lacks, and the value is then 0.
  virtual HRESULT GetSetting(const char* name, unsigned char& value) = 0;
};
using QORIZviPartInfrastructureSettingAtt_var = QORHandle<QORIZviPartInfrastructureSettingAtt>;
