// The host's graphic properties.

#include "Host/Visualization/QORVisPropertiesExt.h"

#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"

QOR_REGISTER(QORVisPropertiesExt).Kind(2).Extends("QORSpecObject").Answers<QORIVisProperties>();

bool QORVisPropertiesExt::IsValid(QORVisPropertyType type, QORVisGeomType geomType) {
  const bool knownType = (type >= QORVPColor && type <= QORVPRenderingStyle) || type == QORVPAllPropertyType;
  return knownType && geomType >= 0 && geomType < QORVisGeomTypeCount;
}

HRESULT QORVisPropertiesExt::GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type,
                                              QORVisGeomType geomType, QORPathElement*, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  const QORVisPropertiesValues& stored = values_[geomType];
  if (!stored.IsValuated(type)) return E_FAIL;
  values.Merge(stored, type);
  return S_OK;
}

HRESULT QORVisPropertiesExt::SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type,
                                              QORVisGeomType geomType, unsigned int, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  if (!values.IsValuated(type)) return E_INVALIDARG;
  QORVisPropertiesValues written = values_[geomType];
  written.Merge(values, type);
  if (QORMfVisuModes::GetCheckForDuplicates() && written == values_[geomType]) return S_OK;
  values_[geomType] = written;
  Notify(type, values_[geomType]);
  return S_OK;
}

HRESULT QORVisPropertiesExt::ResetPropertiesAtt(QORVisPropertyType type, QORVisGeomType geomType, unsigned int, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  const bool had = values_[geomType].IsValuated(type);
  values_[geomType].Reset(type);
  if (had) Notify(type, values_[geomType]);
  for (const QORVisPropertiesValues& remaining : values_)
    if (!remaining.IsEmpty()) return S_OK;
  return S_FALSE;
}

HRESULT QORVisPropertiesExt::IsGeomTypeDefined(QORVisGeomType geomType) {
  if (geomType < 0 || geomType >= QORVisGeomTypeCount) return E_INVALIDARG;
  return values_[geomType].IsEmpty() ? S_FALSE : S_OK;
}

QORBaseUnknown_var QORVisPropertiesExt::GetPropertiesGiver(QORVisPropertyType, QORVisGeomType, int) {
  // Every value kept here is the object's own.
  return {};
}

HRESULT QORVisPropertiesExt::GetPath(QORPathElement_var& path) {
  QORBaseUnknown* object = GetImpl(0);
  if (const auto access = As<QORIPathAccess>(object)) path = access->GetPathElement();
  if (!path) path = QORMake<QORPathElement>(object);
  return S_OK;
}

void QORVisPropertiesExt::Notify(QORVisPropertyType type, const QORVisPropertiesValues& values) {
  QORBaseUnknown* object = GetImpl(0);
  const auto events = As<QORIModelEvents>(object);
  if (!events) return;
  QORModifyVisProperties notification(object, nullptr, 1, type, values);
  events->Dispatch(notification);
}
