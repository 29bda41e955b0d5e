#pragma once
// The 3D visualization of a model object.

#include "Host/Visualization/QORIVisu.h"

class QORI3DGeoVisu : public virtual QORIVisu {
  QOR_INTERFACE(QORI3DGeoVisu);

 public:
  /// The identifier of the visualization interface this object answers for the view.
  virtual QORIID GetVisuInterfaceId() = 0;
};
using QORI3DGeoVisu_var = QORHandle<QORI3DGeoVisu>;
