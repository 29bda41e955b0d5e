#pragma once
// The data-model check of which features may hold which.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrAggregationCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;
};
