#pragma once
// Publication of a body into another factory: the published body is a copy of the whole body, its cells
// and their geometry, that lives on in the target factory however the source body changes afterwards.
// Bare geometry is not published: its result is empty, and a caller copies it itself.

#include <memory>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

class QORGeoPublishOperator {
 public:
  /// The configuration is the caller's; no level of it changes a publication.
  QORGeoPublishOperator(QORGeoFactory* target, QORSoftwareConfiguration* configuration, QORGeometry* object);

  void Run();
  /// The published body; empty before Run, and for an object that is no body.
  QORGeometry_var GetResult() const { return result_; }

 private:
  QORGeoFactory_var target_;
  QORGeometry_var object_;
  QORGeometry_var result_;
};

std::unique_ptr<QORGeoPublishOperator> QORCreateGeoPublishOperator(QORGeoFactory* target,
                                                                   QORSoftwareConfiguration* configuration,
                                                                   QORGeometry* object);
