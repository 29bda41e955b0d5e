#pragma once
// The part-infrastructure preferences, as the component "QORZvuPartInfrastructurePreferencesCtrl" answers
// them: each an integer of the repository "PartInfrastructurePreferences", read at each call.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviPartInfrastructurePreferencesAtt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartInfrastructurePreferencesAtt);

 public:
  /// S_OK and the value of a preference by name ("NoContext"); E_FAIL for a name the repository lacks, and
  /// the value is then 0.
  virtual HRESULT GetPreference(const char* name, int& value) = 0;
  /// Sets a preference the repository holds, for the session: `store` asks that it outlive the session, which
  /// no setting here does. E_FAIL for another name.
  virtual HRESULT SetPreference(const char* name, int value, int store) = 0;
};
using QORIZviPartInfrastructurePreferencesAtt_var = QORHandle<QORIZviPartInfrastructurePreferencesAtt>;
