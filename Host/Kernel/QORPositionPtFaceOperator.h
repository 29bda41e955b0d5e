#pragma once
// Where a point of a face's surface, given by its parameters, lies with respect to the face.

#include <memory>

#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORPositionPtFaceOperator {
 public:
  enum Position : int { Inside = 0, Outside = 1, OnBoundary = 2 };
  QORPositionPtFaceOperator(QORGeoFactory* factory, double u, double v, const QORFace* face);
  int Run();
  /// 0 inside, 1 outside, 2 on the boundary (within the factory's resolution).
  int GetPosition() const { return position_; }

 private:
  QORGeoFactory_var factory_;
  double u_, v_;
  QORFace_var face_;
  int position_ = Outside;
};

std::unique_ptr<QORPositionPtFaceOperator> QORRZLCreatePositionPtFaceOperator(QORGeoFactory* factory, double u,
                                                                              double v, const QORFace* face);
