#pragma once
// The base of the implementations of a feature's input description: a feature describes what it creates or
// modifies, and by default is dimensioned by no other feature.

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIniInputDescriptionAdaptor : public QORIInputDescription {
  QOR_CLASS(QORIniInputDescriptionAdaptor);

 public:
  /// A creation describes no modified feature and no main input: `E_FAIL` for both.
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;
  /// An empty list, `S_OK`.
  HRESULT GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) override;
};
