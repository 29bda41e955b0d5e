#pragma once
// The geometric-factory branch of a generic feature's log: the factory of the feature's geometry, read as
// a log value.

#include "Host/Kernel/QORGeoFactory.h"
#include "Kivaform/MF0STARTUP/QORZvrGenericFeatureLogAdapter.h"

class QORZvrGeoFactoryAccessLog : public QORZvrGenericFeatureLogAdapter {
  QOR_CLASS(QORZvrGeoFactoryAccessLog);

 public:
  QORZvrGeoFactoryAccessLog(QORIZviLog* root, QORIZviLog* parent, const QORGeoFactory_var& factory);

  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;

 private:
  QORGeoFactory_var factory_;
};
