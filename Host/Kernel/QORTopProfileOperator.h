#pragma once
// Makes a wire body, or a planar face body, from a profile. Each segment becomes an edge, created from
// nothing; a face is created from its edges. A face needs closed loops in one plane: an open profile is
// refused with "The profile is not closed.". Several closed loops make a face with holes, the outer loop
// being the one that encloses the others.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"
#include "Host/Kernel/QORTopProfile.h"

class QORTopProfileOperator : public QORTopOperator {
 public:
  enum class Result : int { Wire = 1, Face = 2 };
  QORTopProfileOperator(QORGeoFactory* factory, QORTopData* topData, const QORTopProfile& profile, Result result);

 protected:
  QORBody_var Compute() override;

 private:
  QORTopProfile profile_;
  Result resultKind_;
};

std::unique_ptr<QORTopProfileOperator> QORPGMCreateTopWire(QORGeoFactory* factory, QORTopData* topData,
                                                           const QORTopProfile& profile);
std::unique_ptr<QORTopProfileOperator> QORPGMCreateTopFace(QORGeoFactory* factory, QORTopData* topData,
                                                           const QORTopProfile& profile);
