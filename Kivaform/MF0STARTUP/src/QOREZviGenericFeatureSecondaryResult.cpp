#include "Kivaform/MF0STARTUP/QOREZviGenericFeatureSecondaryResult.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREZviGenericFeatureSecondaryResult)
    .Kind(4)
    .Extends("GenericFeatureSecondaryResult")
    .Answers<QORIZviGenericFeatureSecondaryResult>();

namespace {

constexpr const char* kOwnerAttribute = "_GeometricalElement3DWithASet";
constexpr const char* kGetText = "QOREZviGenericFeatureSecondaryResult::GetGeometricalElement3DWithASet";
constexpr const char* kSetText = "QOREZviGenericFeatureSecondaryResult::SetGeometricalElement3DWithASet";

}  // namespace

HRESULT QOREZviGenericFeatureSecondaryResult::GetGeometricalElement3DWithASet(QORI3DGeometricalElement_var& owner) {
  owner = nullptr;
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) {
    QORSysBftier(100, kGetText, 0);
    return E_FAIL;
  }
  const auto key = access->GetAttrKey(kOwnerAttribute);
  if (!key) {
    QORSysBftier(200, kGetText, 0);
    return E_FAIL;
  }
  const QORISpecObject_var held = access->GetSpecObject(key, 0);
  if (!held) {
    QORSysBftier(300, kGetText, 0);
    return E_FAIL;
  }
  owner = As<QORI3DGeometricalElement>(held);
  if (!owner) {
    QORSysBftier(400, kGetText, 0);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QOREZviGenericFeatureSecondaryResult::SetGeometricalElement3DWithASet(
    const QORI3DGeometricalElement_var& owner) {
  if (!owner) {
    QORSysBftier(100, kSetText, 0);
    return E_FAIL;
  }
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) {
    QORSysBftier(200, kSetText, 0);
    return E_FAIL;
  }
  const auto key = access->GetAttrKey(kOwnerAttribute);
  if (!key) {
    QORSysBftier(300, kSetText, 0);
    return E_FAIL;
  }
  const auto feature = As<QORISpecObject>(owner);
  if (!feature) {
    QORSysBftier(400, kSetText, 0);
    return E_FAIL;
  }
  if (FAILED(access->SetSpecObject(key, feature.Get(), 0))) {
    QORSysBftier(500, kSetText, 0);
    return E_FAIL;
  }
  return S_OK;
}
