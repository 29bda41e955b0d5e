#pragma once
// Sweeps a profile body (a face body gives a solid, a wire body a skin) along a direction, from
// `startOffset` to `endOffset` along it. Journal: each lateral face is created from the profile edge it
// comes from; the two caps are created from the profile face (the bottom first); every other cell is
// created from the profile cell it is swept from.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"
#include "Host/Math/QORMathDirection.h"

class QORTopPrismOperator : public QORTopOperator {
 public:
  QORTopPrismOperator(QORGeoFactory* factory, QORTopData* topData, QORBody* profile, const QORMathDirection& direction,
                      double startOffset, double endOffset);

 protected:
  QORBody_var Compute() override;

 private:
  QORBody_var profile_;
  QORMathDirection direction_;
  double startOffset_;
  double endOffset_;
};

std::unique_ptr<QORTopPrismOperator> QORPGMCreateTopPrism(QORGeoFactory* factory, QORTopData* topData, QORBody* profile,
                                                          const QORMathDirection& direction, double startOffset,
                                                          double endOffset);
