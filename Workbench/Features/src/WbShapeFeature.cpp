#include "Workbench/Features/WbShapeFeature.h"

#include <string_view>

#include "Host/Modeler/QORKeySetKivo.h"
#include "Host/Modeler/QORZvlGNServices.h"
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

std::unique_ptr<QORListValQORBaseUnknown_var> WbShapeFeature::GetBodyOUT(const char* type) {
  std::unique_ptr<QORListValQORBaseUnknown_var> values = QORMfShapeBodyImpl::GetBodyOUT(type);
  if ((values && values->Size() > 0) || !type || std::string_view(type) != "QORBody") return values;
  const QORISpecObject_var result = GetResultOUT();
  const QORBody_var body =
      result ? QORZvlGNServices::GetBody(QORZvlGNServices::GetScope(QORBaseUnknown_var(result.Get()), nullptr, 0))
             : QORBody_var();
  if (!body) return values;
  values = std::make_unique<QORListValQORBaseUnknown_var>();
  values->Append(QORBaseUnknown_var(body.Get()));
  return values;
}

QORISpecAttrKey_var WbShapeFeature::GetResultInKey() {
  return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultIN(WbFeatureServices::Access(QORBaseUnknown_var(Identity())));
}

QORISpecAttrKey_var WbShapeFeature::GetResultOutKey() {
  return QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(
      WbFeatureServices::Access(QORBaseUnknown_var(Identity())));
}

}  // namespace Workbench
