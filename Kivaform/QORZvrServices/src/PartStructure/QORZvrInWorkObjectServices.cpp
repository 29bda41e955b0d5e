// Which feature may become the part's in-work object, and the finding of one.

#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"

#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kResultOutputType = "QORTechnoResultOutput";
constexpr const char* kConstraintType = "ConstraintPRT";

/// A public set that is no geometrical set can hold the features made next.
bool IsAPublicSetFather(const QORBaseUnknown_var& father) {
  return father && QORZvrSetServices::IsASet(father) == S_OK && QORZvrSetServices::IsAPrivateSet(father) != S_OK &&
         QORZvrSetServices::IsAGS(father, 0) != S_OK;
}

bool CanBeInWork(const QORISpecObject_var& feature) {
  if (!IsShown(feature)) return false;
  const QORBaseUnknown_var object(feature);
  if (QORZvrSetServices::IsASet(object) == S_OK) return QORZvrSetServices::IsAGSOrAnOGS(object, 2) != S_OK;
  const QORBaseUnknown_var father(feature->GetFather());
  if (!IsAPublicSetFather(father)) return false;
  if (QORZvrSetServices::IsAnOrderedSet(father, 0) != S_OK) {
    const auto behavior = As<QORIMf3DBehavior>(feature);
    return behavior && SUCCEEDED(behavior->IsASolid());
  }
  return !feature->IsSubTypeOf(kConstraintType) && !object->IsAKindOf(kResultOutputType);
}

QORISpecObject_var FeatureOfAccess(const QORBaseUnknown_var& object) {
  const auto access = As<QORIBRepAccess>(object);
  if (!access) return {};
  try {
    return access->GetFeature();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
}

}  // namespace

HRESULT QORZvrInWorkObjectServices::CanBeInWorkObject(const QORISpecObject_var& feature, unsigned char& can) {
  can = feature && CanBeInWork(feature) ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrInWorkObjectServices::FindInWorkObject(const QORBaseUnknown_var& object, QORISpecObject_var& feature) {
  feature = nullptr;
  if (!object) return E_INVALIDARG;
  QORISpecObject_var current = As<QORISpecObject>(object);
  if (!current) current = FeatureOfAccess(object);
  for (; current; current = current->GetFather()) {
    unsigned char can = 0;
    CanBeInWorkObject(current, can);
    if (!can) continue;
    feature = current;
    return S_OK;
  }
  return E_FAIL;
}
