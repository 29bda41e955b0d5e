#pragma once
// The data-model check of the surfacic features of geometrical sets.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrSurfacicCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;
};
