#pragma once
// The part container's management of pasted and placed features: which tool of the part receives one.

#include "Host/Features/QORISpecObject.h"

class QORIPrtContCCPManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContCCPManagement);

 public:
  /// Places the feature in a tool of the part and returns that tool; null when the container has no part.
  virtual QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) = 0;
  /// Places a solid in a body that holds no shape yet (made when there is none) as its result.
  virtual QORISpecObject_var AddSolidInTool(const QORISpecObject_var& solid) = 0;
  /// Places a geometrical element in a geometrical set of the part (made when there is none).
  virtual QORISpecObject_var AddGeometricalElementInTool(const QORISpecObject_var& element) = 0;
  /// Adds the feature to the container's features to destroy when the operation under way fails.
  virtual HRESULT AddFeatureToDestroyOnFailure(const QORISpecObject_var& feature) = 0;
};
using QORIPrtContCCPManagement_var = QORHandle<QORIPrtContCCPManagement>;
