#pragma once
// The data-model check of the solids of bodies.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"

class QORZvrSolidCheck : public QORZvrModelCheck {
 public:
  HRESULT Run() override;

 private:
  /// True for a null feature, a hidden one not shown through a functional body, and one whose master
  /// feature is of a kind that builds its solid itself.
  bool IsExcludedFromCheck(const QORBaseUnknown_var& feature);
};
