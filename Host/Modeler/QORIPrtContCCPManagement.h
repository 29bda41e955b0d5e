#pragma once
// The part container's management of pasted and placed features: which tool of the part receives one.

#include "Host/Features/QORISpecObject.h"

class QORIPrtContCCPManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContCCPManagement);

 public:
  /// Places the feature in a tool of the part and returns that tool; null when the container has no part.
  virtual QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) = 0;
};
using QORIPrtContCCPManagement_var = QORHandle<QORIPrtContCCPManagement>;
