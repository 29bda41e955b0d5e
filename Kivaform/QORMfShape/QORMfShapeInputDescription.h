#pragma once
// The input description of every shape feature: a shape feature creates its result when it has no previous
// shape and otherwise modifies that shape (and, for a boolean operation, the last shape of the body it
// consumes).

#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"

/// Answers what a shape feature creates or modifies from its place in the shape chain; holds no state.
class QORMfShapeInputDescription : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(QORMfShapeInputDescription);

 public:
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;

 private:
  /// Appends the last shape feature of the body that an active boolean operation consumes.
  void AppendConsumedBody(QORListValQORBaseUnknown_var& features);
};
