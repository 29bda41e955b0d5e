// Operations of the feature services that are not written yet.

#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"

/// Without aliases yet, the display name.
QORUnicodeString QORMfFeatureServices::GetFeatureName(const QORISpecObject_var& feature) {
  return feature ? feature->GetDisplayName() : QORUnicodeString();
}
