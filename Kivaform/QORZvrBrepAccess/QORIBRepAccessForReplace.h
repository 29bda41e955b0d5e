#pragma once
// The replace side of an edge access: two flags that a replace leaves on the access it hands over, the
// first a signed semantic-context code, the second set once a code was given.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

/// Declaration order is the interface order.
class QORIBRepAccessForReplace : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepAccessForReplace);

 public:
  /// Stores the first flag; a value other than 0 also sets the second flag to 1.
  virtual void SetFirstFlag(std::int32_t value) = 0;
  virtual std::int32_t GetFirstFlag() = 0;
  virtual void SetSecondFlag(std::int32_t value) = 0;
  virtual std::int32_t GetSecondFlag() = 0;
};
using QORIBRepAccessForReplace_var = QORHandle<QORIBRepAccessForReplace>;
