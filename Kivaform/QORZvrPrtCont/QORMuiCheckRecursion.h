#pragma once
// A guard against endless walks over features: a walk asks it about each object it enters and stops on a
// refusal. The first 99 steps cost a counter; from the 100th step on, an object met again is refused.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORMuiCheckRecursion {
 public:
  QORMuiCheckRecursion() = default;
  QORMuiCheckRecursion(const QORMuiCheckRecursion&) = delete;
  QORMuiCheckRecursion& operator=(const QORMuiCheckRecursion&) = delete;

  /// E_FAIL for an empty object and, from the 100th call on, for an object already seen since then.
  HRESULT AreDataValid(const QORBaseUnknown_var& object);

 private:
  static constexpr int kFreeSteps = 100;
  int calls_ = 0;
  std::unique_ptr<QORListValQORBaseUnknown_var> visited_;
};
