#pragma once
// The data-model check of features whose type stood in for a missing one.

#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrBackupStartupCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;
};
