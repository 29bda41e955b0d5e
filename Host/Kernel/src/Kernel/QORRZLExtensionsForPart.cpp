// The kernel's part extension: whether a part's geometry is fully loaded, and the completion of its loading.

#include "Host/Kernel/QORRZLExtensionsForPart.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Kernel/QORGeoFactory.h"

QORRZLExtensionsForPart* QORRZLExtensionsForPart::_Gateway = nullptr;
int QORRZLExtensionsForPart::_alreadyInitialised = 0;

namespace {

/// The geometric container of an open document that makes the factory's results; null when none does.
QORContainer_var GeometricContainerOf(QORGeoFactory* factory) {
  if (!factory) return {};
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments()) {
    const QORContainer_var geometry = document->Container("RZLGeom");
    if (geometry && As<QORGeoFactory>(geometry).Get() == factory) return geometry;
  }
  return {};
}

}  // namespace

int QORRZLExtensionsForPart::IsFullLoaded(QORGeoFactory* factory) {
  const QORContainer_var geometry = GeometricContainerOf(factory);
  return !geometry || geometry->GetLoadState() == QORLoadedFull ? 1 : 0;
}

QORRZLExtensionsForPart* QORRZLExtensionsForPart::FindRZLImplement() {
  static QORRZLExtensionsForPart gateway;
  _Gateway = &gateway;
  _alreadyInitialised = 1;
  return _Gateway;
}

int QORRZLExtensionsForPart::CompleteLoading(QORGeoFactory* factory) {
  const QORContainer_var geometry = GeometricContainerOf(factory);
  if (!geometry) return IsFullLoaded(factory);
  // The host reads a document whole: what a light read left out is there already, only its state says light.
  if (geometry->GetLoadState() == QORLoadedFull) return 1;
  geometry->SetLoadState(QORLoadedFull);
  QORLoadModeEvents::SpecificChange(geometry->Document(), geometry.Get(), kDualLoading);
  return 1;
}
