// The default graphic properties given to new geometry.

#include "Host/Visualization/QORGraphicPropertiesManager.h"

#include <optional>
#include <vector>

#include "Host/Visualization/QORIVisProperties.h"

namespace {

std::optional<QORVisPropertiesValues>& Defaults() {
  static std::optional<QORVisPropertiesValues> defaults;
  return defaults;
}

std::vector<QORVisGeomType> DressedGeometry(int flags) {
  if (flags == 0) return {QORVPPoint};
  std::vector<QORVisGeomType> dressed;
  if (flags & QORGraphicPropertiesManager::Solids) dressed.push_back(QORVPMesh);
  if (flags & QORGraphicPropertiesManager::Surfaces) dressed.push_back(QORVPEdge);
  if (flags & QORGraphicPropertiesManager::Curves) dressed.push_back(QORVPLine);
  return dressed;
}

}  // namespace

void QORGraphicPropertiesManager::DefineDefaultCreation(const QORVisPropertiesValues& values) { Defaults() = values; }

void QORGraphicPropertiesManager::RemoveDefaultCreation() { Defaults().reset(); }

HRESULT QORGraphicPropertiesManager::ApplyDefaultCreation(const QORBaseUnknown_var& feature, int flags) {
  const auto properties = As<QORIVisProperties>(feature.Get());
  if (!Defaults() || !properties) return E_FAIL;
  HRESULT status = S_OK;
  for (const QORVisGeomType geometry : DressedGeometry(flags)) {
    QORVisPropertiesValues values = *Defaults();
    if (FAILED(properties->SetPropertiesAtt(values, QORVPAllPropertyType, geometry, 0, 0))) status = E_FAIL;
  }
  return status;
}
