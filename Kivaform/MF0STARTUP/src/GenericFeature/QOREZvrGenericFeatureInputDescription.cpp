// The input description of a generic feature: its feature type, main input and modified features, as
// its private interface reads them from the log.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QOREZvrGenericFeaturePrivate.h"

QOR_REGISTER(QOREZvrGenericFeatureInputDescription)
    .Kind(4)
    .Base("QORIInputDescription")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIInputDescription>();

HRESULT QOREZvrGenericFeatureInputDescription::GetFeatureType(FeatureType& type) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureInputDescription::GetFeatureType"};
  const auto generic = As<QORIZviGenericFeaturePrivate>(Identity());
  if (!generic) return trail.Fail(100);
  if (FAILED(generic->GetFeatureType(type))) return trail.Fail(200);
  if (type == static_cast<FeatureType>(-1)) return trail.Fail(300);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureInputDescription::GetMainInput(QORBaseUnknown_var& input) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureInputDescription::GetMainInput"};
  input = nullptr;
  FeatureType type = FeatureType_Creation;
  if (FAILED(GetFeatureType(type))) return trail.Fail(100);
  if (type != FeatureType_Modification && type != FeatureType_Other) return E_FAIL;
  const auto generic = As<QORIZviGenericFeaturePrivate>(Identity());
  if (!generic) return trail.Fail(300);
  if (FAILED(generic->GetMainInput(input)) || !input) return trail.Fail(400);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureInputDescription::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureInputDescription::GetListOfModifiedFeatures"};
  features.RemoveAll();
  FeatureType type = FeatureType_Creation;
  if (FAILED(GetFeatureType(type))) return trail.Fail(100);
  if (type != FeatureType_Modification) return E_FAIL;
  const auto generic = As<QORIZviGenericFeaturePrivate>(Identity());
  if (!generic) return trail.Fail(300);
  if (FAILED(generic->GetListOfModifiedFeatures(features)) || features.IsEmpty()) return trail.Fail(400);
  return S_OK;
}
