// The feature shown in the specification tree for an object.

#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/QORIMfPublicFeature.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

constexpr const char* kFunctionalBodyType = "FunctionalBody";
constexpr const char* kOldHolderType = "QORZvrRGE";
/// The child status of a component that its father holds apart from its feature list.
constexpr int kPrivateChild = 1;

bool IsPrivateChild(const QORISpecObject_var& feature) {
  const QORISpecObject_var father = feature->GetFather();
  const auto privacy = As<QORISpecVisibleChild>(father);
  int status = 0;
  return privacy && SUCCEEDED(privacy->GetChildStatus(feature.Get(), status)) && status == kPrivateChild;
}

/// The public feature of an internal one: the nearest father that holds it in no private attribute. Empty
/// when that is a holder of an older release, which shows nothing.
QORISpecObject_var PublicFeatureOf(QORISpecObject_var feature) {
  while (!As<QORIMfPublicFeature>(feature) && IsPrivateChild(feature)) feature = feature->GetFather();
  return feature->IsSubTypeOf(kOldHolderType) ? QORISpecObject_var() : feature;
}

}  // namespace

QORISpecObject_var QORKivaServices::GetVisibleFeature(const QORISpecObject_var& feature) {
  if (!feature) return {};
  QORISpecObject_var current = feature;
  if (const auto visible = As<QORISpecVisible>(current)) {
    QORBaseUnknown_var shown;
    if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown &&
        shown->GetImpl(0) != current->GetImpl(0)) {
      const auto shownFeature = As<QORISpecObject>(shown);
      if (shownFeature && shownFeature->IsSubTypeOf(kFunctionalBodyType)) return {};
      if (shownFeature) current = shownFeature;
    }
  }
  if (!As<QORIMfPublicFeature>(current) && IsPrivateChild(current)) current = PublicFeatureOf(current);
  return current;
}
