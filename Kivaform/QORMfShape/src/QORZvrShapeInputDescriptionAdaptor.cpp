// An input description for other libraries' shape features to derive: creation without a previous shape,
// otherwise the modification of that shape alone.

#include "Kivaform/QORMfShape/QORZvrShapeInputDescriptionAdaptor.h"

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"

HRESULT QORZvrShapeInputDescriptionAdaptor::GetTypeAndInput(FeatureType& type, QORBaseUnknown_var& input) {
  const auto shape = As<QORIShapeFeatureBody>(Identity());
  input = {};
  if (!shape) return E_FAIL;
  const QORIShapeFeatureBody_var previous = shape->GetPreviousShape();
  type = previous ? FeatureType_Modification : FeatureType_Creation;
  if (previous) input = previous;
  return S_OK;
}

HRESULT QORZvrShapeInputDescriptionAdaptor::GetFeatureType(FeatureType& type) {
  QORBaseUnknown_var input;
  return GetTypeAndInput(type, input);
}

HRESULT QORZvrShapeInputDescriptionAdaptor::GetMainInput(QORBaseUnknown_var& input) {
  FeatureType type = FeatureType_Creation;
  return GetTypeAndInput(type, input);
}

HRESULT QORZvrShapeInputDescriptionAdaptor::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  FeatureType type = FeatureType_Creation;
  QORBaseUnknown_var input;
  const HRESULT status = GetTypeAndInput(type, input);
  if (SUCCEEDED(status) && input) features.Append(input);
  return status;
}
