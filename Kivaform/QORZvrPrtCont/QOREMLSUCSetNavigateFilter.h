#pragma once
// What the navigator is told of a use-cell set of a live shape: none of its elements is filtered.
//
// A cache extension of the late type "MechanicalLiveShapeUseCellSet".

#include "Host/Frame/QORINavigateFilter.h"

class QOREMLSUCSetNavigateFilter : public QORINavigateFilter {
  QOR_CLASS(QOREMLSUCSetNavigateFilter);

 public:
  bool IsFiltered() override { return false; }
};
