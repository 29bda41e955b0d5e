#pragma once
// Moves a body by a transformation into a new body. Journal: every cell of the result is a modification
// of the cell it is the image of (the identity keeps every cell). Transformations that do not keep
// shapes (scalings, shears) are applied as well; a singular one is refused.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"
#include "Host/Math/QORMathTransformation.h"

class QORTopTransformationOperator : public QORTopOperator {
 public:
  QORTopTransformationOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* body,
                               const QORMathTransformation& transformation);

 protected:
  QORBody_var Compute() override;

 private:
  QORBody_var body_;
  QORMathTransformation transformation_;
};

std::unique_ptr<QORTopTransformationOperator> QORPGMCreateTopTransformation(
    QORGeoFactory* factory, QORTopData* topData, QORBody* body, const QORMathTransformation& transformation);
