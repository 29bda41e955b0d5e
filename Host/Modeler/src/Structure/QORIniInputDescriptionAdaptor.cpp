// The default input description of a feature: its type, main input and the features it modifies or dimensions.

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"

QOR_REGISTER(QORIniInputDescriptionAdaptor).Kind(2).Answers<QORIInputDescription>();

HRESULT QORIniInputDescriptionAdaptor::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  features = {};
  return E_FAIL;
}

HRESULT QORIniInputDescriptionAdaptor::GetMainInput(QORBaseUnknown_var& input) {
  input = {};
  return E_FAIL;
}

HRESULT QORIniInputDescriptionAdaptor::GetFeatureType(FeatureType& type) {
  type = FeatureType_Creation;
  return S_OK;
}

HRESULT QORIniInputDescriptionAdaptor::GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) {
  features = {};
  return S_OK;
}
