#pragma once
// Turns a profile body about an axis from `startAngle` to `endAngle` (radians). A whole turn closes on
// itself. Journal as for the prism: lateral faces from profile edges, end caps from the profile face.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"
#include "Host/Math/QORMathLine.h"

class QORTopRevolOperator : public QORTopOperator {
 public:
  QORTopRevolOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* profile, const QORMathLine& axis,
                      double startAngle, double endAngle);

 protected:
  QORBody_var Compute() override;

 private:
  QORBody_var profile_;
  QORMathLine axis_;
  double startAngle_;
  double endAngle_;
};

std::unique_ptr<QORTopRevolOperator> QORPGMCreateTopRevol(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                                          const QORMathLine& axis, double startAngle, double endAngle);
