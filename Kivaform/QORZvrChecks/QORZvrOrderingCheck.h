#pragma once
// The data-model check of the order of features in their bodies and sets.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrOrderingCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;
};
