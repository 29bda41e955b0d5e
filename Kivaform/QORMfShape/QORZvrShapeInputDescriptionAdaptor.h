#pragma once
// An input description for other libraries' shape features to derive: the feature creates when it has no
// previous shape and otherwise modifies that shape alone.

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"

/// Derives the type and main input of a shape feature from its previous shape; holds no state.
class QORZvrShapeInputDescriptionAdaptor : public QORIniInputDescriptionAdaptor {
 public:
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;

  /// The type and main input together; `E_FAIL` (type untouched) for an object that is no shape feature.
  HRESULT GetTypeAndInput(FeatureType& type, QORBaseUnknown_var& input);
};
