#pragma once
// The scan of a feature: every feature it holds or points at through its own attributes.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORISpecScan : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecScan);

 public:
  /// The features the feature's own attributes hold, links and components alike, in attribute order and
  /// list order, each once; a component is followed at once by what its own attributes hold, at every level.
  /// The feature itself is not one, and nor is anything that only points at it.
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> ScanFeatures() = 0;
};
using QORISpecScan_var = QORHandle<QORISpecScan>;
