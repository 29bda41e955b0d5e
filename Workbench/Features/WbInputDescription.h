#pragma once
// What the workbench's features that are no shape features do with their inputs: a translation modifies
// the surface it takes in, and the sketch, the datums and the swept surface create their results. Shape
// features answer through the library's own description.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Structure/QORIniInputDescriptionAdaptor.h"

namespace Workbench {

class WbInputDescription : public QORIniInputDescriptionAdaptor {
  QOR_CLASS(WbInputDescription);

 public:
  HRESULT GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT GetMainInput(QORBaseUnknown_var& input) override;
  HRESULT GetFeatureType(FeatureType& type) override;

 private:
  /// The feature this one modifies; empty for a creation.
  QORISpecObject_var Modified();
};

}  // namespace Workbench
