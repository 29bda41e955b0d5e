// The specification of a workbench shape feature: the implementation value of its naming scope.

#include "Workbench/Features/WbShapeSpecObject.h"

#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbShapeSpecObject)
    .Kind(2)
    .Base("QORMfMechanicalFeature")
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature>();

// Null means there is no scope or it has no associated objects. Otherwise a list comes back, which
// may be empty when no object matches the class name.
std::unique_ptr<QORListValQORBaseUnknown_var> WbShapeSpecObject::GetImplementationValue(const char* className) {
  QORBrpScope* scope = WbFeatureServices::ScopeOf(As<QORISpecObject>(Identity()));
  const int count = scope ? scope->GetNbAssociatedObjects() : 0;
  if (count < 1) return nullptr;
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  for (int position = 1; position <= count; ++position) {
    const QORBaseUnknown_var object = scope->GetAssociatedObject(position);
    if (!object) continue;
    // An object's answerer for the class is preferred; the object itself is taken only when it has
    // none and is of that class. Each object thus adds at most one entry.
    if (QORBaseUnknown_var answer = QORQueryAnswerer(object.Get(), className))
      values->Append(answer);
    else if (object->IsAKindOf(className))
      values->Append(object);
  }
  return values;
}

int WbShapeSpecObject::IsInactive() {
  // The base class's verdict comes first, and the activity service is asked only when that finds
  // the feature active. Either one is enough to make it inactive.
  if (QORMfMechanicalFeature::IsInactive()) return 1;
  return QORZvrActivityServices::IsInactiveFeature(GetImpl(1));
}

}  // namespace Workbench
