#include "Host/Features/QORSpecContainerCCP.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORSpecContainerCCP).Kind(2).Extends("QORFeatCont").Answers<QORICutAndPastable>();

HRESULT QORSpecContainerCCP::BoundaryRemove(QORListValQORBaseUnknown_var& result,
                                            const QORListValQORBaseUnknown_var& objects, const char*) {
  for (const auto& object : objects)
    if (object && !result.Locate(object)) result.Append(object);
  return S_OK;
}

HRESULT QORSpecContainerCCP::Remove(QORListValQORBaseUnknown_var& objects, const char*) {
  HRESULT result = S_OK;
  for (const auto& object : objects) {
    const auto feature = As<QORISpecObject>(object);
    const auto life = As<LifeCycleObject>(object);
    // Only the container's own features leave through it: anything else, also a feature already gone, is refused.
    const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
    if (!life || !container || container->Identity() != Identity()) {
      result = E_FAIL;
      continue;
    }
    life->remove(0);
  }
  return result;
}
