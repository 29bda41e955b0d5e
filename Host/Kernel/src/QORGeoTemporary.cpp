/*
 * Copies a geometry or body within its own factory, optionally transformed, and wraps the copy in
 * an object that hands it out on request. A Create call yields an empty handle when there is no
 * source, no factory or no copy.
 */
#include "Host/Kernel/QORGeoTemporary.h"

#include "Host/Kernel/src/QORKernelCopy.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORGeoTemporary);

QORGeoTemporary_var QORGeoTemporary::Create(const QORGeometry_var& geometry,
                                            const QORMathTransformation* transformation) {
  if (!geometry || !geometry->GetFactory()) return {};
  // Stands in when the caller passes a null transformation, so the copy is then made in place.
  const QORMathTransformation identity;
  QORGeometry_var copy =
      QORCopyGeometry(geometry->GetFactory(), geometry.Get(), transformation ? *transformation : identity);
  if (!copy) return {};
  auto temporary = QORMake<QORGeoTemporary>();
  temporary->geometry_ = copy;
  return temporary;
}

QORGeoTemporary_var QORGeoTemporary::Create(QORSoftwareConfiguration*, const QORBaseUnknown_var&,
                                            const QORGeometry_var& geometry,
                                            const QORMathTransformation* transformation, int) {
  // A null geometry also fails this cast, so it reaches the other overload, whose first check
  // turns it away.
  const auto* body = dynamic_cast<const QORBody*>(geometry.Get());
  if (!body) return Create(geometry, transformation);
  if (!body->GetFactory()) return {};
  const QORMathTransformation identity;
  QORBodyCopy copy = QORCopyBody(body->GetFactory(), body, transformation ? *transformation : identity);
  if (!copy.body) return {};
  auto temporary = QORMake<QORGeoTemporary>();
  temporary->geometry_ = QORGeometry_var(copy.body.Get());
  return temporary;
}

// Repeated calls give the same held copy, not a fresh one; on E_FAIL the caller's handle is left
// as it was.
HRESULT QORGeoTemporary::GetRZLGeometry(QORGeometry_var& geometry) const {
  if (!geometry_) return E_FAIL;
  geometry = geometry_;
  return S_OK;
}
