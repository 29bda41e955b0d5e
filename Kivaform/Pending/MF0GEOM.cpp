// Operations of the feature services that are not written yet.

#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"

/// Without aliases yet, the display name.
QORUnicodeString QORMfFeatureServices::GetFeatureName(const QORISpecObject_var& feature) {
  return feature ? feature->GetDisplayName() : QORUnicodeString();
}

// Features hold no algorithm configuration yet.
HRESULT QORMfAlgoConfigServices::GetConfiguration(const QORISpecObject_var&, QORSoftwareConfiguration*& configuration,
                                                  int& isNew) {
  configuration = nullptr;
  isNew = 0;
  return E_FAIL;
}
