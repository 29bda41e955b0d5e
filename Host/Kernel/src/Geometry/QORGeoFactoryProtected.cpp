// The protected side of a geometric factory: the change of its settings.

#include "Host/Kernel/QORGeoFactoryProtected.h"

HRESULT QORGeoFactoryProtected::SetSettings(QORGeoFactory& factory, double resolution, int evenWithObjects,
                                            int scaleCategory) {
  if (!(resolution > 0)) return E_INVALIDARG;
  const QORTolerance tolerance(resolution);
  if (tolerance.GetScaleCategory() != scaleCategory) return E_INVALIDARG;
  if (!evenWithObjects && factory.GetObjectCount() > 0) return E_FAIL;
  factory.tolerance_ = tolerance;
  return S_OK;
}
