#pragma once
// The input description of a back-up 3D element, read from what its own type left: a shape feature or a
// user-defined feature modifies the feature its input designates; a wireframe-and-surface feature says by its
// "FeatureType" whether it modifies, and its main input is the 3D parent from which most of its naming nodes
// come.

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"
#include "Host/Runtime/QORMetaClass.h"

class QORISpecObject;

class QORZvrBackUpInputDescription : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(QORZvrBackUpInputDescription);

 public:
  /// Appends the features the element modifies: its one 3D parent, or the features its naming nodes come
  /// from; each once.
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;

 private:
  /// The main input of a modifying wireframe-and-surface feature.
  HRESULT FindWireframeMainInput(QORBaseUnknown_var& input);
};
