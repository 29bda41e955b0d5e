#pragma once
// The legacy per-face graphic-property operator: colours in the part document's visu-body container, the
// visualization tree and the faces' own visual properties.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

class QORZvrGPLumoLegacyOperator : public QORZvrGPOperator {
 public:
  ~QORZvrGPLumoLegacyOperator() override;
};
