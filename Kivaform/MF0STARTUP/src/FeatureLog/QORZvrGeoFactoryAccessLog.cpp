// The geometric-factory branch of a generic feature's log: its value reads the feature's factory.

#include "Kivaform/MF0STARTUP/QORZvrGeoFactoryAccessLog.h"

#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORZvrGeoFactoryAccessLog).Base("QORZvrGenericFeatureLogAdapter").Answers<QORIZviLog>();

QORZvrGeoFactoryAccessLog::QORZvrGeoFactoryAccessLog(QORIZviLog* root, QORIZviLog* parent,
                                                     const QORGeoFactory_var& factory)
    : QORZvrGenericFeatureLogAdapter(root, parent, QORZviLogProtocolKeys::GFLog::_GeoFactoryAccess),
      factory_(factory) {}

HRESULT QORZvrGeoFactoryAccessLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrGeoFactoryAccessLog::ReadLogValue"};
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(100);
  if (FAILED(factory->CreateLogGeoFactory(factory_, value)) || !value) return trail.Fail(200);
  return S_OK;
}
