// The input description of every shape feature: whether it creates or modifies, its main input, and the
// features it modifies, a consumed body's last shape included.

#include "Kivaform/QORMfShape/QORMfShapeInputDescription.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORError.h"

QOR_REGISTER(QORMfShapeInputDescription)
    .Kind(4)
    .Base("QORIniInputDescriptionAdaptor")
    .Component("Kivaform")
    .Extends("MechanicalShapeFeature")
    .Answers<QORIInputDescription>();

namespace {
constexpr const char* kSource = "Kivaform/QORMfShape/src/QORMfShapeInputDescription";
}

HRESULT QORMfShapeInputDescription::GetFeatureType(FeatureType& type) {
  type = FeatureType_Modification;
  if (const auto shape = As<QORIShapeFeatureBody>(Identity()); shape && !shape->GetPreviousShape())
    type = FeatureType_Creation;
  return S_OK;
}

HRESULT QORMfShapeInputDescription::GetMainInput(QORBaseUnknown_var& input) {
  if (!As<QORISpecObject>(Identity())) {
    input = {};
    return E_FAIL;
  }
  FeatureType type = FeatureType_Creation;
  const HRESULT status = GetFeatureType(type);
  if (FAILED(status) || type == FeatureType_Creation) {
    input = {};
    return E_FAIL;
  }
  if (type == FeatureType_Modification)
    if (const auto shape = As<QORIShapeFeatureBody>(Identity())) input = shape->GetPreviousShape();
  return status;
}

HRESULT QORMfShapeInputDescription::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  if (!As<QORISpecObject>(Identity())) return E_FAIL;
  FeatureType type = FeatureType_Creation;
  const HRESULT status = GetFeatureType(type);
  if (FAILED(status) || type == FeatureType_Creation || type == FeatureType_Other) return E_FAIL;
  if (type != FeatureType_Modification) return status;
  if (const auto shape = As<QORIShapeFeatureBody>(Identity())) features.Append(shape->GetPreviousShape());
  const auto properties = As<QORIMechanicalProperties>(Identity());
  if (!(properties && properties->IsInactive())) AppendConsumedBody(features);
  return status;
}

void QORMfShapeInputDescription::AppendConsumedBody(QORListValQORBaseUnknown_var& features) {
  const auto boolean = As<QORIPrtBooleanOperation>(Identity());
  if (!boolean) return;
  const QORISpecObject_var operand = boolean->GetBody();
  if (!operand) QORThrowError<QORNullHandleError>(kSource, __LINE__, "QORIPrtBooleanOperation::GetBody");
  if (const auto tool = As<QORIMechanicalTool>(operand)) features.Append(tool->GetLastShapeFeature());
}
