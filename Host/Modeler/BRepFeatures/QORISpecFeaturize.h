#pragma once
// An object of a selection path that makes the selection a feature itself, in place of the part's
// featurization of the selected sub-element.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"

class QORISpecFeaturize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecFeaturize);

 public:
  /// The path of the feature made from the selection, or null.
  virtual QORPathElement_var FeaturizeSelection(const QORPathElement* path, std::uint32_t flags, int option) = 0;
};
using QORISpecFeaturize_var = QORHandle<QORISpecFeaturize>;
