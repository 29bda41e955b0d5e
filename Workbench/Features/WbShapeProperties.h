#pragma once
// What a workbench pad, pocket or revolution says of itself as a shape feature: the adapter's answers, with
// the sketch it sweeps as its one favourite sketch.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"

namespace Workbench {

class WbShapeProperties : public QORZvrShapeFeaturePropertiesAdapter {
  QOR_CLASS(WbShapeProperties);

 public:
  /// The profile sketch; none while the feature has no profile.
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var& sketches) override;
};

}  // namespace Workbench
