#pragma once
// The inputs of a generic feature as its construction log holds them: the engine named in the log gives
// the feature type and the key of the main input in the inputs log, whose model objects are the features
// it modifies. QOREZvrGenericFeatureInputDescription answers the modeler's input description from it.
//
// Extensions of the late type "GenericFeature".

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/MF0STARTUP/QORIZviGenericFeaturePrivate.h"

class QOREZvrGenericFeaturePrivate : public QORIZviGenericFeaturePrivate {
  QOR_CLASS(QOREZvrGenericFeaturePrivate);

 public:
  HRESULT GetFeatureType(QORIInputDescription::FeatureType& type) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT _GetOperationEngine(QORIZviOperationEngine_var& engine) override;

 private:
  /// The engine's name in the log, as the build reads it; E_FAIL when the log names none.
  HRESULT GetOperationEngineName(QORString& name);
  HRESULT GetFeatureTypeAndMainInputKeys(QORIInputDescription::FeatureType& type, QORString& mainInputKey);
  /// The model object of the log under `key` in the child log under `childKey`.
  HRESULT GetFeatureFromKeyInChildLog(const QORString& childKey, const QORString& key, QORBaseUnknown_var& feature);
  /// The model objects of every log of the child log under `childKey`, appended in order.
  HRESULT GetAllFeaturesInChildLog(const QORString& childKey, QORListValQORBaseUnknown_var& features);
};

class QOREZvrGenericFeatureInputDescription : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(QOREZvrGenericFeatureInputDescription);

 public:
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;
};
