/*
 * Answers two yes-or-no questions about a feature with 1 or 0, where a null feature gives 0:
 * whether its part shows bodies as bags, and whether its type is one of a fixed list of
 * transformations.
 */
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

#include "Host/Modeler/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

namespace {
/// The visualization behaviour of a part that shows its bodies as bags.
constexpr int kBagVisu = 2;
}  // namespace

unsigned char QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  const auto part = QORMfBRepServices::GetPart(QORBaseUnknown_var(feature));
  const auto behaviors = As<QORIZvi3DShapeGPAndVisuBehaviors>(part);
  int behavior = 0;
  // The order matters: the null test guards the call, and behavior is compared only after the call
  // succeeded.
  return behaviors && SUCCEEDED(behaviors->GetVisuBehavior(behavior)) && behavior == kBagVisu ? 1 : 0;
}

int QORZvrVisPropServices::IsATransformationFeature(QORBaseUnknown_var& object) {
  if (!object || !object->GetMetaObject()) return 0;
  for (const char* type : {"CircPattern", "RectPattern", "UserPattern", "WFSTransfo", "Mirror", "WFSScaling"})
    if (object->IsAKindOf(type)) return 1;
  return 0;
}
