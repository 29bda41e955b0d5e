#include "Host/Kernel/QORGeoTemporary.h"

#include "Host/Kernel/src/QORKernelCopy.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORGeoTemporary);

QORGeoTemporary_var QORGeoTemporary::Create(const QORGeometry_var& geometry,
                                            const QORMathTransformation* transformation) {
  if (!geometry || !geometry->GetFactory()) return {};
  const QORMathTransformation identity;
  QORGeometry_var copy =
      QORCopyGeometry(geometry->GetFactory(), geometry.Get(), transformation ? *transformation : identity);
  if (!copy) return {};
  auto temporary = QORMake<QORGeoTemporary>();
  temporary->geometry_ = copy;
  return temporary;
}

HRESULT QORGeoTemporary::GetRZLGeometry(QORGeometry_var& geometry) const {
  if (!geometry_) return E_FAIL;
  geometry = geometry_;
  return S_OK;
}
