// The publish operator: copies a whole body into another factory.

#include "Host/Kernel/QORGeoPublishOperator.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCloneManager.h"

QORGeoPublishOperator::QORGeoPublishOperator(QORGeoFactory* target, QORSoftwareConfiguration*, QORGeometry* object)
    : target_(target), object_(object) {}

void QORGeoPublishOperator::Run() {
  result_ = {};
  if (!target_ || !dynamic_cast<QORBody*>(object_.Get())) return;
  // Everything is copied, surfaces included, so that the published body shares nothing with its source.
  QORCloneManager copies(target_.Get(), 100);
  copies.Add(object_.Get());
  copies.Run();
  result_ = copies.ReadImage(object_.Get());
}

std::unique_ptr<QORGeoPublishOperator> QORCreateGeoPublishOperator(QORGeoFactory* target,
                                                                   QORSoftwareConfiguration* configuration,
                                                                   QORGeometry* object) {
  return std::make_unique<QORGeoPublishOperator>(target, configuration, object);
}
