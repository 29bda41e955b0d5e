// The live services on features: a feature's name and its corrected form.

#include "Host/Modeler/Services/QORKivaServicesLive.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"

namespace {

QORUnicodeString NameOf(const QORISpecObject_var& feature, int kind) {
  if (kind == QORKivaServicesLive::InternalName) return feature->GetName();
  if (kind == QORKivaServicesLive::ShownName)
    if (const auto alias = As<QORIAlias>(feature)) {
      const QORUnicodeString shown = alias->GetAlias();
      if (!shown.IsEmpty()) return shown;
    }
  return feature->GetDisplayName();
}

}  // namespace

QORUnicodeString QORKivaServicesLive::GetCorrectName(const QORBaseUnknown_var& object,
                                                     const QORUnicodeString& defaultText, int withFathers, int kind) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return defaultText;
  QORUnicodeString name = NameOf(feature, kind);
  if (name.IsEmpty()) return defaultText;
  if (withFathers != 1) return name;
  for (QORISpecObject_var father = feature->GetFather(); father && father->GetFather(); father = father->GetFather())
    name = NameOf(father, kind) + QORUnicodeString("/") + name;
  return name;
}
