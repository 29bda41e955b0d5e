#pragma once
// The base of the orientation-flag extensions: one inversion flag.

#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

/// Keeps the flag as 0 or 1; derived extensions give the inverse element.
class QORZvuOrientationFlagAdapter : public QORIOrientationFlag {
  QOR_CLASS(QORZvuOrientationFlagAdapter);

 public:
  int IsInversed() override;
  /// Any value but 0 sets the flag to 1.
  void SetInverse(int inverse) override;
  /// Null and E_FAIL here.
  HRESULT GetInverse(QORBaseUnknown_var& inverse) override;

 private:
  int inversed_ = 0;
};
