#pragma once
// Marks the 3D geometrical elements whose result is a volume.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIZviVolumeFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVolumeFeature);
};
using QORIZviVolumeFeature_var = QORHandle<QORIZviVolumeFeature>;
