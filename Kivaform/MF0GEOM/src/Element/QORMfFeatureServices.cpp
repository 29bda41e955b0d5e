// The names under which the modeler shows a feature: its own, and its path from the root of its tree.

#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Host/Features/QORIAlias.h"

QORUnicodeString QORMfFeatureServices::GetFeatureName(const QORISpecObject_var& feature) {
  if (!feature) return {};
  if (const QORHandle<QORIAlias> alias = As<QORIAlias>(feature)) {
    QORUnicodeString text = alias->GetAlias();
    if (!text.IsEmpty()) return text;
  }
  QORUnicodeString text = feature->GetDisplayName();
  return text.IsEmpty() ? feature->GetName() : text;
}

QORUnicodeString QORMfFeatureServices::GetFeatureFullName(const QORISpecObject_var& feature) {
  QORUnicodeString path;
  for (QORISpecObject_var element = feature; element; element = element->GetFather()) {
    const QORUnicodeString bracketed = QORUnicodeString("<") + GetFeatureName(element) + QORUnicodeString(">");
    path = path.IsEmpty() ? bracketed : bracketed + QORUnicodeString("/") + path;
  }
  return path;
}
