#pragma once
// Projects a point onto a surface: every foot where the surface's normal passes through the point, the
// nearest first.

#include <memory>
#include <vector>

#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSurface.h"

class QORSoftwareConfiguration;
class QORTopData;

class QORProjectionOperator {
 public:
  QORProjectionOperator(QORGeoFactory* factory, const QORPoint* point, const QORSurface* surface);
  int Run();
  int GetNbSolutions() const { return static_cast<int>(feet_.size()); }
  /// The foot `position` (from 1): its parameters and its point.
  void GetSolution(int position, double& u, double& v, QORMathPoint& point) const;

 private:
  struct Foot {
    double u, v;
    QORMathPoint point;
  };
  QORPoint_var point_;
  QORSurface_var surface_;
  std::vector<Foot> feet_;
};

std::unique_ptr<QORProjectionOperator> QORPGMCreateProjection(QORGeoFactory* factory,
                                                              QORSoftwareConfiguration* configuration,
                                                              const QORPoint* point, const QORSurface* surface,
                                                              QORTopData* topData = nullptr, int mode = 0);
