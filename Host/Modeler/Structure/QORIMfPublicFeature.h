#pragma once
// Marks a feature that the user sees and edits as such, as opposed to the internal features of another.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMfPublicFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPublicFeature);
};
using QORIMfPublicFeature_var = QORHandle<QORIMfPublicFeature>;

/// Whether the object is a public feature: one that bears the mark, or a component that its father holds in its
/// feature list (child privacy 0).
inline bool IsPublic(const QORBaseUnknown_var& object) {
  if (As<QORIMfPublicFeature>(object)) return true;
  const auto feature = As<QORISpecObject>(object);
  const auto privacy = feature ? As<QORISpecChildPrivacy>(feature->GetFather()) : QORISpecChildPrivacy_var();
  int status = -1;
  return privacy && SUCCEEDED(privacy->GetChildPrivacy(feature.Get(), status)) && status == 0;
}
