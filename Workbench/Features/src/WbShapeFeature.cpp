// The keys of the results in and out of a workbench shape feature, and its result out.

#include "Workbench/Features/WbShapeFeature.h"

#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbShapeFeature)
    .Kind(2)
    .Extends(kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORIShapeFeatureBody, QORIShapeInOutPlugs, QORIShapeInOutAccess>();

QORISpecObject_var WbShapeFeature::GetResultOUT() {
  return WbFeatureServices::GetObject(As<QORISpecObject>(Identity()), kSolid);
}

QORISpecAttrKey_var WbShapeFeature::GetResultInKey() {
  return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(WbFeatureServices::Access(QORBaseUnknown_var(Identity())));
}

QORISpecAttrKey_var WbShapeFeature::GetResultOutKey() {
  return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(
      WbFeatureServices::Access(QORBaseUnknown_var(Identity())));
}

}  // namespace Workbench
