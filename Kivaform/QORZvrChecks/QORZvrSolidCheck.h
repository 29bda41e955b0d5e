#pragma once
// The data-model check of the solids of bodies.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrSolidCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;
};
